#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>

#include "LexiconTestSupport.h"
#include "lexicon/LexiconBuilder.h"
#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"

using namespace vorpane;
using namespace lexicon_test;

namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (const int v : values) out += static_cast<char>(v);
  return out;
}
int Not(char c) { return static_cast<unsigned char>(~c); }

}  // namespace

TEST(IsWord, SmallLexicon) {
  auto store = std::make_unique<LexiconStore>();
  ASSERT_TRUE(store->LoadLexiconBytes(
                  LexiconBytes({"A", "AB", "ABE", "ABED", "AX", "B", "BA", "BAD", "BE", "Q", "QI", "Z", "ZA"}),
                  "small.vr1")
                  .ok);
  struct Case {
    const char *word;
    bool expected;
  } cases[] = {
      {"A", true},      {"AB", true},   {"ABE", true},   {"ABED", true}, {"AX", true},
      {"BAD", true},    {"BE", true},   {"QI", true},    {"ZA", true},   {"Z", true},
      {"ABEDS", false}, {"ABD", false}, {"AC", false},   {"AAA", false}, {"BAE", false},
      {"C", false},     {"CAT", false}, {"ZZ", false},   {"", false},    {"ab", false},
      {"ABEDABEDABE", false},  // longer than ten
      {"[", false},  // the terminator is no word
  };
  for (const Case &c : cases) EXPECT_EQ(IsWord(*store, c.word), c.expected) << c.word;
}

TEST(IsWord, AgreesWithASetOnEveryShortWord) {
  // Random lexicons over three letters, checked against every word of up to five letters.
  std::mt19937 random(7);
  const std::string letters = "ABC";
  std::vector<std::string> all;
  for (int length = 1; length <= 5; ++length) {
    int combos = 1;
    for (int i = 0; i < length; ++i) combos *= 3;
    for (int m = 0; m < combos; ++m) {
      std::string word;
      for (int i = 0, v = m; i < length; ++i, v /= 3) word += letters[static_cast<std::size_t>(v % 3)];
      all.push_back(word);
    }
  }
  auto store = std::make_unique<LexiconStore>();
  for (int round = 0; round < 40; ++round) {
    std::set<std::string> chosen;
    for (const std::string &word : all)
      if (word.size() == 1 || random() % 4 == 0) chosen.insert(word);
    const std::vector<std::string> words(chosen.begin(), chosen.end());
    ASSERT_TRUE(store->LoadLexiconBytes(LexiconBytes(words), "random.vr1").ok);
    for (const std::string &word : all) ASSERT_EQ(IsWord(*store, word), chosen.count(word) == 1) << word;
    EXPECT_EQ(RebuildWords(*store), words);
  }
}

// IsWord answers from the word index for words of letters, from the tree otherwise, or
// from the tree alone after a load without the index: the same answers every way.
TEST(IsWord, IndexAndWalkAgreeWithASet) {
  std::mt19937 random(11);
  auto letter = [&random](int spread) { return static_cast<char>('A' + random() % static_cast<unsigned>(spread)); };
  TempFolder dir;
  auto indexed = std::make_unique<LexiconStore>();
  auto walked = std::make_unique<LexiconStore>();
  auto rebuilt = std::make_unique<LexiconStore>();
  for (int round = 0; round < 6; ++round) {
    // Stems over few letters share long prefixes; ends over all 26 reach A and Z.
    std::set<std::string> chosen;
    for (int i = 0; i < 3000; ++i) {
      std::string word;
      const int length = 1 + static_cast<int>(random() % 10);
      for (int c = 0; c < length; ++c) word += letter(c < 4 ? 3 + round : 26);
      chosen.insert(word);
      chosen.insert(word.substr(0, 1));  // each initial letter's head
    }
    const std::vector<std::string> words(chosen.begin(), chosen.end());
    const std::string path = dir.file("random.vr1");
    WriteFile(path, LexiconBytes(words));
    ASSERT_TRUE(indexed->LoadLexicon(path).ok);
    ASSERT_TRUE(walked->LoadLexicon(path, WordIndexing::WalkOnly).ok);
    ASSERT_TRUE(rebuilt->LoadLexicon(path, WordIndexing::WalkOnly).ok);
    rebuilt->RebuildWordIndex();

    std::vector<std::string> probes = {"", "[", "[KZQ07", "@", "A@", "AB[", "abc", "ABCDEFGHIJK"};
    for (const std::string &word : words) {
      probes.push_back(word);
      std::string changed = word;
      changed.back() = letter(26);
      probes.push_back(changed);
      probes.push_back(word + letter(26));
      probes.push_back(word.substr(0, word.size() - 1));
      changed[random() % changed.size()] = static_cast<char>("@[az"[random() % 4]);
      probes.push_back(changed);
    }
    for (const std::string &probe : probes) {
      const bool stored = chosen.count(probe) == 1;
      ASSERT_EQ(IsWord(*indexed, probe), stored) << probe;
      ASSERT_EQ(IsWord(*walked, probe), stored) << probe;
      ASSERT_EQ(IsWord(*rebuilt, probe), stored) << probe;
    }
  }
}

