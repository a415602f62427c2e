// The Tools page's searches against a plain filter of every word of the list.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <memory>
#include <random>

#include "LexiconTestSupport.h"
#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"
#include "lexicon/WordSearch.h"

using namespace vorpane;
using namespace lexicon_test;
namespace fs = std::filesystem;

namespace {

using Words = std::vector<std::string>;

// The same answers worked out without the tree: every word of the list, tested alone.
Words BruteAnagram(const Words &all, const std::string &letters, int minLength, char key) {
  // Keeps words at least minLength long that contain key (when key is not 0) and can be spelled
  // from letters, each letter of the word using up one matching letter of a copy: TEASE fails from
  // TSAE at its second E. Output keeps the order of all.
  Words out;
  for (const std::string &word : all) {
    if (static_cast<int>(word.size()) < minLength) continue;
    if (key != 0 && word.find(key) == std::string::npos) continue;
    std::string left = letters;
    bool made = true;
    for (const char ch : word) {
      const std::size_t at = left.find(ch);
      if (at == std::string::npos) {
        made = false;
        break;
      }
      left.erase(at, 1);
    }
    if (made) out.push_back(word);
  }
  return out;
}

// A word fits when its length equals the pattern's and every character other than '#' matches in
// place: #A# takes EAT but not AT or EATS.
Words BrutePattern(const Words &all, const std::string &pattern) {
  Words out;
  for (const std::string &word : all) {
    if (word.size() != pattern.size()) continue;
    bool fits = true;
    for (std::size_t i = 0; i < word.size(); ++i)
      if (pattern[i] != '#' && pattern[i] != word[i]) fits = false;
    if (fits) out.push_back(word);
  }
  return out;
}

// Runs a search with a sink that records every word and answers true, and expects the search
// itself to return true.
Words Found(const std::function<bool(const MatchSink &)> &search) {
  Words out;
  EXPECT_TRUE(search([&](const std::string &word) {
    out.push_back(word);
    return true;
  }));
  return out;
}

Words Anagram(const LexiconStore &store, const std::string &letters, int minLength, char key) {
  return Found([&](const MatchSink &add) { return AnagramSearch(store, letters, minLength, key, add); });
}

Words Pattern(const LexiconStore &store, const std::string &pattern) {
  return Found([&](const MatchSink &add) { return PatternSearch(store, pattern, add); });
}

// Search output is sorted before comparing, so no tree order is assumed; the filter's lists keep
// the sorted order RebuildWords gives.
Words Sorted(Words words) {
  std::sort(words.begin(), words.end());
  return words;
}

// Sorted, with heads for A, E, Q, S and T, several anagrams of TSAE, and Q words stored without
// their u.
const Words kSmall = {"A",    "AA",   "AE",  "AQ",   "AS",   "AT",   "ATE",  "E",    "EAST", "EAT",
                      "EATS", "ES",   "ETA", "Q",    "QAT",  "QATS", "S",    "SAT",  "SATE", "SEA",
                      "SEAT", "SET",  "T",   "TAE",  "TAS",  "TEA",  "TEAS", "TEASE", "TSAE"};

struct SmallLexicon : ::testing::Test {
  TempFolder dir;
  std::unique_ptr<LexiconStore> store = std::make_unique<LexiconStore>();
  // Each test gets a fresh folder, writes kSmall there and loads it by path.
  void SetUp() override {
    const std::string path = dir.file("small.vr1");
    WriteFile(path, LexiconBytes(kSmall));
    ASSERT_TRUE(store->LoadLexicon(path).ok());
  }
};

}  // namespace

TEST_F(SmallLexicon, AnagramsMatchTheFilter) {
  struct Case {
    const char *letters;
    int minLength;
    char key;
  } cases[] = {
      {"TSAE", 4, 0},   {"TSAE", 4, 'S'}, {"TSAE", 2, 0},  {"TSAE", 2, 'S'}, {"EATS", 3, 'E'},
      {"AA", 2, 0},     {"A", 2, 0},      {"A", 1, 0},     {"QATS", 2, 'Q'}, {"ZZZ", 2, 0},
      {"EESTTAA", 2, 0}, {"TSEAE", 5, 0}, {"", 2, 0},     {"SSSS", 2, 0},
  };
  // The reference list is read back from the loaded store, so the filter sees exactly what the
  // tree holds.
  const Words all = RebuildWords(*store);
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.letters) + " min " + std::to_string(c.minLength) + " key " + c.key);
    EXPECT_EQ(Sorted(Anagram(*store, c.letters, c.minLength, c.key)),
              BruteAnagram(all, c.letters, c.minLength, c.key));
  }
}

