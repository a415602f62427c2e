// Self-play speed: whole computer-only games through the turn loop on a virtual clock,
// reported as games per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Game.h"
#include "engine/SelfPlay.h"
#include "engine/TurnLoop.h"
#include "shell/HeadlessShell.h"

namespace {

using namespace vorpane;

// The shell is declared before the game because the game is constructed from it.
struct Table {
  HeadlessShell shell{42};
  Game game{shell};
  bool loaded = false;
};

// One lexicon load serves every run.
Table &SharedTable() {
  // Heap-allocated so the game's address, captured by the timer callback below, stays fixed.
  static const std::unique_ptr<Table> table = [] {
    auto t = std::make_unique<Table>();
    t->loaded = t->game.Lexicon.LoadLexicon(VORPANE_OSPD_LEXICON).ok();
    // Each shell timer tick advances the game's board timer.
    t->shell.onTimer = [game = &t->game] { BoardTimerTick(*game); };
    return t;
  }();
  return *table;
}

// Arguments: seats, level.
void BM_SelfplayGames(benchmark::State &state) {
  Table &table = SharedTable();
  if (!table.loaded) {
    state.SkipWithError("OSPD.vr1 was not built");
    return;
  }
  // Arguments: range(0) is the seat count and range(1) the level, set again on the shared game for
  // each run.
  SetUpComputerSeats(table.game, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  long turns = 0;
  for (auto _ : state) {
    if (!PlayComputerGame(table.game)) {
      state.SkipWithError("a game was abandoned");
      return;
    }
    // Adds up the score-sheet lines of seats 1 through MaxPlayers after each game.
    for (int seat = 1; seat <= MaxPlayers; ++seat) turns += static_cast<long>(table.game.State.ScoreSheets[seat].Lines.size());
  }
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Lines accumulated over all games divided by the number of games played.
  state.counters["lines/game"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
}
// Two seats at level 4, two at level 0, and four at level 4.
BENCHMARK(BM_SelfplayGames)->Args({2, 4})->Args({2, 0})->Args({4, 4})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
