// The word finder: computer moves, HINT and SOLVE all run one search.
#pragma once

namespace vorpane {

class Game;

void PrepareSolverRack(Game &game);
void ShuffleSearchLines(Game &game);
// Searches line Check.CheckRow of the board as currently oriented.
void SearchLine(Game &game);
void ComputerSearch(Game &game);
// asSolve: the seat counts as a person and FirstMove follows the board being empty.
void HintSearch(Game &game, bool asSolve = false);
void AnimateBestMove(Game &game);

}  // namespace vorpane
