#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>

#include "CliCommands.h"
#include "CliInput.h"
#include "HugePages.h"
#include "lexicon/Text.h"

namespace {

const char *const kUsage =
    "usage: vorpane-cli COMMAND ...\n"
    "  --version                          print the version\n"
    "  lexicon build WORDLIST OUT.vr1     build a lexicon file from a plain word list\n"
    "  lexicon dump FILE.vr1              print the stored words in file order\n"
    "  lexicon check FILE.vr1 WORD...     print WORD 1 or WORD 0 for each word\n"
    "  check --lexicon FILE.vr1 GAME.vr2 R,C,X ...\n"
    "                                     check a move laid from the current rack\n"
    "  solve --lexicon FILE.vr1 GAME.vr2 [--top N]\n"
    "                                     print the best-scoring move (or the N best) as JSON\n"
    "  selfplay --lexicon FILE.vr1 [--games N] [--seats K] [--level L] [--seed S]\n"
    "           [--transcript OUT.jsonl]  play computer games headless\n"
    "  search --lexicon FILE.vr1 LETTERS [--min N] [--key L]\n"
    "                                     list the words made from LETTERS\n"
    "  search --lexicon FILE.vr1 PATTERN  list the words that fit PATTERN ('#' any letter)\n"
    "  match --lexicon FILE.vr1 --seat LEVEL[:LONG:OPEN]|expert|master --seat ... [--games N] [--seed S]\n"
    "        [--jobs N] [--json] [--transcript OUT.jsonl] [--leaves FILE]\n"
    "        [--master-iterations N] [--master-ms MS] [--master-threads 1|2]\n"
    "                                     play 2 to 4 computer players against each other\n"
    "  analyze --lexicon FILE.vr1 (GAME.vr2 | --transcript FILE.jsonl) [--json]\n"
    "          [--sim [--iterations N] [--leaves FILE]]\n"
    "                                     each turn's move beside the best one, and the points\n"
    "                                     given away (a saved game: the turn to play)\n"
    "  leaves --lexicon FILE.vr1 --out FILE [--games N] [--rounds R] [--seed S] [--jobs N]\n"
    "                                     fit the expert's leave values from self-play\n";

}  // namespace

int main(int argc, char **argv) {
  using namespace vorpane::cli;
  BackBigBuffersWithHugePages();
  if (argc < 2) {
    std::cout << kUsage;
    return 0;
  }
  const std::string command = argv[1];
  Args args(argv + 2, argv + argc);
  if (command == "lexicon") return LexiconCommand(args);
  if (command == "check") return CheckCommand(args);
  if (command == "solve") return SolveCommand(args);
  if (command == "selfplay") return SelfplayCommand(args);
  if (command == "search") return SearchCommand(args);
  if (command == "match") return MatchCommand(args);
  if (command == "analyze") return AnalyzeCommand(args);
  if (command == "--version") {
    std::cout << "vorpane-cli " VORPANE_VERSION "\n";
    return 0;
  }
  if (command == "leaves") return LeavesCommand(args);
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kUsage;
    return 0;
  }
  std::cout << kUsage;
  return BadInput("unknown command '" + command + "'");
}
