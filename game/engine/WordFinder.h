// The word finder: computer moves, HINT and SOLVE all run one search.
//
// For each of the 20 lines (rows, and columns through the transposed board) and each
// start square, the walk runs over the lexicon store's prefix tree against the line's
// squares and the rack, skipping a whole subtree with one link whenever a letter does
// not fit. Every complete candidate is checked and scored by the move check's own
// CheckCrossWords and ScoreWord and offered to BestMove, so the finder proposes exactly
// the moves CheckMove accepts, at the score CheckMove gives them.
#pragma once

#include "engine/GameScratch.h"
#include "engine/GameState.h"

namespace vorpane {

class Game;

// SolverRack (the current seat's tiles, sorted, blank first) and SolverFirstLetters.
void PrepareSolverRack(Game &game);
void ShuffleSearchLines(Game &game);

// Searches line Check.CheckRow of the board as currently oriented, every start square.
void SearchLine(Game &game);
// For line Check.CheckRow: which letters a tile laid on each square may show without
// making a cross word outside the lexicon (Finder.CrossLetters).
void PrepareCrossLetters(Game &game);
// Walks the lexicon block of firstLetter from the start square Check.CheckCol, over
// the tables SearchLine derives from the store before its first block.
void SearchBlock(Game &game, unsigned char firstLetter);
// Checks, scores and offers Lexicon.CandidateWord as a word from (Check.CheckRow, start),
// with the walk's tiles in use as Finder.TilesFree says.
void OfferCandidate(Game &game, int row, int start);
// Advances the walk cursor to the next word that fits the line and the rack;
// Lexicon.WalkFound tells whether one was found before the block ended.
void NextCandidate(Game &game);
// Takes a free rack tile for letter at word position depth, or else a free blank, in
// which case letter becomes lower case. False when neither is free.
bool UseRackTile(Game &game, unsigned char &letter, int depth);
// Frees the rack tiles used at depth or deeper.
void ReleaseRackTiles(Game &game, int depth);

// Searches the 20 lines in SearchLines order; earlyStop applies the EasyLevel rule.
void SearchAllLines(Game &game, bool earlyStop);

// Searches all 20 lines in SearchLines order with no message processing, no improvement
// shown and no pause: a search inside a computer's own turn.
void SearchAllLinesQuietly(Game &game);

// A computer seat's turn search (the expert's for an expert seat); the result is in BestMove.
void ComputerSearch(Game &game);
// HINT, and SOLVE with asSolve (the seat counts as a person, FirstMove follows the board
// being empty). Lays the suggestion on the board as pending tiles and returns it; the
// returned move has Score 0 when there is none. BestMove is reset afterwards. HINT also
// keeps the search's best ten in Game::Hints and shows the rank ("1/10"). A SOLVE
// while a game or another long operation runs is refused and finds nothing.
TBestMove HintSearch(Game &game, bool asSolve = false);
// Lays BestMove on the board as pending tiles taken from the rack.
void AnimateBestMove(Game &game);

}  // namespace vorpane
