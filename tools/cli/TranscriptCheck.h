// Whether a transcript's turn could have been played: the board after it is the board
// before with the move's tiles laid, the rack held those tiles, and the move check finds
// the same word and score. The rules are the engine's own (LayPendingTiles, CheckMove).
#pragma once

#include <string>

#include "engine/Game.h"
#include "engine/TurnHistory.h"
#include "shell/HeadlessShell.h"

namespace vorpane::cli {

class TurnChecker {
 public:
  TurnChecker();
  TurnChecker(const TurnChecker &) = delete;
  TurnChecker &operator=(const TurnChecker &) = delete;

  LexiconStore &Lexicon() { return game_.Lexicon; }

  // Why the turn cannot lead from played's position to the board after; "" when it can.
  std::string Refusal(const PlayedTurn &played, const LetterGrid &after, const HeightGrid &afterHeights);

 private:
  HeadlessShell shell_;
  Game game_;
};

}  // namespace vorpane::cli
