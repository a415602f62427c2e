// A game table in a window for the view tests: a real Game on a shell that lets Qt run
// and sleeps in virtual time, and the main window's own table (GameTable: the real tile
// strips, the board, rack, blank picker, notebook, drag tile and drag protocol, wired
// by the same code as the game's window). The board's timer is
// stopped; the virtual clock drives its tick. Mouse helpers send real press, move and
// release events, the moves and the release to the pressed view as the implicit grab
// delivers them.
#pragma once

#include <QImage>
#include <QPoint>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTable.h"
#include "controls/KzImage.h"
#include "engine/Display.h"
#include "engine/Game.h"
#include "engine/Settings.h"
#include "shell/HeadlessShell.h"
#include "views/BlankPicker.h"
#include "views/BoardBack.h"
#include "views/DragProtocol.h"
#include "views/DragTile.h"
#include "views/RackBack.h"
#include "views/TableArt.h"

namespace boardtest {

// Lets Qt run inside every wait; a blank's letter is what the picker reported.
class QtTestShell : public vorpane::HeadlessShell {
 public:
  void ProcessMessages() override;
  unsigned char TakePickedBlankLetter() override;
  unsigned char picked = 0;
};

// One more part of the table's display: remembers the screen cursor.
class CursorRecord : public vorpane::Display {
 public:
  int cursor = 0;
  void SetScreenCursor(vorpane::ScreenCursor c) override { cursor = static_cast<int>(c); }
};

class Table {
 public:
  Table();
  ~Table();

  // Pixel centres in the views' own coordinates.
  static QPoint Square(int row, int col);
  static QPoint Slot(int slot);

  // Press with the left button on from at p, move in steps to target's point q, release.
  void Drag(QWidget *from, QPoint p, QWidget *target, QPoint q);
  // Press and hold: the tile is picked up and held over target's point q.
  void PressAndHold(QWidget *from, QPoint p, QWidget *target, QPoint q);
  void ReleaseHeld(QWidget *from, QWidget *target, QPoint q);
  void RightClick(QWidget *view, QPoint p);

  // The board square and the rack slot as the back buffers hold them.
  QImage BoardCell(int row, int col) const;
  QImage RackCell(int slot) const;
  // 46x46 cells of the pictures the views copy from.
  QImage StripCell(unsigned char code, int row) const;
  QImage EmptySquare(bool centre) const;
  QImage BackdropUnderSlot(int slot) const;
  // The rack's cell of a tile: inside the one-pixel black frame of the slot.
  static QImage Inside(const QImage &cell) { return cell.copy(1, 1, 44, 44); }

  // Sets the current seat's rack (7 characters) and the bag's first slots, and paints.
  void SetRack(const std::string &rack);
  void SetTop(int row, int col, unsigned char code, int height);
  void StartTurn();
  std::string Rack() const;

  QTemporaryDir folder;
  QtTestShell shell;
  CursorRecord display;
  vorpane::Game game{shell};
  vorpane::GameState &s = game.State;
  vorpane::WindowPreferences preferences;
  bool buttonsBusy = false;
  std::unique_ptr<QWidget> window;
  std::unique_ptr<vorpane::GameTable> table;
  const vorpane::TableArt *art = nullptr;
  vorpane::TKzImage *background = nullptr;
  vorpane::TDragTile *dragTile = nullptr;
  vorpane::TBoardBack *board = nullptr;
  vorpane::TRackBack *rack = nullptr;
  vorpane::TBlankPicker *picker = nullptr;
};

bool SamePixels(const QImage &a, const QImage &b);
QString SaveGrab(const QImage &picture, const QString &name);
// After each test: keeps the window's picture when the test failed, or always with
// VORPANE_KEEP_GRABS set, under the test function's name.
void KeepGrabOfFailure(const Table &table);

}  // namespace boardtest
