/*
 * Checks that a lexicon store refuses damaged or unreadable input with a message that names the
 * file and the reason, and that the refusal leaves the loaded words as they were. BadFiles lists
 * hand-built byte strings, each paired with text its refusal message must contain. Snapshot copies
 * every array and index of a store, so a refused load can be compared against the state before it.
 * Further tests cover a missing path, a folder, a file that fills the store exactly, thousands of
 * randomly damaged files, and whether loading from disk agrees with loading the same bytes from
 * memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "LexiconTestSupport.h"
#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"

using namespace vorpane;
using namespace lexicon_test;

namespace {

// Byte wraps one raw value. Start builds an entry opening from the complemented upper-case letter
// and a depth byte. More builds a following letter from its complemented lower-case form. Together
// they let the cases below write bytes the writer would never produce.
std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }
std::string Start(char upper, int depth) { return Byte(static_cast<unsigned char>(~upper)) + Byte(depth); }
std::string More(char lower) { return Byte(static_cast<unsigned char>(~lower)); }
// The terminator on its own, taken from the writer's output for an empty word list.
std::string Terminator() { return LexiconBytes({}); }

// Returns a copy with the byte at `at` XORed by `bits`. Complementing and XORing commute, so
// XORing a stored ~'t' with 't' ^ '4' leaves ~'4', the stored form of '4'.
std::string Flipped(std::string bytes, std::size_t at, int bits) {
  bytes[at] = static_cast<char>(bytes[at] ^ bits);
  return bytes;
}

// One refused input: a label for the trace, the bytes to load, and text the refusal message must
// contain.
struct BadFile {
  const char *name;
  std::string bytes;
  const char *reason;  // part of the message
};

// The cases built from good and good2 differ from the writer's output only by the cut or the
// flipped byte.
std::vector<BadFile> BadFiles() {
  const std::string good = LexiconBytes({"C", "CAT", "CATS"});
  const std::string good2 = LexiconBytes({"C", "CAT", "CATS", "COT"});
  return {
      {"empty", "", "empty"},
      {"cut short", good.substr(0, good.size() - 3), "terminator"},
      {"only the depth byte of the terminator missing", good.substr(0, good.size() - 6), "terminator"},
      {"no terminator", LexiconBytes({"C", "CAT"}).substr(0, 5), "terminator"},
      {"depth byte 0", Start('A', 0) + Terminator(), "bad depth byte 0"},
      {"depth byte 11", Start('A', 1) + Start('B', 11) + Terminator(), "bad depth byte 11"},
      {"depth jump", Start('A', 1) + Start('B', 3) + Terminator(), "depth jump"},
      {"first entry deeper than 1", Start('A', 2) + Terminator(), "depth jump"},
      {"word of eleven characters",
       Start('A', 1) + std::string(10, static_cast<char>(~'b')) + Terminator(), "longer than 10"},
      {"first byte not an entry start", More('a') + Terminator(), "first byte"},
      {"too large", FileOfCharacters(LexiconCapacity + 1), "more than 700000"},
      // One flipped bit each, which the next edit would otherwise write back for good.
      {"COT's depth byte 2 turned 3 (CAOT)", Flipped(good2, 8, 2 ^ 3), "CAOT at byte 7 is out of order"},
      {"t of CAT turned 4", Flipped(good2, 4, 't' ^ '4'), "byte 4 holds '4' (code 52), which is not a letter"},
      {"entry letter below A", Start('T', 1) + Start('@', 2) + Start('A', 2) + Terminator(), "byte 2 holds '@'"},
      {"control byte in a word", Start('T', 1) + Start('A', 2) + Byte(0xFF) + Terminator(), "byte 4 holds code 0"},
      {"word repeated", Start('C', 1) + Start('A', 2) + More('t') + Start('T', 3) + Terminator(),
       "CAT at byte 5 repeats"},
      {"entry deeper than its first difference",
       Start('C', 1) + Start('A', 2) + More('t') + Start('T', 3) + More('s') + Terminator(),
       "CATS at byte 5 has the depth byte 3"},
      {"blocks out of order", LexiconBytes({"D", "DO"}).substr(0, 4) + LexiconBytes({"C", "CAT"}),
       "word C at byte 4 is out of order"},
      {"terminator in mid-file", Terminator() + LexiconBytes({"D", "DO"}), "terminator entry at byte 0 is not at the end"},
      {"no one-letter head", LexiconBytes({"CAT", "COT"}), "CAT at byte 0 opens the words of C without"},
      {"head missing after the first block", LexiconBytes({"C", "CAT", "DOG"}), "DOG at byte 5 opens the words of D"},
  };
}

// Copies entries 0 through Count() of each per-character array, plus the first-letter index, the
// letter list and the word count. Two snapshots are equal only when all of these match, and the
// tests use this to show that a refused load wrote nothing.
struct Snapshot {
  int n;
  std::vector<unsigned char> chars;
  std::vector<std::int32_t> depth, next;
  std::vector<unsigned char> end;
  std::array<std::int32_t, 256> first;
  std::string letters;
  std::int32_t count;

  explicit Snapshot(const LexiconStore &s)
      : n(s.Count()),
        chars(s.LexiconChars.begin(), s.LexiconChars.begin() + n + 1),
        depth(s.LexiconDepth.begin(), s.LexiconDepth.begin() + n + 1),
        next(s.LexiconNext.begin(), s.LexiconNext.begin() + n + 1),
        end(s.LexiconWordEnd.begin(), s.LexiconWordEnd.begin() + n + 1),
        first(s.LexiconFirstIndex),
        letters(s.LexiconFirstLetters),
        count(s.LexiconWordCount) {}
  bool operator==(const Snapshot &o) const {
    return n == o.n && chars == o.chars && depth == o.depth && next == o.next && end == o.end &&
           first == o.first && letters == o.letters && count == o.count;
  }
};

}  // namespace

TEST(LexiconBadFiles, RefusedWithReasonAndStoreUnchanged) {
  // A good file is loaded first, so a refused load has a state it could damage.
  auto store = std::make_unique<LexiconStore>();
  ASSERT_TRUE(store->LoadLexiconBytes(LexiconBytes({"D", "DO", "DOG", "DOGS", "E", "EGG"}), "good.vr1").ok());
  const Snapshot before(*store);
  for (const BadFile &bad : BadFiles()) {
    SCOPED_TRACE(bad.name);
    const Result<> result = store->LoadLexiconBytes(bad.bytes, "bad.vr1");
    EXPECT_FALSE(result.ok());
    // Each message must carry the name passed in and the case's reason.
    EXPECT_NE(result.message().find("bad.vr1"), std::string::npos) << result.message();
    EXPECT_NE(result.message().find(bad.reason), std::string::npos) << result.message();
    // The store must match its snapshot exactly and still find DOGS, so the earlier words stay
    // usable after each refusal.
    EXPECT_TRUE(Snapshot(*store) == before);
    EXPECT_TRUE(IsWord(*store, "DOGS"));
    // The standalone check must also find a problem in every case.
    EXPECT_EQ(LexiconProblem(bad.bytes).empty(), false);
  }
}

TEST(LexiconBadFiles, MissingFileIsRefusedByName) {
  TempFolder dir;
  auto store = std::make_unique<LexiconStore>();
  ASSERT_TRUE(store->LoadLexiconBytes(LexiconBytes({"D", "DO"}), "good.vr1").ok());
  const Snapshot before(*store);
  const std::string path = dir.file("Nowhere.vr1");
  // Nothing exists at this path inside the fresh folder, so the message must name the path and say
  // it is missing.
  const Result<> result = store->LoadLexicon(path);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.message().find(path), std::string::npos);
  EXPECT_NE(result.message().find("missing"), std::string::npos);
  EXPECT_TRUE(Snapshot(*store) == before);
}

// A folder where the lexicon should be cannot be read as one.
TEST(LexiconBadFiles, FolderIsRefusedByName) {
  TempFolder dir;
  auto store = std::make_unique<LexiconStore>();
  ASSERT_TRUE(store->LoadLexiconBytes(LexiconBytes({"D", "DO"}), "good.vr1").ok());
  const Snapshot before(*store);
  const std::string path = dir.file("Folder.vr1");
  // A directory sits at the lexicon's path. It must be refused as unreadable, and
  // LexiconFileProblem must report it as well.
  std::filesystem::create_directory(path);
  const Result<> result = store->LoadLexicon(path);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.message().find(path), std::string::npos);
  EXPECT_NE(result.message().find("unreadable"), std::string::npos);
  EXPECT_TRUE(Snapshot(*store) == before);
  EXPECT_NE(LexiconFileProblem(path), "");
}

TEST(LexiconBadFiles, FileFillingTheStoreExactlyLoads) {
  auto store = std::make_unique<LexiconStore>();
  std::string last;
  // FileOfCharacters fills exactly LexiconCapacity places. The file must load, and its last entry
  // must link to 0 as the end of the chain.
  const Result<> result = store->LoadLexiconBytes(FileOfCharacters(LexiconCapacity, &last), "full.vr1");
  ASSERT_TRUE(result.ok()) << result.message();
  EXPECT_EQ(store->Count(), LexiconCapacity);
  EXPECT_EQ(store->LexiconNext[LexiconCapacity], 0);
  // The first counted ten-letter word and the file's last word lie at the two ends of the filled
  // store.
  EXPECT_TRUE(IsWord(*store, "AAAAAAAAAA"));
  EXPECT_TRUE(IsWord(*store, last));
}

// Damaged files either load as a consistent store or are refused; lookups and the
// rebuild never step outside the store either way.
TEST(LexiconBadFiles, MutatedFilesNeverBreakTheStore) {
  auto store = std::make_unique<LexiconStore>();
  const std::string good =
      LexiconBytes({"A", "AB", "ABE", "ABED", "AX", "B", "BA", "BAD", "BE", "Q", "QI", "Z", "ZA", "ZZZZZZZZZZ"});
  // Seed 3 makes all 3000 rounds repeat the same damage on every run. Each round overwrites one to
  // three random bytes of a sound file with random values.
  std::mt19937 random(3);
  const char *probes[] = {"A", "AB", "ABED", "ZZZZZZZZZZ", "QI", "BAD", "ZZ", "[KZQ07", "\xff"};
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = good;
    const int flips = 1 + static_cast<int>(random() % 3);
    for (int f = 0; f < flips; ++f)
      bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
    const Result<> result = store->LoadLexiconBytes(bytes, "mutated.vr1");
    // The load's verdict must match the standalone check for every mutation.
    EXPECT_EQ(result.ok(), LexiconProblem(bytes).empty());
    if (!result.ok()) continue;
    const int n = store->Count();
    // For an accepted file, each entry before the last must link strictly forward and no further
    // than Count(), with a depth from 1 to 10. This way, following the links always ends inside
    // the store.
    for (int k = 1; k < n; ++k) {
      ASSERT_GT(store->LexiconNext[k], k);
      ASSERT_LE(store->LexiconNext[k], n);
      ASSERT_GE(store->LexiconDepth[k], 1);
      ASSERT_LE(store->LexiconDepth[k], 10);
    }
    // The probes include the terminator's characters and a non-letter byte. Only that each lookup
    // returns matters here, not its answer.
    for (const char *probe : probes) IsWord(*store, probe);
    for (const std::string &word : RebuildWords(*store)) ASSERT_LE(word.size(), 10u);
    // Whatever is accepted is exactly what the writer makes of its words: nothing the
    // damage changed can pass unseen into the next edit.
    ASSERT_EQ(LexiconBytes(RebuildWords(*store)), bytes);
  }
}

// A file is refused for the same reason as the same bytes in memory, with the store
// kept as it was.
TEST(LexiconBadFiles, FileRefusedAsItsBytesAre) {
  TempFolder dir;
  auto store = std::make_unique<LexiconStore>();
  ASSERT_TRUE(store->LoadLexiconBytes(LexiconBytes({"D", "DO", "DOG", "DOGS", "E", "EGG"}), "good.vr1").ok());
  const Snapshot before(*store);
  auto fromBytes = std::make_unique<LexiconStore>();
  const std::string path = dir.file("bad.vr1");
  for (const BadFile &bad : BadFiles()) {
    SCOPED_TRACE(bad.name);
    WriteFile(path, bad.bytes);
    const Result<> result = store->LoadLexicon(path);
    EXPECT_FALSE(result.ok());
    // A second store gets the same bytes, named with the file's path, so the two messages must
    // match word for word. The state of fromBytes is never checked.
    EXPECT_EQ(result.message(), fromBytes->LoadLexiconBytes(bad.bytes, path).message());
    EXPECT_TRUE(Snapshot(*store) == before);
  }
}

// The last words of a full store lie next to the end of its arrays, where lookups read
// no further than the store.
TEST(LexiconBadFiles, FullStoreFromAFileFindsItsLastWords) {
  TempFolder dir;
  const std::string path = dir.file("full.vr1");
  std::string last;
  WriteFile(path, FileOfCharacters(LexiconCapacity, &last));
  auto store = std::make_unique<LexiconStore>();
  const Result<> result = store->LoadLexicon(path);
  ASSERT_TRUE(result.ok()) << result.message();
  ASSERT_EQ(store->Count(), LexiconCapacity);
  // missing equals the last word except that its final letter is C. A lookup for it follows the
  // stored path almost to the end before it fails.
  std::string missing = last;
  missing.back() = 'C';
  const struct {
    std::string word;
    bool stored;
  } cases[] = {{last, true}, {last.substr(0, last.size() - 1), false}, {missing, false}, {last + "B", false},
               {"Z", true},  {"AAAAAAAAAA", true},                      {"AAAAAAAAAB", true}, {"ZZ", false}};
  // Each case must be found or missed as marked. The cases near the last word make lookups walk to
  // the end of the filled arrays.
  for (const auto &c : cases) EXPECT_EQ(IsWord(*store, c.word), c.stored) << c.word;
}
