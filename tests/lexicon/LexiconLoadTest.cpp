#include <gtest/gtest.h>

#include <memory>

#include "LexiconTestSupport.h"
#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"

using namespace vorpane;
using namespace lexicon_test;

namespace {

struct LoadFixture : ::testing::Test {
  std::unique_ptr<LexiconStore> store = std::make_unique<LexiconStore>();

  void Load(const std::vector<std::string> &words) {
    const Result<> result = store->LoadLexiconBytes(LexiconBytes(words), "test.vr1");
    ASSERT_TRUE(result.ok()) << result.message();
  }
};

}  // namespace

TEST_F(LoadFixture, TerminatorOnlyFileIsAnEmptyLexicon) {
  Load({});
  EXPECT_EQ(store->Count(), 6);
  EXPECT_EQ(store->LexiconFirstLetters, "[");
  EXPECT_EQ(store->LexiconWordCount, 0);
  EXPECT_EQ(store->LexiconFirstIndex['['], 1);
  EXPECT_EQ(store->LexiconFirstIndex['A'], 0);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(store->LexiconDepth[k], k);
  EXPECT_EQ(std::string(store->LexiconChars.begin() + 1, store->LexiconChars.begin() + 7), "[KZQ07");
  for (const char *word : {"A", "AB", "CAT", "ZZZZZZZZZZ", "KZQ07"}) EXPECT_FALSE(IsWord(*store, word)) << word;
}

TEST_F(LoadFixture, PrefixWordIsMarkedAsWordEnd) {
  Load({"C", "CAT", "CATS", "COT"});
  // C A T S O T [ K Z Q 0 7
  ASSERT_EQ(store->Count(), 12);
  EXPECT_TRUE(store->LexiconWordEnd[1]);   // the head C
  EXPECT_TRUE(store->LexiconWordEnd[3]);   // T of CAT, since CATS starts after it
  EXPECT_TRUE(store->LexiconWordEnd[4]);   // S of CATS
  EXPECT_FALSE(store->LexiconWordEnd[2]);  // CA is no word
  EXPECT_FALSE(store->LexiconWordEnd[12]);
  EXPECT_EQ(store->LexiconDepth[4], 4);
  EXPECT_EQ(store->LexiconDepth[5], 2);  // O of COT
  // Skip links: A -> O (sibling), T -> O (shallower), C -> [ (next block), last -> 0.
  EXPECT_EQ(store->LexiconNext[2], 5);
  EXPECT_EQ(store->LexiconNext[3], 5);
  EXPECT_EQ(store->LexiconNext[1], 7);
  EXPECT_EQ(store->LexiconNext[7], 12);
  EXPECT_EQ(store->LexiconNext[12], 0);
  EXPECT_EQ(store->LexiconFirstLetters, "C[");
  EXPECT_EQ(store->LexiconWordCount, 4);
  EXPECT_TRUE(IsWord(*store, "CAT"));
  EXPECT_TRUE(IsWord(*store, "CATS"));
  EXPECT_TRUE(IsWord(*store, "COT"));
  EXPECT_TRUE(IsWord(*store, "C"));
  EXPECT_FALSE(IsWord(*store, "CA"));
  EXPECT_FALSE(IsWord(*store, "CATSS"));
  EXPECT_FALSE(IsWord(*store, "CO"));
}

TEST_F(LoadFixture, DepthTenIsReadRaw) {
  // The depth byte 10 is the line-feed byte; it must not be treated as text.
  Load({"A", "ABCDEFGHIJ", "ABCDEFGHIK"});
  const int last = 11;  // head A, then B..J, then K at depth 10
  EXPECT_EQ(store->LexiconDepth[last], 10);
  EXPECT_EQ(store->LexiconChars[last], 'K');
  EXPECT_TRUE(IsWord(*store, "ABCDEFGHIJ"));
  EXPECT_TRUE(IsWord(*store, "ABCDEFGHIK"));
  EXPECT_FALSE(IsWord(*store, "ABCDEFGHIL"));
}

