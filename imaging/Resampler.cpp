#include "imaging/Resampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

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

// The level a weighted sum stands for: clamped into 0..255, rounded ties to even.
float RoundedLevel(float sum) {
  if (sum > 255.0f) return 255.0f;
  if (sum < 0.0f) return 0.0f;
  return std::nearbyint(sum);
}

// A picture's rows as the passes read them: 3 (B, G, R) or 4 (B, G, R, X) bytes a pixel.
struct TRows {
  const uchar *Bits;
  qsizetype Stride;
  int Depth;
};

// The first pass writes levels (whole numbers as floats) into rows of Stride floats, the
// first 3 * width of them used and the rest zero, so the second pass can read whole
// vectors past the end of a row.
struct TWork {
  float *Levels;
  qsizetype Stride;
};

// What a first pass redoes: source rows [RowFrom, RowTo), target columns [ColumnFrom,
// ColumnTo), which read source pixels [PixelFrom, PixelTo) only.
struct TFirstPassArea {
  int RowFrom, RowTo, ColumnFrom, ColumnTo, PixelFrom, PixelTo;
};

void FirstPassPlain(const TRows &source, const TResampleAxis &axis, const TFirstPassArea &area,
                    const TWork &work) {
  for (int k = area.RowFrom; k < area.RowTo; ++k) {
    const uchar *src = source.Bits + k * source.Stride;
    float *out = work.Levels + k * work.Stride;
    for (int i = area.ColumnFrom; i < area.ColumnTo; ++i) {
      float b = 0.0f, g = 0.0f, r = 0.0f;
      for (int t = axis.Start[i]; t < axis.Start[i + 1]; ++t) {
        const uchar *p = src + source.Depth * axis.Pixel[t];
        const float w = axis.Weight[t];
        b += static_cast<float>(p[0]) * w;
        g += static_cast<float>(p[1]) * w;
        r += static_cast<float>(p[2]) * w;
      }
      out[3 * i] = RoundedLevel(b);
      out[3 * i + 1] = RoundedLevel(g);
      out[3 * i + 2] = RoundedLevel(r);
    }
  }
}

void SecondPassPlain(const float *levels, qsizetype stride, const TResampleAxis &axis, int width, QImage &target) {
  const int used = 3 * width;
  for (int o = 0; o < axis.DstSize; ++o) {
    uchar *dst = target.scanLine(o);
    for (int q = 0; q < used; ++q) {
      float sum = 0.0f;
      for (int t = axis.Start[o]; t < axis.Start[o + 1]; ++t)
        sum += levels[axis.Pixel[t] * stride + q] * axis.Weight[t];
      dst[q] = static_cast<uchar>(RoundedLevel(sum));
    }
  }
}

#if defined(__GNUC__) && defined(__x86_64__)
#define VORPANE_RESAMPLE_AVX2 1

bool HaveAvx2() {
  static const bool yes = __builtin_cpu_supports("avx2");
  return yes;
}

__attribute__((target("avx2"))) inline __m256 RoundedLevels(__m256 sums) {
  const __m256 clamped = _mm256_min_ps(_mm256_max_ps(sums, _mm256_setzero_ps()), _mm256_set1_ps(255.0f));
  return _mm256_round_ps(clamped, _MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC);
}

// Eight pixels from p as B, G, R, X in the bytes of each 32-bit lane.
__attribute__((target("avx2"))) inline __m256i LoadEightPixels(const uchar *p, int depth) {
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
  if (depth == 4) return bytes;
  // Pixels 0-3 stay in the low half, pixels 4-7 (bytes 12-23) move to the high half;
  // then each half spreads its four 3-byte pixels over four lanes.
  const __m256i halves = _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 1, 2, 3, 3, 4, 5, 6));
  const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,
                                          0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  return _mm256_shuffle_epi8(halves, spread);
}

