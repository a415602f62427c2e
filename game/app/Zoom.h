// The window's zoom. It is Qt's global scale factor, which scales every window of the
// program alike (the game, the tile in hand, the drop-downs, the splash, the about box,
// the backdrop) and keeps every mouse position in the same logical pixels, so the hit
// tests do not change. Qt reads that factor once, when the application object is made:
// a new zoom is saved and takes effect when the program starts again.
#pragma once

#include <QString>
#include <string>

class QMenu;
class QWidget;

namespace vorpane {

class Game;
class QtShell;
struct WindowPreferences;

// The menu's zoom commands carry this plus the percent.
constexpr int ZoomCommandBase = 1000;
inline bool IsZoomCommand(int command) { return command > ZoomCommandBase && command <= ZoomCommandBase + 400; }

// Before the QApplication: the settings' zoom times the factor the person set in the
// environment. dataFolder: where "Vorpane.ini" lives (with its separator).
void ApplyZoomBeforeStart(const std::string &dataFolder);
// The data folder start-up will use, as far as it can be known before the application.
std::string DataFolderBeforeStart();
// The zoom this run shows, percent.
int AppliedZoom();
// With the application made and no window yet: in full screen the zoom is the largest
// that fits the screen. True when that changed the factor, so the application must be
// made again (Qt reads the factor only then).
bool FitZoomToScreen(const std::string &dataFolder);

// Appends "Zoom" to the window menu: "100 %" .. "200 %" beside it, the applied one
// checked. Their commands reach the window menu's own triggered signal.
void AddZoomItems(QMenu &menu);
// The menu's choice: saves it (and keeps it in preferences, which Save preferences
// writes), then offers to start again now (asking first when a game is in progress);
// otherwise it shows at the next start.
void ChooseZoom(int percent, Game &game, WindowPreferences &preferences, QtShell &shell, QWidget &window);

// Set by ChooseZoom; main starts the program again once the window has closed and the
// single-instance lock is free.
bool RestartRequested();
bool StartAgain();

}  // namespace vorpane
