#include "lexicon/LexiconStore.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "lexicon/LexiconWords.h"

namespace vorpane {

const char *const TerminatorWord = "[KZQ07";

namespace {

constexpr int kMaxDepth = 10;

// The terminator entry exactly as the writer ends every file with it.
std::string EncodedTerminator() {
  std::string out;
  WriteLexiconWord(out, TerminatorWord, std::string());
  return out;
}

std::string ShowByte(unsigned char c) {
  const std::string code = "code " + std::to_string(c);
  if (c < 32 || c > 126) return code;
  return "'" + std::string(1, static_cast<char>(c)) + "' (" + code + ")";
}

// The word of the entry being read against the word before it. A file that passes is
// exactly what the writer makes of a sorted list without repeats: each entry starts
// at the first letter that differs, and each initial letter opens with its head.
class EntryOrder {
 public:
  void Start(unsigned char c, int depth, std::size_t at) {
    length_ = depth;
    word_[depth - 1] = static_cast<char>(c);
    depth_ = depth;
    start_ = at;
  }
  void Add(unsigned char c) { word_[length_++] = static_cast<char>(c); }

  // Runs once per entry of every load, so the message is only put together by Problem
  // when this fails.
  bool InOrder() const {
    if (depth_ == 1 && length_ > 1) return false;
    return depth_ > previousLength_ || word_[depth_ - 1] > previous_[depth_ - 1];
  }
  // Why the entry just completed is out of place, or "".
  std::string Problem() const {
    if (depth_ == 1 && length_ > 1)
      return At() + " opens the words of " + Word().substr(0, 1) + " without their one-letter head";
    if (depth_ > previousLength_) return {};  // the previous word and more letters
    const char mine = word_[depth_ - 1];
    const char theirs = previous_[depth_ - 1];
    if (mine > theirs) return {};
    const std::string previous(previous_, static_cast<std::size_t>(previousLength_));
    if (mine < theirs) return At() + " is out of order: it sorts before " + previous + ", the word ahead of it";
    if (Word() == previous) return At() + " repeats the word ahead of it";
    return At() + " has the depth byte " + std::to_string(depth_) + ", but its first " + std::to_string(depth_) +
           " letters are those of " + previous + ", the word ahead of it";
  }
  void Next() {
    std::copy(word_, word_ + length_, previous_);
    previousLength_ = length_;
  }

 private:
  std::string Word() const { return std::string(word_, static_cast<std::size_t>(length_)); }
  std::string At() const { return "the word " + Word() + " at byte " + std::to_string(start_); }

