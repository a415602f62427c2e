/*
 * Helpers of the crash tests. They make a temporary data folder, write a dictionary file from a
 * word set, open a game on a folder and toggle one word. They also read every dictionary back
 * after recovery. EditKilledAt forks a child that opens the game and stops itself. The parent then
 * steps it through its system calls under ptrace, counts both entry and exit stops, and kills it
 * at the chosen one. The resulting files are checked with WordsAfterRecovery.
 */
#include "EditSupport.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "engine/Dictionaries.h"
#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"

namespace crash_test {

namespace fs = std::filesystem;
using namespace vorpane;

namespace {

// Several numbers share one label: openat and open give "open", and fsync and fdatasync give
// "fsync". Unknown numbers come back as "syscall N".
std::string SyscallName(long nr) {
  static const std::map<long, std::string> names = {
      {SYS_openat, "open"},      {SYS_read, "read"},          {SYS_write, "write"},
      {SYS_fsync, "fsync"},      {SYS_fdatasync, "fsync"},    {SYS_close, "close"},
      {SYS_renameat2, "rename"}, {SYS_renameat, "rename"},    {SYS_unlinkat, "remove"},
      {SYS_newfstatat, "stat"},  {SYS_fstat, "stat"},         {SYS_lseek, "seek"},
      {SYS_statx, "stat"},
#ifdef SYS_rename
      {SYS_rename, "rename"},    {SYS_unlink, "remove"},      {SYS_open, "open"},
      {SYS_stat, "stat"},
#endif
  };
  const auto it = names.find(nr);
  return it != names.end() ? it->second : "syscall " + std::to_string(nr);
}

}  // namespace

DataFolder::DataFolder() {
  std::string pattern = (fs::temp_directory_path() / "vorpane-crash-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place; on failure folder_ stays empty, and the destructor then
  // removes nothing.
  if (::mkdtemp(pattern.data())) folder_ = pattern + "/";
}

DataFolder::~DataFolder() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing.
  if (!folder_.empty()) fs::remove_all(folder_, ec);
}

std::string DataFolder::Path(int dictionary) const {
  return folder_ + GameState().DictionaryTable[static_cast<std::size_t>(dictionary)].FileName;
}

std::string DataFolder::Temp() const { return folder_ + TempFileName; }

void WriteDictionary(const DataFolder &data, int i, const WordSet &words) {
  std::set<std::string> entries = words;
  // Each word's first letter is added as an entry of its own; WordsAfterRecovery drops these
  // one-letter entries again.
  for (const std::string &word : words) entries.insert(word.substr(0, 1));
  std::string bytes;
  std::string previous;
  // The set yields the entries in sorted order, and each is written against the one before it,
  // with the terminator last.
  for (const std::string &word : entries) {
    WriteLexiconWord(bytes, word, previous);
    previous = word;
  }
  WriteLexiconWord(bytes, TerminatorWord, previous);
  std::ofstream(data.Path(i), std::ios::binary | std::ios::trunc) << bytes;
}

bool EditingGame::Open(const std::string &folder, int i) {
  // The state is reset first, so nothing from an earlier open carries over into this one.
  game->State = GameState();
  game->Paths.DataFolder = folder;
  game->State.SelectedDictionary = i;
  return CheckDictionaries(*game) && LoadSelectedLexicon(*game).ok();
}

bool ToggleWord(Game &game, const std::string &word) {
  const std::string path = DictionaryPath(game, game.State.SelectedDictionary);
  // Deletes the word if present and adds it otherwise, so calls alternate and the file changes on
  // every one.
  const Result<> result = IsWord(game.Lexicon, word)
                                       ? DeleteLexiconWord(game.Lexicon, path, word)
                                       : AddLexiconWord(game.Lexicon, path, word);
  return result.ok();
}

std::vector<WordSet> WordsAfterRecovery(const DataFolder &data, std::string &problems, Game &game) {
  game.State = GameState();
  game.Paths.DataFolder = data.folder();
  // Its result is not checked; a dictionary it leaves unreadable shows up as a load failure below.
  CheckDictionaries(game);
  std::vector<WordSet> all;
  for (int i = 0; i < DictionaryCount; ++i) {
    const Result<> loaded = game.Lexicon.LoadLexicon(data.Path(i));
    WordSet words;
    if (loaded.ok()) {
      for (const std::string &word : RebuildWords(game.Lexicon))
        if (word.size() > 1) words.insert(word);  // heads are no words
    } else {
      problems += loaded.message() + "\n";
    }
    // An empty set is pushed on failure too, so entry i always belongs to dictionary i.
    all.push_back(std::move(words));
  }
  return all;
}

WordSet SomeWords(int count, unsigned seed) {
  std::mt19937 random(seed);
  WordSet words;
  // Duplicates are dropped by the set, so drawing goes on until count distinct words exist.
  // Lengths run from 2 to 8, and the same seed gives the same set.
  while (static_cast<int>(words.size()) < count) {
    std::string word(2 + random() % 7, 'A');
    for (char &ch : word) ch = static_cast<char>('A' + random() % 26);
    words.insert(word);
  }
  return words;
}

// Runs the edit in a child process and kills it at its stop-th system-call boundary.
Stop EditKilledAt(const DataFolder &data, int dictionary, const std::string &word, int stop) {
  // Made once: each child gets a copy of it without filling a store of its own.
  static EditingGame editing;
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Loading happens before the tracing, so that only the edit's own steps count.
    if (!editing.Open(data.folder(), dictionary)) ::_exit(3);
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::raise(SIGSTOP);
    ::_exit(ToggleWord(*editing.game, word) ? 0 : 4);
  }
  Stop result;
  int status = 0;
  // The parent waits for the child's own SIGSTOP. If the fork failed or the child exited, for
  // example after a failed Open, the default-made Stop is returned.
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return result;
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int stops = 0;
  int signal = 0;
  long last = -1;
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void *>(static_cast<long>(signal)));
    signal = 0;
    if (::waitpid(pid, &status, 0) != pid || WIFEXITED(status) || WIFSIGNALED(status)) break;
    // PTRACE_O_TRACESYSGOOD sets bit 0x80 on syscall stops, which tells them apart from a real
    // SIGTRAP.
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status);  // not ours: hand it on
      continue;
    }
    __ptrace_syscall_info info{};
    ::ptrace(PTRACE_GET_SYSCALL_INFO, pid, reinterpret_cast<void *>(sizeof info), &info);
    const bool entry = info.op == PTRACE_SYSCALL_INFO_ENTRY;
    // The number is kept from the entry stop, so an exit stop can still name the call that just
    // finished.
    if (entry) last = static_cast<long>(info.entry.nr);
    // Entry and exit both count. Stop 1 is "before" the first call, stop 2 is "after" it, and stop
    // 3 is "before" the second call.
    if (++stops == stop) {
      result = {true, (entry ? "before " : "after ") + SyscallName(last)};
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return result;
    }
  }
  // Reached when the edit ends before the stop-th stop; the caller gets the default-made Stop
  // rather than the {true, ...} of a kill.
  return result;
}

}  // namespace crash_test
