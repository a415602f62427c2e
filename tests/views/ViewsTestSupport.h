// Shared pieces of the view tests: a window holding the notebook on a real game, a
// display that hands every engine call to the registered views, a shell with a virtual
// clock whose waits let Qt events run, and a small word list.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "controls/KzImage.h"
#include "controls/KzPanel.h"
#include "engine/DisplayAdapter.h"
#include "engine/Game.h"
#include "engine/Settings.h"
#include "shell/HeadlessShell.h"
#include "views/BoardBack.h"
#include "views/DragProtocol.h"
#include "views/DragTile.h"
#include "views/Notebook.h"
#include "views/RackBack.h"
#include "views/TableArt.h"

namespace viewtest {

// The main window's display adapter, counting the rack repaints and remembering what
// the engine showed or hid and the screen cursor.
class FanOutDisplay : public vorpane::DisplayAdapter {
 public:
  int paintRackCalls = 0;
  std::map<vorpane::GameControl, bool> shown;
  int cursor = 0;

  void PaintRack() override {
    ++paintRackCalls;
    DisplayAdapter::PaintRack();
  }
  void ShowControl(vorpane::GameControl c, bool v) override {
    shown[c] = v;
    DisplayAdapter::ShowControl(c, v);
  }
  void SetScreenCursor(vorpane::ScreenCursor c) override { cursor = static_cast<int>(c); }
};

// The strips of the default tile style and the board's square pictures.
const vorpane::TableArt &Art();

// The board, the rack and the notebook in a window the size of the game's, with the
// drag tile and the drag protocol, on a game with a small lexicon.
// Waits advance a virtual clock and let Qt events run; a test acts from inside them
// through onWait.
class Table {
 public:
  // parts: the pages the notebook hosts besides its own (none by default).
  explicit Table(std::vector<vorpane::NotebookParts *> parts = {});
  ~Table();

  vorpane::HeadlessShell shell{5};
  FanOutDisplay display;
  vorpane::Game game{shell, &display};
  vorpane::GameState &state = game.State;
  vorpane::WindowPreferences preferences;
  bool buttonsBusy = false;
  QWidget window;
  vorpane::TKzImage *background = nullptr;
  vorpane::TDragTile *dragTile = nullptr;
  vorpane::TBoardBack *board = nullptr;
  vorpane::TRackBack *rack = nullptr;
  vorpane::TNoteBook *notebook = nullptr;
  std::unique_ptr<vorpane::DragProtocol> protocol;
  // Runs on every wait of the engine, after pending Qt events.
  std::function<void()> onWait;

  // Real mouse clicks.
  void Click(QWidget &widget, QPoint at = QPoint(5, 5), Qt::MouseButton button = Qt::LeftButton);
  // A left-button drag: press on from, moves in steps, release on to (delivered to
  // the pressed view, as the mouse grab does).
  void Drag(QWidget &from, QPoint start, QWidget &to, QPoint end);
  // Clicks the tab of page and lets the events run.
  void ClickTab(int page);
  // Lets queued calls run (a game started by START runs inside this).
  static void Settle();
};

}  // namespace viewtest
