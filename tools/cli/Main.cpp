/*
 * Entry point of vorpane-cli: it prepares the heap for big buffers, then picks a sub-command by
 * the first argument and passes it the remaining arguments. kCommands holds each command's usage
 * lines. They are used for the full usage, and also for one command's usage when --help or -h
 * appears anywhere after that command. Commands return their own exit codes. Host and join, when
 * built in, replace this process with a separate helper program. An unknown command prints the
 * full usage and exits 2.
 */
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <iostream>
#include <string>
#include <vector>

#include "CliCommands.h"
#include "CliInput.h"
#include "HugePages.h"
#include "base/Text.h"

namespace {

// Each command's lines of the usage, in the order the usage lists them.
struct CommandUsage {
  const char *command;
  const char *lines;
};

// The order here is the order of the printed usage. Host and join appear only when VORPANE_CLI_NET
// is defined, so the help check in main covers them only then.
const CommandUsage kCommands[] = {
    {"lexicon",
     "  lexicon build WORDLIST OUT.vr1     build a lexicon file from a plain word list\n"
     "  lexicon dump FILE.vr1              print the stored words in file order\n"
     "  lexicon check FILE.vr1 WORD...     print WORD 1 or WORD 0 for each word\n"},
    {"check",
     "  check --lexicon FILE.vr1 GAME.vr2 R,C,X ...\n"
     "                                     check a move laid from the current rack\n"},
    {"solve",
     "  solve --lexicon FILE.vr1 GAME.vr2 [--top N]\n"
     "                                     print the best-scoring move (or the N best) as JSON\n"},
    {"selfplay",
     "  selfplay --lexicon FILE.vr1 [--games N] [--seats K] [--level L] [--seed S]\n"
     "           [--transcript OUT.jsonl]  play computer games headless\n"},
    {"search",
     "  search --lexicon FILE.vr1 LETTERS [--min N] [--key L]\n"
     "                                     list the words made from LETTERS\n"
     "  search --lexicon FILE.vr1 PATTERN  list the words that fit PATTERN ('#' any letter)\n"},
    {"match",
     "  match --lexicon FILE.vr1 --seat LEVEL[:LONG:OPEN]|expert|master --seat ... [--games N] [--seed S]\n"
     "        [--jobs N] [--json] [--transcript OUT.jsonl] [--leaves FILE]\n"
     "        [--master-iterations N] [--master-ms MS] [--master-threads 1|2]\n"
     "                                     play 2 to 4 computer players against each other\n"},
    {"analyze",
     "  analyze --lexicon FILE.vr1 (GAME.vr2 | --transcript FILE.jsonl) [--json]\n"
     "          [--sim [--iterations N] [--leaves FILE]]\n"
     "                                     each turn's move beside the best one, and the points\n"
     "                                     given away (a saved game: the turn to play)\n"},
    {"leaves",
     "  leaves --lexicon FILE.vr1 --out FILE [--games N] [--rounds R] [--seed S] [--jobs N]\n"
     "                                     fit the expert's leave values from self-play\n"},
#ifdef VORPANE_CLI_NET
    {"host",
     "  host ws://HOST:PORT [--seat network|LEVEL|expert]... [--dictionary FILE.vr1]\n"
     "                                     create a table on a server and print its code\n"},
    {"join",
     "  join ws://HOST:PORT --code C --name N [--level L | --expert] [--token T]\n"
     "                                     play a seat of a network table as a computer level\n"},
#endif
};

void PrintUsage() {
  std::cout << "usage: vorpane-cli COMMAND ...\n"
               "  --version                          print the version\n";
  // Only the usage lines are printed; callers choose the exit code.
  for (const CommandUsage &c : kCommands) std::cout << c.lines;
}

// "--help" or "-h" anywhere after a command asks for that command's usage.
bool AsksForHelp(const std::vector<std::string> &args) {
  // The search covers every argument, so "check GAME --help" asks for help, and so does a value
  // that happens to be "-h".
  return std::find_if(args.begin(), args.end(), [](const std::string &a) { return a == "--help" || a == "-h"; }) !=
         args.end();
}

}  // namespace

#ifdef VORPANE_CLI_NET
// host and join run in vorpane-cli-net: beside this program in a build, else in
// ../libexec/vorpane as installed.
int RunNetCommand(char **argv) {
  // readlink adds no terminator; reading at most one byte short of the buffer and then resizing to
  // n makes the string exactly the returned path.
  std::string self(PATH_MAX, '\0');
  const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
  // The built-in path is the fallback when the program's own path is unknown or neither candidate
  // is executable.
  std::string helper = VORPANE_CLI_NET_PATH;
  if (n > 0) {
    self.resize(static_cast<size_t>(n));
    const std::string folder = self.substr(0, self.rfind('/') + 1);
    // The build folder is tried before the installed libexec folder, and the first executable
    // candidate is used.
    for (const std::string &candidate : {folder + "vorpane-cli-net", folder + "../libexec/vorpane/vorpane-cli-net"})
      if (access(candidate.c_str(), X_OK) == 0) {
        helper = candidate;
        break;
      }
  }
  // argv is passed whole, so the helper gets "host" or "join" as its first argument. execv returns
  // only on failure, and errno then says why.
  execv(helper.c_str(), argv);
  return vorpane::cli::BadInput("cannot start " + helper + ": " + std::strerror(errno));
}
#endif

int main(int argc, char **argv) {
  using namespace vorpane::cli;
  // Runs before any command, so big buffers allocated later can come from the region it prepares.
  BackBigBuffersWithHugePages();
  if (argc < 2) {
    PrintUsage();
    // No command at all prints the usage and exits 0, not 2.
    return 0;
  }
  const std::string command = argv[1];
  Args args(argv + 2, argv + argc);
  // Help is checked before dispatch, so a command followed by --help prints its usage and exits 0
  // without checking its other arguments.
  for (const CommandUsage &c : kCommands)
    if (command == c.command && AsksForHelp(args)) {
      std::cout << "usage: vorpane-cli\n" << c.lines;
      return 0;
    }
  if (command == "lexicon") return LexiconCommand(args);
  if (command == "check") return CheckCommand(args);
  if (command == "solve") return SolveCommand(args);
  if (command == "selfplay") return SelfplayCommand(args);
  if (command == "search") return SearchCommand(args);
  if (command == "match") return MatchCommand(args);
  if (command == "analyze") return AnalyzeCommand(args);
  if (command == "--version") {
    // VORPANE_VERSION and VORPANE_LICENSE_LINE must be string literals, since they are joined to
    // the text by literal concatenation.
    std::cout << "vorpane-cli " VORPANE_VERSION "\n" VORPANE_LICENSE_LINE "\n";
    return 0;
  }
  if (command == "leaves") return LeavesCommand(args);
#ifdef VORPANE_CLI_NET
  if (command == "host" || command == "join") return RunNetCommand(argv);
#endif
  // Help asked for as the command prints the full usage with exit 0, unlike an unknown command,
  // which exits 2.
  if (command == "--help" || command == "-h" || command == "help") {
    PrintUsage();
    return 0;
  }
  PrintUsage();
  return BadInput("unknown command '" + vorpane::Excerpt(command) + "'");
}
