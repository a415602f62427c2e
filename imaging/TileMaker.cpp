/*
 * Paints letter tiles for two variants. Integer and geometry helpers feed FillDiagonalGradient and
 * ApplyBevel, which make a 24-bit background, while MarkPolyline and MakeTileFont describe what
 * goes on it. For the game, PlanStrip turns the current style into a TStripPlan: one background
 * per row, a deduplicated font list and shadow-plus-letter texts per face. DrawStrip then paints
 * that plan, and the result is kept per strip once built. For the editor, RenderTile draws one
 * face directly and shrinks it into a framed preview. LoadStyle and SaveStyle move the settings
 * between the style file and Style, and every problem goes through Warn.
 */
#include "imaging/TileMaker.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "imaging/Resampler.h"
#include "imaging/TextCoverage.h"

namespace vorpane::imaging {

// ---- Integer helpers -------------------------------------------------------------

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const long long product = static_cast<long long>(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  const long long a = std::llabs(product);
  const long long b = std::llabs(static_cast<long long>(denominator));
  // Rounds on the magnitudes so halves go away from zero: 7 * 1 / 2 gives 4, and -7 * 1 / 2 gives
  // -4.
  const long long q = (a + b / 2) / b;
  return static_cast<int>(negative ? -q : q);
}

// ---- Strip geometry --------------------------------------------------------------

const std::string &BoardLetterSet() {
  static const std::string set = " ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return set;
}

const std::string &SmallLetterSet() {
  // Starts with the board set, so the small strip's first 27 cells hold the same characters; a
  // second space and the three mark codes follow, 31 in all.
  static const std::string set = BoardLetterSet() + std::string(" \x01\x02\x03");
  return set;
}

const std::string &LetterSet(TStrip strip) {
  return strip == TStrip::Board ? BoardLetterSet() : SmallLetterSet();
}

QSize StripSize(int cellSize, int count) {
  return QSize(CellLeft(cellSize, count) + 1, CellTop(cellSize, StripRows) + 1);
}

QRect StripCell(int cellSize, int index, int row) {
  return QRect(CellLeft(cellSize, index), CellTop(cellSize, row), cellSize, cellSize);
}

int MarkTargetHeight(unsigned char code, int cellSize) {
  // For s = 31 a chevron face is shrunk to 23 rows, a tick or letter to 29.
  return (code == kMarkUp || code == kMarkDown) ? cellSize - 8 : cellSize - 2;
}

// ---- Face drawing ----------------------------------------------------------------

namespace {

void EnsureBgr(QImage &image) {
  if (image.format() != QImage::Format_BGR888) image = image.convertToFormat(QImage::Format_BGR888);
}

// A colour's three bytes in the order a 24-bit row holds them.
std::array<uchar, 3> BgrOf(WinColor color) {
  return {static_cast<uchar>(BlueOf(color)), static_cast<uchar>(GreenOf(color)), static_cast<uchar>(RedOf(color))};
}

void PutPixel(QImage &image, int x, int y, const uchar bgr[3]) {
  std::memcpy(image.scanLine(y) + 3 * x, bgr, 3);
}

}  // namespace

void FillDiagonalGradient(QImage &bitmap, WinColor startColor, WinColor endColor) {
  EnsureBgr(bitmap);
  const int w = bitmap.width();
  const int h = bitmap.height();
  // n anti-diagonals are painted, one colour each; the colour grows by 1/n of the difference per
  // line, so the last line gets start plus (n - 1)/n of it, short of the end colour.
  const int n = w + h;
  // An image with no pixels has nothing to paint, and this return also keeps the divisions by n
  // from dividing by zero.
  if (n < 1) return;
  double r = RedOf(startColor), g = GreenOf(startColor), b = BlueOf(startColor);
  const double dr = (RedOf(endColor) - r) / n;
  const double dg = (GreenOf(endColor) - g) / n;
  const double db = (BlueOf(endColor) - b) / n;
  for (int k = 1; k <= n; ++k) {
    // The colour is taken before the step is added, so line k = 1 is exactly the start colour;
    // nearbyint rounds halves to even under the default rounding mode.
    const uchar bgr[3] = {static_cast<uchar>(std::nearbyint(b)), static_cast<uchar>(std::nearbyint(g)),
                          static_cast<uchar>(std::nearbyint(r))};
    // The line from (0, k) to (k, -1) without its end point: k + 1 rows up, k columns
    // right; step i sits at x = i*k/(k+1), halves rounded down so (0, 0) is covered.
    const int den = 2 * (k + 1);
    // i starts where y = k - i first falls inside the image, at y = h - 1.
    for (int i = std::max(0, k - h + 1); i <= k; ++i) {
      const int y = k - i;
      const int num = 2 * i * k + (k + 1);
      // num / den is i*k/(k+1) + 1/2; an exact quotient is lowered by one, rounding halves down.
      // For k = 2 (den 6), i = 0, 1, 2 give num 3, 7, 11 and x = 0, 1, 1 at y = 2, 1, 0.
      const int x = num / den - (num % den == 0 ? 1 : 0);
      // x never decreases as i grows, so once a step leaves the right edge the rest of the line
      // does too.
      if (x >= w) break;
      PutPixel(bitmap, x, y, bgr);
    }
    r += dr;
    g += dg;
    b += db;
  }
}

int BevelWidth(int widthPercent, QSize size) {
  // Dividing by 200 takes the percent of half the shorter side: 15 on a 148 x 128 face gives 1920
  // / 200 = 9.6, rounded to 10.
  return MulDiv(widthPercent, std::min(size.width(), size.height()), 200);
}

std::vector<int> BevelFadeTable(int width, int amount) {
  std::vector<int> fade(static_cast<size_t>(std::max(width, 0)));
  // Width 10 and amount 30 give 27 at the outer edge, falling to 0 on the innermost pixel.
  for (int i = 0; i < width; ++i) fade[static_cast<size_t>(i)] = MulDiv(amount, width - 1 - i, width);
  return fade;
}

int ShadeChannel(int value, int strength, bool lighten) {
  // Lightening moves the value a fraction strength/255 towards 255, darkening towards 0: value 100
  // at strength 60 lightens to 100 + 36 = 136. The clamp keeps a strength outside 0..255 in the
  // byte range.
  const int v = lighten ? value + MulDiv(255 - value, strength, 255)
                        : value - MulDiv(value, strength, 255);
  return std::clamp(v, 0, 255);
}

// Each of the three bytes is shaded in place the same way, so the channel order of the row does
// not matter.
void ShadePixel(std::uint8_t *pixel, int strength, bool lighten) {
  for (int c = 0; c < 3; ++c)
    pixel[c] = static_cast<std::uint8_t>(ShadeChannel(pixel[c], strength, lighten));
}

void ApplyBevel(const QImage &source, QImage &target, int widthPercent, int amount, int mode,
                bool highlightTopLeft, bool highlightBottomRight) {
  // On this early return target is left as it was, not copied from source.
  if (widthPercent <= 0 || amount <= 0 || mode == bmNone) return;
  const int w = source.width();
  const int h = source.height();
  const int d = BevelWidth(widthPercent, source.size());
  const std::vector<int> fade = BevelFadeTable(d, amount);
  // Target becomes a 24-bit copy even when the band below turns out empty.
  target = source.convertToFormat(QImage::Format_BGR888);
  // A source too small for the percent gives a band width of 0, and the copy stays unshaded.
  if (d <= 0) return;
  // fade has d entries and t is always a distance below d here.
  auto strength = [&](int t) { return mode == bmUniform ? amount : fade[static_cast<size_t>(t)]; };
  for (int y = 0; y < h; ++y) {
    uchar *row = target.scanLine(y);
    const int top = y, bottom = h - 1 - y;
    const int dv = std::min(top, bottom);
    for (int x = 0; x < w; ++x) {
      const int left = x, right = w - 1 - x;
      const int dh = std::min(left, right);
      if (dv >= d && dh >= d) {
        // After ++x the loop resumes at x = w - d, the first column of the right band, where right
        // = d - 1.
        x = w - 1 - d;  // jump over the untouched middle of the row
        continue;
      }
      // Corners are mitred: the nearer edge wins, the horizontal band on a tie.
      if (dv < d && dv <= dh)
        ShadePixel(row + 3 * x, strength(dv), top <= bottom ? highlightTopLeft : highlightBottomRight);
      else
        ShadePixel(row + 3 * x, strength(dh), left <= right ? highlightTopLeft : highlightBottomRight);
    }
  }
}

QPolygon MarkPolyline(unsigned char code, int row, int w, int h) {
  QPolygon points;
  switch (code) {
    // PlanStrip passes the shadow rectangle's corner, (133, 133) for the square face, so the tick
    // runs from (26, 80) through (44, 106) to (106, 26).
    case kMarkTick:
      if (row == SmallRowPressed) return {};  // the pressed face stays empty
      points << QPoint(w / 5, MulDiv(3, h, 5)) << QPoint(w / 3, MulDiv(4, h, 5))
             << QPoint(MulDiv(4, h, 5), h / 5);
      break;
    // The up chevron's apex (w/2, h/3) lies above its two ends; the down chevron mirrors it with
    // the apex below.
    case kMarkUp:
      points << QPoint(w / 3, MulDiv(2, h, 3)) << QPoint(w / 2, h / 3)
             << QPoint(MulDiv(2, w, 3), MulDiv(2, h, 3));
      break;
    case kMarkDown:
      points << QPoint(w / 3, h / 3) << QPoint(w / 2, MulDiv(2, h, 3))
             << QPoint(MulDiv(2, w, 3), h / 3);
      break;
    default:
      break;
  }
  return points;
}

QFont MakeTileFont(const QString &name, FontStyleByte style, int pixelHeight) {
  QFont font(name);
  // A Windows font height of -n asks for characters n pixels high without internal
  // leading: that is the em size, which is what Qt's pixel size means.
  font.setPixelSize(std::max(pixelHeight, 1));
  font.setBold(style & fsBold);
  font.setItalic(style & fsItalic);
  font.setUnderline(style & fsUnderline);
  font.setStrikeOut(style & fsStrikeOut);
  return font;
}

// ---- Shared tile drawing ---------------------------------------------------------

namespace {

// The board face is wider than it is tall; the small strip and the editor's sibling tile use the
// square face.
constexpr QSize kGameFace(148, 128);
constexpr QSize kSquareFace(128, 128);
// The drop shadow is the letter moved this many pixels right and down.
constexpr int kShadowOffset = 5;
constexpr float kMitchellSupport = 2.0f;

enum class FaceBevel { GameTile, SmallPressed, SmallRaised, SiblingTile };

void BevelFace(QImage &face, FaceBevel kind) {
  QImage out;
  switch (kind) {
    case FaceBevel::GameTile: {
      // A soft darkening towards every edge, then a sharp raised rim 8 pixels inside.
      ApplyBevel(face, out, 15, 30, bmFading, false, false);
      face = out;
      const QRect inner = face.rect().adjusted(8, 8, -8, -8);
      QImage rim;
      // The inner 132 x 112 copy gets a 3-pixel rim (560 / 200 = 2.8, rounded) at strength 200,
      // lit on its top and left and darkened on its bottom and right.
      ApplyBevel(face.copy(inner), rim, 5, 200, bmUniform, true, false);
      // The rimmed copy goes back to the spot it was cut from; face is already 24-bit after the
      // first bevel.
      BlitBgr(rim, face, inner.x(), inner.y());
      return;
    }
    case FaceBevel::SmallPressed:
      ApplyBevel(face, out, 10, 90, bmUniform, false, true);
      break;
    case FaceBevel::SmallRaised:
      ApplyBevel(face, out, 5, 60, bmUniform, true, false);
      break;
    case FaceBevel::SiblingTile:
      ApplyBevel(face, out, 15, 30, bmFading, false, false);
      break;
  }
  face = out;
}

QImage GradientFace(QSize size, WinColor start, WinColor end) {
  QImage face(size, QImage::Format_BGR888);
  FillDiagonalGradient(face, start, end);
  return face;
}

// The drawn face shrunk with the Mitchell filter to width x height.
QImage Shrink(QImage &face, int width, int height) {
  QImage target(std::max(width, 0), std::max(height, 0), QImage::Format_BGR888);
  // A zero or negative size yields an empty image without calling the resampler, which is the
  // frame-only face of the plan.
  if (width < 1 || height < 1) return target;
  ResampleBitmap(face, target, FilterMitchell, kMitchellSupport);
  return target;
}

}  // namespace

// ---- The renderer ----------------------------------------------------------------

TKzTileMaker::TKzTileMaker(TTileMakerVariant variant, QString programFolder, QString userFolder)
    : variant_(variant), programFolder_(std::move(programFolder)), userFolder_(std::move(userFolder)) {
  // The game variant always draws Vorpane tiles; the editor detects its target and owns the face
  // and 98-pixel preview bitmaps that RenderTile fills.
  if (variant_ == TTileMakerVariant::Game) {
    Style = TTileStyle::GameDefaults();
    ForVorpane = true;
  } else {
    Style = TTileStyle::EditorDefaults();
    ForVorpane = DetectVorpane();
    FaceBitmap = QImage(kSquareFace, QImage::Format_BGR888);
    PreviewBitmap = QImage(98, 98, QImage::Format_BGR888);
  }
  // Comes after ForVorpane is set, since the style file read depends on it.
  LoadStyle(false);
}

const QImage &TKzTileMaker::SetBoardTileSize(int size) {
  // A strip already built is returned unchanged, so the new size only reaches a strip not yet
  // built.
  BoardTileSize = size;
  return BoardTiles();
}

const QImage &TKzTileMaker::SetSmallTileSize(int size) {
  SmallTileSize = size;
  return SmallTiles();
}

const QImage &TKzTileMaker::BoardTiles() {
  // Built on the first request and then kept; later style changes do not reach a kept strip.
  if (boardStrip_.isNull()) boardStrip_ = BuildStrip(TStrip::Board);
  return boardStrip_;
}

const QImage &TKzTileMaker::SmallTiles() {
  if (smallStrip_.isNull()) smallStrip_ = BuildStrip(TStrip::Small);
  return smallStrip_;
}

QImage TKzTileMaker::BuildStrip(TStrip strip) { return DrawStrip(PlanStrip(strip)); }

TStripPlan TKzTileMaker::PlanStrip(TStrip strip) {
  const bool board = strip == TStrip::Board;
  const int s = board ? BoardTileSize : SmallTileSize;
  TStripPlan plan;
  // A cell needs its one-pixel frame on each side and at least one pixel of face, so s - 2 must be
  // at least 1.
  if (s < 3) {
    Warn(QStringLiteral("Tile size %1 is too small for a tile strip").arg(s));
    return plan;
  }
  const std::string &set = LetterSet(strip);
  plan.Frame = board ? kBoardStripFrameColor : kSmallStripFrameColor;
  plan.Size = StripSize(s, static_cast<int>(set.size()));

  // A copy with bad colours replaced, so Style itself keeps the values as they were set.
  const TTileStyle style = DrawingStyle();
  const QSize faceSize = board ? kGameFace : kSquareFace;
  // 65% of 128 is 83.2, so board letters are 83 pixels high; small ones 85%, 108.8, become 109.
  const int letterHeight = MulDiv(board ? 65 : 85, 128, 100);
  // The shadow rectangle runs from (5, 5) to (152, 132) on the board face.
  const QRect shadowRect = QRect(QPoint(0, 0), faceSize).translated(kShadowOffset, kShadowOffset);
  const QColor shadowColor = ToQColor(style.DropShadowColor);
  for (int r = BoardRowHot; r <= BoardRowNormal; ++r) {
    // Only non-normal rows push a background, so for the normal row Background = size - 1 below
    // points at the previous row's.
    if (r != BoardRowNormal) {  // the normal row keeps the blank row's face
      QImage face = r == BoardRowHot ? GradientFace(faceSize, style.GradientStartHot, style.GradientEndHot)
                                     : GradientFace(faceSize, style.GradientStart, style.GradientEnd);
      BevelFace(face, board ? FaceBevel::GameTile
                            : (r == SmallRowPressed ? FaceBevel::SmallPressed : FaceBevel::SmallRaised));
      // Converted to RGB32 because the plan's backgrounds must be in that format, the one text
      // painting works on.
      plan.Backgrounds.push_back(face.convertToFormat(QImage::Format_RGB32));
    }
    const bool blankRow = r == BoardRowBlank;
    const QFont font = MakeTileFont(style.LetterFontName,
                                    blankRow ? style.BlankFontStyle : style.LetterFontStyle, letterHeight);
    // Rows whose blank and letter fonts compare equal share one font index, so their texts can
    // share one measured coverage.
    auto known = std::find(plan.Fonts.begin(), plan.Fonts.end(), font);
    if (known == plan.Fonts.end()) known = plan.Fonts.insert(plan.Fonts.end(), font);
    const int fontIndex = static_cast<int>(known - plan.Fonts.begin());
    const QColor letterColor = ToQColor(blankRow ? style.BlankFontColor : style.LetterFontColor);

    for (int k = 0; k < static_cast<int>(set.size()); ++k) {
      const unsigned char c = static_cast<unsigned char>(set[static_cast<size_t>(k)]);
      TStripFace face;
      face.Background = static_cast<int>(plan.Backgrounds.size()) - 1;
      // A space gives an empty text, so that face shows only its background.
      QString text = c == ' ' ? QString() : QString(QChar(c));
      if (board && c == 'Q') text = QStringLiteral("Qu");
      int targetHeight = s - 2;
      // Mark codes 1 to 3 occur only in the small set; their text is cleared so only the mark is
      // drawn. The pressed row's tick gives an empty polyline, leaving a bare face.
      if (!board && c >= kMarkTick && c <= kMarkDown) {
        const QPoint corner = shadowRect.bottomRight() + QPoint(1, 1);
        face.Mark = MarkPolyline(c, r, corner.x(), corner.y());
        face.MarkColor = letterColor;
        text.clear();
        targetHeight = MarkTargetHeight(c, s);
      }
      if (!text.isEmpty()) {
        // Shadow first and letter second, since texts are drawn in order; both use the row's font.
        face.Texts.push_back({fontIndex, shadowColor, shadowRect, text});
        // The pressed row shows the letter where its shadow would be.
        const QRect letterRect = (!board && r == SmallRowPressed) ? shadowRect : QRect(QPoint(0, 0), faceSize);
        face.Texts.push_back({fontIndex, letterColor, letterRect, text});
      }
      // A face with no rows left shrinks to nothing; its frame is still drawn.
      const QSize cell = targetHeight < 1 ? QSize(0, 0) : QSize(s - 2, targetHeight);
      // Cells are s - 1 apart and share frame lines: for s = 31, index 2 in row 1 starts at (61,
      // 31). A shorter chevron cell keeps the square's top edge.
      face.Cell = QRect(QPoint(k * (s - 1) + 1, r * (s - 1) + 1), cell);
      plan.Faces.push_back(std::move(face));
    }
  }
  return plan;
}

void TKzTileMaker::SetForVorpane(bool value) {
  // An unchanged value skips the reload; a change reloads, since the style file path depends on
  // it.
  if (value == ForVorpane) return;
  ForVorpane = value;
  LoadStyle(false);
}

bool TKzTileMaker::DetectVorpane() const {
  const QDir dir(programFolder_);
  auto present = [&](const QString &name) {
    return QFileInfo::exists(dir.filePath(name)) || QFileInfo::exists(dir.filePath(name + ".exe"));
  };
  // A "Tessalin" program in the folder settles the choice before any other test.
  if (present(QStringLiteral("Tessalin"))) return false;
  return present(QStringLiteral("Vorpane")) || (QFileInfo::exists(StyleFilePath(programFolder_, true)) &&
                                                !QFileInfo::exists(StyleFilePath(programFolder_, false)));
}

const QImage &TKzTileMaker::RenderTile() {
  // The editor's preview is 98 pixels, matching the bitmap made in the constructor; the actual
  // size is the board cell for Vorpane, else 31.
  const int size = ActualSize ? (ForVorpane ? BoardCellSize : 31) : 98;
  const TTileStyle style = DrawingStyle();
  const bool hot = TileState == TTileState::tsHot;
  const bool blank = TileState == TTileState::tsBlank;
  const WinColor start = hot ? style.GradientStartHot : style.GradientStart;
  const WinColor end = hot ? style.GradientEndHot : style.GradientEnd;
  const FontStyleByte stateStyle = blank ? style.BlankFontStyle : style.LetterFontStyle;
  const QColor stateColor = ToQColor(blank ? style.BlankFontColor : style.LetterFontColor);

  QImage face;
  if (!ForVorpane) {
    face = GradientFace(kSquareFace, start, end);
    BevelFace(face, FaceBevel::SiblingTile);
    face = face.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&face);
    if (!blank) {
      const QFont valueFont = MakeTileFont(style.ValueFontName, style.ValueFontStyle, MulDiv(34, 128, 100));
      const QFontMetrics metrics(valueFont);
      const QSize box(metrics.horizontalAdvance(QStringLiteral("10")), metrics.height());
      // The box is sized for "10" with the value right-aligned in it; its right edge lies 6 pixels
      // inside the face and its bottom 2 pixels below it.
      const QRect valueRect(face.width() - 6 - box.width(), face.height() + 2 - box.height(),
                            box.width(), box.height());
      painter.setFont(valueFont);
      painter.setPen(ToQColor(style.ValueFontColor));
      painter.drawText(valueRect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                       QString::number(FaceValue));
    }
    // FaceLetter itself is rewritten, so the field keeps "Q" here and "Qu" in the Vorpane branch
    // after a render.
    if (FaceLetter == QStringLiteral("Qu")) FaceLetter = QStringLiteral("Q");
    painter.setFont(MakeTileFont(style.LetterFontName, stateStyle, MulDiv(65, 128, 100)));
    painter.setPen(stateColor);
    DrawCentredText(painter, face.rect(), FaceLetter);
  } else {
    face = GradientFace(kGameFace, start, end);
    BevelFace(face, FaceBevel::GameTile);
    face = face.convertToFormat(QImage::Format_RGB32);
    if (FaceLetter == QStringLiteral("Q")) FaceLetter = QStringLiteral("Qu");
    // 68% of 128 is 87.04, so both the shadow and the letter are 87 pixels high.
    const int height = MulDiv(68, 128, 100);
    QPainter painter(&face);
    // The shadow always takes the letter style, also on blank tiles.
    painter.setFont(MakeTileFont(style.LetterFontName, style.LetterFontStyle, height));
    painter.setPen(ToQColor(style.DropShadowColor));
    DrawCentredText(painter, face.rect().translated(kShadowOffset, kShadowOffset), FaceLetter);
    painter.setFont(MakeTileFont(style.LetterFontName, stateStyle, height));
    painter.setPen(stateColor);
    DrawCentredText(painter, face.rect(), FaceLetter);
  }
  // Kept in 24-bit, the format Shrink and the preview use.
  FaceBitmap = face.convertToFormat(QImage::Format_BGR888);

