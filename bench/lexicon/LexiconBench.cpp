// Loading the largest lexicon and looking words up in it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"

using namespace vorpane;

namespace {

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

long ResidentPages() {
  long size = 0;
  long resident = 0;
  if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident;
}

// Memory a store touches to hold OSPD: pages first written while making one and loading
// the file (the file's bytes, read whole and let go after the load, included), and the
// pages still held once the load is over. Registered first, so that the process's heap
// has no freed pages to reuse.
void StoreMemory(benchmark::State &state) {
  double touched = 0;
  double kept = 0;
  for (auto _ : state) {
    const long faultsBefore = MinorFaults();
    const long residentBefore = ResidentPages();
    auto store = std::make_unique<LexiconStore>();
    if (!store->LoadLexicon(VORPANE_OSPD_LEXICON).ok) state.SkipWithError("OSPD.vr1 does not load");
    const auto page = static_cast<double>(sysconf(_SC_PAGESIZE));
    touched = static_cast<double>(MinorFaults() - faultsBefore) * page;
    kept = static_cast<double>(ResidentPages() - residentBefore) * page;
    benchmark::DoNotOptimize(store->Count());
  }
  state.counters["touched_MB"] = touched / 1e6;
  state.counters["kept_MB"] = kept / 1e6;
}
BENCHMARK(StoreMemory)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

std::unique_ptr<LexiconStore> LoadedStore(benchmark::State &state) {
  auto store = std::make_unique<LexiconStore>();
  const LexiconLoadResult result = store->LoadLexicon(VORPANE_OSPD_LEXICON);
  if (!result.ok) state.SkipWithError(result.message.c_str());
  return store;
}

void LoadOspd(benchmark::State &state) {
  auto store = std::make_unique<LexiconStore>();
  if (!store->LoadLexicon(VORPANE_OSPD_LEXICON).ok) state.SkipWithError("OSPD.vr1 does not load");
  const long faultsBefore = MinorFaults();
  for (auto _ : state) {
    const LexiconLoadResult result = store->LoadLexicon(VORPANE_OSPD_LEXICON);
    if (!result.ok) {
      state.SkipWithError(result.message.c_str());
      break;
    }
    benchmark::DoNotOptimize(store->Count());
  }
  state.counters["characters"] = store->Count();
  state.counters["page_faults"] =
      static_cast<double>(MinorFaults() - faultsBefore) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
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

// The whole `vorpane-cli lexicon check` process: start, load, one lookup, exit.
void CheckWordProcess(benchmark::State &state) {
  char *const argv[] = {const_cast<char *>(VORPANE_CLI), const_cast<char *>("lexicon"),
                        const_cast<char *>("check"), const_cast<char *>(VORPANE_OSPD_LEXICON),
                        const_cast<char *>("HOUSE"), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  long faults = 0;
  double cpu = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, VORPANE_CLI, &actions, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start vorpane-cli");
      break;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    faults += usage.ru_minflt;
    cpu += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("vorpane-cli lexicon check failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  const auto runs = static_cast<double>(state.iterations());
  state.counters["page_faults"] = static_cast<double>(faults) / runs;
  state.counters["process_cpu_ms"] = cpu / runs;
}
BENCHMARK(CheckWordProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
