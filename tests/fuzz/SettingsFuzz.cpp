/*
 * Feeds each input to the settings reader, then checks names, seat kinds, weights, levels and
 * dictionary choice are within range.
 */
#include <string>

#include "FuzzTargets.h"
#include "engine/Game.h"
#include "engine/Settings.h"
#include "shell/HeadlessShell.h"

namespace vorpane::fuzz {

int FuzzSettings(const std::uint8_t *data, std::size_t size) {
  static HeadlessShell shell;
  // The game is shared by every input, so settings left by earlier inputs stay and must also
  // remain in range.
  static Game game(shell);
  WindowPreferences window;
  LoadSettingsText(game, window, std::string(reinterpret_cast<const char *>(data), size));
  const GameState &s = game.State;
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    if (s.PlayerNames[seat].size() > 10) Broken("a name longer than ten characters");
    // Seat kinds must lie from pkOff to pkHuman.
    if (s.PlayerKinds[seat] < pkOff || s.PlayerKinds[seat] > pkHuman) Broken("a seat kind out of range");
    if (s.LongWeight[seat] < -2 || s.LongWeight[seat] > 2) Broken("a long weight out of range");
    if (s.OpenWeight[seat] < -2 || s.OpenWeight[seat] > 2) Broken("an open weight out of range");
    if (s.EasyLevel[seat] < 0 || s.EasyLevel[seat] > 4) Broken("a level out of range");
  }
  if (s.SelectedDictionary < 0 || s.SelectedDictionary >= DictionaryCount) Broken("a dictionary out of range");
  return 0;
}

}  // namespace vorpane::fuzz
