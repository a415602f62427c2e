/*
 * Forwards the notebook's word queries to the lexicon functions, each reading game.Lexicon, while
 * ShownSpelling needs no game at all.
 */
#include "engine/WordLists.h"

#include "engine/Game.h"
#include "lexicon/LexiconWords.h"
#include "base/Text.h"

namespace vorpane {

std::string ShownSpelling(const std::string &word) { return ExpandQu(UpperWord(word)); }

bool IsDictionaryWord(const Game &game, const std::string &word) { return IsWord(game.Lexicon, word); }

std::vector<std::string> DictionaryWordsStartingWith(const Game &game, char letter) {
  return WordsStartingWith(game.Lexicon, letter);
}

// Passes limit through unchanged, so 0 still means no cap here.
MatchList ToolsMatches(const Game &game, const std::string &pattern, int minLength, char keyLetter,
                       std::size_t limit) {
  return ListMatches(game.Lexicon, pattern, minLength, keyLetter, limit);
}

}  // namespace vorpane