// An 8 x 8 block of 32-bit values turned over: lane j of p[k] becomes lane k of p[j].
__attribute__((target("avx2"))) inline void Transpose8x8(__m256i p[8]) {
  __m256i t[8];
  for (int k = 0; k < 8; k += 2) {
    t[k] = _mm256_unpacklo_epi32(p[k], p[k + 1]);
    t[k + 1] = _mm256_unpackhi_epi32(p[k], p[k + 1]);
  }
  __m256i u[8];
  for (int k = 0; k < 8; k += 4) {
    u[k] = _mm256_unpacklo_epi64(t[k], t[k + 2]);
    u[k + 1] = _mm256_unpackhi_epi64(t[k], t[k + 2]);
    u[k + 2] = _mm256_unpacklo_epi64(t[k + 1], t[k + 3]);
    u[k + 3] = _mm256_unpackhi_epi64(t[k + 1], t[k + 3]);
  }
  for (int j = 0; j < 4; ++j) {
    p[j] = _mm256_permute2x128_si256(u[j], u[j + 4], 0x20);
    p[j + 4] = _mm256_permute2x128_si256(u[j], u[j + 4], 0x31);
  }
}

// One source column of eight rows (B, G, R, X lanes) as eight levels per channel.
__attribute__((target("avx2"))) inline void KeepColumn(float *column, __m256i px) {
  const __m256i low = _mm256_set1_epi32(0xff);
  _mm256_storeu_ps(column, _mm256_cvtepi32_ps(_mm256_and_si256(px, low)));
  _mm256_storeu_ps(column + 8, _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(px, 8), low)));
  _mm256_storeu_ps(column + 16, _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(px, 16), low)));
}

// Eight source rows at a time: their pixels are turned into columns of eight levels per
// channel, so each target column is a handful of vector multiply-adds for all eight rows.
__attribute__((target("avx2"))) void FirstPassAvx2(const TRows &source, const TResampleAxis &axis,
                                                   const TFirstPassArea &area, const TWork &work) {
  std::vector<float> columns(static_cast<size_t>(area.PixelTo - area.PixelFrom) * 24);
  std::vector<float> sums(static_cast<size_t>(area.ColumnTo - area.ColumnFrom) * 24);
  for (int y0 = area.RowFrom; y0 < area.RowTo; y0 += 8) {
    const int rows = std::min(8, area.RowTo - y0);
    alignas(32) int offsets[8];
    for (int k = 0; k < 8; ++k) offsets[k] = static_cast<int>(std::min(k, rows - 1) * source.Stride);
    const __m256i index = _mm256_load_si256(reinterpret_cast<const __m256i *>(offsets));
    const uchar *base = source.Bits + y0 * source.Stride;
    auto column = [&](int x) { return columns.data() + 24 * (x - area.PixelFrom); };
    int x = area.PixelFrom;
    // Eight pixels of eight rows at a time, turned from rows into columns by shuffles.
    for (; x + 8 <= area.PixelTo && static_cast<qsizetype>(source.Depth) * x + 32 <= source.Stride; x += 8) {
      __m256i p[8];
      for (int k = 0; k < 8; ++k) p[k] = LoadEightPixels(base + offsets[k] + source.Depth * x, source.Depth);
      Transpose8x8(p);
      for (int j = 0; j < 8; ++j) KeepColumn(column(x + j), p[j]);
    }
    for (; x < area.PixelTo; ++x) {
      const qsizetype at = static_cast<qsizetype>(source.Depth) * x;
      if (source.Depth == 4 || at + 4 <= source.Stride) {
        KeepColumn(column(x), _mm256_i32gather_epi32(reinterpret_cast<const int *>(base + at), index, 1));
      } else {
        // The last pixel of a packed 24-bit row: read it with the byte before, never past the row.
        const __m256i shifted = _mm256_i32gather_epi32(reinterpret_cast<const int *>(base + at - 1), index, 1);
        KeepColumn(column(x), _mm256_srli_epi32(shifted, 8));
      }
    }
    for (int i = area.ColumnFrom; i < area.ColumnTo; ++i) {
      __m256 b = _mm256_setzero_ps(), g = b, r = b;
      for (int t = axis.Start[i]; t < axis.Start[i + 1]; ++t) {
        const float *levels = column(axis.Pixel[t]);
        const __m256 w = _mm256_set1_ps(axis.Weight[t]);
        b = _mm256_add_ps(b, _mm256_mul_ps(_mm256_loadu_ps(levels), w));
        g = _mm256_add_ps(g, _mm256_mul_ps(_mm256_loadu_ps(levels + 8), w));
        r = _mm256_add_ps(r, _mm256_mul_ps(_mm256_loadu_ps(levels + 16), w));
      }
      float *out = sums.data() + 24 * (i - area.ColumnFrom);
      _mm256_storeu_ps(out, RoundedLevels(b));
      _mm256_storeu_ps(out + 8, RoundedLevels(g));
      _mm256_storeu_ps(out + 16, RoundedLevels(r));
    }
    // Back from columns of eight rows to rows, eight levels at a time.
    const int count = 3 * (area.ColumnTo - area.ColumnFrom);
    float *out = work.Levels + y0 * work.Stride + 3 * area.ColumnFrom;
    int q = 0;
    for (; q + 8 <= count; q += 8) {
      __m256i p[8];
      for (int m = 0; m < 8; ++m)
        p[m] = _mm256_castps_si256(_mm256_loadu_ps(sums.data() + 8 * (q + m)));
      Transpose8x8(p);
      for (int k = 0; k < rows; ++k) _mm256_storeu_ps(out + k * work.Stride + q, _mm256_castsi256_ps(p[k]));
    }
    for (; q < count; ++q)
      for (int k = 0; k < rows; ++k) out[k * work.Stride + q] = sums[static_cast<size_t>(8 * q + k)];
  }
}

