// The game's start-up before any window exists: where the data folder is, the shipped
// lexicons copied there and checked, the settings read. main builds the window only
// when this succeeded.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "engine/Settings.h"

namespace vorpane {

class Game;

struct StartupResult {
  // False: no lexicon at all; the error has been shown and the program ends.
  bool ok = false;
  // The window's own settings (place, full screen, background picture).
  WindowPreferences preferences;
  // Shown in the message strip once the window is up: a dictionary replaced because its
  // file has gone since it was chosen.
  std::string notice;
  // What start-up had to put right or cannot do (an unwritable data folder, replaced
  // settings), told once when the window shows.
  std::vector<std::string> notes;
};

// The platform's data location for every user's game data, or programFolder. Needs no
// application object, so the zoom can be read before one exists.
std::string DataFolderFor(const std::string &programFolder);

// programFolder: where the shipped lexicons and the tile style file are; empty: the
// program's own. Fills game.Paths, and on success the settings and the selected
// dictionary in game.State.
StartupResult PrepareStartup(Game &game, const QString &programFolder = {});

}  // namespace vorpane
