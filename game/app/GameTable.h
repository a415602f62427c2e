// The game table in the main window: the tile renderer and its strips, the board, the
// rack, the blank picker, the notebook with its pages, the status panel, the game
// buttons, the tile in hand and its drag protocol, and the one display adapter that
// hands the engine's calls to them. The window and the view tests build the table
// through this class, so they wire it the same way.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameButtons.h"
#include "app/TableFocus.h"
#include "app/TableKeys.h"
#include "controls/KzImage.h"
#include "views/KzStatusPanel.h"
#include "controls/SharedResources.h"
#include "engine/DisplayAdapter.h"
#include "imaging/TileMaker.h"
#include "views/AccessibleNotices.h"
#include "views/GameAnnouncements.h"
#include "controls/Announcer.h"
#include "views/BlankPicker.h"
#include "views/BoardBack.h"
#include "views/BoardKeys.h"
#include "views/DragProtocol.h"
#include "views/DragTile.h"
#include "views/Notebook.h"
#include "views/NotebookPages.h"
#include "views/NotebookParts.h"
#include "views/RackBack.h"
#include "views/TableArt.h"

namespace vorpane {

class Game;
struct WindowPreferences;

// What the table needs from the window that holds it.
struct TableHost {
  QWidget *window = nullptr;
  // Where the tile style file is (the program's folder), and the folder of the user's
  // own copy, read first (empty: there is none, as when running from the build folder).
  QString styleFolder;
  QString userStyleFolder;
  // The background picture's name is read from and written back here.
  WindowPreferences *preferences = nullptr;
  // The window's switch that stills every button while a command runs.
  const bool *buttonsBusy = nullptr;
  // Runs long work (a game) from a handler; unset, the work just runs.
  std::function<void(const std::function<void()> &)> runCommand;
  // Receives a blank's letter from the picker.
  std::function<void(unsigned char)> pickBlankLetter;
  // The seat, dictionary, options and tools pages in the notebook; off, the notebook
  // hosts only otherParts besides its own controls.
  bool gamePages = true;
  std::vector<NotebookParts *> otherParts;
};

class GameTable {
 public:
  // Builds and draws every part as children of host.window, in the stacking order the
  // window shows them. The game's display is left as it is: the caller attaches
  // Adapter() when the rest of start-up is done.
  GameTable(Game &game, const TableHost &host);
  ~GameTable();
  GameTable(const GameTable &) = delete;
  GameTable &operator=(const GameTable &) = delete;

  // No drag ends after this: the first step of taking the window down.
  void EndDrags();

  // The table's share of the engine's display calls.
  DisplayAdapter &Adapter() { return adapter_; }
  // What the tile style file could not give (a damaged file): told once at start-up.
  const QStringList &StyleWarnings() const { return renderer_->Warnings; }

  imaging::TKzTileMaker &Renderer() { return *renderer_; }
  const SharedResources &Shared() const { return shared_; }
  const TableArt &Art() const { return *art_; }
  TKzImage &Background() { return *background_; }
  TDragTile &DragTile() { return *dragTile_; }
  TBoardBack &BoardView() { return *boardView_; }
  TBlankPicker &BlankPicker() { return *blankPicker_; }
  TRackBack &RackView() { return *rackView_; }
  TNoteBook &Notebook() { return *notebook_; }
  NotebookPages &Pages() { return pages_; }
  TKzStatusPanel &StatusPanel() { return *statusPanel_; }
  GameButtons &Buttons() { return *buttons_; }
  DragProtocol &Drags() { return *dragProtocol_; }
  BoardKeys &Keys() { return *boardKeys_; }
  TableFocus &Focus() { return *focus_; }
  Announcer &Voice() { return *announcer_; }
  GameAnnouncements &Announcements() { return *announcements_; }

 private:
  void LoadArt(const TableHost &host);
  void BuildViews(const TableHost &host);
  void BuildNotebook(const TableHost &host);
  void WireDisplay();
  void WireDrags();
  void WireKeys(QWidget &window);
  void ShowToScreenReaders(QWidget &window);

  Game &game_;
  SharedResources shared_;
  std::unique_ptr<imaging::TKzTileMaker> renderer_;
  // The renderer's strips and the empty squares, carrying the screen's ratio.
  QImage boardStrip_;
  QImage smallStrip_;
  QImage boardSquares_;
  std::unique_ptr<TableArt> art_;

  // Children of the window (Qt parent ownership).
  TKzImage *background_ = nullptr;
  TDragTile *dragTile_ = nullptr;
  TBoardBack *boardView_ = nullptr;
  TBlankPicker *blankPicker_ = nullptr;
  TRackBack *rackView_ = nullptr;
  // The notebook builds the pages' widgets and owns them.
  NotebookPages pages_;
  TNoteBook *notebook_ = nullptr;
  TKzStatusPanel *statusPanel_ = nullptr;

  std::unique_ptr<GameButtons> buttons_;
  DisplayAdapter adapter_;
  // The views' drags; stopped before any view it drops into goes.
  std::unique_ptr<DragProtocol> dragProtocol_;
  // The window's keys; they reach the board and the buttons through the window.
  std::unique_ptr<BoardKeys> boardKeys_;
  std::unique_ptr<TableFocus> focus_;
  std::unique_ptr<TableKeys> tableKeys_;
  // What a screen reader hears of the engine's display calls.
  std::unique_ptr<AccessibleNotices> notices_;
  Announcer *announcer_ = nullptr;
  std::unique_ptr<GameAnnouncements> announcements_;
};

}  // namespace vorpane
