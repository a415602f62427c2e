/*
 * Runs the anagram and pattern searches as depth-first walks over the lexicon's prefix tree, one
 * block per first letter. A character's depth is its place in the word, ++k moves on in tree
 * order, and the skip link jumps past a character's whole subtree. The letters of the current path
 * sit in a fixed array indexed by depth, so a found word is that array's first d letters.
 * ListMatches picks a search, feeds a sink that formats and caps the lines, then sorts them.
 */
#include "lexicon/WordSearch.h"

#include <algorithm>
#include <array>

#include "lexicon/LexiconWords.h"

namespace vorpane {

namespace {

using Byte = unsigned char;

// A half-open range [begin, end) of store indexes; begin 0 makes the search loops, which need k >=
// 1, take no steps.
struct BlockRange {
  std::int32_t begin = 0;  // 0: no block
  std::int32_t end = 0;    // first index of the next block
};

// The characters of the block that begins with letter: up to the next depth-1 character
// of LexiconFirstLetters.
BlockRange BlockOf(const LexiconStore &store, Byte letter) {
  const std::int32_t begin = store.LexiconFirstIndex[letter];
  if (begin < 1) return {};
  const std::string &firsts = store.LexiconFirstLetters;
  const std::size_t at = firsts.find(static_cast<char>(letter));
  // With letter last in LexiconFirstLetters, or missing from it, the block runs to the store's
  // last character.
  std::int32_t end = store.Count() + 1;
  if (at != std::string::npos && at + 1 < firsts.size())
    end = store.LexiconFirstIndex[static_cast<Byte>(firsts[at + 1])];
  return {begin, end};
}

// A skip link never leads backwards, but a damaged store must not loop for ever.
std::int32_t SkipFrom(const LexiconStore &store, std::int32_t k, std::int32_t end) {
  const std::int32_t next = store.LexiconNext[static_cast<std::size_t>(k)];
  // Falling back to end finishes the block instead of revisiting characters.
  return next > k ? next : end;
}

bool Contains(const std::array<char, MaxPatternLength> &word, int length, char letter) {
  return std::find(word.begin(), word.begin() + length, letter) != word.begin() + length;
}

}  // namespace

// Characters outside 'A'..'Z', such as '#', are dropped; e.g. "T#SE" gives "EST".
std::string PatternLettersOf(const std::string &pattern) {
  std::string letters;
  for (const char ch : pattern)
    if (ch >= 'A' && ch <= 'Z') letters += ch;
  std::sort(letters.begin(), letters.end());
  return letters;
}

std::string KeyLettersOf(const std::string &sortedLetters) {
  std::string keys = sortedLetters;
  // std::unique drops every repeat only because the input is sorted; e.g. "AEES" gives "AES".
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

bool AnagramSearch(const LexiconStore &store, const std::string &letters, int minLength, char keyLetter,
                   const MatchSink &add) {
  const std::string sorted = PatternLettersOf(letters).substr(0, MaxPatternLength);
  const int count = static_cast<int>(sorted.size());
  const Byte *chars = store.LexiconChars.data();
  const Byte *depth = store.LexiconDepth.data();
  const Byte *wordEnd = store.LexiconWordEnd.data();
  std::array<char, MaxPatternLength> word{};
  // Each distinct letter walks its own block once, even when the letter is given twice.
  for (const char first : KeyLettersOf(sorted)) {
    const BlockRange block = BlockOf(store, static_cast<Byte>(first));
    // Per letter of sorted: the depth of the word that uses it, 0 while free.
    std::array<int, MaxPatternLength> marks{};
    std::int32_t k = block.begin;
    while (k >= 1 && k < block.end) {
      const Byte c = chars[k];
      const int d = depth[k];
      // Reaching depth d leaves the old path from depth d down, so its letters are freed; e.g.
      // after E(1) A(2) T(3), a sibling S at depth 2 frees the A and the T.
      for (int &mark : marks)
        if (mark >= d) mark = 0;
      int free = -1;
      // sorted is ascending, so the scan stops past c and takes the first unused copy; with "EES",
      // a second E on the path takes index 1.
      for (int i = 0; i < count && static_cast<Byte>(sorted[static_cast<std::size_t>(i)]) <= c; ++i)
        if (static_cast<Byte>(sorted[static_cast<std::size_t>(i)]) == c && marks[static_cast<std::size_t>(i)] == 0) {
          free = i;
          break;
        }
      // With no copy of c left, nothing below this character can be made, so its subtree is
      // skipped.
      if (free < 0 || d > MaxPatternLength) {
        k = SkipFrom(store, k, block.end);
        continue;
      }
      marks[static_cast<std::size_t>(free)] = d;
      word[static_cast<std::size_t>(d - 1)] = static_cast<char>(c);
      if (wordEnd[k] && d >= minLength && (keyLetter == 0 || Contains(word, d, keyLetter)) &&
          !add(std::string(word.data(), static_cast<std::size_t>(d))))
        return false;
      ++k;
    }
  }
  return true;
}

bool PatternSearch(const LexiconStore &store, const std::string &pattern, const MatchSink &add) {
  const int length = static_cast<int>(pattern.size());
  // An empty or over-long pattern finds nothing but still reports success.
  if (length < 1 || length > MaxPatternLength) return true;
  std::string firsts;
  // A leading wildcard walks every block except the one for TerminatorWord's first letter.
  if (pattern[0] == PatternWildcard) {
    for (const char ch : store.LexiconFirstLetters)
      if (ch != TerminatorWord[0]) firsts += ch;
  } else {
    firsts = pattern.substr(0, 1);
  }
  const Byte *chars = store.LexiconChars.data();
  const Byte *depth = store.LexiconDepth.data();
  const Byte *wordEnd = store.LexiconWordEnd.data();
  std::array<char, MaxPatternLength> word{};
  for (const char first : firsts) {
    const BlockRange block = BlockOf(store, static_cast<Byte>(first));
    std::int32_t k = block.begin;
    while (k >= 1 && k < block.end) {
      const Byte c = chars[k];
      const int d = depth[k];
      const bool fits = d <= length && (pattern[static_cast<std::size_t>(d - 1)] == PatternWildcard ||
                                        static_cast<Byte>(pattern[static_cast<std::size_t>(d - 1)]) == c);
      if (!fits) {
        k = SkipFrom(store, k, block.end);
        continue;
      }
      word[static_cast<std::size_t>(d - 1)] = static_cast<char>(c);
      if (d < length) {
        ++k;
        continue;
      }
      // Nothing below a full-length word can fit.
      if (wordEnd[k] && !Contains(word, d, '.') && !add(std::string(word.data(), static_cast<std::size_t>(d))))
        return false;
      k = SkipFrom(store, k, block.end);
    }
  }
  return true;
}

// The space pads lengths 1..9 to two characters, so sorting lines as strings orders them by
// length, then spelling: " 9\t…" sorts before "10\t…" because ' ' comes before '1'.
std::string MatchLine(const std::string &word) {
  const std::size_t d = word.size();
  return (d < 10 ? " " : "") + std::to_string(d) + "\t" + ExpandQu(UpperWord(word));
}

MatchList ListMatches(const LexiconStore &store, const std::string &pattern, int minLength, char keyLetter,
                      std::size_t limit) {
  MatchList list;
  const MatchSink add = [&](const std::string &word) {
    // Only a word arriving after limit lines sets overflow, so exactly limit matches leave it
    // false.
    if (limit > 0 && list.lines.size() >= limit) {
      list.overflow = true;
      return false;
    }
    list.lines.push_back(MatchLine(word));
    return true;
  };
  if (pattern.find(PatternWildcard) == std::string::npos)
    AnagramSearch(store, pattern, minLength, keyLetter, add);
  else
    PatternSearch(store, pattern, add);
  std::sort(list.lines.begin(), list.lines.end());
  return list;
}

std::vector<std::string> WordsStartingWith(const LexiconStore &store, char letter) {
  std::vector<std::string> words;
  const BlockRange block = BlockOf(store, static_cast<Byte>(letter));
  if (block.begin < 1) return words;
  char buffer[MaxPatternLength];
  // Tree order puts each ancestor before its descendants, so buffer already holds the first d - 1
  // letters when depth d is written.
  for (std::int32_t k = block.begin; k < block.end; ++k) {
    const int d = store.LexiconDepth[static_cast<std::size_t>(k)];
    // A depth outside 1..MaxPatternLength would fall outside buffer, so the list ends there.
    if (d < 1 || d > MaxPatternLength) break;
    buffer[d - 1] = static_cast<char>(store.LexiconChars[static_cast<std::size_t>(k)]);
    if (store.LexiconWordEnd[static_cast<std::size_t>(k)]) words.emplace_back(buffer, static_cast<std::size_t>(d));
  }
  return words;
}

}  // namespace vorpane
