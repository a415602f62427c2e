#include "CliCommands.h"

namespace vorpane::cli {

int CheckCommand(const Args &) { return BadInput("check is not available yet"); }

}  // namespace vorpane::cli
