/*
 * Writes each input to a temporary file and loads it as a saved game; a refusal needs a reason,
 * while an accepted game must keep names and pass counts in range, never hold more tiles of a
 * letter than its tile set has, and write out text the parser accepts again.
 */
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "FuzzTargets.h"
#include "engine/Game.h"
#include "engine/GameTables.h"
#include "engine/SavedGame.h"
#include "shell/HeadlessShell.h"

namespace vorpane::fuzz {

namespace {

// The reader's promises about a game it accepted.
void CheckLoaded(const GameState &s) {
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    if (s.PlayerNames[seat].size() > 10) Broken("a name longer than ten characters");
    if (s.PassCount[seat] < 0) Broken("a negative pass count");
  }
  // Counts of each tile in the selected set; every tile on the board, in the bag or on a rack
  // takes one away.
  int tiles[256] = {};
  for (const char tile : TileDistributions[static_cast<std::size_t>(s.SelectedDictionary)])
    ++tiles[static_cast<unsigned char>(tile)];
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      const unsigned char shown = s.BoardLetters[r][c];
      // A lower-case letter on the board is a blank showing that letter, so it uses up a blank
      // tile.
      if (shown != ' ') --tiles[shown >= 'a' && shown <= 'z' ? BlankTile : shown];
    }
  for (const char tile : s.TileBag)
    if (tile != ' ') --tiles[static_cast<unsigned char>(tile)];
  for (int seat = 1; seat <= MaxPlayers; ++seat)
    for (const char tile : s.PlayerRacks[seat])
      if (tile != ' ') --tiles[static_cast<unsigned char>(tile)];
  for (const int left : tiles)
    if (left < 0) Broken("more tiles of a letter than the tile set holds");
}

}  // namespace

int FuzzSavedGame(const std::uint8_t *data, std::size_t size) {
  // One game for the whole run; each load overwrites its state.
  static HeadlessShell shell;
  static Game game(shell);
  // The reader takes a path, as the game hands it one; the file goes when the run ends.
  struct InputFile {
    std::string path;
    ~InputFile() { std::remove(path.c_str()); }
  };
  // One file per process, named by its id so parallel runs do not share it; it is removed when
  // static objects are destroyed at exit.
  static const InputFile input{
      (std::filesystem::temp_directory_path() / ("vorpane-fuzz-" + std::to_string(::getpid()) + ".vr2")).string()};
  const std::string &path = input.path;
  // Opening with "wb" truncates the file, so no bytes from an earlier input remain.
  std::FILE *file = std::fopen(path.c_str(), "wb");
  if (!file) Broken("cannot write the input file");
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  const Result<> loaded = LoadGameFile(game, path);
  if (!loaded.ok()) {
    if (loaded.message().empty()) Broken("a refusal without a reason");
    return 0;
  }
  CheckLoaded(game.State);
  // What the game writes of the loaded game, it reads again.
  const Result<SavedGameRecord> again = ParseSavedGame(SavedGameText(game));
  if (!again.ok()) Broken(("a written game is refused: " + again.message()).c_str());
  return 0;
}

}  // namespace vorpane::fuzz
