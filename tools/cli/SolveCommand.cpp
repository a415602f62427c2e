// solve: the best-scoring move of the current seat's rack on a saved game.
#include <iostream>

#include "CliCommands.h"
#include "Json.h"
#include "PositionArgs.h"
#include "engine/Game.h"
#include "engine/WordFinder.h"
#include "shell/HeadlessShell.h"

namespace vorpane::cli {

int SolveCommand(const Args &args) {
  PositionArgs position;
  std::string error;
  if (!ParsePositionArgs(args, position, error)) {
    std::cout << "usage: vorpane-cli solve --lexicon FILE.vr1 GAME.vr2\n";
    return BadInput("solve: " + error);
  }
  if (!position.rest.empty()) return BadInput("solve: unexpected argument '" + position.rest.front() + "'");
  HeadlessShell shell;
  Game game(shell);
  if (!LoadPosition(game, position, error)) return BadInput("solve: " + error);

  const TBestMove move = HintSearch(game, true);
  if (move.Score <= 0) {
    std::cout << "{\"score\":0}\n";
    return 0;
  }
  std::cout << "{\"score\":" << move.Score << ",\"word\":" << JsonString(move.Word) << ",\"row\":" << move.Row
            << ",\"col\":" << move.Col << ",\"direction\":" << static_cast<int>(move.Direction)
            << ",\"cross\":" << JsonStringList(move.CrossWords.data(), move.CrossCount)
            << ",\"tiles\":" << move.TilesLaid << "}\n";
  return 0;
}

}  // namespace vorpane::cli
