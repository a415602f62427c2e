#include "views/BoardCursorFrame.h"

#include <QFont>
#include <QPainter>

#include "controls/Canvas.h"
#include "views/ViewGeometry.h"

namespace vorpane {

using namespace geometry;

namespace {

// Dark round light: the frame shows on every tile face and on the empty squares.
const QColor kOuter(0, 0, 0);
const QColor kInner(255, 214, 0);

// A filled arrowhead of the given half-width, its point at (x, y), opening backwards.
void Arrowhead(QImage &image, int x, int y, bool down, int half, const QColor &colour) {
  for (int i = 0; i <= half; ++i) {
    const int spread = i;
    if (down)
      FillRect(image, x - spread, y - i, x + spread + 1, y - i + 1, colour);
    else
      FillRect(image, x - i, y - spread, x - i + 1, y + spread + 1, colour);
  }
}

}  // namespace

void DrawCursorFrame(QImage &image, const CursorFrame &frame) {
  const int left = SquareLeft(frame.Col);
  const int top = SquareTop(frame.Row);
  const int right = left + TileSize;
  const int bottom = top + TileSize;
  FrameRect(image, left + 1, top + 1, right - 1, bottom - 1, kOuter);
  FrameRect(image, left + 2, top + 2, right - 2, bottom - 2, kInner);
  FrameRect(image, left + 3, top + 3, right - 3, bottom - 3, kInner);
  FrameRect(image, left + 4, top + 4, right - 4, bottom - 4, kOuter);
  // The arrowhead sits on the frame at the side typing moves towards.
  const int mid = TileSize / 2;
  if (frame.Down) {
    Arrowhead(image, left + mid, bottom - 2, true, 6, kOuter);
    Arrowhead(image, left + mid, bottom - 4, true, 4, kInner);
  } else {
    Arrowhead(image, right - 2, top + mid, false, 6, kOuter);
    Arrowhead(image, right - 4, top + mid, false, 4, kInner);
  }
  if (frame.BlankAwaited) {
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    const QRect box(left + 5, top + 5, 14, 16);
    painter.fillRect(box, kInner);
    painter.setPen(kOuter);
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
  }
}

}  // namespace vorpane
