// What `vorpane-cli check` does, for the tests: lay typed tiles from the current rack,
// script the blanks' letters, and run the move check.
#pragma once

#include <string>
#include <vector>

#include "engine/Game.h"
#include "shell/HeadlessShell.h"

namespace rules_test {

// Items "R,C,X" (X a letter or @x). Returns MoveErrorCode, or -1 with error set when an
// item is malformed or the board or rack refuses a tile (then nothing was laid).
int CheckTypedMove(vorpane::Game &game, vorpane::HeadlessShell &shell, const std::vector<std::string> &items,
                   std::string &error, bool ctrlHeld = false);

// Splits "R,C,X R,C,X" at spaces.
std::vector<std::string> SplitMoves(const std::string &moves);

}  // namespace rules_test
