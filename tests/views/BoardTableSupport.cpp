/*
 * Builds a real GameTable inside a fixed-size window for the view tests and wires it to a Game
 * running on QtTestShell. A CursorRecord is added to the display, and the picker's choice goes
 * into shell.picked. The constructor stops the board's timer and hands Tick to the shell's
 * onTimer. It also empties every rack, puts six tiles in the bag, waits for the window to be
 * exposed and paints the board and rack. The destructor detaches the display and ends drags before
 * destroying the window and the table. Helpers send real mouse events, cut cells from back buffers
 * and strips, and edit GameState and repaint.
 */
#include "BoardTableSupport.h"

#include <QApplication>
#include <QDir>
#include <QtTest>

#include "engine/TableMoves.h"
#include "views/ViewGeometry.h"

namespace boardtest {

using namespace vorpane;
using namespace vorpane::geometry;

void QtTestShell::ProcessMessages() {
  // Qt events go first, so clicks, keys and single-shot timers queued by a test are handled inside
  // each engine wait.
  QCoreApplication::processEvents();
  HeadlessShell::ProcessMessages();
}

// The letter is read once and then cleared, so a later question cannot reuse an old choice; 0
// means nothing was picked.
unsigned char QtTestShell::TakePickedBlankLetter() {
  const unsigned char letter = picked;
  picked = 0;
  return letter;
}

Table::Table() {
  window = std::make_unique<QWidget>();
  window->setFixedSize(ClientWidth, ClientHeight);
  vorpane::TableHost host;
  host.window = window.get();
  host.styleFolder = folder.path() + QLatin1Char('/');
  host.preferences = &preferences;
  host.buttonsBusy = &buttonsBusy;
  // The picker's choice is stored on the shell, where the engine's TakePickedBlankLetter collects
  // it.
  host.pickBlankLetter = [this](unsigned char letter) { shell.picked = letter; };
  host.gamePages = false;
  table = std::make_unique<vorpane::GameTable>(game, host);
  // Adding this part lets the tests read every SetScreenCursor call through display.cursor.
  table->Adapter().AddPart(&display);
  game.AttachDisplay(&table->Adapter());
  art = &table->Art();
  background = &table->Background();
  dragTile = &table->DragTile();
  board = &table->BoardView();
  rack = &table->RackView();
  picker = &table->BlankPicker();

  // With the timer stopped, the board ticks only when the shell's virtual clock calls onTimer.
  board->BoardTimer().stop();
  shell.onTimer = [this] { board->Tick(); };
  // A rack of RackSize spaces is a rack with every slot empty.
  for (int seat = 1; seat <= MaxPlayers; ++seat) s.PlayerRacks[seat] = std::string(RackSize, ' ');
  s.TileBag = std::string(BagCapacity, ' ');
  // Only the first six bag slots hold tiles, which matches BagCount 6.
  s.TileBag.replace(0, 6, "QRSTUV");
  s.BagCount = 6;
  s.GameOptions.SoundEffects = true;
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  board->PaintBoard();
  rack->ShowSeatColour(1);
  rack->PaintRack();
}

Table::~Table() {
  // The game stops calling the display, and any drag in progress ends, before any widget is
  // destroyed.
  game.AttachDisplay(nullptr);
  table->EndDrags();
  window.reset();
  table.reset();
}

// Adding 23 lands on the centre of a 46-pixel cell, for example SquareLeft(col) + 23.
QPoint Table::Square(int row, int col) { return {SquareLeft(col) + 23, SquareTop(row) + 23}; }
QPoint Table::Slot(int slot) { return {RackSlotLeft(slot) + 23, RackSlotTop + 23}; }

void Table::PressAndHold(QWidget *from, QPoint p, QWidget *target, QPoint q) {
  QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, p);
  // q is carried through global coordinates into from's coordinates, because the moves and the
  // release all go to the pressed widget.
  const QPoint end = from->mapFromGlobal(target->mapToGlobal(q));
  for (int i = 1; i <= 4; ++i) {
    // There are four even steps ending exactly on end. For example, p=(0,0) and end=(100,40) give
    // (25,10), (50,20), (75,30), (100,40).
    const QPoint step = p + (end - p) * i / 4;
    // The event itself has no button, while the left button is reported as held.
    QMouseEvent move(QEvent::MouseMove, step, from->mapToGlobal(step), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(from, &move);
  }
}

void Table::ReleaseHeld(QWidget *from, QWidget *target, QPoint q) {
  QTest::mouseRelease(from, Qt::LeftButton, Qt::NoModifier, from->mapFromGlobal(target->mapToGlobal(q)));
}

void Table::Drag(QWidget *from, QPoint p, QWidget *target, QPoint q) {
  PressAndHold(from, p, target, q);
  ReleaseHeld(from, target, q);
}

void Table::RightClick(QWidget *view, QPoint p) {
  QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, p);
  QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, p);
}

QImage Table::BoardCell(int row, int col) const {
  return board->BackBuffer().copy(SquareLeft(col), SquareTop(row), TileSize, TileSize);
}
QImage Table::RackCell(int slot) const {
  return rack->BackBuffer().copy(RackSlotLeft(slot), RackSlotTop, TileSize, TileSize);
}
QImage Table::StripCell(unsigned char code, int row) const {
  // The column is TilePitch times the code's strip index, and the row starts at StripRowTop(row).
  return art->BoardStrip.copy(TilePitch * StripIndexOf(code), StripRowTop(row), TileSize, TileSize);
}
QImage Table::EmptySquare(bool centre) const {
  // The centre square's picture sits one TilePitch down, and the plain square sits at the top.
  return table->Shared().BoardSquares.copy(0, centre ? TilePitch : 0, TileSize, TileSize);
}
QImage Table::BackdropUnderSlot(int slot) const {
  // The slot's position is shifted by RackLeft and RackTop into the background's coordinates.
  return background->BackBuffer().copy(RackLeft + RackSlotLeft(slot), RackTop + RackSlotTop, TileSize, TileSize);
}

void Table::SetRack(const std::string &tiles) {
  s.PlayerRacks[s.CurrentPlayer] = tiles;
  rack->PaintRack();
}

void Table::SetTop(int row, int col, unsigned char code, int height) {
  s.BoardLetters[row][col] = code;
  s.BoardHeights[row][col] = height;
  board->PaintSquare(row, col);
}

// Records the current letters as the board at the start of the turn. Tests lay committed tiles
// before calling this and pending tiles after.
void Table::StartTurn() { s.TurnStartLetters = s.BoardLetters; }

std::string Table::Rack() const { return s.PlayerRacks[s.CurrentPlayer]; }

bool SamePixels(const QImage &a, const QImage &b) {
  // Both sides are converted to RGB32, so a difference in image format alone does not count as a
  // difference.
  return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

QString SaveGrab(const QImage &picture, const QString &name) {
  // The file is named after the given name plus .png, inside the VORPANE_GRAB_DIR folder set at
  // build time.
  const QString path = QDir(QStringLiteral(VORPANE_GRAB_DIR)).filePath(name + QStringLiteral(".png"));
  picture.save(path);
  return path;
}

void KeepGrabOfFailure(const Table &table) {
  if (QTest::currentTestFailed() || qEnvironmentVariableIsSet("VORPANE_KEEP_GRABS"))
    SaveGrab(table.window->grab().toImage(), QTest::currentTestFunction());
}

}  // namespace boardtest
