// The walk that finds a word in a store's tree: down through matching characters,
// across sorted siblings by their skip links.
#pragma once

#include <cstdint>
#include <string>

namespace vorpane {

// Whether word is found walking on from character i, the last character looked at having
// been at depth prev. Checks every step against the arrays [1..n], whatever they hold.
inline bool WalkFinds(const std::string &word, std::int32_t i, std::int32_t prev, const unsigned char *chars,
                      const unsigned char *depth, const std::int32_t *next, const unsigned char *wordEnd,
                      std::int32_t n) {
  const auto length = static_cast<std::int32_t>(word.size());
  for (;;) {
    if (i < 1 || i > n) return false;
    const unsigned char c = chars[i];
    const std::int32_t d = depth[i];
    // Climbed out of the subtree, or deeper than the word: it is not there.
    if (d > length || prev > d) return false;
    const auto s = static_cast<unsigned char>(word[static_cast<std::size_t>(d - 1)]);
    if (s == c) {
      if (d == length && wordEnd[i]) return true;
      ++i;
    } else {
      if (s < c) return false;  // siblings are sorted: the word would have come earlier
      i = next[i];
    }
    prev = d;
  }
}

}  // namespace vorpane
