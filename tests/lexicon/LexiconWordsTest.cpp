/*
 * Checks the lexicon word layer: IsWord answers on loaded stores against fixed cases and against a
 * std::set of the chosen words, and the indexed, walk-only and rebuilt-index loads against each
 * other, including after the store's arrays are edited by hand. It also pins the Qu and case
 * spelling helpers and the bytes WriteLexiconWord emits. The builder path is followed from a raw
 * list through ParseWordList, StoredSpelling and LexiconEntries to BuildLexicon. Lexicons come
 * from LexiconBytes, loaded from memory or written to a temporary folder and loaded by path, and
 * RebuildWords reads the stored words back for comparison.
 */
#include <gtest/gtest.h>

#include <functional>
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

// Makes a string from byte values so expected encodings can be written as numbers; each int is
// narrowed to char, so values above 127 land on the same byte.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (const int v : values) out += static_cast<char>(v);
  return out;
}
// The bitwise complement of a character as a byte value from 0 to 255: for 'S' (83) it gives 172.
// The coding tests expect letters written in this complemented form.
int Not(char c) { return static_cast<unsigned char>(~c); }

}  // namespace

TEST(IsWord, SmallLexicon) {
  auto store = std::make_unique<LexiconStore>();
  ASSERT_TRUE(store->LoadLexiconBytes(
                  LexiconBytes({"A", "AB", "ABE", "ABED", "AX", "B", "BA", "BAD", "BE", "Q", "QI", "Z", "ZA"}),
                  "small.vr1")
                  .ok());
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
  // Every word of one to five letters over A, B and C: 3 + 9 + 27 + 81 + 243 = 363 words.
  for (int length = 1; length <= 5; ++length) {
    int combos = 1;
    for (int i = 0; i < length; ++i) combos *= 3;
    for (int m = 0; m < combos; ++m) {
      std::string word;
      // Reads m in base 3, lowest digit first, one letter per digit: for length 2 and m = 5, 5 % 3
      // = 2 gives 'C' and 5 / 3 = 1 gives 'B', so the word is CB.
      for (int i = 0, v = m; i < length; ++i, v /= 3) word += letters[static_cast<std::size_t>(v % 3)];
      all.push_back(word);
    }
  }
  auto store = std::make_unique<LexiconStore>();
  // One store serves all forty rounds; each round's checks expect the new load to replace the
  // previous round's words entirely.
  for (int round = 0; round < 40; ++round) {
    std::set<std::string> chosen;
    for (const std::string &word : all)
      if (word.size() == 1 || random() % 4 == 0) chosen.insert(word);
    // The set yields sorted, unique words, the exact order RebuildWords must give back.
    const std::vector<std::string> words(chosen.begin(), chosen.end());
    ASSERT_TRUE(store->LoadLexiconBytes(LexiconBytes(words), "random.vr1").ok());
    for (const std::string &word : all) ASSERT_EQ(IsWord(*store, word), chosen.count(word) == 1) << word;
    EXPECT_EQ(RebuildWords(*store), words);
  }
}

