#include "lexicon/LexiconStore.h"

#include <algorithm>
#include <cstdio>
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

struct ParseTarget {
  unsigned char *chars = nullptr;
  std::int32_t *depth = nullptr;
  unsigned char *wordEnd = nullptr;
  std::array<std::int32_t, 256> *firstIndex = nullptr;
  std::string *firstLetters = nullptr;
  std::int32_t *wordCount = nullptr;
};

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

  // Why the entry just completed is out of place, or "".
  std::string Problem() const {
    const std::string word = Word();
    const std::string at = "the word " + word + " at byte " + std::to_string(start_);
    if (depth_ == 1 && length_ > 1)
      return at + " opens the words of " + word.substr(0, 1) + " without their one-letter head";
    if (depth_ > previousLength_) return {};  // the previous word and more letters
    const std::string previous(previous_, static_cast<std::size_t>(previousLength_));
    const char mine = word_[depth_ - 1];
    const char theirs = previous_[depth_ - 1];
    if (mine < theirs) return at + " is out of order: it sorts before " + previous + ", the word ahead of it";
    if (mine > theirs) return {};
    if (word == previous) return at + " repeats the word ahead of it";
    return at + " has the depth byte " + std::to_string(depth_) + ", but its first " + std::to_string(depth_) +
           " letters are those of " + previous + ", the word ahead of it";
  }
  void Next() {
    std::copy(word_, word_ + length_, previous_);
    previousLength_ = length_;
  }

 private:
  std::string Word() const { return std::string(word_, static_cast<std::size_t>(length_)); }

  char word_[kMaxDepth] = {};
  int length_ = 0;
  int depth_ = 0;
  std::size_t start_ = 0;
  char previous_[kMaxDepth] = {};
  int previousLength_ = 0;
};

// One pass over the bytes. With Fill false it only validates; with Fill true it also
// writes the characters, depths, word ends and block starts into target. Returns the
// reason the bytes are refused, or an empty string; n receives the character count.
template <bool Fill>
std::string Parse(const std::string &bytes, const ParseTarget &target, int &n) {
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
  std::int32_t wordCount = 0;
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
        const std::string problem = order.Problem();
        if (!problem.empty()) return problem;
        order.Next();
      }
      if (word) {
        if (c == '[')
          return "the terminator entry at byte " + std::to_string(at) + " is not at the end of the file";
        if (c < 'A') return "byte " + std::to_string(at) + " holds " + ShowByte(c) + ", which is not a letter";
        order.Start(c, d, at);
      }
      depth = d;
      if (c != '[') ++wordCount;
      if constexpr (Fill) {
        target.chars[k] = c;
        target.depth[k] = d;
        target.wordEnd[k] = 0;
        if (k > 1) target.wordEnd[k - 1] = 1;
        if (d == 1) {
          *target.firstLetters += static_cast<char>(c);
          (*target.firstIndex)[c] = k;
        }
      }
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
      if constexpr (Fill) {
        target.chars[k] = UpperByte(c);
        target.depth[k] = depth;
        target.wordEnd[k] = 0;
      }
    }
  }
  if constexpr (Fill) *target.wordCount = wordCount;
  n = k;
  return {};
}

// LexiconNext in one pass: a stack of the characters still waiting for a later
// character no deeper than themselves. Depths on the stack strictly increase, so it
// never holds more than ten.
void LinkSiblings(const std::int32_t *depth, std::int32_t *next, unsigned char *wordEnd, int n) {
  int stack[kMaxDepth + 1];
  int top = 0;
  for (int l = 1; l < n; ++l) {
    const std::int32_t d = depth[l];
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
  bytes.clear();  // keeps the capacity, so reloading a lexicon does not allocate again
  char chunk[1 << 16];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

std::string LexiconProblem(const std::string &bytes) {
  int n = 0;
  return Parse<false>(bytes, ParseTarget{}, n);
}

std::string LexiconFileProblem(const std::string &path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return "the file is missing or unreadable";
  return LexiconProblem(bytes);
}

LexiconStore::LexiconStore()
    : LexiconChars(LexiconCapacity + 1),
      LexiconDepth(LexiconCapacity + 1),
      LexiconNext(LexiconCapacity + 1),
      LexiconWordEnd(LexiconCapacity + 1),
      spareChars_(LexiconCapacity + 1),
      spareDepth_(LexiconCapacity + 1),
      spareNext_(LexiconCapacity + 1),
      spareWordEnd_(LexiconCapacity + 1) {}

LexiconLoadResult LexiconStore::LoadLexicon(const std::string &path) {
  if (!ReadWholeFile(path, readBuffer_))
    return {false, "Cannot load lexicon \"" + path + "\": the file is missing or unreadable"};
  return LoadLexiconBytes(readBuffer_, path);
}

LexiconLoadResult LexiconStore::LoadLexiconBytes(const std::string &bytes, const std::string &name) {
  std::array<std::int32_t, 256> firstIndex{};
  std::string firstLetters;
  std::int32_t wordCount = 0;
  ParseTarget target;
  target.chars = spareChars_.data();
  target.depth = spareDepth_.data();
  target.wordEnd = spareWordEnd_.data();
  target.firstIndex = &firstIndex;
  target.firstLetters = &firstLetters;
  target.wordCount = &wordCount;
  int n = 0;
  const std::string problem = Parse<true>(bytes, target, n);
  if (!problem.empty()) return {false, "Cannot load lexicon \"" + name + "\": " + problem};
  LinkSiblings(spareDepth_.data(), spareNext_.data(), spareWordEnd_.data(), n);

  LexiconChars.swap(spareChars_);
  LexiconDepth.swap(spareDepth_);
  LexiconNext.swap(spareNext_);
  LexiconWordEnd.swap(spareWordEnd_);
  LexiconFirstIndex = firstIndex;
  LexiconFirstLetters.swap(firstLetters);
  LexiconWordCount = wordCount;
  count_ = n;
  LexCursor = 0;
  LexBlockEnd = 0;
  CandidateWord.clear();
  WalkFound = false;
  return {true, {}};
}

}  // namespace vorpane
