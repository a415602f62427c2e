// ResampleBitmap: separable two-pass filtered rescaling of 24-bit images with fixed
// scale, window, edge-reflection, clamping and rounding rules.
#pragma once

#include <QImage>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorpane::imaging {

using TResampleFilter = float (*)(float x);

float FilterBox(float x);
float FilterTriangle(float x);
float FilterHermite(float x);
float FilterBell(float x);
float FilterBSpline(float x);
float FilterLanczos3(float x);
float FilterMitchell(float x);
float NormalizedSinc(float x);

struct TResampleFilterEntry {
  const char *Name;
  TResampleFilter Filter;
  float Support;
};

// Box, Triangle, Hermite, Bell, B-Spline, Lanczos3, Mitchell (index 6, the renderer's).
inline constexpr int kResampleFilterCount = 7;
inline constexpr int kMitchellFilter = 6;
extern const TResampleFilterEntry ResampleFilters[kResampleFilterCount];
// Index of a filter by its table name, or -1.
int FindResampleFilter(const std::string &name);

struct TContributor {
  int Pixel;
  float Weight;
};
using TContributorList = std::vector<TContributor>;

// One list per destination pixel along an axis of srcSize -> dstSize pixels.
std::vector<TContributorList> BuildContributors(int srcSize, int dstSize, TResampleFilter filter,
                                                float support);
// Room reserved per list: trunc(2 * width + 1).
int ContributorCapacity(int srcSize, int dstSize, float support);

struct ResampleError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Resamples source into target (which keeps its size). Both end up Format_BGR888.
// Throws ResampleError("Source bitmap too small") for an empty source, leaving
// target unchanged.
void ResampleBitmap(QImage &source, QImage &target, TResampleFilter filter, float support);

}  // namespace vorpane::imaging
