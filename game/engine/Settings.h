// The preferences file "Vorpane.ini" in the data folder.
#pragma once

#include <string>
#include <vector>

#include "base/Result.h"

namespace vorpane {

class Game;

struct WindowPreferences {
  std::string Background = "Default";  // "Default" or a picture path
  bool FullScreen = false;
  int Zoom = 100;  // percent, one of ZoomSteps
};

// The window's zooms in percent, smallest first.
inline constexpr int ZoomSteps[] = {100, 125, 150, 200};
bool IsZoomStep(int percent);
// The largest zoom at which a window of width x height fits into room; the smallest
// when none does.
int LargestFittingZoom(int width, int height, int roomWidth, int roomHeight);
// The zoom a settings file's text asks for; 100 when it has none or an unknown one.
int ZoomInSettingsText(const std::string &text);

// A player's name as the game keeps it: the first ten characters (never half of a
// multi-byte character).
std::string CutPlayerName(const std::string &name);

// Missing file or keys give the defaults; a value that is not a number or out of range
// takes the default too, and so does every key of a file that cannot be a settings file
// (a folder, a link that leads nowhere, far too large). Returns one line for the person
// for each value replaced, and for such a file.
std::vector<std::string> LoadSettings(Game &game, WindowPreferences &window);
// The same from the text of a settings file.
std::vector<std::string> LoadSettingsText(Game &game, WindowPreferences &window, const std::string &text);
// Fails with a message for the person when the file cannot be written.
Result<> SaveSettings(const Game &game, const WindowPreferences &window);
// The settings file in folder (with its separator) and its zoom; 100 without one.
std::string SettingsFileIn(const std::string &folder);
int ReadZoom(const std::string &folder);
bool ReadFullScreen(const std::string &folder);
// Writes only the zoom into the settings file in folder, keeping every other key.
Result<> SaveZoom(const std::string &folder, int percent);

}  // namespace vorpane