// IsWord answers from the word index for words of letters, from the tree otherwise, or
// from the tree alone after a load without the index: the same answers every way.
TEST(IsWord, IndexAndWalkAgreeWithASet) {
  std::mt19937 random(11);
  // One of the first spread capital letters: spread 3 gives A to C, 26 the whole alphabet.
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
      // Lengths run 1 to 10; the first four letters come from 3 + round letters (A to C in round
      // 0, A to H in round 5), the rest from all 26.
      for (int c = 0; c < length; ++c) word += letter(c < 4 ? 3 + round : 26);
      chosen.insert(word);
      chosen.insert(word.substr(0, 1));  // each initial letter's head
    }
    const std::vector<std::string> words(chosen.begin(), chosen.end());
    const std::string path = dir.file("random.vr1");
    WriteFile(path, LexiconBytes(words));
    // The three stores load the same file: indexed with the default indexing, walked with
    // WalkOnly, and rebuilt with WalkOnly followed by RebuildWordIndex, so each lookup route is
    // exercised.
    ASSERT_TRUE(indexed->LoadLexicon(path).ok());
    ASSERT_TRUE(walked->LoadLexicon(path, WordIndexing::WalkOnly).ok());
    ASSERT_TRUE(rebuilt->LoadLexicon(path, WordIndexing::WalkOnly).ok());
    rebuilt->RebuildWordIndex();

    // Fixed probes: empty, the terminator and a string starting with it, '@' just below 'A', '['
    // just above 'Z', lower case, and eleven letters.
    std::vector<std::string> probes = {"", "[", "[KZQ07", "@", "A@", "AB[", "abc", "ABCDEFGHIJK"};
    for (const std::string &word : words) {
      // Per word: the word, its last letter replaced, one letter added, the word less its last
      // letter (empty for single letters), and a copy with one position set to '@', '[', 'a' or
      // 'z'.
      probes.push_back(word);
      std::string changed = word;
      changed.back() = letter(26);
      probes.push_back(changed);
      probes.push_back(word + letter(26));
      probes.push_back(word.substr(0, word.size() - 1));
      // changed still carries its replaced last letter, so this probe can differ from the word in
      // two places.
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
  // ExpandQu puts a u after every Q and keeps the case of a lower-case q, so qi becomes qui.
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
  // CAT and CATS share three letters, so only the complemented 'S' and its 1-based position 4 are
  // written.
  WriteLexiconWord(out, "CATS", "CAT");
  EXPECT_EQ(out, Bytes({Not('S'), 4}));
  out.clear();
  // COT leaves CATS at position 2: the first new letter is written complemented and followed by
  // its position, and the letters after it as complemented lower case.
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

// StoredSpelling upper-cases the word and drops the u after each q; it gives empty for anything
// refused: characters other than lower-case letters, a q without u, a single stored letter, or
// more than ten stored letters.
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
  // quabcdefghi has eleven listed letters but ten stored, so it is kept while quabcdefghij (eleven
  // stored) is refused: the limit counts stored letters.
  EXPECT_EQ(StoredSpelling("quabcdefghi"), "QABCDEFGHI");
}

TEST(Builder, ListParsingAndEntries) {
  // Lines starting with '#' and blank lines are dropped and surrounding spaces and a carriage
  // return trimmed; duplicates and capitalised words are kept for the next step.
  const std::vector<std::string> listed =
      ParseWordList("# a comment\ncats\r\n\n  cat \nzebra\nqueen\nCat\ncat\nbe\n#zz\n");
  EXPECT_EQ(listed, (std::vector<std::string>{"cats", "cat", "zebra", "queen", "Cat", "cat", "be"}));
  // LexiconEntries refuses Cat, keeps cat once, sorts, and adds each initial letter as its own
  // head: B, C, Q and Z.
  EXPECT_EQ(LexiconEntries(listed),
            (std::vector<std::string>{"B", "BE", "C", "CAT", "CATS", "Q", "QEEN", "Z", "ZEBRA"}));
  const LexiconBuild build = BuildLexicon(listed);
  // Five words (BE, CAT, CATS, QEEN, ZEBRA) and four heads, nine entries in all.
  EXPECT_EQ(build.words, 5);
  EXPECT_EQ(build.heads, 4);
  auto store = std::make_unique<LexiconStore>();
  ASSERT_TRUE(store->LoadLexiconBytes(build.bytes, "built.vr1").ok());
  EXPECT_EQ(store->Count(), build.characters);
  EXPECT_EQ(store->LexiconFirstLetters, "BCQZ[");
  EXPECT_EQ(RebuildWords(*store), LexiconEntries(listed));
}

