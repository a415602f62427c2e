// Placeholders until the move check, the finder and saved games are in.
#include "CliCommands.h"

namespace vorpane::cli {

int CheckCommand(const Args &) { return BadInput("check is not available yet"); }
int SolveCommand(const Args &) { return BadInput("solve is not available yet"); }
int SelfplayCommand(const Args &) { return BadInput("selfplay is not available yet"); }

}  // namespace vorpane::cli
