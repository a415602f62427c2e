// Keeps the board transposed for the life of one scope: columns read as rows, and
// the board is back in place however the scope is left.
#pragma once

#include "engine/TileBag.h"

namespace vorpane {

class TransposedBoard {
 public:
  explicit TransposedBoard(Game &game) : game_(game) { TransposeBoard(game_); }
  ~TransposedBoard() { TransposeBoard(game_); }
  TransposedBoard(const TransposedBoard &) = delete;
  TransposedBoard &operator=(const TransposedBoard &) = delete;

 private:
  Game &game_;
};

}  // namespace vorpane
