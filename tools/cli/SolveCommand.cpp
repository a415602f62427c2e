// solve: the best-scoring move of the current seat's rack on a saved game, or the N best.
#include <iostream>

#include "CliCommands.h"
#include "CliInput.h"
#include "Json.h"
#include "PositionArgs.h"
#include "engine/Game.h"
#include "engine/GameScratch.h"
#include "engine/RankedMoves.h"
#include "engine/WordFinder.h"
#include "shell/HeadlessShell.h"
#include "base/Text.h"

namespace vorpane::cli {

namespace {

constexpr const char *kUsage = "usage: vorpane-cli solve --lexicon FILE.vr1 GAME.vr2 [--top N]\n";

// Takes "--top N" out of the arguments; 1 when absent, 0 when malformed.
long long TakeTop(Args &args, std::string &error) {
  long long top = 1;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--top") continue;
    if (i + 1 >= args.size() || !ParseNumber(args[i + 1], 1, 100000, top)) {
      error = "--top needs a whole number from 1";
      return 0;
    }
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    break;
  }
  return top;
}

}  // namespace

int SolveCommand(const Args &given) {
  Args args = given;
  PositionArgs position;
  std::string error;
  const long long top = TakeTop(args, error);
  if (top == 0 || !ParsePositionArgs(args, position, error)) {
    std::cout << kUsage;
    return BadInput("solve: " + error);
  }
  if (!position.rest.empty()) return BadInput("solve: unexpected argument '" + Excerpt(position.rest.front()) + "'");
  HeadlessShell shell;
  Game game(shell);
  if (!LoadPosition(game, position, error)) return BadInput("solve: " + error);

  // Every legal candidate is ranked beside the search; the search itself and its
  // tie-breaks stay as they are, so the first line is always solve's own move.
  RankedMoves ranking(static_cast<size_t>(top));
  if (top > 1) game.Finder.Ranking = &ranking;
  const TBestMove best = HintSearch(game, true);
  game.Finder.Ranking = nullptr;
  if (best.Score <= 0) {
    std::cout << MoveJson(best) << "\n";
    return 0;
  }
  for (const TBestMove &move : ranking.Ranked(best)) std::cout << MoveJson(move) << "\n";
  return 0;
}

}  // namespace vorpane::cli
