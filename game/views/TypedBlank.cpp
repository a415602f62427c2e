#include "views/TypedBlank.h"

#include <algorithm>

#include "views/BoardBack.h"
#include "views/ViewGeometry.h"

namespace vorpane {

using namespace geometry;

void DrawTypedBlank(QImage &image, const TableArt &art, int row, int col, unsigned char letter, int height) {
  const QImage &strip = art.BoardStrip;
  const int top = StripRowTop(BoardRowBlank);
  const QPoint letterCell(TilePitch * (letter - 'a' + 1), top);
  const QPoint plainCell(0, top);
  const QPoint hotCell(0, StripRowTop(BoardRowHot));
  const int left = SquareLeft(col);
  const int squareTop = SquareTop(row);
  // What the letter changes on a blank's face, carried over onto the pending face.
  for (int y = 0; y < TileSize; ++y) {
    for (int x = 0; x < TileSize; ++x) {
      const QPoint at(left + x, squareTop + y);
      if (!image.rect().contains(at)) continue;
      const QRgb shown = strip.pixel(letterCell + QPoint(x, y));
      const QRgb plain = strip.pixel(plainCell + QPoint(x, y));
      const QRgb hot = strip.pixel(hotCell + QPoint(x, y));
      const auto channel = [](int h, int s, int p) { return std::clamp(h + s - p, 0, 255); };
      image.setPixel(at, qRgb(channel(qRed(hot), qRed(shown), qRed(plain)),
                              channel(qGreen(hot), qGreen(shown), qGreen(plain)),
                              channel(qBlue(hot), qBlue(shown), qBlue(plain))));
    }
  }
  DrawStackHeight(image, art, row, col, height);
}

}  // namespace vorpane
