// Word lookup, spelling conversions and the add/delete edits of a lexicon file.
#pragma once

#include <string>
#include <vector>

#include "lexicon/LexiconStore.h"
#include "lexicon/Text.h"

namespace vorpane {

extern const char *const TempFileName;  // "temp.$$$"

// True when word (1..10 characters, stored spelling, upper case) is in the store.
bool IsWord(const LexiconStore &store, const std::string &word);
std::string ExpandQu(const std::string &word);
std::string StripQu(const std::string &text);

// Appends one prefix-coded entry for word against previous to out.
void WriteLexiconWord(std::string &out, const std::string &word, const std::string &previous);
// Every word of the store in file order (block heads included, terminator not).
std::vector<std::string> RebuildWords(const LexiconStore &store);

struct LexiconEditResult {
  bool ok = false;
  std::string message;
};
// Rewrite lexiconPath with the word merged in or left out, through dataFolder/temp.$$$,
// then reload the store from it. On failure the old file and the store stay as they were.
LexiconEditResult AddLexiconWord(LexiconStore &store, const std::string &dataFolder,
                                 const std::string &lexiconPath, const std::string &word);
LexiconEditResult DeleteLexiconWord(LexiconStore &store, const std::string &dataFolder,
                                    const std::string &lexiconPath, const std::string &word);

// Puts dataFolder/temp.$$$ back as lexiconPath when an edit was cut off before the new
// file was complete: only when temp.$$$ is a valid lexicon and lexiconPath is missing or
// not a valid lexicon. Returns true when it restored the file.
bool RecoverInterruptedEdit(const std::string &dataFolder, const std::string &lexiconPath);

}  // namespace vorpane
