// The 10x10 board in the top-left corner of the main window. It draws each square from
// the game state (top letter and stack height), lets a person pick up the tiles laid this
// turn and take them back with a right click, receives dropped tiles, and owns the
// half-second board timer that drives the engine's message timeout and clocks.
#pragma once

#include <QPoint>
#include <QTimer>
#include <optional>

#include "controls/KzImage.h"
#include "engine/Display.h"
#include "views/BoardCursorFrame.h"
#include "views/TableArt.h"

namespace vorpane {

class Game;
class DragProtocol;

// One square as the board shows it, into image at the square's place on the board: a
// code (space, 'A'..'Z', 'a'..'z', or pending 128..154) and, unless empty, its stack
// height; and the height alone.
void DrawBoardSquare(QImage &image, const TableArt &art, int row, int col, unsigned char code, int height);
void DrawStackHeight(QImage &image, const TableArt &art, int row, int col, int height);

class TBoardBack : public TKzImage, public Display {
  Q_OBJECT
 public:
  // Placed at the board's place on parent, which must be the main window's client area.
  TBoardBack(Game &game, const TableArt &art, DragProtocol &drags, QWidget *parent);

  // Draws one square from a code (space, 'A'..'Z', 'a'..'z', or pending 128..154) and,
  // unless empty, its stack height; updateNow puts it on screen before returning.
  void PaintSquare(int row, int col, int height, bool updateNow, unsigned char code);
  void PaintHeight(int row, int col, int height);
  // The drag protocol's drop, at a point in this view's coordinates.
  void DropOnBoard(const QPoint &at);

  // What the engine asks of the board.
  void PaintSquare(int row, int col) override;
  void PaintBoard() override;
  void EnableControl(GameControl control, bool enabled) override;

  // The keyboard's cursor, drawn over its square whenever that square is drawn; none
  // hides it. Only the squares it leaves and enters are repainted.
  void ShowCursorFrame(const std::optional<CursorFrame> &frame);
  const std::optional<CursorFrame> &CursorFrameShown() const { return cursorFrame_; }

  QTimer &BoardTimer() { return timer_; }
  // The game whose state the view shows (read by its screen-reader side).
  const Game &ShownGame() const { return game_; }
 public slots:
  // One half-second tick (the timer calls it; tests stop the timer and call it).
  void Tick();

 protected:
  // Disabled for another seat's turn, the view lets the keys go to nobody rather than on
  // to a button, which a screen reader would read out every turn.
  bool focusNextPrevChild(bool next) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  void DrawSquare(int row, int col, unsigned char code, int height);

  Game &game_;
  const TableArt &art_;
  DragProtocol &drags_;
  QTimer timer_;
  bool boardPressed_ = false;
  std::optional<CursorFrame> cursorFrame_;
};

}  // namespace vorpane
