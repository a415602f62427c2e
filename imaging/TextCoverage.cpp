/*
 * Splits text drawing in two steps. MeasureText draws white text on black with the raster engine
 * and keeps only the box of touched pixels and one coverage byte per pixel of it. PaintText later
 * lays an opaque colour into a picture by those bytes, using the engine's integer rounding, so one
 * measurement can serve many pictures. DrawCentredText is the single layout both the measurement
 * and direct drawing use, so the measured text lines up with text drawn straight onto a face.
 */
#include "imaging/TextCoverage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vorpane::imaging {

void DrawCentredText(QPainter &painter, const QRect &rect, const QString &text) {
  if (!text.isEmpty()) painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
}

bool CoverageRepeatsText(const QFont &font) { return !font.underline() && !font.strikeOut() && !font.overline(); }

TTextCoverage MeasureText(QSize pictureSize, const QFont &font, const QRect &rect, const QString &text) {
  TTextCoverage coverage;
  if (text.isEmpty() || pictureSize.isEmpty()) return coverage;
  QImage canvas(pictureSize, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  {
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::white);
    DrawCentredText(painter, rect, text);
  }
  // White blended over black by coverage leaves the coverage itself in each channel.
  const int w = canvas.width(), h = canvas.height();
  // A reference row of opaque black; pixel(0, 0) only supplies the alpha byte, since its colour
  // bytes are masked off.
  const std::vector<QRgb> black(static_cast<size_t>(w), canvas.pixel(0, 0) & 0xff000000u);
  const size_t rowBytes = sizeof(QRgb) * static_cast<size_t>(w);
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y) {
    const QRgb *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
    // A row equal to opaque black carries no text and is skipped with one comparison.
    if (std::memcmp(row, black.data(), rowBytes) == 0) continue;
    int first = 0;
    while ((row[first] & 0xff) == 0) ++first;
    int last = w - 1;
    while ((row[last] & 0xff) == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  // right stays -1 only when every row was skipped: the text drew nothing, and Bounds stays empty.
  if (right < 0) return coverage;
  // Both corners are inclusive, so left 3 and right 5 give a width of 3.
  coverage.Bounds = QRect(QPoint(left, top), QPoint(right, bottom));
  coverage.Levels.resize(static_cast<size_t>(coverage.Bounds.width()) * coverage.Bounds.height());
  uchar *level = coverage.Levels.data();
  for (int y = top; y <= bottom; ++y) {
    const QRgb *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
    // The low byte of each pixel, its blue channel, is stored as the coverage.
    for (int x = left; x <= right; ++x) *level++ = static_cast<uchar>(row[x]);
  }
  return coverage;
}

namespace {

// Each byte of x times a / 255, rounded, two bytes per multiplication: the raster
// engine's integer form, so the blend matches its bytes.
QRgb MulBytes(QRgb x, unsigned a) {
  // Red and blue sit 16 bits apart, so both fit in one 32-bit product without carrying into each
  // other; alpha and green follow the same way in u.
  unsigned t = (x & 0xff00ffu) * a;
  // Adding t >> 8 and 0x80, then shifting by 8, divides by 255 with rounding: a byte of 255 at a =
  // 128 gives 32640, plus 127 plus 128 is 32895, shifted down to 128.
  t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
  unsigned u = ((x >> 8) & 0xff00ffu) * a;
  u = (u + ((u >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
  return t | u;
}

}  // namespace

void PaintText(QImage &picture, const TTextCoverage &coverage, QColor color) {
  const QRect &r = coverage.Bounds;
  if (r.isEmpty()) return;
  const QRgb pen = color.rgb();
  const int width = r.width();
  // Rows and columns of Bounds are indexed without clipping, so picture must be at least the size
  // the coverage was measured on.
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const uchar *levels = coverage.Levels.data() + static_cast<size_t>(y - r.top()) * width;
    QRgb *row = reinterpret_cast<QRgb *>(picture.scanLine(y)) + r.left();
    for (int x = 0; x < width;) {
      // Most of the box is bare: step over it eight pixels at a time.
      std::uint64_t eight = 0;
      // Eight zero levels are skipped at once; near the row's end, where fewer than eight remain,
      // each pixel is handled singly.
      if (x + 8 <= width) std::memcpy(&eight, levels + x, 8);
      if (x + 8 <= width && eight == 0) {
        x += 8;
        continue;
      }
      const unsigned a = levels[x];
      // Full coverage takes the pen outright; partial coverage adds the pen scaled by a to the old
      // pixel scaled by 255 - a.
      if (a == 255)
        row[x] = pen;
      else if (a != 0)
        row[x] = MulBytes(pen, a) + MulBytes(row[x], 255 - a);
      ++x;
    }
  }
}

}  // namespace vorpane::imaging
