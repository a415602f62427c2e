/*
 * Tests the resampling filters, the contributor lists built from them, and the three ways pictures
 * are resampled: ResampleBitmap, a TResampler run with either code path, and a TResampleSeries
 * that redoes only the region a change reaches. The filter values and contributor lists are
 * checked against worked numbers. Picture output is checked against PlainResample byte for byte,
 * over gradients, antialiased text and noise, in two source formats and with every filter in the
 * table.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <random>

#include "imaging/Resampler.h"
#include "PlainResample.h"

using namespace vorpane::imaging;
using vorpane::imaging::testing::PlainResample;

namespace {

QImage Grey(int w, int h, int level) {
  QImage image(w, h, QImage::Format_BGR888);
  image.fill(QColor(level, level, level));
  return image;
}

// With BGR888 the default channel 0 is the blue byte.
int Channel(const QImage &image, int x, int y, int c = 0) { return image.constScanLine(y)[3 * x + c]; }

// Pictures with what the tiles have: smooth gradients, hard-edged antialiased text that
// makes the filters overshoot, and noise.
QImage TestPicture(QSize size, int kind, QImage::Format format) {
  // The picture is drawn in RGB32 and converted at the end, so each kind can be requested in
  // either format under test.
  QImage picture(size, QImage::Format_RGB32);
  if (kind == 2) {
    // The seed comes from the size, so the noise is the same on every run and for every filter
    // compared.
    std::mt19937 random(size.width() * 7919 + size.height());
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, random() | 0xff000000u);
  } else {
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        picture.setPixel(x, y, qRgb(240 - (x + y) % 200, 200 - x % 150, 100 + y % 120));
    // Kind 1 draws large bold text over the gradient. Its hard antialiased edges make the filters
    // with negative lobes overshoot.
    if (kind == 1) {
      QPainter painter(&picture);
      painter.setFont(QFont("Arial", -1, QFont::Bold));
      QFont font = painter.font();
      // The pixel size is two thirds of the height, at least 1, so even one-pixel pictures get a
      // valid font.
      font.setPixelSize(std::max(1, size.height() * 2 / 3));
      painter.setFont(font);
      painter.setPen(QColor(200, 0, 20));
      painter.drawText(picture.rect(), Qt::AlignCenter, "Qu");
    }
  }
  return picture.convertToFormat(format);
}

float WeightSum(const TContributorList &list) {
  float sum = 0.0f;
  for (const TContributor &c : list) sum += c.Weight;
  return sum;
}

}  // namespace

TEST(ResampleFilters, TableAndValues) {
  const char *names[] = {"Box", "Triangle", "Hermite", "Bell", "B-Spline", "Lanczos3", "Mitchell"};
  const float supports[] = {0.5f, 1.0f, 1.0f, 1.5f, 2.0f, 3.0f, 2.0f};
  // Each row is checked by name, support, lookup by name, and the filter being zero just past
  // either side of its support.
  for (int i = 0; i < kResampleFilterCount; ++i) {
    EXPECT_STREQ(ResampleFilters[i].Name, names[i]);
    EXPECT_EQ(ResampleFilters[i].Support, supports[i]);
    EXPECT_EQ(FindResampleFilter(names[i]), i);
    // Each filter is zero beyond its support.
    EXPECT_EQ(ResampleFilters[i].Filter(supports[i] + 0.01f), 0.0f) << names[i];
    EXPECT_EQ(ResampleFilters[i].Filter(-supports[i] - 0.25f), 0.0f) << names[i];
  }
  // The lookup by name is case-sensitive: the lowercase name is not found.
  EXPECT_EQ(FindResampleFilter("mitchell"), -1);
  EXPECT_EQ(kMitchellFilter, 6);
  // Box covers a half-open interval: +0.5 is inside and -0.5 is outside.
  EXPECT_EQ(FilterBox(0.5f), 1.0f);
  EXPECT_EQ(FilterBox(-0.5f), 0.0f);
  EXPECT_FLOAT_EQ(FilterTriangle(0.25f), 0.75f);
  EXPECT_FLOAT_EQ(FilterHermite(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(FilterBell(0.0f), 0.75f);
  EXPECT_FLOAT_EQ(FilterBell(1.0f), 0.125f);
  EXPECT_FLOAT_EQ(FilterBSpline(0.0f), 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(FilterBSpline(1.0f), 1.0f / 6.0f);
  EXPECT_FLOAT_EQ(FilterLanczos3(0.0f), 1.0f);
  EXPECT_NEAR(FilterLanczos3(1.0f), 0.0f, 1e-6f);
  // At 0.5 the normalised sinc is sin(pi/2) / (pi/2), that is 2/pi.
  EXPECT_FLOAT_EQ(NormalizedSinc(0.5f), 2.0f / float(M_PI));
  EXPECT_FLOAT_EQ(FilterMitchell(0.0f), 8.0f / 9.0f);
  EXPECT_NEAR(FilterMitchell(1.0f), 1.0f / 18.0f, 1e-6f);
  EXPECT_NEAR(FilterMitchell(-1.0f), 1.0f / 18.0f, 1e-6f);
  EXPECT_EQ(FilterMitchell(2.0f), 0.0f);
}

TEST(Contributors, FaceShrunkTo44) {
  // Shrinking widens the filter: 2 * 2.0 / (43/147) + 1 is about 14.7, which truncates to 14
  // slots.
  EXPECT_EQ(ContributorCapacity(148, 44, 2.0f), 14);  // trunc(2 * 2 / (43/147) + 1)
  const auto columns = BuildContributors(148, 44, FilterMitchell, 2.0f);
  ASSERT_EQ(columns.size(), 44u);
  for (const TContributorList &list : columns) {
    EXPECT_LE(list.size(), 14u);
    // Near the edges the window is folded back by reflection, so the counts range between 12 and
    // the capacity.
    EXPECT_GE(list.size(), 12u);
    for (const TContributor &c : list) {
      EXPECT_GE(c.Pixel, 0);
      EXPECT_LT(c.Pixel, 148);
    }
  }
  // Target pixel 0 sits on source pixel 0: the left edge reflects without repeating it.
  const TContributorList &first = columns.front();
  // Worked numbers: xscale is 43/147, about 0.2925. The half-width is 2 / xscale, about 6.84, so
  // the window starts at floor(-6.84) = -7.
  const float xscale = 43.0f / 147.0f;
  const float width = 2.0f / xscale;
  const int left = static_cast<int>(std::floor(0.0f - width));
  ASSERT_EQ(left, -7);
  // j = -6 reflects to source pixel 6, which is why the list starts there.
  EXPECT_EQ(first[0].Pixel, 6);  // j = -6 (j = -7 has weight 0)
  const auto peak = std::max_element(first.begin(), first.end(),
                                     [](const TContributor &a, const TContributor &b) { return a.Weight < b.Weight; });
  EXPECT_EQ(peak->Pixel, 0);
  // When shrinking, each weight is the filter value scaled by xscale. The centre weight is
  // therefore Mitchell(0) times 43/147.
  EXPECT_FLOAT_EQ(peak->Weight, FilterMitchell(0.0f) * xscale);
  // The last target pixel sits on the last source pixel; the right edge repeats it.
  const TContributorList &last = columns.back();
  std::vector<int> tail;
  for (const TContributor &c : last) tail.push_back(c.Pixel);
  EXPECT_EQ(std::count(tail.begin(), tail.end(), 147), 2);  // j = 147 and j = 148
  EXPECT_EQ(std::count(tail.begin(), tail.end(), 146), 2);  // j = 146 and j = 149
}

TEST(Contributors, OnePixelSourceEnlargedUsesScaleOfTheWidth) {
  const auto columns = BuildContributors(1, 10, FilterMitchell, 2.0f);
  ASSERT_EQ(columns.size(), 10u);
  // xscale = 10: centre of column i is i / 10, so column 5 weighs source 0 by Mitchell(0.5).
  for (int i = 0; i < 10; ++i)
    for (const TContributor &c : columns[static_cast<size_t>(i)]) EXPECT_EQ(c.Pixel, 0);
  float expected = 0.0f;
  // The expected sum adds Mitchell at 0.5 - j over the window j = -2..3. Every j there maps to
  // source pixel 0.
  for (int j = -2; j <= 3; ++j) expected += FilterMitchell(0.5f - static_cast<float>(j));
  EXPECT_FLOAT_EQ(WeightSum(columns[5]), expected);
}

TEST(Contributors, WeightsAreNotRenormalised) {
  const auto to96 = BuildContributors(148, 96, FilterMitchell, 2.0f);
  float lo = 2.0f, hi = 0.0f;
  for (const auto &list : to96) {
    lo = std::min(lo, WeightSum(list));
    hi = std::max(hi, WeightSum(list));
  }
  // Going from 148 to 96, the sums drift by up to about 1.2% either side of one, because nothing
  // divides the weights by their sum.
  EXPECT_GE(lo, 0.988f);
  EXPECT_LE(hi, 1.012f);
  EXPECT_LT(lo, 0.999f);  // visibly off one
  // 148 -> 44: the sums stay within 1 +- 0.0002 (0.99983 .. 1.00024 unrounded).
  const auto to44 = BuildContributors(148, 44, FilterMitchell, 2.0f);
  for (const auto &list : to44) {
    EXPECT_GE(WeightSum(list), 0.99975f);
    EXPECT_LE(WeightSum(list), 1.00025f);
  }
}

TEST(ResampleBitmap, GreyLevels) {
  // A flat grey of 128 comes out as 126..129 with more than one value. This is the unnormalised
  // weight sums of the previous test showing in the pixels.
  QImage source = Grey(148, 1, 128);
  QImage to96(96, 1, QImage::Format_BGR888);
  ResampleBitmap(source, to96, FilterMitchell, 2.0f);
  int lo = 255, hi = 0;
  for (int x = 0; x < 96; ++x) {
    lo = std::min(lo, Channel(to96, x, 0));
    hi = std::max(hi, Channel(to96, x, 0));
  }
  EXPECT_GE(lo, 126);
  EXPECT_LE(hi, 129);
  EXPECT_NE(lo, hi);

  // For 148 x 128 to 44 x 44 the sums stay within 0.00025 of one. 128 * 1.00025 is about 128.03,
  // so every pixel rounds back to exactly 128.
  QImage face = Grey(148, 128, 128);
  QImage tile(44, 44, QImage::Format_BGR888);
  ResampleBitmap(face, tile, FilterMitchell, 2.0f);
  for (int y = 0; y < 44; ++y)
    for (int x = 0; x < 44; ++x)
      for (int c = 0; c < 3; ++c) ASSERT_EQ(Channel(tile, x, y, c), 128) << x << "," << y;
}

TEST(ResampleBitmap, OvershootIsClippedNotWrapped) {
  QImage edge(8, 1, QImage::Format_BGR888);
  edge.fill(Qt::black);
  for (int x = 4; x < 8; ++x) std::fill_n(edge.scanLine(0) + 3 * x, 3, uchar(255));
  QImage wide(64, 1, QImage::Format_BGR888);
  // A black-to-white step stretched with Lanczos3 rings on both sides. Clamping must keep the dark
  // side dark and the light side light rather than wrapping past 0 or 255.
  ResampleBitmap(edge, wide, FilterLanczos3, 3.0f);
  // Beside the step the ringing would go below 0 and above 255: it stays at the ends.
  for (int x = 0; x < 28; ++x) EXPECT_LT(Channel(wide, x, 0), 20) << x;
  for (int x = 36; x < 64; ++x) EXPECT_GT(Channel(wide, x, 0), 235) << x;
}

TEST(ResampleBitmap, FirstAndLastPixelsMapOntoEachOther) {
  // Only the first and last columns differ from the mid grey, so the edge columns of the output
  // show whether they land on them.
  QImage ramp(148, 128, QImage::Format_BGR888);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 148; ++x) {
      uchar *p = ramp.scanLine(y) + 3 * x;
      p[0] = p[1] = p[2] = static_cast<uchar>(x == 0 ? 0 : x == 147 ? 255 : 128);
    }
  QImage out(44, 44, QImage::Format_BGR888);
  ResampleBitmap(ramp, out, FilterTriangle, 1.0f);
  // Triangle weights at pixel 0 of the target: mostly source 0, so darker than the middle.
  EXPECT_LT(Channel(out, 0, 10), Channel(out, 20, 10));
  EXPECT_GT(Channel(out, 43, 10), Channel(out, 20, 10));
}

// An empty source throws ResampleError with a fixed message before the target is touched. The
// target keeps its grey of 77.
TEST(ResampleBitmap, EmptySourceIsAnErrorAndLeavesTheTarget) {
  QImage empty;
  QImage target = Grey(5, 5, 77);
  try {
    ResampleBitmap(empty, target, FilterMitchell, 2.0f);
    FAIL() << "no error";
  } catch (const ResampleError &e) {
    EXPECT_STREQ(e.what(), "Source bitmap too small");
  }
  EXPECT_EQ(Channel(target, 2, 2), 77);
}

// Extreme shapes, including one-pixel sources and targets and shrinks to a single pixel, must keep
// every contributor inside the image and return a target of the requested size.
TEST(ResampleBitmap, TinyShapesStayInsideTheImage) {
  struct Case {
    int sw, sh, dw, dh;
  };
  const Case cases[] = {
      {148, 128, 1, 1}, {148, 1, 44, 1}, {1, 1, 10, 10}, {1, 1, 1, 1}, {2, 2, 40, 40},
      {1, 128, 1, 44},  {148, 128, 1, 44}, {3, 1, 1, 1}, {128, 128, 15, 9},
  };
  for (const Case &c : cases) {
    for (int f = 0; f < kResampleFilterCount; ++f) {
      QImage source = Grey(c.sw, c.sh, 200);
      QImage target(c.dw, c.dh, QImage::Format_BGR888);
      ResampleBitmap(source, target, ResampleFilters[f].Filter, ResampleFilters[f].Support);
      ASSERT_EQ(target.size(), QSize(c.dw, c.dh));
      // A flat grey stays close to itself: the weights sum to about one (the box
      // filter's window catches a varying number of pixels when shrinking).
      if (f == 0) continue;
      const int v = Channel(target, c.dw / 2, c.dh / 2);
      EXPECT_NEAR(v, 200, 12) << c.sw << "x" << c.sh << "->" << c.dw << "x" << c.dh << " " << ResampleFilters[f].Name;
    }
  }
}

// ResampleBitmap converts both of its arguments in place. The ARGB32 source and the RGB32 target
// both end up BGR888.
TEST(ResampleBitmap, ConvertsToTwentyFourBits) {
  QImage source(20, 20, QImage::Format_ARGB32);
  source.fill(QColor(10, 20, 30));
  QImage target(10, 10, QImage::Format_RGB32);
  ResampleBitmap(source, target, FilterMitchell, 2.0f);
  EXPECT_EQ(source.format(), QImage::Format_BGR888);
  EXPECT_EQ(target.format(), QImage::Format_BGR888);
  EXPECT_EQ(target.pixelColor(5, 5), QColor(10, 20, 30));
}

// The core equivalence test: for each size pair, picture kind, source format and filter, the Best
// and Plain code paths and ResampleBitmap must all give exactly PlainResample's bytes.
TEST(Resampler, GivesThePlainComputationsBytes) {
  struct Case {
    QSize from, to;
  };
  // The strips' shrinks, the editor's previews, enlargements, one-pixel edges, heights
  // that are no multiple of eight and rows whose length is no multiple of four bytes.
  const Case cases[] = {
      {{148, 128}, {44, 44}}, {{128, 128}, {15, 15}}, {{128, 128}, {15, 9}}, {{148, 128}, {96, 96}},
      {{128, 128}, {29, 29}}, {{10, 7}, {37, 23}},    {{1, 1}, {5, 5}},      {{3, 200}, {1, 7}},
      {{13, 13}, {5, 3}},     {{200, 9}, {3, 17}},    {{2, 2}, {40, 1}},     {{41, 17}, {41, 17}},
  };
  for (const Case &c : cases)
    for (int kind = 0; kind < 3; ++kind)
      for (const QImage::Format format : {QImage::Format_BGR888, QImage::Format_RGB32})
        for (int f = 0; f < kResampleFilterCount; ++f) {
          const TResampleFilterEntry &filter = ResampleFilters[f];
          const QImage picture = TestPicture(c.from, kind, format);
          const QImage expected = PlainResample(picture, c.to, filter);
          // One resampler is built for each size pair and filter and then reused for both code
          // paths. Run takes the resampler as const.
          const TResampler resampler(c.from, c.to, filter.Filter, filter.Support);
          for (const TResampleCode code : {TResampleCode::Best, TResampleCode::Plain}) {
            QImage target(c.to, QImage::Format_BGR888);
            resampler.Run(picture, target, code);
            ASSERT_EQ(target, expected) << c.from.width() << "x" << c.from.height() << " -> " << c.to.width()
                                        << "x" << c.to.height() << " picture " << kind << " format " << format
                                        << " " << filter.Name << (code == TResampleCode::Plain ? " plain" : "");
          }
          // ResampleBitmap converts its source in place, so it gets a copy rather than the shared
          // picture.
          QImage source = picture;
          QImage target(c.to, QImage::Format_BGR888);
          ResampleBitmap(source, target, filter.Filter, filter.Support);
          ASSERT_EQ(target, expected) << "ResampleBitmap " << filter.Name;
        }
}

// Run checks its inputs before resampling. A source of the wrong size or in ARGB32 throws
// invalid_argument, and so does a target that is not BGR888. A BGR888 source of the right size
// runs.
TEST(Resampler, RefusesPicturesItWasNotMadeFor) {
  const TResampler resampler({20, 10}, {5, 4}, FilterMitchell, 2.0f);
  QImage target(5, 4, QImage::Format_BGR888);
  const QImage wrongSize(21, 10, QImage::Format_RGB32);
  EXPECT_THROW(resampler.Run(wrongSize, target), std::invalid_argument);
  const QImage wrongFormat(20, 10, QImage::Format_ARGB32);
  EXPECT_THROW(resampler.Run(wrongFormat, target), std::invalid_argument);
  QImage wrongTarget(5, 4, QImage::Format_RGB32);
  EXPECT_THROW(resampler.Run(Grey(20, 10, 9), wrongTarget), std::invalid_argument);
  resampler.Run(Grey(20, 10, 9), target);
  EXPECT_EQ(Channel(target, 4, 3), 9);
}

// Each step shows the base picture with noise only inside the current change. The pixels changed
// in the previous step have reverted, so the series is given the union of the previous and current
// rects. It must redo both and still match a full plain resample.
TEST(ResampleSeries, RedoesOnlyWhatAChangeReachesAndGivesTheSameBytes) {
  struct Case {
    QSize from, to;
  };
  const Case cases[] = {{{148, 128}, {44, 44}}, {{128, 128}, {15, 9}}, {{10, 7}, {37, 23}}};
  // Changes in corners and along edges (reached through the reflection at the edges too),
  // across whole rows and columns, partly outside, and none.
  const QRect changes[] = {QRect(0, 0, 3, 3),   QRect(145, 125, 3, 3), QRect(60, 40, 30, 50), QRect(),
                           QRect(0, 60, 148, 1), QRect(147, 0, 1, 128), QRect(-5, -5, 10, 10), QRect(4, 2, 3, 4),
                           QRect(9, 6, 1, 1),   QRect(200, 200, 5, 5)};
  for (const Case &c : cases)
    for (const TResampleCode code : {TResampleCode::Best, TResampleCode::Plain}) {
      const QImage base = TestPicture(c.from, 1, QImage::Format_RGB32);
      const QImage noise = TestPicture(c.from, 2, QImage::Format_RGB32);
      TResampleSeries series(c.from, c.to, FilterMitchell, 2.0f);
      QRect before;
      for (const QRect &change : changes) {
        QImage picture = base.copy();
        // The change is clipped to the picture by hand here. Rects that reach outside the picture,
        // or lie beyond it, alter only the pixels inside it, or none.
        for (int y = std::max(change.top(), 0); y <= std::min(change.bottom(), c.from.height() - 1); ++y)
          for (int x = std::max(change.left(), 0); x <= std::min(change.right(), c.from.width() - 1); ++x)
            picture.setPixel(x, y, noise.pixel(x, y));
        QImage target(c.to, QImage::Format_BGR888);
        series.Run(picture, before | change, target, code);
        ASSERT_EQ(target, PlainResample(picture, c.to, ResampleFilters[kMitchellFilter]))
            << c.from.width() << "x" << c.from.height() << " change " << change.x() << "," << change.y() << " "
            << change.width() << "x" << change.height();
        before = change;
      }
    }
}
