// The Tools page's word searches over the lexicon store: words made from some letters
// (an anagram search) and words that fit a pattern with "#" wildcards. Both walk the
// prefix tree with the skip links, so a subtree is left at its first letter that does
// not fit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lexicon/LexiconStore.h"

namespace vorpane {

constexpr char PatternWildcard = '#';
constexpr int MaxPatternLength = 10;

// Receives each word found (stored spelling, upper case) in walk order; returning false
// means the list can take no more, which ends the search.
using MatchSink = std::function<bool(const std::string &word)>;

// The letters A..Z of a pattern, sorted ascending (PatternLetters).
std::string PatternLettersOf(const std::string &pattern);
// The distinct letters of sorted letters, ascending (KeyLetters).
std::string KeyLettersOf(const std::string &sortedLetters);

// Every word of at least minLength letters that uses each of letters at most as often as
// it occurs there and, when keyLetter is not 0, contains keyLetter. Returns false when
// the sink refused a word.
bool AnagramSearch(const LexiconStore &store, const std::string &letters, int minLength, char keyLetter,
                   const MatchSink &add);
// Every word as long as pattern whose letters equal each non-"#" character of it.
// Returns false when the sink refused a word.
bool PatternSearch(const LexiconStore &store, const std::string &pattern, const MatchSink &add);

// " 4\tEAST": a space when shorter than 10 letters, the length, a tab, the shown
// spelling (Q followed by a lower-case u).
std::string MatchLine(const std::string &word);

struct MatchList {
  std::vector<std::string> lines;  // sorted, as the match list shows them
  bool overflow = false;           // the list stopped taking lines
};
// The search the Tools page runs for what was typed: the anagram search without a
// "#", the pattern search with one. limit caps the number of lines (0: no cap).
MatchList ListMatches(const LexiconStore &store, const std::string &pattern, int minLength, char keyLetter,
                      std::size_t limit = 0);

// The words of one initial letter in file order, its block head first; empty when no
// block begins with it.
std::vector<std::string> WordsStartingWith(const LexiconStore &store, char letter);

}  // namespace vorpane