  char word_[kMaxDepth] = {};
  int length_ = 0;
  int depth_ = 0;
  std::size_t start_ = 0;
  char previous_[kMaxDepth] = {};
  int previousLength_ = 0;
};

// Checks the bytes in one pass without writing anywhere, so a load can size its arrays
// to the file before it fills them and a refused file changes nothing. Returns the
// reason the bytes are refused, or an empty string; n receives the character count.
std::string Parse(const std::string &bytes, int &n) {
  const std::size_t size = bytes.size();
  if (size == 0) return "the file is empty";
  static const std::string terminator = EncodedTerminator();
  if (size < terminator.size() ||
      bytes.compare(size - terminator.size(), terminator.size(), terminator) != 0)
    return "the file does not end with the terminator entry (cut short or not a lexicon)";
  // Past the words: the terminator's characters are no letters and need no order.
  const std::size_t terminatorStart = size - terminator.size();

  const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
  std::size_t pos = 0;
  int k = 0;
  int depth = 0;
  EntryOrder order;
  while (pos < size) {
    const std::size_t at = pos;
    const unsigned char c = ComplementByte(p[pos++]);
    const bool word = at < terminatorStart;
    if (k == LexiconCapacity)
      return "the file needs more than " + std::to_string(LexiconCapacity) +
             " characters, more than the store holds";
    ++k;
    if (IsUpperClass(c) || c == '[') {
      if (pos == size) return "the file is cut short in the entry at byte " + std::to_string(at);
      const int d = p[pos++];
      if (d < 1 || d > kMaxDepth)
        return "bad depth byte " + std::to_string(d) + " at byte " + std::to_string(at + 1);
      if (d > depth + 1)
        return "depth jump from " + std::to_string(depth) + " to " + std::to_string(d) +
               " at byte " + std::to_string(at + 1);
      if (k > 1) {
        if (!order.InOrder()) {
          const std::string problem = order.Problem();
          if (!problem.empty()) return problem;
        }
        order.Next();
      }
      if (word) {
        if (c == '[')
          return "the terminator entry at byte " + std::to_string(at) + " is not at the end of the file";
        if (c < 'A') return "byte " + std::to_string(at) + " holds " + ShowByte(c) + ", which is not a letter";
        order.Start(c, d, at);
      }
      depth = d;
    } else {
      if (k == 1) return "the first byte does not start an entry";
      if (depth == kMaxDepth)
        return "a word longer than " + std::to_string(kMaxDepth) + " characters at byte " +
               std::to_string(at);
      if (word) {
        if (c < 'a' || c > 'z')
          return "byte " + std::to_string(at) + " holds " + ShowByte(UpperByte(c)) + ", which is not a letter";
        order.Add(UpperByte(c));
      }
      ++depth;
    }
  }
  n = k;
  return {};
}

// Writes bytes that Parse accepted into arrays of at least n + 1 entries; returns the
// number of words (block heads included, the terminator not).
std::int32_t Fill(const std::string &bytes, unsigned char *chars, unsigned char *depth, unsigned char *wordEnd,
                  std::array<std::int32_t, 256> &firstIndex, std::string &firstLetters) {
  const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t pos = 0;
  int k = 0;
  unsigned char d = 0;
  std::int32_t wordCount = 0;
  while (pos < size) {
    const unsigned char c = ComplementByte(p[pos++]);
    ++k;
    wordEnd[k] = 0;
    if (IsUpperClass(c) || c == '[') {
      d = p[pos++];
      chars[k] = c;
      wordEnd[k - 1] = 1;  // index 0 is never read
      if (c != '[') ++wordCount;
      if (d == 1) {
        firstLetters += static_cast<char>(c);
        firstIndex[c] = k;
      }
    } else {
      ++d;
      chars[k] = UpperByte(c);
    }
    depth[k] = d;
  }
  wordEnd[0] = 0;
  return wordCount;
}

// LexiconNext in one pass: a stack of the characters still waiting for a later
// character no deeper than themselves. Depths on the stack strictly increase, so it
// never holds more than ten.
void LinkSiblings(const unsigned char *depth, std::int32_t *next, unsigned char *wordEnd, int n) {
  int stack[kMaxDepth + 1];
  int top = 0;
  for (int l = 1; l < n; ++l) {
    const int d = depth[l];
    while (top > 0 && depth[stack[top - 1]] >= d) next[stack[--top]] = l;
    stack[top++] = l;
  }
  while (top > 0) next[stack[--top]] = n;
  next[n] = 0;
  wordEnd[n] = 0;
}

}  // namespace

bool ReadWholeFile(const std::string &path, std::string &bytes) {
  std::FILE *file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  // Read to the end rather than trust a size from seeking: a folder opens, and seeking
  // reports nonsense for it, but reading it fails.
  bytes.clear();
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size < (std::uintmax_t{1} << 30)) bytes.reserve(static_cast<std::size_t>(size));  // one allocation
  char chunk[1 << 16];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

std::string LexiconProblem(const std::string &bytes) {
  int n = 0;
  return Parse(bytes, n);
}

std::string LexiconFileProblem(const std::string &path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return "the file is missing or unreadable";
  return LexiconProblem(bytes);
}

LexiconStore::LexiconStore() = default;

LexiconLoadResult LexiconStore::LoadLexicon(const std::string &path) {
  // Not kept between loads: the store holds what the file says, not the file.
  std::string bytes;
  if (!ReadWholeFile(path, bytes))
    return {false, "Cannot load lexicon \"" + path + "\": the file is missing or unreadable"};
  return LoadLexiconBytes(bytes, path);
}

LexiconLoadResult LexiconStore::LoadLexiconBytes(const std::string &bytes, const std::string &name) {
  int n = 0;
  const std::string problem = Parse(bytes, n);
  if (!problem.empty()) return {false, "Cannot load lexicon \"" + name + "\": " + problem};

  // Resizing first: if memory runs out here, the store is still the old one. Past this
  // point nothing can fail, so the arrays are filled in place with no second set.
  const std::size_t size = static_cast<std::size_t>(n) + 1;
  LexiconChars.resize(size);
  LexiconDepth.resize(size);
  LexiconNext.resize(size);
  LexiconWordEnd.resize(size);
  std::array<std::int32_t, 256> firstIndex{};
  std::string firstLetters;
  const std::int32_t wordCount =
      Fill(bytes, LexiconChars.data(), LexiconDepth.data(), LexiconWordEnd.data(), firstIndex, firstLetters);
  LinkSiblings(LexiconDepth.data(), LexiconNext.data(), LexiconWordEnd.data(), n);

  LexiconFirstIndex = firstIndex;
  LexiconFirstLetters.swap(firstLetters);
  LexiconWordCount = wordCount;
  count_ = n;
  LexCursor = 0;
  LexBlockEnd = 0;
  CandidateWord.clear();
  WalkFound = false;
  RebuildWordIndex();
  return {true, {}};
}

namespace {

// Six bits a character for '@' (1) to '~' (63); 0 when a character falls outside, so
// that no key is 0 and 0 can mark a free slot.
constexpr std::uint64_t CharCode(unsigned char c) { return c >= 64 && c <= 126 ? c - 63u : 0u; }

constexpr std::uint64_t kHashFactor = 0x9E3779B97F4A7C15ull;

}  // namespace

void LexiconStore::RebuildWordIndex() {
  ++revision_;
  const int n = count_;
  std::size_t slots = 16;
  const std::size_t words = static_cast<std::size_t>(LexiconWordCount) + 1;
  while (slots < words + words / 3) slots *= 2;  // at most three quarters full
  int bits = 0;
  while ((std::size_t{1} << bits) < slots) ++bits;
  wordIndex_.assign(slots, 0);
  indexMask_ = slots - 1;
  indexShift_ = 64 - bits;

  // Slots are touched at random, so keys wait in a short queue with their slot fetched
  // ahead rather than each insert stalling on memory in turn.
  constexpr int kAhead = 16;
  std::uint64_t queue[kAhead];
  int queued = 0;
  auto insert = [this](std::uint64_t key) {
    std::size_t slot = static_cast<std::size_t>((key * kHashFactor) >> indexShift_);
    while (wordIndex_[slot] != 0 && wordIndex_[slot] != key) slot = (slot + 1) & indexMask_;
    wordIndex_[slot] = key;
  };
  // keys[d]: the first d characters of the current path, or 0 once one of them has no code.
  std::uint64_t keys[11] = {};
  for (int k = 1; k <= n; ++k) {
    const int d = LexiconDepth[static_cast<std::size_t>(k)];
    if (d < 1 || d > 10) continue;  // only arrays changed by hand can hold this
    const std::uint64_t code = CharCode(LexiconChars[static_cast<std::size_t>(k)]);
    const bool prefixCoded = d == 1 || keys[d - 1] != 0;
    keys[d] = prefixCoded && code != 0 ? keys[d - 1] | code << (6 * (d - 1)) : 0;
    if (!LexiconWordEnd[static_cast<std::size_t>(k)] || keys[d] == 0) continue;
    const std::uint64_t key = keys[d];
    __builtin_prefetch(&wordIndex_[static_cast<std::size_t>((key * kHashFactor) >> indexShift_)], 1);
    if (queued == kAhead) {
      for (const std::uint64_t waiting : queue) insert(waiting);
      queued = 0;
    }
    queue[queued++] = key;
  }
  for (int q = 0; q < queued; ++q) insert(queue[q]);
}

int LexiconStore::IndexedWord(const std::string &word) const {
  if (wordIndex_.empty() || word.empty() || word.size() > 10) return -1;
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const std::uint64_t code = CharCode(static_cast<unsigned char>(word[i]));
    if (code == 0) return -1;
    key |= code << (6 * i);
  }
  std::size_t slot = static_cast<std::size_t>((key * kHashFactor) >> indexShift_);
  for (;;) {
    const std::uint64_t held = wordIndex_[slot];
    if (held == key) return 1;
    if (held == 0) return 0;
    slot = (slot + 1) & indexMask_;
  }
}

}  // namespace vorpane
