/*
 * Shows the board by drawing each square into the back buffer from GameState's BoardLetters,
 * BoardHeights and BlankChoices. The square then goes on screen either at once through repaint or
 * later through Invalidate or update. A left press picks up a tile through the engine and starts a
 * DragProtocol drag. Mouse moves report whether the square under the mouse is pending, and a
 * right-button release takes a tile back. A 500 ms timer forwards each tick to BoardTimerTick.
 */
#include "views/BoardBack.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <optional>
#include <QPainter>
#include <utility>

#include "controls/Canvas.h"
#include "engine/Game.h"
#include "engine/TableMoves.h"
#include "engine/TurnLoop.h"
#include "views/DragProtocol.h"
#include "views/DragTile.h"
#include "views/TypedBlank.h"
#include "views/ViewGeometry.h"

namespace vorpane {

using namespace geometry;

TBoardBack::TBoardBack(Game &game, const TableArt &art, DragProtocol &drags, QWidget *parent)
    : TKzImage(parent), game_(game), art_(art), drags_(drags), timer_(this) {
  SetBounds(BoardLeft, BoardTop, BoardWidth, BoardHeight);
  SetFrameStyle(2);
  setMouseTracking(true);
  timer_.setInterval(500);
  connect(&timer_, &QTimer::timeout, this, &TBoardBack::Tick);
  timer_.start();
}

void TBoardBack::Tick() { BoardTimerTick(game_); }

// The code selects the source cell. A space uses BoardSquares, shifted down one pitch on the
// centre square. 'A' to 'Z' use the normal row at column code - 64, so 'C' (67) sits at x = 3 *
// TilePitch. Lowercase uses the blank row at code - 96, and pending codes use the hot row at code
// - 128. Any other code draws nothing.
void DrawBoardSquare(QImage &image, const TableArt &art, int row, int col, unsigned char code, int height) {
  QRect from(0, 0, TileSize, TileSize);
  const QImage *source = &art.BoardStrip;
  if (code == ' ') {
    source = &art.BoardSquares;
    if (IsCentreSquare(row, col)) from.moveTop(TilePitch);
  } else if (code >= 'A' && code <= 'Z') {
    from.moveTo(TilePitch * (code - 64), StripRowTop(BoardRowNormal));
  } else if (code >= 'a' && code <= 'z') {
    from.moveTo(TilePitch * (code - 96), StripRowTop(BoardRowBlank));
  } else if (IsPending(code)) {
    from.moveTo(TilePitch * (code - 128), StripRowTop(BoardRowHot));
  } else {
    return;
  }
  CopyFromStrip(image, QPoint(SquareLeft(col), SquareTop(row)), *source, TileSize, from);
  if (code != ' ') DrawStackHeight(image, art, row, col, height);
}

void DrawStackHeight(QImage &image, const TableArt &art, int row, int col, int height) {
  // A height of 0 or less leaves the square without a number.
  if (height <= 0) return;
  QPainter painter(&image);
  painter.setFont(art.ValueFont);
  painter.setPen(art.ValueColour);
  const QString text = QString::number(height);
  const QFontMetrics metrics(art.ValueFont);
  // The number is centred on HeightCentreX. Its baseline is placed at HeightTop plus the font
  // ascent, so the top of the text sits at HeightTop.
  const int x = SquareLeft(col) + HeightCentreX - metrics.horizontalAdvance(text) / 2;
  painter.drawText(QPoint(x, SquareTop(row) + HeightTop + metrics.ascent()), text);
}

void TBoardBack::DrawSquare(int row, int col, unsigned char code, int height) {
  const GameState &s = game_.State;
  // The typed letter is used only when the code being drawn matches the state's code for that
  // square, so a stale choice is not drawn over other contents.
  const unsigned char typed = s.BoardLetters[row][col] == code ? s.BlankChoices[row][col] : 0;
  if (code == BlankTile + PendingOffset && typed != 0) {
    DrawTypedBlank(BackBuffer(), art_, row, col, typed);
    DrawStackHeight(BackBuffer(), art_, row, col, height);
  } else {
    DrawBoardSquare(BackBuffer(), art_, row, col, code, height);
  }
  // The frame is drawn after the square so that it stays on top whenever that square is redrawn.
  if (cursorFrame_ && cursorFrame_->Row == row && cursorFrame_->Col == col) DrawCursorFrame(BackBuffer(), *cursorFrame_);
}

void TBoardBack::ShowCursorFrame(const std::optional<CursorFrame> &frame) {
  if (frame == cursorFrame_) return;
  const std::optional<CursorFrame> old = std::exchange(cursorFrame_, frame);
  // cursorFrame_ is updated before any painting, so the old square redraws without the frame. It
  // is repainted only if the frame moved or was hidden.
  if (old && (!frame || frame->Row != old->Row || frame->Col != old->Col)) PaintSquare(old->Row, old->Col);
  if (frame) PaintSquare(frame->Row, frame->Col);
}

void TBoardBack::PaintSquare(int row, int col, int height, bool updateNow, unsigned char code) {
  // Rows and columns run from 1 to BoardSize; anything else is ignored.
  if (row < 1 || row > BoardSize || col < 1 || col > BoardSize) return;
  DrawSquare(row, col, code, height);
  const QRect square(SquareLeft(col), SquareTop(row), TileSize, TileSize);
  if (updateNow)
    repaint(square);
  else
    Invalidate(square);
}

void TBoardBack::PaintHeight(int row, int col, int height) { DrawStackHeight(BackBuffer(), art_, row, col, height); }

void TBoardBack::PaintSquare(int row, int col) {
  const GameState &s = game_.State;
  const unsigned char code = s.BoardLetters[row][col];
  // A pending tile shows one above the stored stack height, because it lies on top of that stack;
  // a stored 2 shows 3.
  const int height = code == ' ' ? 0 : s.BoardHeights[row][col] + (IsPending(code) ? 1 : 0);
  PaintSquare(row, col, height, true, code);
}

void TBoardBack::PaintBoard() {
  const GameState &s = game_.State;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      const unsigned char code = s.BoardLetters[r][c];
      const int height = code == ' ' ? 0 : s.BoardHeights[r][c] + (IsPending(code) ? 1 : 0);
      DrawSquare(r, c, code, height);
    }
  // Every square is drawn first, then one update puts the whole board on screen.
  update();
}

