// Moves typed as text ("R,C,X"): the command-line tool and the tests lay tiles with
// these the way the board view lays a dropped tile.
#pragma once

#include <string>
#include <vector>

#include "base/Result.h"

namespace vorpane {

class Game;

struct TilePlacement {
  int Row = 0;
  int Col = 0;
  unsigned char Tile = 0;         // 'A'..'Z', or '@' for a blank
  unsigned char BlankLetter = 0;  // 'a'..'z': the letter a blank stands for
};

// "R,C,X" with R and C in 1..10 and X a letter A-Z or "@x" (a blank standing for x).
Result<TilePlacement> ParseTilePlacement(const std::string &text);

// Each item as above; stops at the first bad one.
Result<std::vector<TilePlacement>> ParseTilePlacements(const std::vector<std::string> &items);

// Takes each tile from the current seat's rack and lays it as a pending tile, refusing
// what the board refuses (a pending square, a stack of five, a top tile of the same
// letter) and a tile the rack does not hold. On a refusal nothing changes.
Result<> LayPendingTiles(Game &game, const std::vector<TilePlacement> &placements);

// The blanks' letters in the order the move check asks for them (board reading order).
std::string BlankLettersInAskOrder(std::vector<TilePlacement> placements);

}  // namespace vorpane
