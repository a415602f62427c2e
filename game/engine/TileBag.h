// The three bag operations and the board transposition.
#pragma once

namespace vorpane {

class Game;

void ShuffleBag(Game &game);
// Only while BagCount > 0.
unsigned char DrawTile(Game &game);
void ReturnTile(Game &game, unsigned char tile);
// Swaps rows and columns of BoardLetters, TurnStartLetters and BoardHeights in place.
void TransposeBoard(Game &game);
// Resets the state for a game: bag, board, seats' scores and sheets, BestMove.
void NewGame(Game &game);

}  // namespace vorpane
