// The full SOLVE search (all 20 lines, no early stop) on fixed positions with the
// OSPD lexicon: an opening and a middle game, each with and without blanks; and a
// computer turn at level 4 against the expert's on the middle game (the expert's may
// take at most three times as long), with tiles in the bag and with the bag empty.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/ExpertPlay.h"
#include "engine/Game.h"
#include "engine/GameScratch.h"
#include "engine/WordFinder.h"
#include "engine/WordFinderTree.h"
#include "shell/HeadlessShell.h"

namespace {

using namespace vorpane;

// A played-on board with stacks; lower case is a blank.
const char *const kMiddleRows[BoardSize] = {
    "          ",
    "    BREAD ",
    "    O   O ",
    "  STONE G ",
    "    K  MEN",
    "  CAT  A  ",
    "   RIVETS ",
    "   E  e   ",
    "   EXIT   ",
    "          ",
};
const int kStacks[][3] = {{4, 5, 3}, {6, 4, 2}, {7, 6, 2}, {2, 7, 4}, {9, 5, 2}, {5, 9, 5}};

struct Bench {
  HeadlessShell shell{3};
  Game game{shell};
  bool ready = false;
  std::string problem;

  Bench() {
    const Result<> loaded = game.Lexicon.LoadLexicon(VORPANE_OSPD_LEXICON);
    ready = loaded.ok();
    problem = loaded.message();
    game.State.PlayerKinds[1] = pkHuman;
    game.State.CurrentPlayer = 1;
  }

  void SetBoard(bool middle) {
    GameState &s = game.State;
    s.BoardHeights = {};
    for (int r = 1; r <= BoardSize; ++r) {
      SetRowText(s.BoardLetters, r, middle ? kMiddleRows[r - 1] : EmptyRow);
      for (int c = 1; c <= BoardSize; ++c) s.BoardHeights[r][c] = s.BoardLetters[r][c] == ' ' ? 0 : 1;
    }
    if (middle)
      for (const auto &stack : kStacks) s.BoardHeights[stack[0]][stack[1]] = stack[2];
    s.TurnStartLetters = s.BoardLetters;
    s.FirstMove = !middle;
  }
};

Bench &Shared() {
  static Bench bench;
  return bench;
}

void Solve(benchmark::State &state, bool middle, const char *rack) {
  Bench &b = Shared();
  if (!b.ready) {
    state.SkipWithError(("OSPD lexicon not available (build the lexicons target): " + b.problem).c_str());
    return;
  }
  b.SetBoard(middle);
  b.game.State.PlayerRacks[1] = rack;
  int score = 0;
  for (auto _ : state) {
    PrepareSolverRack(b.game);
    b.game.State.BestMove.Reset();
    ShuffleSearchLines(b.game);
    SearchAllLines(b.game, false);
    score = b.game.State.BestMove.Score;
    benchmark::DoNotOptimize(score);
  }
  state.counters["best_score"] = score;
}

// The finder's own tables made from the store, as before the first search after every
// lexicon load or edit.
void FinderTables(benchmark::State &state) {
  Bench &b = Shared();
  if (!b.ready) {
    state.SkipWithError(("OSPD lexicon not available (build the lexicons target): " + b.problem).c_str());
    return;
  }
  for (auto _ : state) {
    b.game.Finder.NodesRevision = ~std::uint64_t{0};  // as if the store had changed
    DeriveFinderTables(b.game.Lexicon, b.game.Finder);
    benchmark::DoNotOptimize(b.game.Finder.Tree.data());
  }
  state.counters["tree_entries"] = static_cast<double>(b.game.Finder.Tree.size());
  state.counters["tree_used"] = b.game.Finder.TreeUsable ? 1 : 0;
}

// One computer turn's search on the middle game: level 4, or the expert with the
// shipped leave values; bagEmpty puts the game in its end, the other seat holding
// AEILNOT.
void ComputerTurn(benchmark::State &state, bool expert, bool bagEmpty, const char *rack) {
  Bench &b = Shared();
  if (!b.ready) {
    state.SkipWithError(("OSPD lexicon not available (build the lexicons target): " + b.problem).c_str());
    return;
  }
  const std::string lexicon = VORPANE_OSPD_LEXICON;
  const std::string leaves = lexicon.substr(0, lexicon.find_last_of('/') + 1) + LeaveFileName;
  auto values = std::make_shared<LeaveValues>();
  const Result<> read = LoadLeaveValues(leaves, *values);
  if (!read.ok()) {
    state.SkipWithError(read.message().c_str());
    return;
  }
  Game &game = b.game;
  GameState &s = game.State;
  b.SetBoard(true);
  game.Leaves = values;
  s.PlayerKinds[1] = pkComputer;
  s.PlayerKinds[2] = pkComputer;
  s.EasyLevel[1] = 4;
  s.Expert[1] = expert;
  s.PlayerRacks[1] = rack;
  s.PlayerRacks[2] = "AEILNOT";
  s.BagCount = bagEmpty ? 0 : 40;
  int score = 0;
  for (auto _ : state) {
    PrepareSolverRack(game);
    s.BestMove.Reset();
    ShuffleSearchLines(game);
    if (expert)
      ExpertSearch(game);
    else
      SearchAllLines(game, true);
    score = s.BestMove.Score;
    benchmark::DoNotOptimize(score);
  }
  state.counters["score"] = score;
  s.PlayerKinds[1] = pkHuman;
  s.PlayerKinds[2] = pkComputer;
  s.Expert[1] = false;
  s.BagCount = 0;
}

}  // namespace

BENCHMARK_CAPTURE(ComputerTurn, level4, false, false, "AEINRST")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComputerTurn, expert, true, false, "AEINRST")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComputerTurn, level4_blank, false, false, "AEIRST@")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComputerTurn, expert_blank, true, false, "AEIRST@")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComputerTurn, level4_bag_empty, false, true, "EIRST")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComputerTurn, expert_bag_empty, true, true, "EIRST")->Unit(benchmark::kMillisecond);
BENCHMARK(FinderTables)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, opening, false, "DEORSTU")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, opening_blank, false, "DEORS@U")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, middle, true, "AEINRST")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, middle_blank, true, "AEIRST@")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, middle_two_blanks, true, "@@AEIRS")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
