#include "CliCommands.h"

namespace vorpane::cli {

int SolveCommand(const Args &) { return BadInput("solve is not available yet"); }

}  // namespace vorpane::cli
