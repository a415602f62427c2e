#include "engine/Dictionaries.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/Game.h"
#include "base/FileWrite.h"
#include "lexicon/LexiconWords.h"

namespace vorpane {

namespace {

constexpr int kFallbackDictionary = 2;

bool FileExists(const std::string &path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// A temp.$$$ left by an older version, which did not record the owner.
bool RecoverOwnerlessTemp(Game &game) {
  const std::string temp = game.Paths.DataFolder + TempFileName;
  if (!FileExists(temp)) return false;
  // An edit creates the new file right after moving the old one aside, so a file that
  // exists but does not load is the one that was cut off; only when no file is damaged
  // can the owner be a missing one (stopped between the two steps), and then the
  // selected dictionary, the one being edited, comes first.
  std::vector<int> damaged;
  std::vector<int> missing;
  for (int i = 0; i < DictionaryCount; ++i) {
    const std::string path = DictionaryPath(game, i);
    if (!FileExists(path))
      missing.push_back(i);
    else if (!LexiconFileProblem(path).empty())
      damaged.push_back(i);
  }
  std::vector<int> order = damaged;
  const int selected = game.State.SelectedDictionary;
  for (const int i : missing)
    if (i == selected) order.push_back(i);
  for (const int i : missing)
    if (i != selected) order.push_back(i);
  for (const int i : order)
    if (RecoverInterruptedEdit(temp, DictionaryPath(game, i))) return true;
  return false;
}

bool AnyLexiconIn(const Game &game, const std::string &folder) {
  for (const TDictionaryEntry &entry : game.State.DictionaryTable)
    if (FileExists(folder + entry.FileName)) return true;
  return false;
}

}  // namespace

std::string PrepareDataFolder(Game &game) {
  Folders &paths = game.Paths;
  InstallShippedLexicons(game);
  std::string problem = FolderWriteProblem(paths.DataFolder);
  if (!problem.empty() && paths.DataFolder != paths.ProgramFolder && !AnyLexiconIn(game, paths.DataFolder) &&
      AnyLexiconIn(game, paths.ProgramFolder)) {
    paths.DataFolder = paths.ProgramFolder;
    if (FolderWriteProblem(paths.DataFolder).empty()) return {};
  }
  if (problem.empty()) return {};
  return "Preferences, saved games and dictionary changes cannot be kept: " + problem + ".";
}

std::string DictionaryPath(const Game &game, int index) {
  return game.Paths.DataFolder + game.State.DictionaryTable[static_cast<std::size_t>(index)].FileName;
}

bool RecoverInterruptedEdits(Game &game) {
  bool restored = false;
  // An edit keeps the old file under the dictionary's own edit name, so its owner is known.
  for (int i = 0; i < DictionaryCount; ++i) {
    const std::string path = DictionaryPath(game, i);
    const std::string temp = EditTempPath(path);
    if (!FileExists(temp)) continue;
    if (RecoverInterruptedEdit(temp, path)) {
      restored = true;
    } else if (LexiconFileProblem(path).empty()) {
      std::error_code ec;
      std::filesystem::remove(temp, ec);  // the edit was complete: the old words are not wanted
    }
  }
  if (RecoverOwnerlessTemp(game)) restored = true;
  return restored;
}

Result<> CheckDictionaries(Game &game) {
  RecoverInterruptedEdits(game);
  GameState &s = game.State;
  bool present[DictionaryCount] = {};
  bool any = false;
  for (int i = 0; i < DictionaryCount; ++i) {
    present[i] = FileExists(DictionaryPath(game, i));
    if (present[i])
      any = true;
    else
      s.DictionaryTable[static_cast<std::size_t>(i)].Caption = MissingFileCaption;
  }
  if (!any) {
    game.shell().Beep();
    return Fail("All Dictionaries Missing");
  }
  SelectPresentDictionary(game);
  return {};
}

std::string SelectPresentDictionary(Game &game) {
  GameState &s = game.State;
  const auto present = [&](int i) {
    return i >= 0 && i < DictionaryCount && s.DictionaryTable[static_cast<std::size_t>(i)].Caption != MissingFileCaption;
  };
  const int selected = s.SelectedDictionary;
  if (present(selected)) return {};
  int chosen = present(kFallbackDictionary) ? kFallbackDictionary : -1;
  for (int i = 0; i < DictionaryCount && chosen < 0; ++i)
    if (present(i)) chosen = i;
  if (chosen < 0) return {};
  s.SelectedDictionary = chosen;
  if (selected < 0 || selected >= DictionaryCount) return {};
  return s.DictionaryTable[static_cast<std::size_t>(selected)].FileName + " missing - " +
         s.DictionaryTable[static_cast<std::size_t>(chosen)].Caption;
}

Result<> LoadSelectedLexicon(Game &game) {
  const int selected = game.State.SelectedDictionary;
  if (selected < 0 || selected >= DictionaryCount)
    return Fail("No dictionary " + std::to_string(selected) + " to load");
  return game.Lexicon.LoadLexicon(DictionaryPath(game, selected));
}

void InstallShippedLexicons(Game &game) {
  namespace fs = std::filesystem;
  const Folders &paths = game.Paths;
  if (paths.ProgramFolder.empty() || paths.DataFolder.empty() || paths.ProgramFolder == paths.DataFolder)
    return;
  std::error_code ec;
  fs::create_directories(paths.DataFolder, ec);
  // A file missing because an edit was cut off gets its own words back, not the shipped list.
  RecoverInterruptedEdits(game);
  for (const TDictionaryEntry &entry : game.State.DictionaryTable) {
    const fs::path shipped = fs::path(paths.ProgramFolder) / entry.FileName;
    const fs::path installed = fs::path(paths.DataFolder) / entry.FileName;
    if (fs::exists(installed, ec) || !fs::exists(shipped, ec)) continue;
    // Copy under another name and rename, so a stopped copy never looks installed.
    fs::path part = installed;
    part += ".part";
    std::error_code copyError;
    fs::copy_file(shipped, part, fs::copy_options::overwrite_existing, copyError);
    if (!copyError) fs::rename(part, installed, copyError);
    if (copyError) fs::remove(part, ec);
  }
}

}  // namespace vorpane