TEST_F(LoadFixture, LoadingTwiceGivesTheSameStore) {
  Load({"A", "AB", "ABC", "B", "BE", "Q", "QEEN", "QI"});
  const int n = store->Count();
  const std::vector<unsigned char> chars(store->LexiconChars.begin(), store->LexiconChars.begin() + n + 1);
  const std::vector<std::int32_t> depth(store->LexiconDepth.begin(), store->LexiconDepth.begin() + n + 1);
  const std::vector<std::int32_t> next(store->LexiconNext.begin(), store->LexiconNext.begin() + n + 1);
  const std::vector<unsigned char> end(store->LexiconWordEnd.begin(), store->LexiconWordEnd.begin() + n + 1);
  const auto first = store->LexiconFirstIndex;
  const std::string letters = store->LexiconFirstLetters;
  Load({"A", "AB", "ABC", "B", "BE", "Q", "QEEN", "QI"});
  ASSERT_EQ(store->Count(), n);
  EXPECT_TRUE(std::equal(chars.begin(), chars.end(), store->LexiconChars.begin()));
  EXPECT_TRUE(std::equal(depth.begin(), depth.end(), store->LexiconDepth.begin()));
  EXPECT_TRUE(std::equal(next.begin(), next.end(), store->LexiconNext.begin()));
  EXPECT_TRUE(std::equal(end.begin(), end.end(), store->LexiconWordEnd.begin()));
  EXPECT_EQ(store->LexiconFirstIndex, first);
  EXPECT_EQ(store->LexiconFirstLetters, letters);
}

TEST_F(LoadFixture, ReloadForgetsTheBlocksOfThePreviousFile) {
  Load({"A", "AX", "Z", "ZA"});
  Load({"B", "BE"});
  EXPECT_FALSE(IsWord(*store, "AX"));
  EXPECT_FALSE(IsWord(*store, "ZA"));
  EXPECT_TRUE(IsWord(*store, "BE"));
  EXPECT_EQ(store->LexiconFirstIndex['A'], 0);
  EXPECT_EQ(store->LexiconFirstLetters, "B[");
}

TEST_F(LoadFixture, LoadsFromAFile) {
  TempFolder dir;
  WriteFile(dir.path() / "words.vr1", LexiconBytes({"D", "DO", "DOG"}));
  const Result<> result = store->LoadLexicon(dir.file("words.vr1"));
  ASSERT_TRUE(result.ok()) << result.message();
  EXPECT_TRUE(IsWord(*store, "DOG"));
  EXPECT_EQ(store->LexiconWordCount, 3);
}

// Lookups answer from the word index for letters and from the tree for other bytes;
// both must give the stored words and nothing else, and a smaller file loaded after a
// larger one must leave none of the larger one's words behind.
TEST_F(LoadFixture, LookupAnswersOnlyForStoredWords) {
  Load({"A", "AB", "ABE", "Z", "ZA", "ZZZZZZZZZZ"});
  Load({"C", "CAT", "CATS", "COT"});
  const struct {
    const char *word;
    bool stored;
  } cases[] = {
      {"CAT", true},     {"CATS", true},  {"C", true},       {"CATSX", false}, {"AB", false},
      {"ZA", false},     {"cat", false},  {"[KZQ07", false}, {"[", false},     {"CA\xff", false},
      {"C@T", false},    {"", false},     {"CATSCATSCAT", false},
  };
  for (const auto &c : cases) EXPECT_EQ(IsWord(*store, c.word), c.stored) << c.word;
  // Arrays changed by hand: the index follows once rebuilt.
  store->LexiconChars[2] = '@';  // CAT becomes C@T
  store->RebuildWordIndex();
  EXPECT_TRUE(IsWord(*store, "C@T"));
  EXPECT_FALSE(IsWord(*store, "CAT"));
}
