/*
 * Tests the tile maker's building blocks and its results. It checks MulDiv rounding, bevel widths,
 * fade tables and shading, the diagonal gradient, the strip layout, and the board and small strips
 * drawn by a maker whose folder is empty. It also checks the font style bits, the editor's preview
 * tile, and how out-of-range colours are warned about and replaced. The pixel helpers read BGR888
 * bytes as WinColor values and count or compare pixels inside rectangles.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "imaging/TileMaker.h"

using namespace vorpane;
using namespace vorpane::imaging;

namespace {

WinColor PixelAt(const QImage &image, int x, int y) {
  const uchar *p = image.constScanLine(y) + 3 * x;
  return MakeWinColor(p[2], p[1], p[0]);
}

// Pixels of rect (clipped) for which the test holds.
int CountPixels(const QImage &image, const QRect &rect, const std::function<bool(int, int, int)> &test) {
  int n = 0;
  const QRect r = rect.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const WinColor c = PixelAt(image, x, y);
      n += test(RedOf(c), GreenOf(c), BlueOf(c)) ? 1 : 0;
    }
  return n;
}

// Compares a's size at both origins. b is read with a's size, so the caller must keep both areas
// inside the image.
bool SameArea(const QImage &image, const QRect &a, const QRect &b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (PixelAt(image, a.x() + x, a.y() + y) != PixelAt(image, b.x() + x, b.y() + y)) return false;
  return true;
}

// Every pixel of the one-pixel frame of rect has the colour.
bool Framed(const QImage &image, const QRect &rect, WinColor color) {
  for (int x = rect.left(); x <= rect.right(); ++x)
    if (PixelAt(image, x, rect.top()) != color || PixelAt(image, x, rect.bottom()) != color) return false;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    if (PixelAt(image, rect.left(), y) != color || PixelAt(image, rect.right(), y) != color) return false;
  return true;
}

// A renderer in an empty folder, so it draws with the built-in style.
struct Renderer : ::testing::Test {
  QTemporaryDir dir;
  TKzTileMaker game{TTileMakerVariant::Game, dir.path()};
};

}  // namespace

TEST(MulDiv, RoundsToNearestHalvesAwayFromZero) {
  struct Case {
    int a, b, c, result;
  };
  // Worked cases: 15 * 128 / 200 = 9.6 gives 10, 3 / 2 = 1.5 gives 2, and 1 * -3 / 2 = -1.5 gives
  // -2. A zero divisor gives -1. The last case has a product beyond 32 bits and still returns
  // 2000000000.
  const Case cases[] = {
      {15, 128, 200, 10}, {5, 112, 200, 3},  {10, 128, 200, 6}, {5, 128, 200, 3},
      {65, 128, 100, 83}, {85, 128, 100, 109}, {68, 128, 100, 87}, {34, 128, 100, 44},
      {200, 128, 255, 100}, {1, 1, 2, 1},    {-1, 1, 2, -1},     {3, 1, 2, 2},
      {1, -3, 2, -2},     {7, 0, 3, 0},      {1, 1, 0, -1},
      {2000000000, 2000000000, 2000000000, 2000000000},
  };
  for (const Case &c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << " " << c.b << " " << c.c;
}

TEST(Bevel, WidthsAndFadeTable) {
  // Each expected width equals MulDiv(percent, shorter side, 200), as in the first MulDiv cases.
  // For example, 15 and 148 x 128 gives 15 * 128 / 200 = 9.6, which rounds to 10.
  EXPECT_EQ(BevelWidth(15, {148, 128}), 10);
  EXPECT_EQ(BevelWidth(5, {132, 112}), 3);
  EXPECT_EQ(BevelWidth(10, {128, 128}), 6);
  EXPECT_EQ(BevelWidth(5, {128, 128}), 3);
  // The table steps down from the amount in equal parts and ends at 0. For 3 steps of 200: 133.3
  // gives 133, 66.7 gives 67, then 0.
  EXPECT_EQ(BevelFadeTable(10, 30), (std::vector<int>{27, 24, 21, 18, 15, 12, 9, 6, 3, 0}));
  EXPECT_EQ(BevelFadeTable(3, 200), (std::vector<int>{133, 67, 0}));
  EXPECT_TRUE(BevelFadeTable(0, 30).empty());
}

TEST(Bevel, ShadeChannel) {
  // The numbers fit darkening by v - MulDiv(v, amount, 255) and lightening by v + MulDiv(255 - v,
  // amount, 255). For example, 200 - MulDiv(200, 30, 255) = 200 - 24 = 176, and 100 + MulDiv(155,
  // 200, 255) = 100 + 122 = 222.
  EXPECT_EQ(ShadeChannel(200, 30, false), 176);
  EXPECT_EQ(ShadeChannel(100, 200, true), 222);
  EXPECT_EQ(ShadeChannel(0, 255, true), 255);
  EXPECT_EQ(ShadeChannel(255, 255, false), 0);
  EXPECT_EQ(ShadeChannel(255, 90, true), 255);
  EXPECT_EQ(ShadeChannel(0, 90, false), 0);
  // 10 - MulDiv(10, 400, 255) = 10 - 16 = -6, which must clamp to 0 instead of wrapping to a large
  // byte.
  EXPECT_EQ(ShadeChannel(10, 400, false), 0);  // clamped, never wrapped
  std::uint8_t px[3] = {0, 100, 255};
  // ShadePixel applies the same shading to all three bytes: 0 gains 60, 100 gains MulDiv(155, 60,
  // 255) = 36, and 255 stays 255.
  ShadePixel(px, 60, true);
  EXPECT_EQ(px[0], 60);
  EXPECT_EQ(px[1], 136);
  EXPECT_EQ(px[2], 255);
}

TEST(Bevel, MitredCornersAndBands) {
  QImage grey(20, 20, QImage::Format_BGR888);
  grey.fill(QColor(100, 100, 100));
  QImage out;
  // The band width is MulDiv(50, 20, 200) = 5, so the pixels with both coordinates 5..14 keep the
  // grey.
  ApplyBevel(grey, out, 50, 100, bmUniform, true, false);  // band width 5
  const int light = ShadeChannel(100, 100, true), dark = ShadeChannel(100, 100, false);
  struct Case {
    int x, y, value;
  };
  // The corner pixels go to the top or bottom band. Along each diagonal the mitre puts a pixel in
  // whichever band it is closer to.
  const Case cases[] = {
      {0, 0, light},   {19, 0, light},  {0, 19, dark},   {19, 19, dark},   // corners: top/bottom win ties
      {2, 1, light},   {1, 2, light},   {18, 2, dark},   {17, 1, light},   // mitre on the diagonal
      {1, 17, light},  {2, 18, dark},   {10, 4, light},  {10, 15, dark},
      {4, 10, light},  {15, 10, dark},  {10, 10, 100},   {5, 5, 100},  {14, 14, 100},
  };
  for (const Case &c : cases) EXPECT_EQ(RedOf(PixelAt(out, c.x, c.y)), c.value) << c.x << "," << c.y;

  // With the sixth argument false, both the top band and the right band are darkened here, with
  // amounts taken from the fade table for 5 steps of 100.
  ApplyBevel(grey, out, 50, 100, bmFading, false, false);  // fade 80, 60, 40, 20, 0
  EXPECT_EQ(RedOf(PixelAt(out, 10, 0)), ShadeChannel(100, 80, false));
  EXPECT_EQ(RedOf(PixelAt(out, 10, 1)), ShadeChannel(100, 60, false));
  EXPECT_EQ(RedOf(PixelAt(out, 19, 10)), ShadeChannel(100, 80, false));
  EXPECT_EQ(RedOf(PixelAt(out, 10, 4)), 100);

  // Bevel mode bmNone and a zero percentage both leave the output image untouched, which here
  // means it stays null.
  QImage untouched;
  ApplyBevel(grey, untouched, 50, 100, bmNone, true, true);
  EXPECT_TRUE(untouched.isNull());
  ApplyBevel(grey, untouched, 0, 100, bmUniform, true, true);
  EXPECT_TRUE(untouched.isNull());
}

TEST(DiagonalGradient, CoversEveryPixelFromStartToNearlyEnd) {
  for (const QSize size : {QSize(148, 128), QSize(128, 128), QSize(1, 1), QSize(3, 9), QSize(9, 3)}) {
    QImage face(size, QImage::Format_BGR888);
    // Magenta is the sentinel colour: any pixel still magenta after filling was missed by the
    // gradient's lines.
    face.fill(QColor(255, 0, 255));
    const WinColor start = 15724527, end = 11579568;
    FillDiagonalGradient(face, start, end);
    EXPECT_EQ(CountPixels(face, face.rect(), [](int r, int g, int b) { return r == 255 && g == 0 && b == 255; }), 0)
        << size.width() << "x" << size.height();
    EXPECT_EQ(PixelAt(face, 0, 0), start);
    if (size == QSize(148, 128)) {
      // The bottom-right pixel is drawn by line n - 1, n = W + H.
      const int n = 148 + 128;
      double r = RedOf(start), g = GreenOf(start), b = BlueOf(start);
      for (int k = 1; k < n - 1; ++k) {
        r += (RedOf(end) - RedOf(start)) / double(n);
        g += (GreenOf(end) - GreenOf(start)) / double(n);
        b += (BlueOf(end) - BlueOf(start)) / double(n);
      }
      const WinColor expected = MakeWinColor(int(std::nearbyint(r)), int(std::nearbyint(g)), int(std::nearbyint(b)));
      EXPECT_EQ(PixelAt(face, 147, 127), expected);
      EXPECT_EQ(expected, end);  // 176.46 rounds to the end colour's 176
      // Lines are drawn with increasing colour; each pixel keeps the last line over it.
      EXPECT_EQ(PixelAt(face, 0, 60), PixelAt(face, 29, 31));
      EXPECT_EQ(PixelAt(face, 59, 1), PixelAt(face, 30, 30));
      EXPECT_NE(PixelAt(face, 0, 60), PixelAt(face, 30, 30));
    }
  }
}

// The strip cells overlap by one pixel to share their frame lines. The board strip is therefore 27
// * 45 + 1 = 1216 wide and 3 * 45 + 1 = 136 high, and the small strip is 31 * 16 + 1 by 3 * 16 +
// 1.
TEST(Strips, GeometryAtTheGameSizes) {
  EXPECT_EQ(BoardLetterSet().size(), 27u);
  EXPECT_EQ(SmallLetterSet().size(), 31u);
  EXPECT_EQ(SmallLetterSet().substr(27), std::string(" \x01\x02\x03"));
  EXPECT_EQ(StripSize(46, 27), QSize(1216, 136));
  EXPECT_EQ(StripSize(17, 31), QSize(497, 49));
  // The cell positions fix the row order: BoardRowHot at y 0, BoardRowBlank at y 16 on the small
  // strip, and BoardRowNormal at y 90 = 2 * 45 on the board strip. 'A' sits in column 1.
  EXPECT_EQ(StripCell(46, StripIndex('A'), BoardRowNormal), QRect(45, 90, 46, 46));
  EXPECT_EQ(StripCell(46, StripIndex('Z'), BoardRowHot), QRect(26 * 45, 0, 46, 46));
  EXPECT_EQ(StripCell(17, 30, BoardRowBlank), QRect(480, 16, 17, 17));
  // Characters outside the letter set fall to index 0, the same cell as the space.
  EXPECT_EQ(StripIndex('@'), 0);
  EXPECT_EQ(StripIndex(' '), 0);
  // The chevron marks are scaled to 9 pixels high in a 17-pixel tile. The tick and the letters get
  // 15.
  EXPECT_EQ(MarkTargetHeight(kMarkTick, 17), 15);
  EXPECT_EQ(MarkTargetHeight(kMarkUp, 17), 9);
  EXPECT_EQ(MarkTargetHeight(kMarkDown, 17), 9);
  EXPECT_EQ(MarkTargetHeight('A', 17), 15);
}

TEST_F(Renderer, BoardStripSizesAndFrames) {
  const QImage &strip = game.SetBoardTileSize(46);
  ASSERT_EQ(strip.size(), QSize(1216, 136));
  EXPECT_EQ(strip.format(), QImage::Format_BGR888);
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 27; ++k)
      ASSERT_TRUE(Framed(strip, StripCell(46, k, row), kBoardStripFrameColor)) << k << " " << row;
  // Inside the cell of A in row 2 is a tile, not frame.
  EXPECT_NE(PixelAt(strip, 45 + 22, 90 + 22), kBoardStripFrameColor);
  // Built once: a later size change keeps the strip.
  EXPECT_EQ(game.SetBoardTileSize(30).size(), QSize(1216, 136));
  EXPECT_EQ(game.BoardTileSize, 30);
}

TEST_F(Renderer, SmallStripFramesAndMarks) {
  const QImage &strip = game.SetSmallTileSize(17);
  ASSERT_EQ(strip.size(), QSize(497, 49));
  for (int row = 0; row < 3; ++row) {
    // Cells 0..28 carry the black frame all round. The two chevron cells are framed only around
    // their top 17 x 11 part.
    for (int k = 0; k < 29; ++k) ASSERT_TRUE(Framed(strip, StripCell(17, k, row), 0)) << k << " " << row;
    for (int k : {29, 30}) {
      // The chevrons: framed 17 x 11 at the top of the cell, black fill below.
      const QRect cell = StripCell(17, k, row);
      EXPECT_TRUE(Framed(strip, QRect(cell.topLeft(), QSize(17, 11)), 0)) << k << " " << row;
      EXPECT_EQ(CountPixels(strip, QRect(cell.x() + 1, cell.y() + 11, 15, 5),
                            [](int r, int g, int b) { return r || g || b; }), 0);
      EXPECT_GT(CountPixels(strip, QRect(cell.x() + 1, cell.y() + 1, 15, 9),
                            [](int r, int g, int b) { return r || g || b; }), 100);
    }
  }
  // The tick: no mark on the pressed row, a mark on the other two.
  const auto inner = [](int k, int row) { return StripCell(17, k, row).adjusted(1, 1, -1, -1); };
  EXPECT_TRUE(SameArea(strip, inner(28, BoardRowHot), inner(27, BoardRowHot)));
  EXPECT_FALSE(SameArea(strip, inner(28, BoardRowBlank), inner(27, BoardRowBlank)));
  EXPECT_FALSE(SameArea(strip, inner(28, BoardRowNormal), inner(27, BoardRowNormal)));
  // The up and down chevrons differ from each other and from an empty face.
  EXPECT_FALSE(SameArea(strip, QRect(29 * 16 + 1, 33, 15, 9), QRect(30 * 16 + 1, 33, 15, 9)));
}

TEST_F(Renderer, TilesLookLikeTiles) {
  // With a pure green shadow, the shadow's pixels can be counted by colour apart from the red
  // letters and the navy blank letters.
  game.Style.DropShadowColor = 65280;  // pure green, to find the shadow
  const QImage strip = game.BuildStrip(TStrip::Board);
  // Each cell is shrunk by one pixel on every side, so the frame pixels never enter the counts.
  const auto cell = [](char c, int row) { return StripCell(46, StripIndex(c), row).adjusted(1, 1, -1, -1); };
  auto red = [](int r, int g, int b) { return r > 150 && g < 90 && b < 90; };
  auto navy = [](int r, int g, int b) { return b > 90 && r < 60 && g < 60; };
  auto green = [](int r, int g, int b) { return g > 150 && r < 120 && b < 120; };
  for (const char c : {'A', 'M', 'W'}) {
    EXPECT_GT(CountPixels(strip, cell(c, BoardRowNormal), red), 30) << c;
    EXPECT_EQ(CountPixels(strip, cell(c, BoardRowNormal), navy), 0) << c;
    EXPECT_GT(CountPixels(strip, cell(c, BoardRowBlank), navy), 30) << c;
    EXPECT_EQ(CountPixels(strip, cell(c, BoardRowBlank), red), 0) << c;
    EXPECT_GT(CountPixels(strip, cell(c, BoardRowHot), red), 30) << c;
    EXPECT_GT(CountPixels(strip, cell(c, BoardRowNormal), green), 5) << c;
  }
  // The empty face has no letter and no shadow.
  EXPECT_EQ(CountPixels(strip, cell(' ', BoardRowNormal), red), 0);
  EXPECT_EQ(CountPixels(strip, cell(' ', BoardRowNormal), green), 0);
  // The hot row has its own face; the normal row repeats the blank row's face.
  EXPECT_NE(PixelAt(strip, 45 * 0 + 22, 0 + 22), PixelAt(strip, 22, 90 + 22));
  EXPECT_TRUE(SameArea(strip, cell(' ', BoardRowNormal), cell(' ', BoardRowBlank)));

  // "Qu" is much wider than a single letter.
  auto inkColumns = [&](char c) {
    const QRect r = cell(c, BoardRowNormal);
    int columns = 0;
    for (int x = r.left(); x <= r.right(); ++x) columns += CountPixels(strip, QRect(x, r.y(), 1, r.height()), red) > 0;
    return columns;
  };
  // inkColumns counts the columns of a cell that hold any red pixel. On the board strip "Qu" must
  // span more than eight columns more than "O".
  EXPECT_GT(inkColumns('Q'), inkColumns('O') + 8);
  const QImage small = game.BuildStrip(TStrip::Small);
  auto smallInk = [&](char c) {
    const QRect r = StripCell(17, StripIndex(c), BoardRowNormal).adjusted(1, 1, -1, -1);
    int columns = 0;
    for (int x = r.left(); x <= r.right(); ++x) columns += CountPixels(small, QRect(x, r.y(), 1, r.height()), red) > 0;
    return columns;
  };
  // On the small strip Q's ink is at most one column wider than O's.
  EXPECT_LE(smallInk('Q'), smallInk('O') + 1);
}

TEST_F(Renderer, ColourOutsideTheRgbRangeIsReportedAndDrawnWithTheDefault) {
  const QImage expected = game.BuildStrip(TStrip::Small);
  QStringList told;
  game.OnWarning = [&](const QString &text) { told << text; };
  // Three fields are set to values that cannot be drawn as RGB: a system colour, one past the
  // largest 24-bit value, and a negative number. Each is drawn with the default, so the strip
  // matches the earlier one.
  game.Style.LetterFontColor = -2147483643;  // a system colour
  game.Style.GradientStart = 16777216;
  game.Style.GradientEndHot = -1;
  const QImage drawn = game.BuildStrip(TStrip::Small);
  EXPECT_EQ(drawn, expected);
  ASSERT_EQ(told.size(), 3);
  EXPECT_TRUE(told[0].contains("LetterFontColor"));
  EXPECT_TRUE(told.join(" ").contains("GradientStart value 16777216"));
  // Drawing again adds no warnings. The maker keeps the same list in Warnings as it passed to
  // OnWarning.
  game.BuildStrip(TStrip::Small);
  EXPECT_EQ(told.size(), 3);  // told once, not on every drawing
  EXPECT_EQ(game.Warnings, told);
}

TEST(TileFont, StyleBits) {
  struct Case {
    FontStyleByte style;
    bool bold, italic, underline, strikeOut;
  };
  // The style byte's bits: 1 is bold, 3 adds italic, and 12 sets underline and strike-out
  // together. 16 sets none of the four and gives a plain font.
  const Case cases[] = {
      {0, false, false, false, false}, {1, true, false, false, false}, {3, true, true, false, false},
      {12, false, false, true, true},  {15, true, true, true, true},   {16, false, false, false, false},
  };
  for (const Case &c : cases) {
    const QFont f = MakeTileFont("Arial", c.style, 83);
    EXPECT_EQ(f.bold(), c.bold) << int(c.style);
    EXPECT_EQ(f.italic(), c.italic) << int(c.style);
    EXPECT_EQ(f.underline(), c.underline) << int(c.style);
    EXPECT_EQ(f.strikeOut(), c.strikeOut) << int(c.style);
    EXPECT_EQ(f.pixelSize(), 83);
  }
}

namespace {

struct Preview : ::testing::Test {
  QTemporaryDir dir;
  TKzTileMaker editor{TTileMakerVariant::Editor, dir.path()};
};

}  // namespace

TEST_F(Preview, SizesFrameAndCorners) {
  struct Case {
    bool forVorpane, actual;
    int size;
  };
  // Without the actual size, both kinds of tile preview at 98. With it, the game tile is 46 and
  // the sibling tile is 31.
  for (const Case &c : {Case{true, false, 98}, Case{true, true, 46}, Case{false, false, 98}, Case{false, true, 31}}) {
    editor.SetForVorpane(c.forVorpane);
    editor.ActualSize = c.actual;
    const QImage tile = editor.RenderTile();
    ASSERT_EQ(tile.size(), QSize(c.size, c.size));
    const int last = c.size - 1;
    for (const QPoint p : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
      EXPECT_EQ(PixelAt(tile, p.x(), p.y()), kPreviewCornerColor);
    for (int i = 1; i < last; ++i) {
      ASSERT_EQ(PixelAt(tile, i, 0), kPreviewFrameColor);
      ASSERT_EQ(PixelAt(tile, i, last), kPreviewFrameColor);
      ASSERT_EQ(PixelAt(tile, 0, i), kPreviewFrameColor);
      ASSERT_EQ(PixelAt(tile, last, i), kPreviewFrameColor);
    }
    // Two pixels down from the top, at the middle, the face is already showing, not the frame.
    EXPECT_NE(PixelAt(tile, c.size / 2, 2), kPreviewFrameColor);
  }
}

TEST_F(Preview, QuOnGameTilesQOnSiblingTiles) {
  // On game tiles the face letter Q is widened to "Qu" when the tile is drawn and stays so over
  // repeated draws. Switching back to sibling tiles turns it back to "Q".
  editor.SetForVorpane(true);
  editor.FaceLetter = "Q";
  editor.RenderTile();
  EXPECT_EQ(editor.FaceLetter, "Qu");
  editor.RenderTile();
  EXPECT_EQ(editor.FaceLetter, "Qu");
  editor.SetForVorpane(false);
  editor.RenderTile();
  EXPECT_EQ(editor.FaceLetter, "Q");
  // The face is drawn at 128 x 128 for sibling tiles and at 148 x 128 for game tiles.
  EXPECT_EQ(editor.FaceBitmap.size(), QSize(128, 128));
  editor.SetForVorpane(true);
  editor.RenderTile();
  EXPECT_EQ(editor.FaceBitmap.size(), QSize(148, 128));
}

TEST_F(Preview, SiblingBlankTileHasNoValueNumber) {
  editor.SetForVorpane(false);
  // A green value font makes the number's pixels countable. The normal tile shows them and the
  // blank tile shows none.
  editor.Style.ValueFontColor = 65280;
  editor.FaceValue = 10;
  auto green = [](int r, int g, int b) { return g > 150 && r < 120 && b < 120; };
  editor.TileState = TTileState::tsNormal;
  editor.RenderTile();
  EXPECT_GT(CountPixels(editor.FaceBitmap, editor.FaceBitmap.rect(), green), 50);
  editor.TileState = TTileState::tsBlank;
  editor.RenderTile();
  EXPECT_EQ(CountPixels(editor.FaceBitmap, editor.FaceBitmap.rect(), green), 0);
}

TEST_F(Preview, GameTileHasShadowInEveryState) {
  editor.SetForVorpane(true);
  // On game tiles the green shadow shows in the normal, hot and blank states alike.
  editor.Style.DropShadowColor = 65280;
  auto green = [](int r, int g, int b) { return g > 150 && r < 120 && b < 120; };
  for (const TTileState state : {TTileState::tsNormal, TTileState::tsHot, TTileState::tsBlank}) {
    editor.TileState = state;
    editor.RenderTile();
    EXPECT_GT(CountPixels(editor.FaceBitmap, editor.FaceBitmap.rect(), green), 50) << int(state);
  }
}

// The editor shows and saves the style itself: a colour it could not draw is replaced
// there, so neither the picker nor the saved file keeps it.
TEST_F(Renderer, ColourOutsideTheRgbRangeIsReplacedInTheLoadedStyle) {
  const WinColor fallback = TTileStyle::GameDefaults().LetterFontColor;
  // The style is saved first, so a file exists to edit. Its LetterFontColor line is then rewritten
  // with a system colour, in Latin-1 as it was read.
  game.SaveStyle();
  QFile file(game.StylePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QString text = QString::fromLatin1(file.readAll());
  file.close();
  const QRegularExpression letterColour(QStringLiteral("LetterFontColor=[^\\r\\n]*"));
  ASSERT_TRUE(text.contains(letterColour));
  text.replace(letterColour, QStringLiteral("LetterFontColor=-2147483643"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text.toLatin1());
  file.close();

  QStringList told;
  game.OnWarning = [&](const QString &warning) { told << warning; };
  // Reloading replaces the unusable colour with the game default in Style itself and warns once.
  // Saving then writes the default, which reading the file back confirms.
  game.ReloadStyle();
  EXPECT_EQ(game.Style.LetterFontColor, fallback);
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].contains("LetterFontColor"));
  ASSERT_TRUE(game.SaveStyle());
  TTileStyle saved;
  ReadStyleFile(game.StylePath(), saved);
  EXPECT_EQ(saved.LetterFontColor, fallback);
}
