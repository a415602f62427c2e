/*
 * Computes the reference resample in two separable passes. Each source row is first resampled
 * across into a work image that has the target's width and the source's height. Each work column
 * is then resampled down into the target. Every output pixel sums its contributor list in float
 * and then rounds.
 */
#include "PlainResample.h"

#include <cmath>

namespace vorpane::imaging::testing {

namespace {

// Clamping before the conversion keeps the overshoot of negative filter lobes at 0 or 255 instead
// of wrapping. nearbyint uses the current rounding mode, which ties to even by default.
uchar PlainLevel(float sum) {
  if (sum > 255.0f) return 255;
  if (sum < 0.0f) return 0;
  return static_cast<uchar>(std::nearbyint(sum));
}

// The weighted sums run in contributor-list order in float. The fast resampler is compared byte
// for byte against this result, so the accumulation order is part of what is being checked.
template <typename PixelOf>
void PlainPixel(const TContributorList &list, PixelOf pixelOf, uchar *out) {
  float b = 0.0f, g = 0.0f, r = 0.0f;
  for (const TContributor &c : list) {
    const uchar *p = pixelOf(c.Pixel);
    b += static_cast<float>(p[0]) * c.Weight;
    g += static_cast<float>(p[1]) * c.Weight;
    r += static_cast<float>(p[2]) * c.Weight;
  }
  out[0] = PlainLevel(b);
  out[1] = PlainLevel(g);
  out[2] = PlainLevel(r);
}

}  // namespace

QImage PlainResample(const QImage &picture, QSize size, const TResampleFilterEntry &filter) {
  // Converting to BGR888 first lets both passes address any input at three bytes per pixel.
  const QImage source = picture.convertToFormat(QImage::Format_BGR888);
  QImage work(size.width(), source.height(), QImage::Format_BGR888);
  const auto columns = BuildContributors(source.width(), size.width(), filter.Filter, filter.Support);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      PlainPixel(columns[x], [&](int j) { return source.constScanLine(y) + 3 * j; }, work.scanLine(y) + 3 * x);
  QImage target(size, QImage::Format_BGR888);
  const auto rows = BuildContributors(source.height(), size.height(), filter.Filter, filter.Support);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      PlainPixel(rows[y], [&](int j) { return work.constScanLine(j) + 3 * x; }, target.scanLine(y) + 3 * x);
  return target;
}

}  // namespace vorpane::imaging::testing
