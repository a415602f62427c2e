// What the solve and check commands share: their arguments, and loading the lexicon and
// the saved game they work on.
#pragma once

#include <string>
#include <vector>

#include "CliCommands.h"

namespace vorpane {
class Game;
}

namespace vorpane::cli {

struct PositionArgs {
  std::string lexicon;
  std::string gameFile;
  std::vector<std::string> rest;  // the arguments after the saved game
};

// "--lexicon FILE GAME.vr2 [more...]"; false with a message when something is missing.
bool ParsePositionArgs(const Args &args, PositionArgs &out, std::string &error);
// Loads the lexicon, then the saved game without its dictionary; false with a message.
bool LoadPosition(Game &game, const PositionArgs &args, std::string &error);

}  // namespace vorpane::cli
