/*
 * Checks that the fast drawing paths reproduce the straightforward ones exactly. MeasureText
 * measures the text once and PaintText lays it in any colour, and the result must match QPainter's
 * drawing over a noisy background. DrawStrip must match PlainStrip, which paints each face in full
 * with QPainter, shrinks it with PlainResample and frames it. The strips are checked for three
 * tile styles, three tile sizes and both strips.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>
#include <random>

#include "PlainResample.h"
#include "imaging/StripPainter.h"
#include "imaging/TextCoverage.h"
#include "imaging/TileMaker.h"

using namespace vorpane::imaging;
using vorpane::imaging::testing::PlainResample;

namespace {

// Each face painted in full with QPainter and shrunk by the plain resampler.
QImage PlainStrip(const TStripPlan &plan) {
  // An empty plan gives a null image, the same as an empty strip plan is expected to give.
  if (plan.Size.isEmpty()) return {};
  QImage strip(plan.Size, QImage::Format_BGR888);
  // Filling with the frame colour first means that any gaps between cells already show as frame.
  strip.fill(ToQColor(plan.Frame));
  for (const TStripFace &face : plan.Faces) {
    // Each face paints on a copy, so the background shared by several faces stays unmarked.
    QImage letter = plan.Backgrounds[static_cast<size_t>(face.Background)].copy();
    {
      QPainter painter(&letter);
      if (!face.Mark.isEmpty()) DrawMark(painter, face.Mark, face.MarkColor);
      for (const TFaceText &text : face.Texts) {
        painter.setFont(plan.Fonts[static_cast<size_t>(text.Font)]);
        painter.setPen(text.Color);
        DrawCentredText(painter, text.Rect, text.Text);
      }
    }
    // A face with an empty cell is still framed below, but nothing is shrunk into it.
    if (!face.Cell.isEmpty())
      BlitBgr(PlainResample(letter, face.Cell.size(), ResampleFilters[kMitchellFilter]), strip,
              face.Cell.x(), face.Cell.y());
    // The frame sits one pixel outside the cell on every side, so neighbouring cells can share a
    // frame line.
    FrameRect(strip, face.Cell.adjusted(-1, -1, 1, 1), plan.Frame);
  }
  return strip;
}

QImage Noise(QSize size, unsigned seed) {
  QImage picture(size, QImage::Format_RGB32);
  std::mt19937 random(seed);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, random() | 0xff000000u);
  return picture;
}

}  // namespace

// The cases cover large glyphs, small glyphs, and text spilling over the picture's edges. For each
// case the text is measured once and laid in four colours over fresh noise, and each result must
// equal direct drawing byte for byte.
TEST(TextCoverage, LaysTextAsDrawTextDoes) {
  struct Case {
    const char *family;
    FontStyleByte style;
    int pixels;
    const char *text;
    QRect rect;
  };
  // Large letters drawn as shapes, small ones from the glyph cache, some spilling over
  // the picture's edges.
  const Case cases[] = {
      {"Arial", fsBold, 83, "Qu", QRect(0, 0, 148, 128)},  {"Arial", fsBold, 83, "W", QRect(5, 5, 148, 128)},
      {"DejaVu Serif", fsItalic, 109, "g", QRect(5, 5, 128, 128)},
      {"Liberation Mono", 0, 20, "Mj", QRect(-9, 100, 40, 40)},
      {"Arial", fsBold, 150, "M", QRect(40, -30, 148, 128)},
  };
  const QColor colors[] = {Qt::black, Qt::white, QColor(200, 0, 20), QColor(1, 254, 128)};
  unsigned seed = 1;
  for (const Case &c : cases) {
    const QFont font = MakeTileFont(c.family, c.style, c.pixels);
    // These fonts must be ones whose measured coverage can be repeated. Underlined and struck-out
    // fonts are reported as not repeatable below.
    ASSERT_TRUE(CoverageRepeatsText(font));
    const TTextCoverage coverage = MeasureText({148, 128}, font, c.rect, c.text);
    EXPECT_FALSE(coverage.Bounds.isEmpty()) << c.text;
    for (const QColor &color : colors) {
      const QImage background = Noise({148, 128}, ++seed);
      QImage expected = background.copy();
      {
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(color);
        DrawCentredText(painter, c.rect, c.text);
      }
      QImage laid = background.copy();
      PaintText(laid, coverage, color);
      EXPECT_EQ(laid, expected) << c.family << " " << c.text << " " << qPrintable(color.name());
    }
  }
  // Empty text measures as empty bounds.
  EXPECT_TRUE(MeasureText({148, 128}, MakeTileFont("Arial", fsBold, 83), QRect(0, 0, 148, 128), "").Bounds.isEmpty());
  EXPECT_FALSE(CoverageRepeatsText(MakeTileFont("Arial", fsUnderline, 83)));
  EXPECT_FALSE(CoverageRepeatsText(MakeTileFont("Arial", fsStrikeOut, 83)));
}

TEST(StripPainter, DrawsWhatPaintingEachFaceGives) {
  struct Style {
    const char *font;
    FontStyleByte letter, blank;
    WinColor letterColor, blankColor, shadow, startHot, endHot, start, end;
  };
  // The default look, then italic with an underlined blank, then bold struck-out letters.
  const Style styles[] = {
      {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"DejaVu Serif", fsItalic, fsItalic | fsUnderline, 255, 16711680, 4210752, 65535, 32896, 16777215, 0},
      {"Liberation Mono", fsBold | fsStrikeOut, 0, 16777215, 65280, 0, 8421504, 16744576, 3355443, 13421772},
  };
  struct Sizes {
    int board, small;
  };
  // The game's sizes, then odd ones, down to chevrons with no rows left.
  const Sizes sizes[] = {{46, 17}, {30, 9}, {4, 8}};
  for (const Style &style : styles) {
    // A new empty folder for each style, so any style set here starts from the built-in one and
    // nothing carries over between styles.
    QTemporaryDir dir;
    TKzTileMaker maker(TTileMakerVariant::Game, dir.path());
    // The default row leaves the built-in style untouched.
    if (style.font) {
      maker.Style.LetterFontName = style.font;
      maker.Style.LetterFontStyle = style.letter;
      maker.Style.BlankFontStyle = style.blank;
      maker.Style.LetterFontColor = style.letterColor;
      maker.Style.BlankFontColor = style.blankColor;
      maker.Style.DropShadowColor = style.shadow;
      maker.Style.GradientStartHot = style.startHot;
      maker.Style.GradientEndHot = style.endHot;
      maker.Style.GradientStart = style.start;
      maker.Style.GradientEnd = style.end;
    }
    for (const Sizes &size : sizes) {
      maker.BoardTileSize = size.board;
      maker.SmallTileSize = size.small;
      // The plan is built by the maker and then drawn twice, by DrawStrip and by the plain
      // reference. Any difference between them is in the drawing, not the plan.
      for (const TStrip strip : {TStrip::Board, TStrip::Small}) {
        const TStripPlan plan = maker.PlanStrip(strip);
        const QImage drawn = DrawStrip(plan);
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(drawn, PlainStrip(plan)) << (style.font ? style.font : "default") << " "
                                           << (strip == TStrip::Board ? size.board : size.small);
      }
    }
  }
}
