#include "lexicon/LexiconStore.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "lexicon/EntryScan.h"
#include "base/FileBytes.h"
#include "lexicon/LexiconCheck.h"
#include "base/Prefault.h"

namespace vorpane {

const char *const TerminatorWord = "[KZQ07";

namespace {

constexpr int kMaxDepth = 10;
constexpr int kTerminatorCharacters = 6;

// Sixteen bytes, or four ints, at once, as GCC and clang lower them on any machine.
using Lanes = unsigned char __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
constexpr unsigned char kDigitBits = 0x1F;  // a letter's 1..26, upper case or lower, complemented or not
constexpr std::size_t kRun = sizeof(Lanes);

// Masks and ramps an entry needs, looked up by its depth and length rather than worked
// out each time: that took more of a load's work than writing the store.
struct LaneTables {
  unsigned char ramp[kRun + 1][kRun];       // [d]: lane i holds d + i
  unsigned char endAt[kRun + 1][kRun];      // [run]: 1 in lane run, 0 elsewhere
  std::int32_t upTo[kRun + 1][kRun];        // [run]: places 0..run set
};
constexpr LaneTables MakeLaneTables() {
  LaneTables t{};
  for (std::size_t d = 0; d <= kRun; ++d)
    for (std::size_t i = 0; i < kRun; ++i) t.ramp[d][i] = static_cast<unsigned char>(d + i);
  for (std::size_t run = 0; run <= kRun; ++run) t.endAt[run][run < kRun ? run : 0] = run < kRun ? 1 : 0;
  for (std::size_t run = 0; run <= kRun; ++run)
    for (std::size_t i = 0; i < kRun; ++i) t.upTo[run][i] = i <= run ? -1 : 0;
  return t;
}
constexpr LaneTables kLaneTables = MakeLaneTables();

Lanes LoadLanes(const unsigned char *at) {
  Lanes lanes;
  std::memcpy(&lanes, at, sizeof lanes);
  return lanes;
}
void StoreLanes(unsigned char *at, Lanes lanes) { std::memcpy(at, &lanes, sizeof lanes); }

// The index needs only a word's first four letters, which only an entry starting at
// depth 4 or less changes: prefix holds them as digits 1..26 (0 past the word's end),
// the first in the lowest byte. Updates it from such an entry at bytes[start] and
// records what the index keeps of it: a word of one to three letters, or the character
// of the four-letter prefix it brings.
[[gnu::always_inline]] inline void IndexEntry(const unsigned char *bytes, std::size_t start, std::size_t size,
                                              std::size_t d, std::size_t run, std::int32_t first,
                                              std::uint32_t &prefix, WordIndex::Appender &index) {
  std::uint64_t entry = 0;  // its first letter, depth byte and letters, from the lowest byte
  if (start + sizeof entry <= size)
    std::memcpy(&entry, bytes + start, sizeof entry);
  else
    for (std::size_t i = 0; start + i < size && i < sizeof entry; ++i)
      entry |= std::uint64_t{bytes[start + i]} << (8 * i);
  const auto letters = static_cast<std::uint32_t>((entry & 0xFF) | (entry >> 8 & 0xFFFFFF00u));
  const std::uint32_t digits = ~letters & 0x1F1F1F1Fu;
  const std::size_t length = d + run;
  const std::uint32_t kept = (std::uint32_t{1} << (8 * (d - 1))) - 1;
  const std::uint32_t inWord = length >= 4 ? ~0u : (std::uint32_t{1} << (8 * length)) - 1;
  prefix = (prefix & kept) | (digits << (8 * (d - 1)) & inWord & ~kept);
  const int a = static_cast<int>(prefix & 0xFF) - 1;
  const int b = static_cast<int>(prefix >> 8 & 0xFF) - 1;
  const int c = static_cast<int>(prefix >> 16 & 0xFF) - 1;
  if (length <= 3)
    index.AddShort(WordIndex::ShortSlot(static_cast<int>(length), a, b, c));
  else
    index.AddCharacter(WordIndex::Prefix(a, b, c), static_cast<int>(prefix >> 24) - 1,
                       first + static_cast<std::int32_t>(4 - d));
}

// at[0..16) = first, first + 1, ... for an entry's letters, 0 after them.
[[gnu::always_inline]] inline void SetPath(std::int32_t *at, std::size_t run, std::int32_t first) {
  static constexpr Ints kSteps[4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}};
  const Ints base = Ints{} + first;
  const std::int32_t *upTo = kLaneTables.upTo[run];
#pragma GCC unroll 4
  for (int part = 0; part < 4; ++part) {
    Ints keep;
    std::memcpy(&keep, upTo + 4 * part, sizeof keep);
    const Ints places = (base + kSteps[part]) & keep;
    std::memcpy(at + 4 * part, &places, sizeof places);
  }
}

// Writes bytes that the check accepted into arrays of n + 1 entries, skip links and word
// index included, in one pass; returns the word count (block heads included). The
// branches that would go either way (how deep an entry starts, how long it runs) are
// replaced by work of fixed size, and the loop's state is kept in locals: every store
// to the byte arrays may alias anything in memory, and would make the compiler read it
// again.
template <bool kIndex>
std::int32_t Fill(const unsigned char *p, std::size_t size, std::int32_t n, unsigned char *chars,
                  unsigned char *depths, std::int32_t *next, unsigned char *wordEnd, WordIndex::Appender &appender,
                  std::array<std::int32_t, 256> &firstIndex, std::string &firstLetters) {
  constexpr std::size_t kLinksAtOnce = 6;  // more characters than this done at once is rare
  // path[d]: the character at depth d on the way to the current one, waiting there for its
  // skip link (the next character no deeper than itself); 0 past the current word, whose
  // links land on the unused place 0.
  std::int32_t path[kMaxDepth + 1 + kRun] = {};
  WordIndex::Appender index = appender;
  std::uint32_t prefix = 0;  // the current word's first four letters, as IndexEntry keeps them
  std::size_t length = 0;
  std::int32_t k = 0;
  std::int32_t words = 0;

  const std::size_t end = size - kLexiconTerminatorBytes;
  ForEachEntry<false>(p, end, [&](std::size_t start, std::size_t run) __attribute__((always_inline)) {
    const unsigned char c = ComplementByte(p[start]);
    const std::size_t d = p[start + 1];
    const std::int32_t first = k + 1;
    // The characters at depth d and deeper on the path are done: their links point here.
#pragma GCC unroll 8
    for (std::size_t i = 0; i < kLinksAtOnce; ++i) next[path[d + i]] = first;
    for (std::size_t q = d + kLinksAtOnce; q <= length; ++q) next[path[q]] = first;

    const unsigned char *letters = p + start + 2;
    if (first + static_cast<std::int32_t>(kRun) <= n && start + 2 + kRun <= size) {
      // The run and what follows it, in place; what follows is written again later.
      // Lane 0 the first letter, then the run past the depth byte: all upper case.
      constexpr Lanes lane0 = {0xFF};
      const Lanes entry = (LoadLanes(p + start) & lane0) | (LoadLanes(p + start + 1) & ~lane0);
      StoreLanes(chars + first, (~entry & kDigitBits) | '@');
      StoreLanes(depths + first, LoadLanes(kLaneTables.ramp[d]));
      StoreLanes(wordEnd + first, LoadLanes(kLaneTables.endAt[run]));  // the entry ends a word
    } else {
      // Near the end, a byte at a time.
      chars[first] = c;
      for (std::size_t i = 0; i <= run; ++i) {
        if (i < run) chars[first + 1 + static_cast<std::int32_t>(i)] = UpperByte(ComplementByte(letters[i]));
        depths[first + static_cast<std::int32_t>(i)] = static_cast<unsigned char>(d + i);
        wordEnd[first + static_cast<std::int32_t>(i)] = i == run;  // every entry here ends a word
      }
    }
    SetPath(path + d, run, first);
    if (kIndex && d <= 4) IndexEntry(p, start, size, d, run, first, prefix, index);
    if (d == 1) {
      firstLetters += static_cast<char>(c);
      firstIndex[c] = first;
    }
    k = first + static_cast<std::int32_t>(run);
    length = d + run;
    ++words;
    return true;
  });

  // The terminator: its characters are no word, and the last one links nowhere.
  for (std::size_t q = 1; q <= length; ++q) next[path[q]] = k + 1;
  next[0] = 0;
  const std::int32_t first = k + 1;
  for (int d = 1; d <= kTerminatorCharacters; ++d) {
    ++k;
    const std::size_t at = end + (d == 1 ? 0 : static_cast<std::size_t>(d));  // past its depth byte
    chars[k] = UpperByte(ComplementByte(p[at]));
    depths[k] = static_cast<unsigned char>(d);
    wordEnd[k] = 0;
  }
  for (std::int32_t j = first; j < k; ++j) next[j] = k;
  next[k] = 0;
  firstLetters += static_cast<char>(chars[first]);
  firstIndex[chars[first]] = first;
  appender = index;
  return words;
}

}  // namespace

