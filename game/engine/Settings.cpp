// "Vorpane.ini": seats, computer personalities, options, dictionary and window.
#include "engine/Settings.h"

#include "engine/Game.h"

namespace vorpane {

void LoadSettings(Game &, WindowPreferences &) {}

bool SaveSettings(const Game &, const WindowPreferences &, std::string &error) {
  error = "not written yet";
  return false;
}

}  // namespace vorpane
