/*
 * Paints a pending blank that carries a typed letter onto a board image using pixel arithmetic on
 * the board strip. Each pixel is the hot face plus the change the letter makes on the blank row,
 * which is the letter face minus the plain blank face. Both the strip cells and the target square
 * are taken in device pixels, so they line up at any device pixel ratio.
 */
#include "views/TypedBlank.h"

#include <algorithm>

#include "controls/Canvas.h"
#include "imaging/StripGeometry.h"
#include "views/ViewGeometry.h"

namespace vorpane {

using namespace geometry;

void DrawTypedBlank(QImage &image, const TableArt &art, int row, int col, unsigned char letter) {
  const QImage &strip = art.BoardStrip;
  const int top = StripRowTop(BoardRowBlank);
  // Each face's top-left in the strip's own pixels: the strip is drawn at the screen's ratio.
  const auto cellAt = [&](int x, int y) {
    return StripSourceRect(strip, BoardCellSize, QRect(x, y, TileSize, TileSize)).topLeft();
  };
  // The plain blank is the row's first cell, so 'a' is the cell at x = TilePitch and 'z' is the
  // 27th cell.
  const QPoint letterCell = cellAt(TilePitch * (letter - 'a' + 1), top);
  const QPoint plainCell = cellAt(0, top);
  const QPoint hotCell = cellAt(0, StripRowTop(BoardRowHot));
  const QRect square = DeviceRect(QRect(SquareLeft(col), SquareTop(row), TileSize, TileSize), image.devicePixelRatio());
  // The copied size is bounded by both the target square and the scaled cell, so neither is read
  // past its end.
  const int size = std::min({square.width(), square.height(), ScaledCellSize(BoardCellSize, strip.devicePixelRatio())});
  // What the letter changes on a blank's face, carried over onto the pending face.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const QPoint at = square.topLeft() + QPoint(x, y);
      const QPoint in(x, y);
      // Pixels falling outside the image, or outside the strip's letter cell, are skipped.
      if (!image.rect().contains(at) || !strip.rect().contains(letterCell + in)) continue;
      const QRgb shown = strip.pixel(letterCell + in);
      const QRgb plain = strip.pixel(plainCell + in);
      const QRgb hot = strip.pixel(hotCell + in);
      // Each channel is hot + shown - plain, clamped to 0..255. A hot pixel of 200, a letter
      // stroke of 40 and a plain blank of 180 give 60, so the stroke shows dark on the hot face.
      const auto channel = [](int h, int s, int p) { return std::clamp(h + s - p, 0, 255); };
      image.setPixel(at, qRgb(channel(qRed(hot), qRed(shown), qRed(plain)),
                              channel(qGreen(hot), qGreen(shown), qGreen(plain)),
                              channel(qBlue(hot), qBlue(shown), qBlue(plain))));
    }
  }
}

}  // namespace vorpane
