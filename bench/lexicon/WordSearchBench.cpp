// The Tools page's searches and a letter's word list on the largest lexicon.
#include <benchmark/benchmark.h>

#include <memory>

#include "lexicon/LexiconStore.h"
#include "lexicon/WordSearch.h"

using namespace vorpane;

namespace {

// Each benchmark loads its own store; after SkipWithError the timing loop runs no iterations, so a
// store that failed to load is never searched.
std::unique_ptr<LexiconStore> OspdStore(benchmark::State &state) {
  auto store = std::make_unique<LexiconStore>();
  const Result<> result = store->LoadLexicon(VORPANE_OSPD_LEXICON);
  if (!result.ok()) state.SkipWithError(result.message().c_str());
  return store;
}

// Ten common letters: the search that fills the match list the most.
void AnagramOfTenLetters(benchmark::State &state) {
  auto store = OspdStore(state);
  std::size_t lines = 0;
  for (auto _ : state) {
    const MatchList list = ListMatches(*store, "AEINRSTLOE", 2, 0);
    // Only the last iteration's line count is kept, and it is reported as the `lines` counter.
    lines = list.lines.size();
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(AnagramOfTenLetters)->Unit(benchmark::kMillisecond);

void PatternHashAHash(benchmark::State &state) {
  auto store = OspdStore(state);
  std::size_t lines = 0;
  for (auto _ : state) {
    // Same search settings as the anagram run, with this pattern as the query.
    const MatchList list = ListMatches(*store, "#A#", 2, 0);
    lines = list.lines.size();
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(PatternHashAHash)->Unit(benchmark::kMillisecond);

// The initial letter with the most words.
void WordsOfTheLargestLetter(benchmark::State &state) {
  auto store = OspdStore(state);
  char largest = 'A';
  std::size_t most = 0;
  // Counting all 26 letters happens before the timed loop; the strict > keeps the earlier letter
  // on a tie.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::size_t count = WordsStartingWith(*store, letter).size();
    if (count > most) {
      most = count;
      largest = letter;
    }
  }
  // Only the list for the chosen letter is timed.
  for (auto _ : state) benchmark::DoNotOptimize(WordsStartingWith(*store, largest).size());
  state.counters["words"] = static_cast<double>(most);
}
BENCHMARK(WordsOfTheLargestLetter)->Unit(benchmark::kMillisecond);

}  // namespace

