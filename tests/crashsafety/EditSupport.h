// A data folder with the three dictionaries, the edit a killed process was making, and
// what the next start finds there after its recovery.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "shell/HeadlessShell.h"

namespace crash_test {

using WordSet = std::set<std::string>;

// A fresh folder, removed with everything in it at the end.
class DataFolder {
 public:
  DataFolder();
  ~DataFolder();
  DataFolder(const DataFolder &) = delete;
  DataFolder &operator=(const DataFolder &) = delete;
  const std::string &folder() const { return folder_; }  // with a trailing '/'
  std::string Path(int dictionary) const;                 // of dictionary 0..2
  std::string Temp() const;                               // temp.$$$

 private:
  std::string folder_;
};

// Writes dictionary i of the folder with the given stored words (heads added).
void WriteDictionary(const DataFolder &data, int i, const WordSet &words);

// A game with dictionary i of a folder selected and loaded, as the program has it when
// the person edits a word.
struct EditingGame {
  vorpane::HeadlessShell shell;
  std::unique_ptr<vorpane::Game> game = std::make_unique<vorpane::Game>(shell);
  // Starts on the folder as the program does; false when the lexicon does not load.
  bool Open(const std::string &folder, int i);
};

// Adds word when the lexicon lacks it, deletes it otherwise; true when the edit succeeded.
bool ToggleWord(vorpane::Game &game, const std::string &word);

struct Stop {
  bool reached = false;  // false: the edit ended before the stop came
  std::string where;     // "before write", "after rename", ...
};
// Toggles word in dictionary i in a child process and kills it at its stop-th system-call
// boundary (entries and exits counted from the start of the edit).
Stop EditKilledAt(const DataFolder &data, int i, const std::string &word, int stop);

// What the next start sees: it runs the start-up recovery, then reads each dictionary.
// A dictionary that does not load gives an empty set and the reason in problems. The
// game is the caller's, so that no store is made each time.
std::vector<WordSet> WordsAfterRecovery(const DataFolder &data, std::string &problems, vorpane::Game &game);

// Stored words for a test lexicon: count distinct words of 2 to 8 letters from seed.
WordSet SomeWords(int count, unsigned seed);

}  // namespace crash_test
