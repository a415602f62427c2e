#include "imaging/TextCoverage.h"

#include <algorithm>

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
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y) {
    const QRgb *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
    int first = 0;
    while (first < w && (row[first] & 0xff) == 0) ++first;
    if (first == w) continue;
    int last = w - 1;
    while ((row[last] & 0xff) == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) return coverage;
  coverage.Bounds = QRect(QPoint(left, top), QPoint(right, bottom));
  coverage.Levels.resize(static_cast<size_t>(coverage.Bounds.width()) * coverage.Bounds.height());
  uchar *level = coverage.Levels.data();
  for (int y = top; y <= bottom; ++y) {
    const QRgb *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
    for (int x = left; x <= right; ++x) *level++ = static_cast<uchar>(row[x]);
  }
  return coverage;
}

namespace {

// x * a / 255 rounded, per channel, in the raster engine's integer form.
unsigned MulLevel(unsigned x, unsigned a) {
  const unsigned t = x * a;
  return (t + (t >> 8) + 0x80) >> 8;
}

}  // namespace

void PaintText(QImage &picture, const TTextCoverage &coverage, QColor color) {
  const QRect &r = coverage.Bounds;
  if (r.isEmpty()) return;
  const QRgb pen = color.rgb();
  const uchar *level = coverage.Levels.data();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    QRgb *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
    for (int x = r.left(); x <= r.right(); ++x, ++level) {
      const unsigned a = *level;
      if (a == 0) continue;
      if (a == 255) {
        row[x] = pen;
        continue;
      }
      QRgb mixed = 0;
      for (int shift = 0; shift < 32; shift += 8)
        mixed |= (MulLevel((pen >> shift) & 0xff, a) + MulLevel((row[x] >> shift) & 0xff, 255 - a)) << shift;
      row[x] = mixed;
    }
  }
}

}  // namespace vorpane::imaging
