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
#include "engine/Display.h"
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

// Forwards every call to each part, and counts the calls no part here answers.
class FanOutDisplay : public vorpane::Display {
 public:
  std::vector<vorpane::Display *> parts;
  int paintRackCalls = 0;
  std::map<vorpane::GameControl, bool> shown;
  int cursor = 0;

  void PaintSquare(int r, int c) override { Each([&](Display &d) { d.PaintSquare(r, c); }); }
  void PaintBoard() override { Each([](Display &d) { d.PaintBoard(); }); }
  void PaintRackSlot(int s, unsigned char t, bool m) override { Each([&](Display &d) { d.PaintRackSlot(s, t, m); }); }
  void PaintRack() override {
    ++paintRackCalls;
    Each([](Display &d) { d.PaintRack(); });
  }
  void PaintBagSlot(int s) override { Each([&](Display &d) { d.PaintBagSlot(s); }); }
  void PaintBag() override { Each([](Display &d) { d.PaintBag(); }); }
  void ShowSeatColour(int s) override { Each([&](Display &d) { d.ShowSeatColour(s); }); }
  void ShowStatus(vorpane::StatusField f, const std::string &t) override {
    Each([&](Display &d) { d.ShowStatus(f, t); });
  }
  void ShowGameMessage(const std::string &t, int s, bool a) override {
    Each([&](Display &d) { d.ShowGameMessage(t, s, a); });
  }
  void ShowPage(int p) override { Each([&](Display &d) { d.ShowPage(p); }); }
  void OptionsChanged() override { Each([](Display &d) { d.OptionsChanged(); }); }
  void DictionaryChanged() override { Each([](Display &d) { d.DictionaryChanged(); }); }
  void SeatNameChanged(int s) override { Each([&](Display &d) { d.SeatNameChanged(s); }); }
  void SeatSheetChanged(int s) override { Each([&](Display &d) { d.SeatSheetChanged(s); }); }
  void SetDictionaryWord(const std::string &w) override { Each([&](Display &d) { d.SetDictionaryWord(w); }); }
  void EnableControl(vorpane::GameControl c, bool e) override { Each([&](Display &d) { d.EnableControl(c, e); }); }
  void ShowControl(vorpane::GameControl c, bool v) override {
    shown[c] = v;
    Each([&](Display &d) { d.ShowControl(c, v); });
  }
  void SetStartCaption(const std::string &c) override { Each([&](Display &d) { d.SetStartCaption(c); }); }
  void SetScreenCursor(int c) override { cursor = c; }

 private:
  void Each(const std::function<void(Display &)> &call) {
    for (Display *d : parts) call(*d);
  }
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
