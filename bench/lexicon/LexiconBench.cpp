// Loading the largest lexicon and looking words up in it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/FileBytes.h"
#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"

using namespace vorpane;

namespace {

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// A field of /proc/self/status in bytes (given there in kB), or -1.
long StatusBytes(const char *field) {
  long kb = -1;
  if (std::FILE *status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
      if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
        kb = std::strtol(line + length + 1, nullptr, 10);
        break;
      }
    std::fclose(status);
  }
  return kb < 0 ? -1 : kb * 1024;
}

// Restarts the peak of resident memory from what is resident now; false where the
// system cannot.
bool ResetResidentPeak() {
  std::FILE *refs = std::fopen("/proc/self/clear_refs", "w");
  if (!refs) return false;
  const bool done = std::fputs("5", refs) >= 0;
  return std::fclose(refs) == 0 && done;
}

// Memory a store takes to hold OSPD: the peak of resident memory while making one and
// loading the file (the file's bytes and anything else let go after the load included,
// however their pages came in), the pages still held once the load is over, and the
// page faults counted on the way (pages mapped in ahead of use may escape that count).
// Registered first, so that the process's heap has no freed pages to reuse.
void StoreMemory(benchmark::State &state) {
  double peak = 0;
  double kept = 0;
  double faulted = 0;
  for (auto _ : state) {
    if (!ResetResidentPeak()) state.SkipWithError("cannot reset the peak of resident memory");
    const long faultsBefore = MinorFaults();
    const long residentBefore = StatusBytes("VmRSS");
    auto store = std::make_unique<LexiconStore>();
    if (!store->LoadLexicon(VORPANE_OSPD_LEXICON).ok()) state.SkipWithError("OSPD.vr1 does not load");
    peak = static_cast<double>(StatusBytes("VmHWM") - residentBefore);
    kept = static_cast<double>(StatusBytes("VmRSS") - residentBefore);
    faulted = static_cast<double>(MinorFaults() - faultsBefore) * static_cast<double>(sysconf(_SC_PAGESIZE));
    benchmark::DoNotOptimize(store->Count());
  }
  state.counters["peak_MB"] = peak / 1e6;
  state.counters["kept_MB"] = kept / 1e6;
  state.counters["faulted_MB"] = faulted / 1e6;
}
BENCHMARK(StoreMemory)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

std::unique_ptr<LexiconStore> LoadedStore(benchmark::State &state) {
  auto store = std::make_unique<LexiconStore>();
  const Result<> result = store->LoadLexicon(VORPANE_OSPD_LEXICON);
  if (!result.ok()) state.SkipWithError(result.message().c_str());
  return store;
}

void LoadOspd(benchmark::State &state) {
  auto store = std::make_unique<LexiconStore>();
  if (!store->LoadLexicon(VORPANE_OSPD_LEXICON).ok()) state.SkipWithError("OSPD.vr1 does not load");
  const long faultsBefore = MinorFaults();
  for (auto _ : state) {
    const Result<> result = store->LoadLexicon(VORPANE_OSPD_LEXICON);
    if (!result.ok()) {
      state.SkipWithError(result.message().c_str());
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
    if (!store->LoadLexiconBytes(bytes, "OSPD.vr1").ok()) {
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