TEST_F(SmallLexicon, FourLettersOfTsaeAndTheKeyLetter) {
  EXPECT_EQ(Sorted(Anagram(*store, "TSAE", 4, 0)), (Words{"EAST", "EATS", "SATE", "SEAT", "TEAS", "TSAE"}));
  // Without S only the three-letter words that lack it are left.
  EXPECT_EQ(Sorted(Anagram(*store, "TAE", 2, 0)), (Words{"AE", "AT", "ATE", "EAT", "ETA", "TAE", "TEA"}));
  // With key S every word found must contain S, and the count must equal the filter's.
  const Words withS = Anagram(*store, "TSAE", 2, 'S');
  for (const std::string &word : withS) EXPECT_NE(word.find('S'), std::string::npos) << word;
  EXPECT_EQ(withS.size(), BruteAnagram(RebuildWords(*store), "TSAE", 2, 'S').size());
}

TEST_F(SmallLexicon, PatternsMatchTheFilter) {
  const Words all = RebuildWords(*store);
  for (const char *pattern : {"#A#", "###", "#", "##", "S##", "T#A#", "#####", "Q##", "Z#", "##########", "EAT"}) {
    SCOPED_TRACE(pattern);
    EXPECT_EQ(Sorted(Pattern(*store, pattern)), BrutePattern(all, pattern));
  }
  EXPECT_EQ(Sorted(Pattern(*store, "#A#")), (Words{"EAT", "QAT", "SAT", "TAE", "TAS"}));
}

TEST_F(SmallLexicon, MatchListIsSortedByLengthAndShowsQu) {
  // Each line is the stored length right-aligned in two columns, a tab, and the word with each Q
  // shown as Qu, ordered by length then alphabetically: AQ becomes " 2\tAQu" and QATS keeps its
  // length 4.
  const MatchList list = ListMatches(*store, "QATS", 2, 0);
  EXPECT_FALSE(list.overflow);
  EXPECT_EQ(list.lines, (Words{" 2\tAQu", " 2\tAS", " 2\tAT", " 3\tQuAT", " 3\tSAT", " 3\tTAS", " 4\tQuATS"}));
  // Ten letters fill both columns.
  EXPECT_EQ(MatchLine("ABCDEFGHIJ"), "10\tABCDEFGHIJ");
}

TEST_F(SmallLexicon, FullListStopsAndSaysSo) {
  for (const char *pattern : {"TSAE", "###"}) {
    SCOPED_TRACE(pattern);
    // ListMatches takes either letters or a '#' pattern; a limit of 3 stops at three lines with
    // overflow set, while 100 holds every match.
    const MatchList list = ListMatches(*store, pattern, 2, 0, 3);
    EXPECT_TRUE(list.overflow);
    EXPECT_EQ(list.lines.size(), 3u);
    EXPECT_FALSE(ListMatches(*store, pattern, 2, 0, 100).overflow);
  }
}

TEST_F(SmallLexicon, WordsOfOneLetterStartWithTheHead) {
  // The block of one letter, head first and sorted; a letter with no words gives nothing.
  EXPECT_EQ(WordsStartingWith(*store, 'Q'), (Words{"Q", "QAT", "QATS"}));
  EXPECT_EQ(WordsStartingWith(*store, 'T'), (Words{"T", "TAE", "TAS", "TEA", "TEAS", "TEASE", "TSAE"}));
  EXPECT_TRUE(WordsStartingWith(*store, 'B').empty());
}

TEST(WordSearch, EmptyLexiconFindsNothing) {
  TempFolder dir;
  auto store = std::make_unique<LexiconStore>();
  const std::string path = dir.file("empty.vr1");
  WriteFile(path, LexiconBytes({}));
  ASSERT_TRUE(store->LoadLexicon(path).ok());
  EXPECT_TRUE(Anagram(*store, "KZQ", 2, 0).empty());
  EXPECT_TRUE(Pattern(*store, "#####").empty());
  // A pattern starting with the terminator finds nothing.
  EXPECT_TRUE(Pattern(*store, "[###").empty());
  // A store that never loaded a lexicon finds nothing too, with the searches still returning true.
  auto unloaded = std::make_unique<LexiconStore>();
  EXPECT_TRUE(Pattern(*unloaded, "#A#").empty());
  EXPECT_TRUE(Anagram(*unloaded, "AB", 2, 0).empty());
}

