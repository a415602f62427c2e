/*
 * Tests adding and deleting lexicon words; each edit rewrites the file on disk using a temporary
 * path and reloads the store. EditFixture keeps a lexicon file in a throw-away folder, the temp
 * path derived from it, and a store. Start must run before Add or Delete, and both of those assert
 * that the edit succeeded. FileWords reads back what is on disk through a separate store. The
 * tests cover word order, refused words, a vanished file, a new file too large to load, and
 * recovery after an edit stopped at each of its steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "LexiconTestSupport.h"
#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"

using namespace vorpane;
using namespace lexicon_test;
namespace fs = std::filesystem;

namespace {

using Words = std::vector<std::string>;

struct EditFixture : ::testing::Test {
  TempFolder dir;
  std::string path = dir.file("English(UK).vr1");
  // EditTempPath gives the path that edits use next to the lexicon. The tests check that nothing
  // is left there after each edit.
  std::string temp = EditTempPath(path);
  std::unique_ptr<LexiconStore> store = std::make_unique<LexiconStore>();

  // Writes the words as a file and loads it, so the store and the disk start out equal.
  void Start(const Words &words) {
    WriteFile(path, LexiconBytes(words));
    const Result<> result = store->LoadLexicon(path);
    ASSERT_TRUE(result.ok()) << result.message();
  }
  void Add(const std::string &word) {
    const Result<> result = AddLexiconWord(*store, path, word);
    ASSERT_TRUE(result.ok()) << result.message();
  }
  void Delete(const std::string &word) {
    const Result<> result = DeleteLexiconWord(*store, path, word);
    ASSERT_TRUE(result.ok()) << result.message();
  }
  // The words of the file on disk, read by a fresh store.
  Words FileWords() {
    // A fresh store, so the result reflects the file alone and not the store the edit reloaded.
    auto fresh = std::make_unique<LexiconStore>();
    const Result<> result = fresh->LoadLexicon(path);
    EXPECT_TRUE(result.ok()) << result.message();
    return RebuildWords(*fresh);
  }
};

// Two-letter prefixes, a C block without CAT, and an E block give the adds below places at the
// start, middle and end of blocks.
const Words kStart = {"B", "BE", "BED", "C", "CATS", "COT", "E", "EGG"};

}  // namespace

TEST_F(EditFixture, AddPlacesTheWordInOrder) {
  struct Case {
    const char *word;
    Words expected;
  } cases[] = {
      {"BA", {"B", "BA", "BE", "BED", "C", "CATS", "COT", "E", "EGG"}},    // smallest in its block
      {"ZZ", {"B", "BE", "BED", "C", "CATS", "COT", "E", "EGG", "Z", "ZZ"}},  // after every word
      {"CAT", {"B", "BE", "BED", "C", "CAT", "CATS", "COT", "E", "EGG"}},  // prefix of CATS
      {"EGGS", {"B", "BE", "BED", "C", "CATS", "COT", "E", "EGG", "EGGS"}},
      {"BED", {"B", "BE", "BED", "C", "CATS", "COT", "E", "EGG"}},  // already there: written once
      {"AA", {"A", "AA", "B", "BE", "BED", "C", "CATS", "COT", "E", "EGG"}},  // new block gets its head
  };
  // Each case restarts from kStart, so added words do not pile up between cases.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.word);
    Start(kStart);
    Add(c.word);
    EXPECT_EQ(FileWords(), c.expected);
    EXPECT_EQ(RebuildWords(*store), c.expected);  // the store was reloaded
    EXPECT_TRUE(IsWord(*store, c.word));
    // A successful edit must leave no temp file behind.
    EXPECT_FALSE(fs::exists(temp));
  }
}

TEST_F(EditFixture, CatBeforeCatsIsItsOwnEntry) {
  Start({"C", "CATS"});
  Add("CAT");
  // Compares raw bytes, not just words, so the entry layout is checked as well as the word list.
  const std::string bytes = ReadFile(path);
  // C; A T at depth 2; then CATS as the single character S at depth 4.
  const std::string expected = LexiconBytes({"C", "CAT", "CATS"});
  EXPECT_EQ(bytes, expected);
  EXPECT_NE(bytes.find(std::string{static_cast<char>(~'S'), 4}), std::string::npos);
  EXPECT_TRUE(IsWord(*store, "CAT"));
  EXPECT_TRUE(IsWord(*store, "CATS"));
}

TEST_F(EditFixture, DeleteLeavesOtherWords) {
  struct Case {
    const char *word;
    Words expected;
  } cases[] = {
      {"CAT", {"C", "CATS", "COT"}},   // a prefix of CATS: CATS stays
      {"CATS", {"C", "CAT", "COT"}},
      {"COT", {"C", "CAT", "CATS"}},
      {"DOG", {"C", "CAT", "CATS", "COT"}},  // not there: nothing lost
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.word);
    Start({"C", "CAT", "CATS", "COT"});
    Delete(c.word);
    EXPECT_EQ(FileWords(), c.expected);
    // After a delete the store no longer has the word, whether or not it was there before.
    EXPECT_FALSE(IsWord(*store, c.word));
    EXPECT_FALSE(fs::exists(temp));
  }
}

TEST_F(EditFixture, StaleTempIsReplaced) {
  Start(kStart);
  // A leftover temp that is not a lexicon must not stop the add, and it must be gone afterwards.
  WriteFile(temp, "left over");
  Add("BA");
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_TRUE(IsWord(*store, "BA"));
}

TEST_F(EditFixture, BadWordIsRefusedAndNothingChanges) {
  Start(kStart);
  const std::string before = ReadFile(path);
  for (const char *word : {"", "cat", "ABCDEFGHIJK", "CA T", "C@T"}) {
    SCOPED_TRACE(word);
    const Result<> result = AddLexiconWord(*store, path, word);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.message().empty());
    EXPECT_EQ(ReadFile(path), before);
  }
  EXPECT_EQ(RebuildWords(*store), kStart);
}

TEST_F(EditFixture, FailedRenameChangesNothing) {
  Start(kStart);
  fs::remove(path);  // the file went away under the program
  // The add must fail without recreating the lexicon or leaving a temp, and the store keeps
  // kStart.
  const Result<> result = AddLexiconWord(*store, path, "BA");
  EXPECT_FALSE(result.ok());
  EXPECT_FALSE(fs::exists(path));
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_EQ(RebuildWords(*store), kStart);
}

TEST_F(EditFixture, NewFileThatDoesNotLoadPutsTheOldBack) {
  // Distinct ten-letter words until the store is all but full: any ten-letter word with a
  // new initial letter then makes the new file too large for the store.
  Words words;
  int characters = 6;  // the terminator
  std::string previous;
  // Using a lambda lets a return leave all four loops at once when the next word would not fit.
  [&] {
    for (char a = 'A'; a <= 'Y'; ++a)
      for (char b = 'A'; b <= 'Z'; ++b)
        for (char c = 'A'; c <= 'Z'; ++c)
          for (char d = 'A'; d <= 'Z'; ++d) {
            const std::string word = std::string{a, b, c, d} + "QQQQQQ";
            // Each initial letter opens with its one-letter head.
            const bool head = previous.empty() || previous[0] != a;
            // A head supplies its own letter, so the shared prefix is counted from the second
            // letter. The first word, AAAAQQQQQQ, costs 9 + 1 = 10. The next word, AAABQQQQQQ,
            // shares AAA and costs 7.
            std::size_t p = head ? 1 : 0;
            while (p < previous.size() && word[p] == previous[p]) ++p;
            const int cost = static_cast<int>(word.size() - p) + (head ? 1 : 0);
            // Stops before the total would pass LexiconCapacity, so the file still loads.
            if (characters + cost > LexiconCapacity) return;
            characters += cost;
            if (head) words.push_back(std::string(1, a));
            words.push_back(word);
            previous = word;
          }
  }();
  const std::string bytes = LexiconBytes(words);
  WriteFile(path, bytes);
  ASSERT_TRUE(store->LoadLexicon(path).ok());
  // Adding ZZZZZZZZZZ needs the head Z plus ten characters, 11 places, which the store no longer
  // has.
  ASSERT_GT(store->Count() + 11, LexiconCapacity);
  const Result<> result = AddLexiconWord(*store, path, "ZZZZZZZZZZ");
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.message().find("more than 700000"), std::string::npos) << result.message();
  EXPECT_TRUE(ReadFile(path) == bytes);
  EXPECT_FALSE(fs::exists(temp));
  // The count must equal the running tally, which shows the store still holds the old file.
  EXPECT_EQ(store->Count(), characters);
  EXPECT_FALSE(IsWord(*store, "ZZZZZZZZZZ"));
  EXPECT_TRUE(IsWord(*store, words.back()));
}

// An edit stopped at each of its steps: the next start (RecoverInterruptedEdit) finds
// every word of the old file, or of the new one once it is complete.
TEST_F(EditFixture, InterruptedEditLosesNoWord) {
  const std::string oldBytes = LexiconBytes(kStart);
  Words added = kStart;
  added.insert(added.begin() + 1, "BA");
  const std::string newBytes = LexiconBytes(added);

  struct Step {
    std::string name;
    bool tempPresent;
    bool lexiconPresent;
    std::string lexicon;  // content when present
    Words expected;
  };
  // Each step is a state an edit can be stopped in. Whenever the temp is present it holds the old
  // bytes, and the lexicon path holds the given content or is absent.
  std::vector<Step> steps = {
      {"before the rename", false, true, oldBytes, kStart},
      {"stale temp, before the rename", true, true, oldBytes, kStart},
      {"after the rename", true, false, "", kStart},
      {"new file created empty", true, true, "", kStart},
      {"new file complete, temp not yet removed", true, true, newBytes, added},
      {"done", false, true, newBytes, added},
  };
  // A new file cut anywhere short of complete must still give back the old words.
  for (const std::size_t cut : {std::size_t{1}, std::size_t{2}, newBytes.size() / 2, newBytes.size() - 1})
    steps.push_back({"new file cut at " + std::to_string(cut), true, true, newBytes.substr(0, cut), kStart});

  for (const Step &step : steps) {
    SCOPED_TRACE(step.name);
    // Both paths are cleared, so each step starts with only the files it names.
    fs::remove(path);
    fs::remove(temp);
    if (step.tempPresent) WriteFile(temp, oldBytes);
    if (step.lexiconPresent) WriteFile(path, step.lexicon);
    RecoverInterruptedEdit(temp, path);
    EXPECT_EQ(FileWords(), step.expected);
  }
}

TEST_F(EditFixture, RecoveryLeavesAnInvalidTempAlone) {
  WriteFile(temp, "not a lexicon");
  // With an unreadable temp and no lexicon, recovery must report failure, create nothing and keep
  // the temp.
  EXPECT_FALSE(RecoverInterruptedEdit(temp, path));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(fs::exists(temp));
}
