// The full SOLVE search (all 20 lines, no early stop) on fixed positions with the
// OSPD lexicon: an opening and a middle game, each with and without blanks.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/Game.h"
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
    const LexiconLoadResult loaded = game.Lexicon.LoadLexicon(VORPANE_OSPD_LEXICON);
    ready = loaded.ok;
    problem = loaded.message;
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

}  // namespace

BENCHMARK(FinderTables)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, opening, false, "DEORSTU")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, opening_blank, false, "DEORS@U")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, middle, true, "AEINRST")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, middle_blank, true, "AEIRST@")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, middle_two_blanks, true, "@@AEIRS")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