// After arrays are changed by hand, the rebuilt index answers as the walk does, whether
// the change keeps the tree in order or not.
TEST(IsWord, RebuiltIndexAnswersAsTheWalk) {
  const std::vector<std::string> words = {"A",     "AB",   "ABC",  "ABCD", "ABCDE", "ABCDEF", "ABCE",  "ABD",
                                          "ABDEF", "AZ",   "AZZZ", "B",    "BA",    "BAAA",   "BAAAB", "BAAAC",
                                          "BAAB",  "BAZZZ", "Z",   "ZA",   "ZAZZ",  "ZZZZZZZZZZ"};
  TempFolder dir;
  const std::string path = dir.file("edited.vr1");
  WriteFile(path, LexiconBytes(words));
  // Counts word ends from character 1 upward and pairs them with words in list order, so it relies
  // on word ends appearing in sorted order; 0 when the word is not reached.
  auto at = [&words](const LexiconStore &s, const std::string &word) {  // the character ending word
    std::size_t seen = 0;
    for (int k = 1; k <= s.Count(); ++k)
      if (s.LexiconWordEnd[k] && words[seen++] == word) return k;
    return 0;
  };
  const struct {
    const char *name;
    std::function<void(LexiconStore &)> edit;
  } edits[] = {
      {"a letter changed in order", [&](LexiconStore &s) { s.LexiconChars[at(s, "ABCE")] = 'F'; }},
      {"siblings out of order", [&](LexiconStore &s) { s.LexiconChars[at(s, "ABCE")] = 'C'; }},
      {"a letter changed to '@'", [&](LexiconStore &s) { s.LexiconChars[at(s, "BAAB") - 1] = '@'; }},
      {"a skip link past a sibling", [&](LexiconStore &s) { s.LexiconNext[at(s, "ABCD") - 1] = at(s, "ABD"); }},
      {"a block's first index on another block", [&](LexiconStore &s) { s.LexiconFirstIndex['B'] = at(s, "Z"); }},
      {"a first index without a block", [&](LexiconStore &s) { s.LexiconFirstIndex['C'] = at(s, "B"); }},
      {"a word end taken away", [&](LexiconStore &s) { s.LexiconWordEnd[at(s, "BAAAB")] = 0; }},
      {"a word end added", [&](LexiconStore &s) { s.LexiconWordEnd[at(s, "ABCDEF") - 1] = 1; }},
      {"a depth changed", [&](LexiconStore &s) { s.LexiconDepth[at(s, "ABDEF")] = 4; }},
  };
  // Besides the fixed probes, every prefix of each word up to ten letters followed by A, C, D, E,
  // F or Z: for AB these include A, C, AA, AC and ABZ.
  std::vector<std::string> probes = {"C", "CAT", "ABCF", "ABCC", "B@AB", "BAAA", "ZAZ"};
  for (const std::string &word : words)
    for (std::size_t length = 1; length <= word.size() + 1 && length <= 10; ++length)
      for (const char last : {'A', 'C', 'D', 'E', 'F', 'Z'})
        probes.push_back(word.substr(0, length - 1) + last);
  for (const auto &e : edits) {
    SCOPED_TRACE(e.name);
    // Each edit starts from freshly loaded stores, so edits never pile up.
    auto indexed = std::make_unique<LexiconStore>();
    auto walked = std::make_unique<LexiconStore>();
    ASSERT_TRUE(indexed->LoadLexicon(path).ok());
    ASSERT_TRUE(walked->LoadLexicon(path, WordIndexing::WalkOnly).ok());
    e.edit(*indexed);
    e.edit(*walked);
    // Only indexed rebuilds its index; walked answers straight from the edited arrays and serves
    // as the reference.
    indexed->RebuildWordIndex();
    for (const std::string &probe : probes) ASSERT_EQ(IsWord(*indexed, probe), IsWord(*walked, probe)) << probe;
  }
}

// Words of one to four letters come from the index's own tables, at the alphabet's ends
// and next to longer words that share their letters.
TEST(IsWord, ShortWordsAtTheAlphabetsEnds) {
  auto store = std::make_unique<LexiconStore>();
  // One- to four-letter words at A and Z sit beside five-letter words that extend them, and the
  // cases include gaps such as AAAA between AAA and AAAAA.
  ASSERT_TRUE(store->LoadLexiconBytes(
                  LexiconBytes({"A", "AA", "AAA", "AAAAA", "AZ", "AZZ", "AZZZ", "Z", "ZA", "ZAZ", "ZZZZ", "ZZZZZ"}),
                  "short.vr1")
                  .ok());
  const struct {
    const char *word;
    bool stored;
  } cases[] = {{"A", true},     {"AA", true},    {"AAA", true},  {"AAAA", false}, {"AAAAA", true}, {"AZ", true},
               {"AZZ", true},   {"AZZZ", true},  {"AZZZZ", false}, {"Z", true},   {"ZA", true},     {"ZZ", false},
               {"ZAZ", true},   {"ZZZ", false},  {"ZZZZ", true}, {"ZZZZZ", true}, {"ZZZZY", false}, {"B", false},
               {"AAB", false},  {"ZAY", false},  {"AZZY", false}, {"ZZZY", false}};
  for (const auto &c : cases) EXPECT_EQ(IsWord(*store, c.word), c.stored) << c.word;
}