TEST(Spelling, QuAndCase) {
  EXPECT_EQ(ExpandQu("QQ"), "QuQu");
  EXPECT_EQ(ExpandQu("qi"), "qui");
  EXPECT_EQ(ExpandQu("QEEN"), "QuEEN");
  EXPECT_EQ(StripQu("QuEEN"), "QEEN");
  EXPECT_EQ(StripQu("QUEEN"), "QUEEN");  // only the lower-case u goes
  EXPECT_EQ(StripQu(ExpandQu("QAQQ")), "QAQQ");
  EXPECT_EQ(UpperWord("quEen"), "QUEEN");
  EXPECT_EQ(LowerWord("QuEEN"), "queen");
  EXPECT_EQ(UpperWord("`]z"), "@=Z");  // the wider classes: '`' and '@', ']' and '='
  EXPECT_EQ(LowerWord("@=[\\"), "`][\\");
  EXPECT_EQ(UpperWord("[{7"), "[{7");
}

TEST(WriteLexiconWord, PrefixCoding) {
  std::string out;
  WriteLexiconWord(out, "CATS", "CAT");
  EXPECT_EQ(out, Bytes({Not('S'), 4}));
  out.clear();
  WriteLexiconWord(out, "COT", "CATS");
  EXPECT_EQ(out, Bytes({Not('O'), 2, Not('t')}));
  out.clear();
  WriteLexiconWord(out, "CAT", "");
  EXPECT_EQ(out, Bytes({Not('C'), 1, Not('a'), Not('t')}));
  out.clear();
  WriteLexiconWord(out, "CAT", "CATS");  // a prefix of the previous word
  WriteLexiconWord(out, "CAT", "CAT");   // equal
  EXPECT_EQ(out, "");
}

TEST(Builder, FilterAndSpelling) {
  struct Case {
    const char *listed;
    const char *stored;
  } cases[] = {
      {"cat", "CAT"},       {"queen", "QEEN"},      {"quiz", "QIZ"},      {"qi", ""},
      {"faqir", ""},        {"Cat", ""},            {"cat's", ""},        {"caf\xc3\xa9", ""},
      {"a", ""},            {"ab", "AB"},           {"abcdefghij", "ABCDEFGHIJ"},
      {"abcdefghijk", ""},  {"quabcdefghij", ""},  {"qu", ""},
      {"equ", "EQ"},        {"up-to", ""},          {"", ""},
  };
  for (const Case &c : cases) EXPECT_EQ(StoredSpelling(c.listed), c.stored) << c.listed;
  EXPECT_EQ(StoredSpelling("quabcdefghi"), "QABCDEFGHI");
}

TEST(Builder, ListParsingAndEntries) {
  const std::vector<std::string> listed =
      ParseWordList("# a comment\ncats\r\n\n  cat \nzebra\nqueen\nCat\ncat\nbe\n#zz\n");
  EXPECT_EQ(listed, (std::vector<std::string>{"cats", "cat", "zebra", "queen", "Cat", "cat", "be"}));
  EXPECT_EQ(LexiconEntries(listed),
            (std::vector<std::string>{"B", "BE", "C", "CAT", "CATS", "Q", "QEEN", "Z", "ZEBRA"}));
  const LexiconBuild build = BuildLexicon(listed);
  EXPECT_EQ(build.words, 5);
  EXPECT_EQ(build.heads, 4);
  auto store = std::make_unique<LexiconStore>();
  ASSERT_TRUE(store->LoadLexiconBytes(build.bytes, "built.vr1").ok);
  EXPECT_EQ(store->Count(), build.characters);
  EXPECT_EQ(store->LexiconFirstLetters, "BCQZ[");
  EXPECT_EQ(RebuildWords(*store), LexiconEntries(listed));
}
