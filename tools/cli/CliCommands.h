// Sub-commands of vorpane-cli. Each returns the exit code: 0 on success, 2 on bad input
// (after printing one line to stderr).
#pragma once

#include <string>
#include <vector>

namespace vorpane::cli {

using Args = std::vector<std::string>;

int LexiconCommand(const Args &args);   // lexicon build | dump | check
int CheckCommand(const Args &args);     // check --lexicon FILE GAME.vr2 R,C,X ...
int SolveCommand(const Args &args);     // solve --lexicon FILE GAME.vr2
int SelfplayCommand(const Args &args);  // selfplay --lexicon FILE [options]
int SearchCommand(const Args &args);    // search --lexicon FILE LETTERS|PATTERN [options]
int MatchCommand(const Args &args);     // match --lexicon FILE --seat L[:LONG:OPEN]|expert ... [options]
int AnalyzeCommand(const Args &args);   // analyze --lexicon FILE (GAME.vr2 | --transcript FILE) [--json]
int LeavesCommand(const Args &args);    // leaves --lexicon FILE --out FILE [options]
int HostCommand(const Args &args);      // host URL [--seat ...]: creates a network table
int JoinCommand(const Args &args);      // join URL --code C --name N: plays a network seat

}  // namespace vorpane::cli