__attribute__((target("avx2"))) void SecondPassAvx2(const float *levels, qsizetype stride,
                                                    const TResampleAxis &axis, int width, QImage &target) {
  const int used = 3 * width;
  for (int o = 0; o < axis.DstSize; ++o) {
    uchar *dst = target.scanLine(o);
    for (int q = 0; q < used; q += 8) {
      __m256 sum = _mm256_setzero_ps();
      for (int t = axis.Start[o]; t < axis.Start[o + 1]; ++t)
        sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_loadu_ps(levels + axis.Pixel[t] * stride + q),
                                               _mm256_set1_ps(axis.Weight[t])));
      const __m256i levels = _mm256_cvtps_epi32(RoundedLevels(sum));
      const __m128i words = _mm_packs_epi32(_mm256_castsi256_si128(levels), _mm256_extracti128_si256(levels, 1));
      const __m128i bytes = _mm_packus_epi16(words, words);
      if (q + 8 <= used) {
        _mm_storel_epi64(reinterpret_cast<__m128i *>(dst + q), bytes);
      } else {
        alignas(16) uchar tail[16];
        _mm_store_si128(reinterpret_cast<__m128i *>(tail), bytes);
        std::memcpy(dst + q, tail, static_cast<size_t>(used - q));
      }
    }
  }
}
#endif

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

TResampleAxis::TResampleAxis(int srcSize, int dstSize, TResampleFilter filter, float support)
    : SrcSize(std::max(srcSize, 0)), DstSize(std::max(dstSize, 0)) {
  const std::vector<TContributorList> lists = BuildContributors(srcSize, dstSize, filter, support);
  Start.reserve(lists.size() + 1);
  Start.push_back(0);
  for (const TContributorList &list : lists) {
    for (const TContributor &c : list) {
      Pixel.push_back(c.Pixel);
      Weight.push_back(c.Weight);
    }
    Start.push_back(static_cast<int>(Pixel.size()));
  }
}

TResampler::TResampler(QSize source, QSize target, TResampleFilter filter, float support)
    : columns_(source.width(), target.width(), filter, support),
      rows_(source.height(), target.height(), filter, support) {}

bool TResampler::Fits(const QImage &source, const QImage &target) const {
  const QImage::Format format = source.format();
  return source.size() == SourceSize() && target.size() == TargetSize() &&
         (format == QImage::Format_BGR888 || format == QImage::Format_RGB32) &&
         target.format() == QImage::Format_BGR888;
}

bool TResampler::Empty() const {
  return columns_.SrcSize < 1 || rows_.SrcSize < 1 || columns_.DstSize < 1 || rows_.DstSize < 1;
}

qsizetype TResampler::LevelStride() const { return (3 * columns_.DstSize + 7) / 8 * 8; }

size_t TResampler::LevelCount() const { return static_cast<size_t>(rows_.SrcSize * LevelStride()); }

