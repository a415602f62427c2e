// Word lookup, spelling conversions and the add/delete edits of a lexicon file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lexicon/LexiconStore.h"
#include "base/Text.h"

namespace vorpane {

// The one name older versions kept the old file under during an edit, whatever the
// dictionary; such a leftover is still recovered at start-up.
extern const char *const TempFileName;  // "temp.$$$"
// Where an edit keeps the old file of lexiconPath meanwhile: beside it, under its own
// name plus ".$$$", so a leftover always says which dictionary it belongs to.
std::string EditTempPath(const std::string &lexiconPath);

// True when word (1..10 characters, stored spelling, upper case) is in the store.
bool IsWord(const LexiconStore &store, const std::string &word);
std::string ExpandQu(const std::string &word);
std::string StripQu(const std::string &text);

// Appends one prefix-coded entry for word against previous to out.
void WriteLexiconWord(std::string &out, const std::string &word, const std::string &previous);
// Every word of the store in file order (block heads included, terminator not).
std::vector<std::string> RebuildWords(const LexiconStore &store);

// The points an edit passes, in order. A test stops an edit at one of them by throwing
// from the observer: the files stay as a crash there would leave them.
enum class EditStep { OldMovedAside, NewFileCreated, NewFileWritten, NewFileLoaded, Finished };
using EditObserver = std::function<void(EditStep)>;

// Rewrite lexiconPath with the word merged in or left out, keeping the old file under
// EditTempPath meanwhile, then reload the store from it. On failure the old file and the
// store stay as they were and the message says why.
Result<> AddLexiconWord(LexiconStore &store, const std::string &lexiconPath, const std::string &word,
                                 const EditObserver &observer = {});
Result<> DeleteLexiconWord(LexiconStore &store, const std::string &lexiconPath, const std::string &word,
                                    const EditObserver &observer = {});

// Puts tempPath back as lexiconPath when an edit was cut off before the new file was
// complete: only when tempPath is a valid lexicon and lexiconPath is missing or not a
// valid lexicon. Returns true when it restored the file.
bool RecoverInterruptedEdit(const std::string &tempPath, const std::string &lexiconPath);

}  // namespace vorpane
