// The expert computer: a level-4 seat with its Expert switch on. It searches as level 4
// does but rates a candidate by its score plus the value of the tiles it keeps (the
// leave, LeaveValues.h) instead of the personality rating; once the bag is empty in a
// two-seat game it knows the other rack and looks one reply ahead instead.
#pragma once

#include <string>

#include "engine/GameState.h"
#include "engine/LeaveValues.h"

namespace vorpane {

class Game;

// The seat is a computer at level 4 with Expert on.
bool IsExpertSeat(const GameState &state, int seat);

// Reads the leave values from LeaveFileName in the program folder into game.Leaves;
// on failure Leaves is null and LeavesProblem says why (expert seats then play as level 4).
Result<> LoadExpertLeaves(Game &game);

// The expert's turn search; the result is in BestMove (Score 0: no word). Without leave
// values it plays as level 4.
void ExpertSearch(Game &game);

// The rack tiles (a blank as '@') that move lays on board, the board as it stood
// before the move.
std::string TilesLaidBy(const LetterGrid &board, const TBestMove &move);
// rack less the tiles laid (blanks and spaces as they are).
std::string TilesKept(const std::string &rack, const std::string &laid);

// The tiles the candidate the finder is offering keeps, from the rack's counts.
LeaveCounts KeptByCandidate(const Game &game, LeaveCounts rack);

// Rating of a candidate with the leave: score in tenths plus the leave's value.
int LeaveRating(int score, const LeaveValues &values, const LeaveCounts &kept);

}  // namespace vorpane
