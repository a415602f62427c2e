#include "imaging/Resampler.h"

#include <algorithm>
#include <cmath>

namespace vorpane::imaging {

float NormalizedSinc(float x) {
  if (x == 0.0f) return 1.0f;
  const float px = static_cast<float>(M_PI) * x;
  return std::sin(px) / px;
}

float FilterBox(float x) { return (x > -0.5f && x <= 0.5f) ? 1.0f : 0.0f; }

float FilterTriangle(float x) {
  const float t = std::fabs(x);
  return t < 1.0f ? 1.0f - t : 0.0f;
}

float FilterHermite(float x) {
  const float t = std::fabs(x);
  return t < 1.0f ? (2.0f * t - 3.0f) * t * t + 1.0f : 0.0f;
}

float FilterBell(float x) {
  const float t = std::fabs(x);
  if (t < 0.5f) return 0.75f - t * t;
  if (t < 1.5f) {
    const float u = t - 1.5f;
    return 0.5f * u * u;
  }
  return 0.0f;
}

float FilterBSpline(float x) {
  const float t = std::fabs(x);
  if (t < 1.0f) return 0.5f * t * t * t - t * t + 2.0f / 3.0f;
  if (t < 2.0f) {
    const float u = 2.0f - t;
    return u * u * u / 6.0f;
  }
  return 0.0f;
}

float FilterLanczos3(float x) {
  const float t = std::fabs(x);
  return t < 3.0f ? NormalizedSinc(t) * NormalizedSinc(t / 3.0f) : 0.0f;
}

float FilterMitchell(float x) {
  const float t = std::fabs(x);
  const float t2 = t * t;
  if (t < 1.0f) return (7.0f * t * t2 - 12.0f * t2 + 16.0f / 3.0f) / 6.0f;
  if (t < 2.0f) return (-(7.0f / 3.0f) * t * t2 + 12.0f * t2 - 20.0f * t + 32.0f / 3.0f) / 6.0f;
  return 0.0f;
}

const TResampleFilterEntry ResampleFilters[kResampleFilterCount] = {
    {"Box", FilterBox, 0.5f},           {"Triangle", FilterTriangle, 1.0f},
    {"Hermite", FilterHermite, 1.0f},   {"Bell", FilterBell, 1.5f},
    {"B-Spline", FilterBSpline, 2.0f},  {"Lanczos3", FilterLanczos3, 3.0f},
    {"Mitchell", FilterMitchell, 2.0f},
};

int FindResampleFilter(const std::string &name) {
  for (int i = 0; i < kResampleFilterCount; ++i)
    if (name == ResampleFilters[i].Name) return i;
  return -1;
}

namespace {

// Scale of one axis. The first and last pixel centres map onto each other; a single
// source pixel uses dst/src. A single destination pixel over a longer source has no
// such mapping: it takes dst/src too and sits on the middle of the source.
float AxisScale(int srcSize, int dstSize) {
  if (srcSize == 1 || dstSize == 1)
    return static_cast<float>(dstSize) / static_cast<float>(srcSize);
  return static_cast<float>(dstSize - 1) / static_cast<float>(srcSize - 1);
}

float AxisCenter(int i, int srcSize, int dstSize, float scale) {
  if (dstSize == 1 && srcSize > 1) return static_cast<float>(srcSize - 1) / 2.0f;
  return static_cast<float>(i) / scale;
}

// Reflects at the edges (left without repeating pixel 0, right repeating the last
// one); an index still outside after one reflection is clamped into the image.
int ReflectIndex(int j, int size) {
  if (j < 0)
    j = -j;
  else if (j >= size)
    j = 2 * size - 1 - j;
  return std::clamp(j, 0, size - 1);
}

uchar ClampRound(float sum) {
  if (sum > 255.0f) return 255;
  if (sum < 0.0f) return 0;
  return static_cast<uchar>(std::nearbyint(sum));  // ties to even
}

// One target pixel: per channel the weighted sum of the contributors' pixels (pixelOf
// gives the 3 bytes of a source index), clamped and rounded, written to out.
template <typename PixelOf>
void FilterPixel(const TContributorList &list, PixelOf pixelOf, uchar *out) {
  float b = 0.0f, g = 0.0f, r = 0.0f;
  for (const TContributor &c : list) {
    const uchar *p = pixelOf(c.Pixel);
    b += static_cast<float>(p[0]) * c.Weight;
    g += static_cast<float>(p[1]) * c.Weight;
    r += static_cast<float>(p[2]) * c.Weight;
  }
  out[0] = ClampRound(b);
  out[1] = ClampRound(g);
  out[2] = ClampRound(r);
}

}  // namespace

int ContributorCapacity(int srcSize, int dstSize, float support) {
  const float scale = AxisScale(srcSize, dstSize);
  const float width = scale < 1.0f ? support / scale : support;
  return static_cast<int>(2.0f * width + 1.0f);
}

std::vector<TContributorList> BuildContributors(int srcSize, int dstSize, TResampleFilter filter,
                                                float support) {
  std::vector<TContributorList> lists(static_cast<size_t>(std::max(dstSize, 0)));
  if (srcSize < 1) return lists;
  const float scale = AxisScale(srcSize, dstSize);
  // One more than the reserved room, so a rounding case at the support never reallocates.
  const size_t room = static_cast<size_t>(ContributorCapacity(srcSize, dstSize, support)) + 1;
  for (int i = 0; i < dstSize; ++i) {
    TContributorList &list = lists[static_cast<size_t>(i)];
    list.reserve(room);
    const float center = AxisCenter(i, srcSize, dstSize, scale);
    if (scale < 1.0f) {
      const float width = support / scale;
      const float fscale = 1.0f / scale;
      const int left = static_cast<int>(std::floor(center - width));
      const int right = static_cast<int>(std::ceil(center + width));
      for (int j = left; j <= right; ++j) {
        const float weight = filter((center - static_cast<float>(j)) / fscale) / fscale;
        if (weight == 0.0f) continue;
        list.push_back({ReflectIndex(j, srcSize), weight});
      }
    } else {
      const int left = static_cast<int>(std::floor(center - support));
      const int right = static_cast<int>(std::ceil(center + support));
      for (int j = left; j <= right; ++j) {
        const float weight = filter(center - static_cast<float>(j));
        if (weight == 0.0f) continue;
        list.push_back({ReflectIndex(j, srcSize), weight});
      }
    }
  }
  return lists;
}

void ResampleBitmap(QImage &source, QImage &target, TResampleFilter filter, float support) {
  const int sw = source.width();
  const int sh = source.height();
  if (sw < 1 || sh < 1) throw ResampleError("Source bitmap too small");
  const int dw = target.width();
  const int dh = target.height();

  if (source.format() != QImage::Format_BGR888)
    source = source.convertToFormat(QImage::Format_BGR888);
  if (target.format() != QImage::Format_BGR888)
    target = target.convertToFormat(QImage::Format_BGR888);
  if (dw < 1 || dh < 1) return;

  QImage work(dw, sh, QImage::Format_BGR888);
  if (work.isNull()) throw std::bad_alloc();

  // First pass: rows of the source into columns of work.
  {
    const std::vector<TContributorList> columns = BuildContributors(sw, dw, filter, support);
    for (int k = 0; k < sh; ++k) {
      const uchar *src = source.constScanLine(k);
      uchar *dst = work.scanLine(k);
      for (int i = 0; i < dw; ++i)
        FilterPixel(columns[static_cast<size_t>(i)], [src](int j) { return src + 3 * j; }, dst + 3 * i);
    }
  }

  // Second pass: columns of work into the target, one row pointer per source row.
  const std::vector<TContributorList> rows = BuildContributors(sh, dh, filter, support);
  std::vector<const uchar *> workRows(static_cast<size_t>(sh));
  for (int k = 0; k < sh; ++k) workRows[static_cast<size_t>(k)] = work.constScanLine(k);
  for (int i = 0; i < dh; ++i) {
    const TContributorList &list = rows[static_cast<size_t>(i)];
    uchar *dst = target.scanLine(i);
    for (int k = 0; k < dw; ++k)
      FilterPixel(list, [&workRows, k](int j) { return workRows[static_cast<size_t>(j)] + 3 * k; }, dst + 3 * k);
  }
}

}  // namespace vorpane::imaging