std::string LexiconProblem(const std::string &bytes) {
  int n = 0;
  return DiagnoseLexicon(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), n);
}

std::string LexiconFileProblem(const std::string &path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return "the file is missing or unreadable";
  return LexiconProblem(bytes);
}

LexiconStore::LexiconStore() = default;

Result<> LexiconStore::LoadLexicon(const std::string &path, WordIndexing indexing) {
  // Read whole and checked before anything is written: a file changed while it loads
  // leaves the store the old lexicon or the new one, never a mix of the two.
  FileBytes bytes;
  FileIdentity identity;
  if (!ReadFileBytes(path, bytes, &identity))
    return Fail("Cannot load lexicon \"" + path + "\": the file is missing or unreadable");
  Result<> result = Load(bytes.data.get(), bytes.size, path, indexing);
  if (result.ok()) {
    loadedPath_ = path;
    loadedIdentity_ = identity;
  }
  return result;
}

Result<> LexiconStore::LoadLexiconBytes(const std::string &bytes, const std::string &name) {
  Result<> result =
      Load(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), name, WordIndexing::Build);
  if (result.ok()) loadedPath_.clear();
  return result;
}

std::string LexiconStore::ChangeSinceLoad(const std::string &path) const {
  if (loadedPath_.empty() || path != loadedPath_) return {};
  FileIdentity now;
  // Only a file known to be gone is reported here; when it cannot be examined (a folder
  // that refuses the look), the edit's own steps say why they fail.
  if (!IdentifyFile(path, now)) return errno == ENOENT ? "is missing" : "";
  if (now != loadedIdentity_) return "has been replaced or changed since it was loaded";
  return {};
}

