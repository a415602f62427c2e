// The analysis of a whole game as `vorpane-cli analyze` runs it: a lexicon load, then the
// best move of every turn's position. The target: a 30-turn game in under a second.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Game.h"
#include "engine/SelfPlay.h"
#include "engine/TurnAnalysis.h"
#include "engine/TurnLoop.h"
#include "shell/HeadlessShell.h"

namespace {

using namespace vorpane;

// The first 30 turns of a level-4 game of two seats (played once, for every run).
const std::vector<PlayedTurn> *ThirtyTurns() {
  static const std::vector<PlayedTurn> turns = [] {
    HeadlessShell shell(5);
    Game game(shell);
    shell.onTimer = [&game] { BoardTimerTick(game); };
    std::vector<PlayedTurn> kept;
    if (!game.Lexicon.LoadLexicon(VORPANE_OSPD_LEXICON).ok()) return kept;
    SetUpComputerSeats(game, 2, 4);
    // Games are about 25 turns: two give more than 30.
    while (kept.size() < 30 && PlayComputerGame(game))
      for (const PlayedTurn &t : game.History.Turns)
        if (kept.size() < 30) kept.push_back(t);
    return kept;
  }();
  return turns.size() == 30 ? &turns : nullptr;
}

void BM_AnalyzeThirtyTurns(benchmark::State &state) {
  const std::vector<PlayedTurn> *turns = ThirtyTurns();
  if (!turns) {
    state.SkipWithError("OSPD.vr1 was not built");
    return;
  }
  for (auto _ : state) {
    TurnAnalyser analyser;
    if (!analyser.Lexicon().LoadLexicon(VORPANE_OSPD_LEXICON).ok()) {
      state.SkipWithError("OSPD.vr1 did not load");
      return;
    }
    benchmark::DoNotOptimize(analyser.Review(*turns));
  }
}
BENCHMARK(BM_AnalyzeThirtyTurns)->Unit(benchmark::kMillisecond);

// The searches alone, with the lexicon loaded once.
void BM_AnalyzeThirtyTurnsSearchesOnly(benchmark::State &state) {
  const std::vector<PlayedTurn> *turns = ThirtyTurns();
  static TurnAnalyser analyser;
  if (!turns || (analyser.Lexicon().Count() == 0 && !analyser.Lexicon().LoadLexicon(VORPANE_OSPD_LEXICON).ok())) {
    state.SkipWithError("OSPD.vr1 was not built");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(analyser.Review(*turns));
}
BENCHMARK(BM_AnalyzeThirtyTurnsSearchesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