  PreviewBitmap = QImage(size, size, QImage::Format_BGR888);
  PreviewBitmap.fill(ToQColor(kPreviewFrameColor));
  // The face is shrunk to size - 2 and placed at (1, 1): 96 x 96 inside the 98-pixel preview.
  BlitBgr(Shrink(FaceBitmap, size - 2, size - 2), PreviewBitmap, 1, 1);
  FrameRect(PreviewBitmap, PreviewBitmap.rect(), kPreviewFrameColor);
  // The four corner pixels are overwritten last, over the frame.
  const std::array<uchar, 3> corner = BgrOf(kPreviewCornerColor);
  for (const QPoint &p : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
    PutPixel(PreviewBitmap, p.x(), p.y(), corner.data());
  return PreviewBitmap;
}

// ---- Style file ------------------------------------------------------------------

namespace {

// A dangling link also counts as taken, so it is chosen as the file to read and warned about in
// LoadStyle.
bool PathTaken(const QString &path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

// The user's folder may not exist yet when the first copy is written.
void MakeFolderFor(const QString &path) { QDir().mkpath(QFileInfo(path).absolutePath()); }

}  // namespace

QString TKzTileMaker::StylePath() const {
  const QString own = SavePath();
  // The user's copy wins whenever anything occupies its path.
  return PathTaken(own) ? own : StyleFilePath(programFolder_, ForVorpane);
}

QString TKzTileMaker::SavePath() const {
  // Without a user folder, the shipped file in the program folder is the one written.
  return StyleFilePath(userFolder_.isEmpty() ? programFolder_ : userFolder_, ForVorpane);
}

void TKzTileMaker::LoadStyle(bool resetToDefaults) {
  // Clearing the warned list lets each load report its problems afresh.
  warned_.clear();
  // With no default text a reset writes nothing, warns "no default style" and leaves Style as it
  // was.
  const std::optional<QByteArray> defaultText = DefaultStyleText(ForVorpane);
  if (resetToDefaults) {
    const QString target = SavePath();
    MakeFolderFor(target);
    // The default text takes the file's place in one step: a full disk keeps the old file.
    const QString error = defaultText ? ReplaceStyleFile(target, *defaultText) : QStringLiteral("no default style");
    // Save failures use once = false, so they are told on every attempt.
    if (!error.isEmpty())
      Warn(QDir::toNativeSeparators(target) + QStringLiteral(" - defaults not saved: ") + error, false);
    // Style takes the defaults even when writing them failed; the return skips reading any file.
    if (defaultText) ReadStyleText(*defaultText, Style);
    return;
  }
  // Extraction failures (read-only folder, full disk, no resource) leave the fields as
  // they are; the program goes on with them.
  if (!PathTaken(StylePath())) {
    MakeFolderFor(SavePath());
    ExtractDefaultStyle(SavePath(), ForVorpane);
  }
  // StylePath is asked again because extraction may have just created the user's copy.
  const QString path = StylePath();
  const QString shown = QDir::toNativeSeparators(path);
  const QFileInfo info(path);
  // These only warn: ReadStyleFile below is still given the path.
  if (info.exists() && !info.isFile())
    Warn(shown + QStringLiteral(" is not a file; the built-in style is used"));
  else if (info.isSymLink() && !info.exists())
    Warn(shown + QStringLiteral(" is a link that leads to no file; the built-in style is used"));
  else if (info.isFile() && info.size() > kLargestStyleFile)
    Warn(shown + QStringLiteral(" is too large to be a style file; the built-in style is used"));
  ReadStyleFile(path, Style);
  // Each unreadable value is warned about once per load through Warn's list.
  for (const QString &text : UnreadableStyleValues(path, Style)) Warn(text);
  // Replaced in the style itself, so the editor shows and saves what is drawn.
  ReplaceNonRgbColours(Style);
}

bool TKzTileMaker::SaveStyle() {
  const QString path = SavePath();
  MakeFolderFor(path);
  // Built from the default text, so comments and key order are the default's.
  const QString error =
      ReplaceStyleFile(path, StyleTextWithValues(DefaultStyleText(ForVorpane).value_or(QByteArray()), Style, ForVorpane));
  const QString shown = QDir::toNativeSeparators(path);
  if (!error.isEmpty()) {
    Warn(shown + QStringLiteral(" - not saved: ") + error, false);
    return false;
  }
  // The hook is optional; without it a successful save is silent.
  if (OnInformation) OnInformation(shown + QStringLiteral(" - saved"));
  return true;
}

TTileStyle TKzTileMaker::DrawingStyle() {
  TTileStyle s = Style;
  // Warnings for colours already reported are suppressed until the next load clears the warned
  // list.
  ReplaceNonRgbColours(s);
  return s;
}

void TKzTileMaker::ReplaceNonRgbColours(TTileStyle &s) {
  // Fallbacks are the defaults of this object's variant, not of ForVorpane.
  const TTileStyle defaults =
      variant_ == TTileMakerVariant::Game ? TTileStyle::GameDefaults() : TTileStyle::EditorDefaults();
  auto check = [&](const char *name, WinColor &value, WinColor fallback) {
    if (IsRgbColor(value)) return;
    Warn(QStringLiteral("%1 value %2 is not an RGB colour (0..16777215); using %3")
             .arg(QLatin1String(name)).arg(value).arg(fallback));
    value = fallback;
  };
  check("LetterFontColor", s.LetterFontColor, defaults.LetterFontColor);
  check("BlankFontColor", s.BlankFontColor, defaults.BlankFontColor);
  check("ValueFontColor", s.ValueFontColor, defaults.ValueFontColor);
  check("DropShadowColor", s.DropShadowColor, defaults.DropShadowColor);
  check("GradientStartHot", s.GradientStartHot, defaults.GradientStartHot);
  check("GradientEndHot", s.GradientEndHot, defaults.GradientEndHot);
  check("GradientStart", s.GradientStart, defaults.GradientStart);
  check("GradientEnd", s.GradientEnd, defaults.GradientEnd);
}

void TKzTileMaker::Warn(const QString &text, bool once) {
  // A style problem is told once per loaded style, not on every repaint.
  if (once) {
    // Duplicates are matched by exact text, so two different messages about the same value are
    // both told.
    if (warned_.contains(text)) return;
    warned_ << text;
  }
  // Warnings collects every warning told, whether or not a hook is set.
  Warnings << text;
  if (OnWarning) OnWarning(text);
}

}  // namespace vorpane::imaging
