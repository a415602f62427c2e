#include "EditSupport.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/Dictionaries.h"
#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"

namespace crash_test {

namespace fs = std::filesystem;
using namespace vorpane;

DataFolder::DataFolder() {
  std::string pattern = (fs::temp_directory_path() / "vorpane-crash-XXXXXX").string();
  if (::mkdtemp(pattern.data())) folder_ = pattern + "/";
}

DataFolder::~DataFolder() {
  std::error_code ec;
  if (!folder_.empty()) fs::remove_all(folder_, ec);
}

std::string DataFolder::Path(int dictionary) const {
  return folder_ + GameState().DictionaryTable[static_cast<std::size_t>(dictionary)].FileName;
}

std::string DataFolder::Temp() const { return folder_ + TempFileName; }

void WriteDictionary(const DataFolder &data, int i, const WordSet &words) {
  std::set<std::string> entries = words;
  for (const std::string &word : words) entries.insert(word.substr(0, 1));
  std::string bytes;
  std::string previous;
  for (const std::string &word : entries) {
    WriteLexiconWord(bytes, word, previous);
    previous = word;
  }
  WriteLexiconWord(bytes, TerminatorWord, previous);
  std::ofstream(data.Path(i), std::ios::binary | std::ios::trunc) << bytes;
}

bool EditingGame::Open(const std::string &folder, int i) {
  game->State = GameState();
  game->Paths.DataFolder = folder;
  game->State.SelectedDictionary = i;
  return CheckDictionaries(*game) && LoadSelectedLexicon(*game).ok;
}

bool ToggleWord(Game &game, const std::string &word) {
  const std::string path = DictionaryPath(game, game.State.SelectedDictionary);
  const LexiconEditResult result = IsWord(game.Lexicon, word)
                                       ? DeleteLexiconWord(game.Lexicon, game.Paths.DataFolder, path, word)
                                       : AddLexiconWord(game.Lexicon, game.Paths.DataFolder, path, word);
  return result.ok;
}

std::vector<WordSet> WordsAfterRecovery(const DataFolder &data, std::string &problems, Game &game) {
  game.State = GameState();
  game.Paths.DataFolder = data.folder();
  CheckDictionaries(game);
  std::vector<WordSet> all;
  for (int i = 0; i < DictionaryCount; ++i) {
    const LexiconLoadResult loaded = game.Lexicon.LoadLexicon(data.Path(i));
    WordSet words;
    if (loaded.ok) {
      for (const std::string &word : RebuildWords(game.Lexicon))
        if (word.size() > 1) words.insert(word);  // heads are no words
    } else {
      problems += loaded.message + "\n";
    }
    all.push_back(std::move(words));
  }
  return all;
}

WordSet SomeWords(int count, unsigned seed) {
  std::mt19937 random(seed);
  WordSet words;
  while (static_cast<int>(words.size()) < count) {
    std::string word(2 + random() % 7, 'A');
    for (char &ch : word) ch = static_cast<char>('A' + random() % 26);
    words.insert(word);
  }
  return words;
}

}  // namespace crash_test
