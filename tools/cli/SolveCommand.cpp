// solve: the best-scoring move of the current seat's rack on a saved game, or the N best.
#include <algorithm>
#include <iostream>
#include <map>
#include <tuple>
#include <vector>

#include "CliCommands.h"
#include "Json.h"
#include "PositionArgs.h"
#include "engine/Game.h"
#include "engine/MoveCheck.h"
#include "engine/WordFinder.h"
#include "lexicon/LexiconWords.h"
#include "shell/HeadlessShell.h"

namespace vorpane::cli {

namespace {

constexpr const char *kUsage = "usage: vorpane-cli solve --lexicon FILE.vr1 GAME.vr2 [--top N]\n";

// A move is the word's letters at one place in one direction; a blank or a real tile
// showing the same letter make the same move.
using MoveKey = std::tuple<int, int, int, std::string>;

MoveKey KeyOf(const TBestMove &move) {
  return {move.Row, move.Col, move.Direction, UpperWord(move.Word)};
}

void PrintMove(const TBestMove &move) {
  std::cout << "{\"score\":" << move.Score << ",\"word\":" << JsonString(move.Word) << ",\"row\":" << move.Row
            << ",\"col\":" << move.Col << ",\"direction\":" << static_cast<int>(move.Direction)
            << ",\"cross\":" << JsonStringList(move.CrossWords.data(), std::min(move.CrossCount, MaxCrossWords))
            << ",\"tiles\":" << move.TilesLaid << "}\n";
}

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
  if (!position.rest.empty()) return BadInput("solve: unexpected argument '" + position.rest.front() + "'");
  HeadlessShell shell;
  Game game(shell);
  if (!LoadPosition(game, position, error)) return BadInput("solve: " + error);

  // Every legal candidate, the best-scoring form of each move; the search itself and
  // its tie-breaks stay as they are, so the first line is always solve's own move.
  std::map<MoveKey, TBestMove> found;
  if (top > 1)
    game.Finder.CandidateHook = [&found](Game &g, int score, int) {
      TBestMove move = CandidateMove(g, score, score);
      auto it = found.find(KeyOf(move));
      if (it == found.end())
        found.emplace(KeyOf(move), std::move(move));
      else if (it->second.Score < score)
        it->second = std::move(move);
    };
  const TBestMove best = HintSearch(game, true);
  game.Finder.CandidateHook = nullptr;
  if (best.Score <= 0) {
    std::cout << "{\"score\":0}\n";
    return 0;
  }
  PrintMove(best);

  std::vector<TBestMove> others;
  for (auto &[key, move] : found)
    if (key != KeyOf(best)) others.push_back(move);
  // Best score first; among equals the shorter word, as the finder prefers, then by place.
  std::sort(others.begin(), others.end(), [](const TBestMove &a, const TBestMove &b) {
    if (a.Score != b.Score) return a.Score > b.Score;
    if (a.Word.size() != b.Word.size()) return a.Word.size() < b.Word.size();
    return KeyOf(a) < KeyOf(b);
  });
  const auto more = static_cast<size_t>(std::min<long long>(top - 1, static_cast<long long>(others.size())));
  for (size_t i = 0; i < more; ++i) PrintMove(others[i]);
  return 0;
}

}  // namespace vorpane::cli
