/*
 * Checks the gradient helpers pixel by pixel. FillVerticalGradient sizes a strip one pixel wide or
 * one pixel high in BGR888 and splits it into one band for each pair of neighbouring colours.
 * FillGradientBand fills a single band in MulDiv steps. The colour helpers resolve system colours
 * and convert to and from QColor. Each check reads raw scanline bytes, so the comparisons are
 * exact, not approximate.
 */
#include <gtest/gtest.h>

#include "imaging/Gradients.h"
#include "imaging/TileMaker.h"

using namespace vorpane::imaging;

namespace {

// A BGR888 pixel stores blue, green, red in that order, so the three bytes are passed to
// MakeWinColor in reverse.
WinColor At(const QImage &image, int x, int y) {
  const uchar *p = image.constScanLine(y) + 3 * x;
  return MakeWinColor(p[2], p[1], p[0]);
}

}  // namespace

TEST(VerticalGradient, BackdropNavyToBlack) {
  QImage bitmap;
  FillVerticalGradient(goVertical, {8388608, 0}, bitmap);
  ASSERT_EQ(bitmap.size(), QSize(1, 256));
  EXPECT_EQ(bitmap.format(), QImage::Format_BGR888);
  EXPECT_EQ(At(bitmap, 0, 0), MakeWinColor(0, 0, 128));
  EXPECT_EQ(At(bitmap, 0, 255), 0);
  // The midpoint row follows the formula in the loop below: MulDiv(128, -128, 255) rounds -64.25
  // to -64, which leaves 64.
  EXPECT_EQ(At(bitmap, 0, 128), MakeWinColor(0, 0, 64));
  for (int y = 0; y < 256; ++y) ASSERT_EQ(At(bitmap, 0, y), MakeWinColor(0, 0, 128 + MulDiv(y, -128, 255))) << y;
}

TEST(VerticalGradient, BandsOrientationAndLength) {
  QImage bitmap;
  // Three colours: two bands of 128, each from its colour to the next.
  FillVerticalGradient(goHorizontal, {MakeWinColor(255, 0, 0), MakeWinColor(0, 255, 0), MakeWinColor(0, 0, 255)}, bitmap);
  ASSERT_EQ(bitmap.size(), QSize(256, 1));
  EXPECT_EQ(At(bitmap, 0, 0), MakeWinColor(255, 0, 0));
  // The first band ends on the second colour at pixel 127 and the second band starts on it at 128,
  // so that colour fills two neighbouring pixels.
  EXPECT_EQ(At(bitmap, 127, 0), MakeWinColor(0, 255, 0));
  EXPECT_EQ(At(bitmap, 128, 0), MakeWinColor(0, 255, 0));
  EXPECT_EQ(At(bitmap, 255, 0), MakeWinColor(0, 0, 255));
  // The editor's copy: 128 in all. Three bands of 85 leave 255 pixels.
  FillVerticalGradient(goVertical, {0, 0xFFFFFF}, bitmap, 128);
  EXPECT_EQ(bitmap.size(), QSize(1, 128));
  EXPECT_EQ(At(bitmap, 0, 127), 0xFFFFFF);
  FillVerticalGradient(goVertical, {0, 1, 2, 3}, bitmap);
  EXPECT_EQ(bitmap.size(), QSize(1, 255));
  // One colour paints one flat band of it.
  FillVerticalGradient(goVertical, {MakeWinColor(1, 2, 3)}, bitmap);
  ASSERT_EQ(bitmap.size(), QSize(1, 256));
  EXPECT_EQ(At(bitmap, 0, 0), MakeWinColor(1, 2, 3));
  EXPECT_EQ(At(bitmap, 0, 255), MakeWinColor(1, 2, 3));
}

TEST(VerticalGradient, SystemColoursAreDrawnAsWhatTheyStandFor) {
  QImage bitmap;
  const WinColor buttonFace = static_cast<WinColor>(0x8000000F);
  FillVerticalGradient(goVertical, {buttonFace, buttonFace}, bitmap);
  EXPECT_EQ(At(bitmap, 0, 0), MakeWinColor(240, 240, 240));
  EXPECT_EQ(ColorToRGB(static_cast<WinColor>(0x80000005)), 0xFFFFFF);
  // An ordinary RGB value passes through ColorToRGB unchanged and survives the round trip through
  // QColor.
  EXPECT_EQ(ColorToRGB(921813), 921813);
  EXPECT_EQ(ToQColor(921813), QColor(213, 16, 14));
  EXPECT_EQ(FromQColor(QColor(213, 16, 14)), 921813);
}

TEST(GradientBand, MulDivSteps) {
  // The bitmap is made beforehand at 1 x 11, so that rows 0..10 exist for the band to fill.
  QImage bitmap(1, 11, QImage::Format_BGR888);
  FillGradientBand(bitmap, goVertical, 0, 10, MakeWinColor(0, 100, 200), MakeWinColor(10, 0, 201));
  // Worked row 5: red is MulDiv(5, 10, 10) = 5 and green is 100 - 50 = 50. Blue is 200 + MulDiv(5,
  // 1, 10), whose half rounds up, giving 201.
  for (int x = 0; x <= 10; ++x)
    EXPECT_EQ(At(bitmap, 0, x), MakeWinColor(MulDiv(x, 10, 10), 100 + MulDiv(x, -100, 10), 200 + MulDiv(x, 1, 10)));
  // A band of one pixel takes the first colour.
  FillGradientBand(bitmap, goVertical, 3, 3, 0xFFFFFF, 0);
  EXPECT_EQ(At(bitmap, 0, 3), 0xFFFFFF);
}