Result<> LexiconStore::Load(const unsigned char *bytes, std::size_t size, const std::string &name,
                                     WordIndexing indexing) {
  LexiconShape shape;
  if (!AcceptLexicon(bytes, size, shape)) {
    int n = 0;
    const std::string problem = DiagnoseLexicon(bytes, size, n);
    if (!problem.empty()) return Fail("Cannot load lexicon \"" + name + "\": " + problem);
    shape = {n, n, n};  // the full check is the rule; n is more than the words or prefixes
  }

  // Room first: if memory runs out here, the store is still the old one. Past this point
  // nothing can fail, so the arrays are filled in place with no second set.
  const std::size_t size1 = static_cast<std::size_t>(shape.characters) + 1;
  ReserveForLoad(LexiconChars, size1);
  ReserveForLoad(LexiconDepth, size1);
  ReserveForLoad(LexiconNext, size1);
  ReserveForLoad(LexiconWordEnd, size1);
  const bool indexed = indexing == WordIndexing::Build;
  std::optional<WordIndex::Writer> index;
  if (indexed) index.emplace(wordIndex_, shape.fourLetterPrefixes);
  std::string firstLetters;
  firstLetters.reserve(32);  // the 26 letters and the terminator's '['
  std::array<std::int32_t, 256> firstIndex{};

  LexiconChars.resize(size1);
  LexiconDepth.resize(size1);
  LexiconNext.resize(size1);
  LexiconWordEnd.resize(size1);
  WordIndex::Appender appender{};
  if (indexed)
    appender = index->Begin();
  else
    wordIndex_.Clear();
  const auto fill = indexed ? Fill<true> : Fill<false>;
  const std::int32_t wordCount = fill(bytes, size, shape.characters, LexiconChars.data(), LexiconDepth.data(),
                                      LexiconNext.data(), LexiconWordEnd.data(), appender, firstIndex, firstLetters);
  if (indexed) index->Finish(appender);

  LexiconFirstIndex = firstIndex;
  LexiconFirstLetters.swap(firstLetters);
  LexiconWordCount = wordCount;
  count_ = shape.characters;
  LexCursor = 0;
  LexBlockEnd = 0;
  CandidateWord.clear();
  WalkFound = false;
  ++revision_;
  return {};
}

void LexiconStore::RebuildWordIndex() {
  ++revision_;
  wordIndex_.Rebuild(LexiconChars.data(), LexiconDepth.data(), LexiconNext.data(), LexiconWordEnd.data(),
                     LexiconFirstIndex, count_);
}

int LexiconStore::IndexedWord(const std::string &word) const {
  return wordIndex_.Find(word, LexiconChars.data(), LexiconDepth.data(), LexiconWordEnd.data(), count_);
}

}  // namespace vorpane
