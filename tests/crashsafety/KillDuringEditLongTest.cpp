// Edits killed two hundred times: every other kill at a random moment of a process that
// adds and deletes a word over and over (so also inside a system call, a write or a
// sync), the others at a random system-call boundary of one edit (so the quick steps
// are hit as often as the slow ones). After each kill the next start's recovery finds
// every dictionary with exactly its old or its new words. Where the kills landed is
// printed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "EditSupport.h"
#include "lexicon/LexiconStore.h"

namespace crash_test {
namespace {

namespace fs = std::filesystem;

// Starts the edit loop on dictionary i and returns once it is ready to edit.
pid_t StartEditing(const DataFolder &data, int i, const std::string &word) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    const std::string index = std::to_string(i);
    ::execl(VORPANE_EDIT_CHILD, VORPANE_EDIT_CHILD, data.folder().c_str(), index.c_str(), word.c_str(),
            static_cast<char *>(nullptr));
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  char ready[6] = {};
  const bool ok = pid > 0 && ::read(pipeEnds[0], ready, sizeof ready) == 6;
  ::close(pipeEnds[0]);
  if (!ok && pid > 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
  }
  return pid;
}

// What the kill left on disk, before any recovery.
std::string LeftBehind(const DataFolder &data, int i) {
  std::error_code ec;
  if (!fs::exists(data.Temp(), ec)) return "between edits (no temp.$$$)";
  if (!fs::exists(data.Path(i), ec)) return "old file renamed, new one not created";
  if (fs::file_size(data.Path(i), ec) == 0) return "new file created, nothing written";
  if (!vorpane::LexiconFileProblem(data.Path(i)).empty()) return "new file partly written";
  return "new file complete (syncing, closing, reloading or removing temp.$$$)";
}

TEST(KillDuringEditLong, TwoHundredRandomKills) {
  const std::string word = "QUIZ";
  DataFolder data;
  WordSet base[3];
  for (int i = 0; i < 3; ++i) {
    base[i] = SomeWords(20000, 11 + static_cast<unsigned>(i));
    base[i].erase(word);
    WriteDictionary(data, i, base[i]);
  }
  // One edit's time, so that the kills spread over whole edits.
  long cycleUs = 0;
  {
    EditingGame editing;
    ASSERT_TRUE(editing.Open(data.folder(), 0));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(ToggleWord(*editing.game, word));
    ASSERT_TRUE(ToggleWord(*editing.game, word));
    cycleUs = static_cast<long>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
  }
  std::cout << "one add and one delete: " << cycleUs << " us\n";

  std::mt19937 random(2026);
  std::map<std::string, int> landed;
  WordSet current[3] = {base[0], base[1], base[2]};
  int midEdit = 0;
  EditingGame checker;
  for (int kill = 0; kill < 200; ++kill) {
    const int edited = kill % 3;
    std::string where;
    if (kill % 2 == 0) {
      const pid_t pid = StartEditing(data, edited, word);
      ASSERT_GT(pid, 0) << "the editing process did not start";
      std::this_thread::sleep_for(std::chrono::microseconds(random() % static_cast<unsigned long>(2 * cycleUs + 1)));
      ::kill(pid, SIGKILL);
      int status = 0;
      ::waitpid(pid, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status)) << "the editing process ended by itself with " << WEXITSTATUS(status);
      where = "at a random moment: " + LeftBehind(data, edited);
    } else {
      const Stop stop = EditKilledAt(data, edited, word, 1 + static_cast<int>(random() % 40));
      where = "at a random step: " + (stop.reached ? stop.where : "after the edit");
    }
    ++landed[where];
    if (where.find("between") == std::string::npos) ++midEdit;

    std::string problems;
    const std::vector<WordSet> words = WordsAfterRecovery(data, problems, *checker.game);
    SCOPED_TRACE("kill " + std::to_string(kill) + ", dictionary " + std::to_string(edited) + ", " + where);
    ASSERT_EQ(problems, "");
    for (int i = 0; i < 3; ++i)
      if (i != edited) {
        ASSERT_TRUE(words[i] == current[i]) << "dictionary " << i << " changed";
      }
    WordSet added = base[edited];
    added.insert(word);
    ASSERT_TRUE(words[edited] == base[edited] || words[edited] == added) << "neither the old nor the new words";
    current[edited] = words[edited];
    // A temp.$$$ beside complete files is harmless (the next edit removes it); it goes
    // here so that the next kill's leftovers are its own.
    std::error_code ec;
    fs::remove(data.Temp(), ec);
  }
  std::cout << "where the 200 kills landed:\n";
  for (const auto &entry : landed) std::cout << "  " << entry.second << "  " << entry.first << "\n";
  EXPECT_GT(midEdit, 0) << "no kill landed inside an edit";
}

}  // namespace
}  // namespace crash_test
