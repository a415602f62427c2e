#include "CliCommands.h"

namespace vorpane::cli {

int LexiconCommand(const Args &) { return BadInput("lexicon is not available yet"); }

}  // namespace vorpane::cli