void TBoardBack::EnableControl(GameControl control, bool enabled) {
  if (control == GameControl::BoardView) setEnabled(enabled);
}

void TBoardBack::DropOnBoard(const QPoint &at) {
  int row = 0, col = 0;
  if (!BoardSquareAt(at.x(), at.y(), row, col)) return;
  vorpane::DropOnBoard(game_, row, col);
}

void TBoardBack::mousePressEvent(QMouseEvent *event) {
  // Set for any button, so a release is handled only if its press began on this view.
  boardPressed_ = true;
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = PixelUnder(event->position());
  int row = 0, col = 0;
  if (!BoardSquareAt(at.x(), at.y(), row, col)) return;
  // The drag starts only if the engine lets the tile be picked up.
  if (PickUpFromBoard(game_, row, col)) drags_.TileTaken(event->globalPosition().toPoint());
}

void TBoardBack::mouseMoveEvent(QMouseEvent *event) {
  const QPoint at = PixelUnder(event->position());
  int row = 0, col = 0;
  std::optional<bool> pickable;
  // pickable stays empty off the board, so DragProtocol can tell "no square" apart from "a square
  // without a pending tile".
  if (BoardSquareAt(at.x(), at.y(), row, col)) pickable = IsPending(game_.State.BoardLetters[row][col]);
  drags_.MouseOver(event->globalPosition().toPoint(), pickable);
}

void TBoardBack::mouseReleaseEvent(QMouseEvent *event) {
  if (!boardPressed_) return;
  boardPressed_ = false;
  // Only a right-button release takes a tile back; a left-button release ends here.
  if (event->button() != Qt::RightButton) return;
  const QPoint at = PixelUnder(event->position());
  int row = 0, col = 0;
  if (!BoardSquareAt(at.x(), at.y(), row, col)) return;
  game_.display().SetScreenCursor(ScreenCursor::Arrow);
  TakeBackAtSquare(game_, row, col);
}

bool TBoardBack::focusNextPrevChild(bool next) {
  // While disabled, the view returns false so the focus does not move on.
  if (!isEnabled()) return false;
  return TKzImage::focusNextPrevChild(next);
}

}  // namespace vorpane
