// Loading the largest lexicon and looking words up in it.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"

using namespace vorpane;

namespace {

std::unique_ptr<LexiconStore> LoadedStore(benchmark::State &state) {
  auto store = std::make_unique<LexiconStore>();
  const LexiconLoadResult result = store->LoadLexicon(VORPANE_OSPD_LEXICON);
  if (!result.ok) state.SkipWithError(result.message.c_str());
  return store;
}

void LoadOspd(benchmark::State &state) {
  auto store = std::make_unique<LexiconStore>();
  for (auto _ : state) {
    const LexiconLoadResult result = store->LoadLexicon(VORPANE_OSPD_LEXICON);
    if (!result.ok) {
      state.SkipWithError(result.message.c_str());
      break;
    }
    benchmark::DoNotOptimize(store->Count());
  }
  state.counters["characters"] = store->Count();
}
BENCHMARK(LoadOspd)->Unit(benchmark::kMillisecond);

void LoadOspdFromMemory(benchmark::State &state) {
  auto store = std::make_unique<LexiconStore>();
  std::string bytes;
  if (!ReadWholeFile(VORPANE_OSPD_LEXICON, bytes)) state.SkipWithError("OSPD.vr1 is missing");
  for (auto _ : state) {
    if (!store->LoadLexiconBytes(bytes, "OSPD.vr1").ok) {
      state.SkipWithError("OSPD.vr1 does not load");
      break;
    }
  }
}
BENCHMARK(LoadOspdFromMemory)->Unit(benchmark::kMillisecond);

// Words of the store and as many near misses (last letter changed), in random order.
std::vector<std::string> Probes(const LexiconStore &store) {
  std::vector<std::string> words = RebuildWords(store);
  std::vector<std::string> probes;
  std::mt19937 random(11);
  for (std::size_t i = 0; i < 20000 && !words.empty(); ++i) {
    std::string word = words[random() % words.size()];
    probes.push_back(word);
    word.back() = static_cast<char>('A' + random() % 26);
    probes.push_back(word);
  }
  return probes;
}

void IsWordMixed(benchmark::State &state) {
  const auto store = LoadedStore(state);
  const std::vector<std::string> probes = Probes(*store);
  std::size_t found = 0;
  for (auto _ : state) {
    for (const std::string &word : probes) found += IsWord(*store, word);
  }
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * probes.size()));
}
BENCHMARK(IsWordMixed)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
