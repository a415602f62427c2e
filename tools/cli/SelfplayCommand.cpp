#include "CliCommands.h"

namespace vorpane::cli {

int SelfplayCommand(const Args &) { return BadInput("selfplay is not available yet"); }

}  // namespace vorpane::cli
