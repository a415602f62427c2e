#include "shell/ShellServices.h"

#include <filesystem>
#include <system_error>

#include "engine/Dictionaries.h"
#include "engine/Game.h"

namespace vorpane {

void PlaySound(Game &game, const std::string &name, bool asynchronous) {
  const GameState &s = game.State;
  if (s.Abandoning()) return;
  const bool async = asynchronous ||
                     (s.GameOptions.PlayFast && s.PlayerKinds[s.CurrentPlayer] != pkHuman);
  Shell &shell = game.shell();
  const std::int64_t start = shell.TickCount();
  if (s.GameOptions.SoundEffects) shell.PlayWave(name, async);
  if (!async) {
    const std::int64_t spent = shell.TickCount() - start;
    if (spent < 120) shell.Sleep(static_cast<int>(120 - spent));
  }
  shell.ProcessMessages();
}

void Wait(Game &game, int ms) {
  Shell &shell = game.shell();
  const GameState &s = game.State;
  // An abandoned game must not sit out the rest of a pause.
  for (int i = 0; i < ms / 100; ++i) {
    shell.ProcessMessages();
    if (s.Abandoning()) return;
    shell.Sleep(100);
  }
  shell.ProcessMessages();
  if (s.Abandoning()) return;
  shell.Sleep(ms % 100);
}

std::string IntToText(int n) {
  // Widen first so that the most negative value has a magnitude too.
  long long v = n;
  const bool negative = v < 0;
  if (negative) v = -v;
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + v % 10));
    v /= 10;
  } while (v > 0);
  return negative ? "-" + digits : digits;
}

std::string FolderOf(const std::string &path) {
  std::filesystem::path p(path);
  std::string folder = p.parent_path().string();
  if (folder.empty()) folder = ".";
  if (folder.back() != '/') folder += '/';
  return folder;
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
