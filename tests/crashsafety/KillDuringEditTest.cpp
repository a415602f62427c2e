// An add or a delete stopped dead before and after each system call it makes (opening,
// writing, syncing, closing, renaming, removing, and the reload between): after the
// next start's recovery every dictionary holds exactly its old or its new words.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "EditSupport.h"

namespace crash_test {
namespace {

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

struct Stop {
  bool reached = false;  // false: the edit ended before the stop came
  std::string where;     // "before write", "after rename", ...
};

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
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return result;
  ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int stops = 0;
  int signal = 0;
  long last = -1;
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void *>(static_cast<long>(signal)));
    signal = 0;
    if (::waitpid(pid, &status, 0) != pid || WIFEXITED(status) || WIFSIGNALED(status)) break;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status);  // not ours: hand it on
      continue;
    }
    __ptrace_syscall_info info{};
    ::ptrace(PTRACE_GET_SYSCALL_INFO, pid, reinterpret_cast<void *>(sizeof info), &info);
    const bool entry = info.op == PTRACE_SYSCALL_INFO_ENTRY;
    if (entry) last = static_cast<long>(info.entry.nr);
    if (++stops == stop) {
      result = {true, (entry ? "before " : "after ") + SyscallName(last)};
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return result;
    }
  }
  return result;
}

TEST(KillDuringEdit, EveryStepLeavesOldOrNewWords) {
  const WordSet base[3] = {SomeWords(40, 1), SomeWords(40, 2), SomeWords(40, 3)};
  const std::string word = "QUIZ";
  std::set<std::string> kinds;
  EditingGame checker;
  // Adding to dictionary 1, then deleting from dictionary 2 a word it holds.
  for (const bool adding : {true, false}) {
    const int edited = adding ? 1 : 2;
    WordSet before = base[edited];
    if (adding)
      before.erase(word);
    else
      before.insert(word);
    WordSet after = before;
    if (adding)
      after.insert(word);
    else
      after.erase(word);
    for (int stop = 1;; ++stop) {
      DataFolder data;
      for (int i = 0; i < 3; ++i) WriteDictionary(data, i, i == edited ? before : base[i]);
      const Stop killed = EditKilledAt(data, edited, word, stop);
      std::string problems;
      const std::vector<WordSet> words = WordsAfterRecovery(data, problems, *checker.game);
      const std::string where = killed.reached ? killed.where : "unstopped";
      SCOPED_TRACE((adding ? "add, killed " : "delete, killed ") + where + " (stop " + std::to_string(stop) + ")");
      EXPECT_EQ(problems, "");
      for (int i = 0; i < 3; ++i)
        if (i != edited) {
          EXPECT_TRUE(words[i] == base[i]) << "dictionary " << i << " changed";
        }
      EXPECT_TRUE(words[edited] == before || words[edited] == after) << "neither the old nor the new words";
      if (!killed.reached) {
        EXPECT_TRUE(words[edited] == after) << "the finished edit is lost";
        EXPECT_GT(stop, 10) << "the edit made too few steps to be traced";
        break;
      }
      kinds.insert(killed.where.substr(killed.where.find(' ') + 1));
    }
  }
  // Every step of the protocol was among the stops.
  for (const char *step : {"open", "write", "fsync", "close", "rename", "remove"})
    EXPECT_EQ(kinds.count(step), 1u) << step << " was never stopped at";
}

}  // namespace
}  // namespace crash_test
