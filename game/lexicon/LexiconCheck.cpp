#include "lexicon/LexiconCheck.h"

#include <algorithm>
#include <cstring>

#include "base/Text.h"
#include "lexicon/EntryScan.h"

namespace vorpane {

namespace {

constexpr int kMaxDepth = 10;
constexpr std::size_t kMaxLength = kMaxDepth;

// The terminator entry exactly as the writer ends every file with it.
constexpr unsigned char kEncodedTerminator[] = {
    ComplementByte('['), 1, ComplementByte('k'), ComplementByte('z'), ComplementByte('q'), ComplementByte('0'),
    ComplementByte('7')};
constexpr std::size_t kTerminatorSize = kLexiconTerminatorBytes;
static_assert(sizeof kEncodedTerminator == kTerminatorSize, "the terminator entry's size");
constexpr int kTerminatorCharacters = 6;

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

// An entry's first letter and its further letters differ in this bit only.
constexpr unsigned char kCaseBit = 0x20;

bool EndsWithTerminator(const unsigned char *bytes, std::size_t size) {
  return size >= kTerminatorSize &&
         std::memcmp(bytes + size - kTerminatorSize, kEncodedTerminator, kTerminatorSize) == 0;
}

}  // namespace

bool AcceptLexicon(const unsigned char *bytes, std::size_t size, LexiconShape &shape) {
  if (!EndsWithTerminator(bytes, size)) return false;
  const std::size_t end = size - kTerminatorSize;
  // The word so far is kept as complemented lower case, where larger letters are smaller
  // bytes; room for a whole run of letters copied at once.
  constexpr std::size_t kCopy = 16;
  unsigned char word[kMaxDepth + kCopy] = {};
  std::size_t length = 0;  // of the word so far, and so the depth of its last letter
  std::size_t characters = 0;
  std::size_t entries = 0;
  std::size_t prefixes = 0;
  const bool sound = ForEachEntry<true>(bytes, end, [&](std::size_t start, std::size_t run) __attribute__((always_inline)) {
    // One deeper than the word ahead at most, a head of one letter, ten letters at most,
    // and sorted without repeats: the first letter that differs from the word ahead is
    // larger. Worked out without branches: whether an entry extends the word ahead goes
    // either way.
    const std::size_t depth = bytes[start + 1];
    const auto letter = static_cast<unsigned char>(bytes[start] & ~kCaseBit);
    const bool wrong = (depth > length + 1) | ((depth == 1) & (run > 0)) | (depth + run > kMaxLength) |
                       ((depth <= length) & (letter >= word[depth - 1]));
    if (wrong) return false;
    word[depth - 1] = letter;
    if (start + 2 + kCopy <= size)
      std::memcpy(word + depth, bytes + start + 2, kCopy);  // one unaligned load and store
    else
      for (std::size_t i = 0; i < run; ++i) word[depth + i] = bytes[start + 2 + i];
    length = depth + run;
    characters += 1 + run;
    ++entries;
    prefixes += (depth <= 4) & (depth + run >= 4);
    return true;
  });
  if (!sound) return false;
  characters += kTerminatorCharacters;
  if (characters > static_cast<std::size_t>(LexiconCapacity)) return false;
  shape.characters = static_cast<int>(characters);
  shape.entries = static_cast<int>(entries);
  shape.fourLetterPrefixes = static_cast<int>(prefixes);
  return true;
}

std::string DiagnoseLexicon(const unsigned char *p, std::size_t size, int &n) {
  if (size == 0) return "the file is empty";
  if (!EndsWithTerminator(p, size))
    return "the file does not end with the terminator entry (cut short or not a lexicon)";
  // Past the words: the terminator's characters are no letters and need no order.
  const std::size_t terminatorStart = size - kTerminatorSize;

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

}  // namespace vorpane
