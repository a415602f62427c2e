/*
 * Fills one-pixel-thick gradient bitmaps in BGR888. FillVerticalGradient sizes the bitmap to a
 * whole number of bands and calls FillGradientBand once for each pair of neighbouring colours.
 * FillGradientBand interpolates each channel linearly along row 0 or column 0.
 */
#include "imaging/Gradients.h"

#include <algorithm>

#include "imaging/TileMaker.h"

namespace vorpane::imaging {

void FillGradientBand(QImage &bitmap, int orientation, int first, int last, WinColor c1,
                      WinColor c2) {
  const WinColor a = ColorToRGB(c1);
  const WinColor b = ColorToRGB(c2);
  const int span = last - first;
  const bool vertical = orientation == goVertical;
  if (bitmap.format() != QImage::Format_BGR888) bitmap = bitmap.convertToFormat(QImage::Format_BGR888);
  const int limit = vertical ? bitmap.height() : bitmap.width();
  // Positions are clipped to 0 and to the bitmap's length, so a band overrunning either end is
  // cut.
  for (int x = std::max(first, 0); x <= last && x < limit; ++x) {
    // A one-pixel band has span 0: MulDiv gives -1 there, so use the first colour.
    auto channel = [&](int from, int to) {
      return span == 0 ? from : std::clamp(from + MulDiv(x - first, to - from, span), 0, 255);
    };
    // A vertical bitmap is one pixel wide, so position x is the start of scanline x; a horizontal
    // one is row 0 at 3 bytes per pixel.
    uchar *p = vertical ? bitmap.scanLine(x) : bitmap.scanLine(0) + 3 * x;
    p[0] = static_cast<uchar>(channel(BlueOf(a), BlueOf(b)));
    p[1] = static_cast<uchar>(channel(GreenOf(a), GreenOf(b)));
    p[2] = static_cast<uchar>(channel(RedOf(a), RedOf(b)));
  }
}

void FillVerticalGradient(int orientation, const std::vector<WinColor> &colours, QImage &bitmap,
                          int totalLength) {
  // With 3 colours and 256: n is 2, bands are 128 and the bitmap is 256 long. With 4 colours,
  // bands are 85 and the length is 255, dropping the remainder. A single colour gives one flat
  // band.
  const int n = std::max(static_cast<int>(colours.size()) - 1, 1);
  const int bandLength = totalLength / n;
  const int length = n * bandLength;
  const bool vertical = orientation == goVertical;
  bitmap = QImage(vertical ? 1 : length, vertical ? length : 1, QImage::Format_BGR888);
  bitmap.fill(Qt::black);
  if (colours.empty() || length < 1) return;
  for (int p = 1; p <= n; ++p) {
    const int first = (p - 1) * bandLength;
    // Band p runs from colours[p - 1] to colours[p], so neighbouring bands meet on the same
    // colour.
    const WinColor from = colours[static_cast<size_t>(p - 1)];
    const WinColor to = colours.size() > 1 ? colours[static_cast<size_t>(p)] : from;
    FillGradientBand(bitmap, orientation, first, first + bandLength - 1, from, to);
  }
}

}  // namespace vorpane::imaging
