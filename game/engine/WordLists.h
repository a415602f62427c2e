// The word lists the notebook's pages show, read from the game's lexicon: the words of
// one initial letter, the Tools page's matches, and how a word is spelt on screen.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lexicon/WordSearch.h"

namespace vorpane {

class Game;

// A stored spelling as shown: upper case, with a u after each Q.
std::string ShownSpelling(const std::string &word);
bool IsDictionaryWord(const Game &game, const std::string &word);
// The words of one initial letter in file order, the letter alone first; empty when
// no word begins with it.
std::vector<std::string> DictionaryWordsStartingWith(const Game &game, char letter);
// The Tools page's search for pattern: the anagram search without a "#", the pattern
// search with one; limit caps the lines (0: no cap).
MatchList ToolsMatches(const Game &game, const std::string &pattern, int minLength, char keyLetter,
                       std::size_t limit);

}  // namespace vorpane
