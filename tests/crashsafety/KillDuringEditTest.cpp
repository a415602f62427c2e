// An add or a delete stopped dead before and after each system call it makes (opening,
// writing, syncing, closing, renaming, removing, and the reload between): after the
// next start's recovery every dictionary holds exactly its old or its new words.
#include <gtest/gtest.h>

#include "EditSupport.h"

namespace crash_test {
namespace {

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
