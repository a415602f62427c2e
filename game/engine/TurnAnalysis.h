// The analysis of played turns: for each, the best move the finder finds for the seat's
// rack on the board as the turn began, searched as SOLVE searches (by score alone), and
// the points the move played gave away. It runs on a game of its own, so the game in
// play is never touched, and every search starts from the random state a fresh solve
// starts from, so it chooses among equal moves exactly as solve does.
#pragma once

#include <vector>

#include "engine/Game.h"
#include "engine/TurnHistory.h"
#include "shell/HeadlessShell.h"

namespace vorpane {

struct TurnReview {
  PlayedTurn Played;
  TBestMove Best;     // Score 0: no move at all
  int GivenAway = 0;  // the best score less the score played, never below 0
};

// What one seat's reviewed turns add up to.
struct SeatReview {
  int Turns = 0;
  int Played = 0;     // points scored
  int Best = 0;       // points the best moves would have scored
  int GivenAway = 0;
};

class TurnAnalyser {
 public:
  TurnAnalyser();
  TurnAnalyser(const TurnAnalyser &) = delete;
  TurnAnalyser &operator=(const TurnAnalyser &) = delete;

  // The lexicon the searches use: load one, or copy the game's.
  LexiconStore &Lexicon() { return game_.Lexicon; }

  TurnReview Review(const PlayedTurn &played);
  std::vector<TurnReview> Review(const std::vector<PlayedTurn> &turns);

 private:
  HeadlessShell shell_;
  Game game_;
};

// Totals by seat (1..4) of reviewed turns.
PerSeat<SeatReview> SeatTotals(const std::vector<TurnReview> &reviews);

// A move laid on a board as tiles of this turn (pending codes, which a view draws as it
// draws a hint, one higher than the stack below).
void LayMove(const TBestMove &move, LetterGrid &board);

}  // namespace vorpane