void TResampler::FirstPass(const QImage &source, const QRect &changed, float *levels,
                           [[maybe_unused]] TResampleCode code) const {
  const QRect area = changed.intersected(QRect(QPoint(0, 0), SourceSize()));
  if (area.isEmpty()) return;
  // The target columns that read a changed pixel, and every pixel they read.
  TFirstPassArea pass{area.top(), area.bottom() + 1, columns_.DstSize, 0, columns_.SrcSize, 0};
  for (int i = 0; i < columns_.DstSize; ++i) {
    const auto first = columns_.Pixel.begin() + columns_.Start[i];
    const auto last = columns_.Pixel.begin() + columns_.Start[i + 1];
    if (first == last ||
        std::none_of(first, last, [&](int p) { return p >= area.left() && p <= area.right(); }))
      continue;
    pass.ColumnFrom = std::min(pass.ColumnFrom, i);
    pass.ColumnTo = i + 1;
  }
  if (pass.ColumnFrom >= pass.ColumnTo) return;
  for (int t = columns_.Start[pass.ColumnFrom]; t < columns_.Start[pass.ColumnTo]; ++t) {
    pass.PixelFrom = std::min(pass.PixelFrom, columns_.Pixel[t]);
    pass.PixelTo = std::max(pass.PixelTo, columns_.Pixel[t] + 1);
  }
  const TRows rows{source.constBits(), source.bytesPerLine(), source.format() == QImage::Format_RGB32 ? 4 : 3};
  const TWork work{levels, LevelStride()};
#ifdef VORPANE_RESAMPLE_AVX2
  if (code == TResampleCode::Best && HaveAvx2()) return FirstPassAvx2(rows, columns_, pass, work);
#endif
  FirstPassPlain(rows, columns_, pass, work);
}

void TResampler::SecondPass(const float *levels, QImage &target, [[maybe_unused]] TResampleCode code) const {
  const qsizetype stride = LevelStride();
#ifdef VORPANE_RESAMPLE_AVX2
  if (code == TResampleCode::Best && HaveAvx2())
    return SecondPassAvx2(levels, stride, rows_, columns_.DstSize, target);
#endif
  SecondPassPlain(levels, stride, rows_, columns_.DstSize, target);
}

void TResampler::Run(const QImage &source, QImage &target, TResampleCode code) const {
  if (!Fits(source, target)) throw std::invalid_argument("TResampler::Run: picture of the wrong size or format");
  if (Empty()) return;
  // Zero beyond each row's levels: the second pass reads whole vectors.
  const std::unique_ptr<float[]> levels(new float[LevelCount()]());
  FirstPass(source, QRect(QPoint(0, 0), SourceSize()), levels.get(), code);
  SecondPass(levels.get(), target, code);
}

TResampleSeries::TResampleSeries(QSize source, QSize target, TResampleFilter filter, float support)
    : resampler_(source, target, filter, support) {}

void TResampleSeries::Run(const QImage &source, const QRect &changed, QImage &target, TResampleCode code) {
  if (!resampler_.Fits(source, target))
    throw std::invalid_argument("TResampleSeries::Run: picture of the wrong size or format");
  if (resampler_.Empty()) return;
  const bool first = levels_.empty();
  if (first) levels_.assign(resampler_.LevelCount(), 0.0f);
  resampler_.FirstPass(source, first ? QRect(QPoint(0, 0), SourceSize()) : changed, levels_.data(), code);
  resampler_.SecondPass(levels_.data(), target, code);
}

void ResampleBitmap(QImage &source, QImage &target, TResampleFilter filter, float support) {
  if (source.width() < 1 || source.height() < 1) throw ResampleError("Source bitmap too small");
  if (source.format() != QImage::Format_BGR888)
    source = source.convertToFormat(QImage::Format_BGR888);
  if (target.format() != QImage::Format_BGR888)
    target = target.convertToFormat(QImage::Format_BGR888);
  if (target.width() < 1 || target.height() < 1) return;
  // Callers shrink picture after picture of one size (the editor's previews): the
  // weights of the last sizes are kept.
  struct TLast {
    QSize From, To;
    TResampleFilter Filter;
    float Support;
    std::optional<TResampler> Resampler;
  };
  thread_local TLast last{};
  if (!last.Resampler || last.From != source.size() || last.To != target.size() || last.Filter != filter ||
      last.Support != support) {
    last.From = source.size();
    last.To = target.size();
    last.Filter = filter;
    last.Support = support;
    last.Resampler.emplace(last.From, last.To, filter, support);
  }
  last.Resampler->Run(source, target);
}

}  // namespace vorpane::imaging
