// The master's turn on a fixed middle game: its wall-clock time and how many simulated
// continuations a second it plays, on one thread and on two, at a fixed count and at
// the default time budget.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/MasterSearch.h"
#include "lexicon/LexiconStore.h"

namespace {

using namespace vorpane;

// Fixture shared by every registration: a loaded lexicon, leave values and one fixed position;
// when `ready` is false each benchmark skips and reports `problem`.
struct MasterBench {
  LexiconStore lexicon;
  // Held in a shared_ptr because it is handed to each searcher through UseLeaves.
  std::shared_ptr<LeaveValues> leaves = std::make_shared<LeaveValues>();
  SimPosition position;
  std::string problem;
  bool ready = false;

  MasterBench() {
    const std::string path = VORPANE_OSPD_LEXICON;
    const Result<> loaded = lexicon.LoadLexicon(path);
    // The leave file is looked for beside the lexicon: the path up to and including its last '/',
    // plus LeaveFileName; with no '/', npos + 1 wraps to 0 and the name stands alone.
    const Result<> read = LoadLeaveValues(path.substr(0, path.find_last_of('/') + 1) + LeaveFileName, *leaves);
    // A lexicon failure is reported before a leave-file failure.
    problem = !loaded.ok() ? loaded.message() : read.message();
    ready = loaded.ok() && read.ok();
    const std::vector<std::pair<int, std::string>> rows = {
        {3, "    ZA    "}, {4, "  QUIRE   "}, {5, "     A  O "}, {6, "  TONGS B "}, {7, "       LID"}};
    // Indices run from 0 through BoardSize, so row and column 0 are blanked as well as the 1-based
    // playing area.
    for (int r = 0; r <= BoardSize; ++r)
      for (int c = 0; c <= BoardSize; ++c) position.Board[r][c] = ' ';
    // Character i of a row string lands in column i + 1; a space leaves the square blank with its
    // height untouched.
    for (const auto &[row, text] : rows)
      for (int col = 1; col <= BoardSize; ++col)
        if (text[static_cast<std::size_t>(col - 1)] != ' ') {
          position.Board[row][col] = static_cast<unsigned char>(text[static_cast<std::size_t>(col - 1)]);
          // Each laid letter is a stack of one.
          position.Heights[row][col] = 1;
        }
    position.Rack = "AEINRST";
    position.Unseen = "AAABCDDEEEEEFGHIIIJKLMNNNOOOPRRRSSTTUUVWXY@@";
    // The bag is the unseen letters less one rack's worth (RackSize), out of the 44 unseen here.
    position.BagCount = static_cast<int>(position.Unseen.size()) - RackSize;
  }
};

// Function-local static: built on the first call, so all three registrations share one lexicon
// load.
MasterBench &Shared() {
  static MasterBench bench;
  return bench;
}

// iterations 0: the default budget of 300 ms.
void MasterTurn(benchmark::State &state, int iterations, int threads) {
  MasterBench &b = Shared();
  if (!b.ready) {
    state.SkipWithError(("OSPD lexicon or leave values not available: " + b.problem).c_str());
    return;
  }
  // A fresh searcher for each run, given the shared lexicon and leaves.
  MasterSearcher master;
  master.UseLexicon(b.lexicon);
  master.UseLeaves(b.leaves);
  MasterSettings settings;
  settings.Iterations = iterations;
  settings.Threads = threads;
  // A fixed seed keeps runs comparable.
  settings.Seed = 7;
  long long continuations = 0;
  for (auto _ : state) {
    const SimulationResult result = master.Simulate(b.position, settings);
    continuations += result.Continuations;
    benchmark::DoNotOptimize(result.Chosen);
  }
  // kIsRate divides the total by the measured time, which is wall-clock time under UseRealTime;
  // kAvgIterations divides it by the iteration count, giving continuations per turn.
  state.counters["continuations_per_s"] = benchmark::Counter(static_cast<double>(continuations), benchmark::Counter::kIsRate);
  state.counters["continuations_per_turn"] =
      benchmark::Counter(static_cast<double>(continuations), benchmark::Counter::kAvgIterations);
}

}  // namespace

// Wall-clock time is used because CPU time would add up both threads in the two-thread runs.
BENCHMARK_CAPTURE(MasterTurn, fixed_16_one_thread, 16, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(MasterTurn, fixed_16_two_threads, 16, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
// Iterations 0 selects the default time budget.
BENCHMARK_CAPTURE(MasterTurn, budget_two_threads, 0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
