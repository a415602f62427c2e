// ResampleBitmap: separable two-pass filtered rescaling of 24-bit images with fixed
// scale, window, edge-reflection, clamping and rounding rules.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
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

// The contributor lists of one axis laid out flat: list i is Pixel/Weight[Start[i] ..
// Start[i + 1]), in the order BuildContributors gives.
struct TResampleAxis {
  TResampleAxis(int srcSize, int dstSize, TResampleFilter filter, float support);
  int SrcSize;
  int DstSize;
  std::vector<int> Start;
  std::vector<int> Pixel;
  std::vector<float> Weight;
};

// One filter between one source size and one target size, weighed once and run on any
// number of pictures. Each target byte is the same float sum, added in the same order
// and rounded the same way, as the plain per-pixel computation: the output is identical
// to it whichever code path (vector or scalar) the processor allows.
enum class TResampleCode { Best, Plain };

class TResampler {
 public:
  TResampler(QSize source, QSize target, TResampleFilter filter, float support);
  QSize SourceSize() const { return {columns_.SrcSize, rows_.SrcSize}; }
  QSize TargetSize() const { return {columns_.DstSize, rows_.DstSize}; }
  // source: Format_BGR888 or Format_RGB32 (the fourth byte ignored) of SourceSize();
  // target: Format_BGR888 of TargetSize(). Anything else throws std::invalid_argument.
  // Plain forces the scalar code the vector code must agree with.
  void Run(const QImage &source, QImage &target, TResampleCode code = TResampleCode::Best) const;

 private:
  friend class TResampleSeries;
  bool Fits(const QImage &source, const QImage &target) const;
  bool Empty() const;
  // The first pass's levels: a row of LevelStride() floats per source row, zero past
  // the 3 * target width used.
  qsizetype LevelStride() const;
  size_t LevelCount() const;
  // Redoes the levels that depend on the pixels in changed.
  void FirstPass(const QImage &source, const QRect &changed, float *levels, TResampleCode code) const;
  void SecondPass(const float *levels, QImage &target, TResampleCode code) const;

  TResampleAxis columns_;
  TResampleAxis rows_;
};

// A resampler for a run of pictures each of which differs from the one before only
// inside a known rectangle, as the faces of a strip do: it keeps the first pass of the
// last picture and redoes only the part of it that depends on the change. The bytes
// are those of TResampler.
class TResampleSeries {
 public:
  TResampleSeries(QSize source, QSize target, TResampleFilter filter, float support);
  QSize SourceSize() const { return resampler_.SourceSize(); }
  QSize TargetSize() const { return resampler_.TargetSize(); }
  // changed: where source differs from the picture of the previous Run (the first Run
  // does it all). Pictures as for TResampler::Run.
  void Run(const QImage &source, const QRect &changed, QImage &target,
           TResampleCode code = TResampleCode::Best);

 private:
  TResampler resampler_;
  std::vector<float> levels_;  // empty before the first Run
};

struct ResampleError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Resamples source into target (which keeps its size). Both end up Format_BGR888.
// Throws ResampleError("Source bitmap too small") for an empty source, leaving
// target unchanged.
void ResampleBitmap(QImage &source, QImage &target, TResampleFilter filter, float support);

}  // namespace vorpane::imaging
