// The three dictionaries at start-up: mending an edit that was cut off, marking the
// missing files, choosing a present one, and loading the selected lexicon.
#pragma once

#include <string>

#include "base/Result.h"
#include "lexicon/LexiconStore.h"

namespace vorpane {

class Game;

// DataFolder + FileName of dictionary index (0..2).
std::string DictionaryPath(const Game &game, int index);

// Puts the old file left by an interrupted add or delete back under the name of the
// dictionary it came from (a leftover of a completed edit is removed); a temp.$$$ of an
// older version goes back to the likeliest owner. Returns true when a file was restored.
bool RecoverInterruptedEdits(Game &game);

// Copies any lexicon shipped beside the program into the data folder when it is missing
// there (after mending interrupted edits, so a cut-off edit keeps its own words).
void InstallShippedLexicons(Game &game);

// Readies the data folder at start-up: installs the shipped lexicons into it, and when
// it cannot be made or written and holds no lexicon while the program folder does, reads
// the program folder instead for this run. Returns, for the person, why preferences,
// saved games and dictionary changes cannot be kept, or empty when they can.
std::string PrepareDataFolder(Game &game);

// Marks every dictionary whose file is missing with the caption "Missing File"; when
// none is present, beeps and fails with "All Dictionaries Missing" for the caller to
// show. Then SelectPresentDictionary.
Result<> CheckDictionaries(Game &game);

// When the selected dictionary is marked missing, selects entry 2 if present, else the
// first present one. Returns the notice for the person ("OSPD.vr1 missing - English
// (UK)"), empty when the selection stood. Run again after the settings chose one.
std::string SelectPresentDictionary(Game &game);

// Loads the file of SelectedDictionary into the store; on failure the store is unchanged
// and the message says which file and why.
Result<> LoadSelectedLexicon(Game &game);

}  // namespace vorpane