// The shipped lexicons: many letter sets and patterns, each against the whole list.
TEST(WordSearch, ShippedLexiconsMatchTheFilter) {
  auto store = std::make_unique<LexiconStore>();
  std::mt19937 random(11);
  // Letters are repeated so common ones are drawn more often.
  const std::string frequent = "EEEEAAAIIOONNRRTTSSLLUDGBCMPFHVWYKJXQZ";
  for (const char *file : {"English(UK).vr1", "OSPD.vr1"}) {
    SCOPED_TRACE(file);
    const std::string path = (fs::path(VORPANE_LEXICON_DIR) / file).string();
    ASSERT_TRUE(store->LoadLexicon(path).ok()) << path;
    const Words all = RebuildWords(*store);
    for (int round = 0; round < 40; ++round) {
      std::string letters;
      // One to ten letters, a minimum length of 2 to 5, and half the time a key drawn from the
      // letters themselves.
      const int count = 1 + static_cast<int>(random() % 10);
      for (int i = 0; i < count; ++i) letters += frequent[random() % frequent.size()];
      const int minLength = 2 + static_cast<int>(random() % 4);
      const char key = random() % 2 ? letters[random() % letters.size()] : 0;
      SCOPED_TRACE(letters + " min " + std::to_string(minLength) + " key " + key);
      EXPECT_EQ(Sorted(Anagram(*store, letters, minLength, key)), BruteAnagram(all, letters, minLength, key));

      std::string pattern;
      const int length = 1 + static_cast<int>(random() % 10);
      for (int i = 0; i < length; ++i)
        pattern += random() % 3 ? '#' : frequent[random() % frequent.size()];
      SCOPED_TRACE(pattern);
      EXPECT_EQ(Sorted(Pattern(*store, pattern)), BrutePattern(all, pattern));
    }
    EXPECT_EQ(Sorted(Pattern(*store, "#A#")), BrutePattern(all, "#A#"));
    EXPECT_EQ(Sorted(Anagram(*store, "ABCDEFGHIJ", 2, 0)), BruteAnagram(all, "ABCDEFGHIJ", 2, 0));
    // Blocks at the alphabet's ends and at Q and S, against the filter's words with that first
    // letter.
    for (const char letter : std::string("AQSZ")) {
      Words block;
      for (const std::string &word : all)
        if (word[0] == letter) block.push_back(word);
      EXPECT_EQ(WordsStartingWith(*store, letter), block) << letter;
    }
  }
}

namespace {

struct CliRun {
  int exitCode = -1;
  std::string out;
};

// Runs the command-line tool through the shell with stderr discarded, collects all of stdout, and
// takes the exit code from the pclose status; exitCode stays -1 when the pipe cannot open or the
// tool does not exit normally.
CliRun RunCli(const std::string &arguments) {
  CliRun run;
  // Arguments reach sh as written, so callers single-quote patterns: an unquoted word starting
  // with '#' would begin a shell comment.
  std::FILE *pipe = ::popen((std::string("'") + VORPANE_CLI + "' " + arguments + " 2>/dev/null").c_str(), "r");
  if (!pipe) return run;
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Joined(const Words &lines) {
  std::string out;
  for (const std::string &line : lines) out += line + "\n";
  return out;
}

}  // namespace

TEST_F(SmallLexicon, CommandLinePrintsTheMatchList) {
  const std::string lexicon = "search --lexicon '" + dir.file("small.vr1") + "' ";
  struct Case {
    std::string arguments;
    Words lines;
  } cases[] = {
      {"tsae --min 4", ListMatches(*store, "TSAE", 4, 0).lines},
      {"TSAE --key s", ListMatches(*store, "TSAE", 2, 'S').lines},
      {"'#A#'", {" 3\tEAT", " 3\tQuAT", " 3\tSAT", " 3\tTAE", " 3\tTAS"}},
      {"QATS", {" 2\tAQu", " 2\tAS", " 2\tAT", " 3\tQuAT", " 3\tSAT", " 3\tTAS", " 4\tQuATS"}},
      // As a person writes it: QU is the one Qu tile.
      {"QUATS", {" 2\tAQu", " 2\tAS", " 2\tAT", " 3\tQuAT", " 3\tSAT", " 3\tTAS", " 4\tQuATS"}},
      {"'qu##'", {" 3\tQuAT"}},
      {"QUATS --key qu --min 4", {" 4\tQuATS"}},
  };
  // Each run must exit 0 and print exactly the expected lines, one per line.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.arguments);
    const CliRun run = RunCli(lexicon + c.arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, Joined(c.lines));
  }
  // Refused input exits 2: no letters, --min with a pattern, a key not among the letters, a
  // minimum of 1, eleven letters, a digit.
  for (const char *bad : {"", "'#A#' --min 3", "TSAE --key Q", "TSAE --min 1", "ABCDEFGHIJK", "A1"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(RunCli(lexicon + bad).exitCode, 2);
  }
  // A missing lexicon file also exits 2.
  EXPECT_EQ(RunCli("search --lexicon '" + dir.file("missing.vr1") + "' AB").exitCode, 2);
}

TEST_F(SmallLexicon, LexiconCheckTakesWordsAsWrittenAndAsStored) {
  // Each word comes back with 1 if stored and 0 if not: QUAT, quat and QAT all name the stored
  // QAT, while TEAZ and QUUAT are not found.
  const CliRun run = RunCli("lexicon check '" + dir.file("small.vr1") + "' QUAT quat QAT QUATS aqu TEAZ QUUAT");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "QUAT 1\nquat 1\nQAT 1\nQUATS 1\naqu 1\nTEAZ 0\nQUUAT 0\n");
}
