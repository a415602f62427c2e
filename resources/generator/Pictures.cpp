/*
 * Draws every generated picture of the game with QPainter and per-pixel loops, taking grain,
 * tileable noise and tiles from Hash01, TileableNoise, DrawTile and DrawStack. Small private
 * helpers clamp and mix colours, build rounded capsule paths, outline cursor shapes and attach
 * hot-spot texts; the public functions each build one fixed-size image. The grain and noise are
 * fed only fixed seeds and coordinates. Splash calls SplashMask itself and darkens its art by that
 * mask, so the picture and the mask it is later composited through are drawn from the same circle.
 */
#include "Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "TileArt.h"

namespace artwork {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Rounds to the nearest integer, then clamps; e.g. 255.6 gives 255 and -3.2 gives 0.
int Clamp255(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// Linear interpolation per channel: t = 0 gives a, t = 1 gives b; the result is always opaque.
QColor Mix(const QColor &a, const QColor &b, double t) {
  return QColor(Clamp255(a.red() + (b.red() - a.red()) * t), Clamp255(a.green() + (b.green() - a.green()) * t),
                Clamp255(a.blue() + (b.blue() - a.blue()) * t));
}

// One empty square of the board, its outline on the outermost pixels so that
// neighbouring squares share it.
void DrawSquare(QImage &image, int top, bool centre) {
  const QColor outline(24, 34, 40);
  const QColor lightCorner(66, 94, 104), darkCorner(48, 72, 82);
  // Fills a 46 x 46 block at rows top to top + 45; BoardSquares draws the second one at top 45, so
  // its top outline overwrites the first square's bottom outline row with the same colour.
  for (int y = 0; y < 46; ++y) {
    for (int x = 0; x < 46; ++x) {
      QColor c;
      if (x == 0 || y == 0 || x == 45 || y == 45) {
        c = outline;
      } else {
        // (x + y) / 88 runs from 2/88 at (1,1) to 1 at (44,44), lightest at the top left and
        // darkest at the bottom right.
        c = Mix(lightCorner, darkCorner, (x + y) / 88.0);
        // The centre square uses seed 7 and the ordinary square seed 5, so their grain patterns
        // differ; the value is centred on 0.5 and scaled by 6.
        const double grain = (Hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), centre ? 7u : 5u) - 0.5) * 6.0;
        // The bevel rules after this line are tested in order, so a corner pixel such as (44,1)
        // takes the dark top shade, not the light right one.
        c = QColor(Clamp255(c.red() + grain), Clamp255(c.green() + grain), Clamp255(c.blue() + grain));
        // A sunken well: shade along the top and left, light along the bottom and right.
        if (x == 1 || y == 1) c = Mix(c, QColor(30, 44, 52), 0.7);
        else if (x == 2 || y == 2) c = Mix(c, QColor(30, 44, 52), 0.3);
        else if (x == 44 || y == 44) c = Mix(c, QColor(110, 142, 150), 0.55);
      }
      image.setPixelColor(x, top + y, c);
    }
  }
  // Only the centre square gets the glow and star.
  if (!centre) return;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF mid(23.0, top + 23.0);
  // A four-pointed star marks the centre squares.
  QPolygonF star;
  // Eight points, 45 degrees apart, alternate between radius 14 and 4.2; starting at -pi/2 puts
  // the first tip straight up because image y grows downward.
  for (int i = 0; i < 8; ++i) {
    const double angle = -Pi / 2 + i * Pi / 4;
    const double r = i % 2 == 0 ? 14.0 : 4.2;
    star << QPointF(mid.x() + r * std::cos(angle), mid.y() + r * std::sin(angle));
  }
  // The glow is painted before the star so the star lies on top of it.
  QRadialGradient glow(mid, 16);
  glow.setColorAt(0.0, QColor(240, 210, 130, 90));
  glow.setColorAt(1.0, QColor(240, 210, 130, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(mid, 16, 16);
  QLinearGradient gold(mid - QPointF(10, 10), mid + QPointF(10, 10));
  gold.setColorAt(0.0, QColor(248, 222, 140));
  gold.setColorAt(1.0, QColor(186, 140, 60));
  painter.setBrush(gold);
  painter.setPen(QPen(QColor(110, 80, 30), 0.8));
  painter.drawPolygon(star);
}

// Aspect ratio is ignored; Flag shrinks 200 x 130 to 20 x 13, the same ratio.
QImage Shrink(const QImage &big, int w, int h) {
  return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

QImage WithHotSpot(QImage image, int x, int y) {
  image.setText(QStringLiteral("HotSpotX"), QString::number(x));
  image.setText(QStringLiteral("HotSpotY"), QString::number(y));
  return image;
}

// A rounded rectangle along the x axis from -width/2 to length + width/2, rotated to the segment's
// direction and moved to from; e.g. (11.5,8.5) to (11.5,18) with width 4 covers x 9.5 to 13.5, y
// 6.5 to 20.
QPainterPath Capsule(QPointF from, QPointF to, double width) {
  QPainterPath path;
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  QPainterPath shape;
  shape.addRoundedRect(QRectF(-width / 2, -width / 2, length + width, width), width / 2, width / 2);
  QTransform t;
  t.translate(from.x(), from.y());
  t.rotateRadians(std::atan2(d.y(), d.x()));
  return t.map(shape);
}

QImage NewCursor() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

// simplified() merges overlapping sub-shapes, so the black pen traces only the outer edge of the
// united shape.
void Outline(QPainter &painter, const QPainterPath &path) {
  painter.setBrush(Qt::white);
  painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path.simplified());
}

// A palm rectangle united with four finger capsules and an angled thumb, then three lines
// separating the fingers; hot spot (15,12).
QImage OpenHand() {
  QImage image = NewCursor();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath hand;
  hand.addRoundedRect(QRectF(9, 15, 16, 13.5), 5, 5);
  hand = hand.united(Capsule({11.5, 8.5}, {11.5, 18}, 4));
  hand = hand.united(Capsule({15.5, 6}, {15.5, 18}, 4));
  hand = hand.united(Capsule({19.5, 7}, {19.5, 18}, 4));
  hand = hand.united(Capsule({23.2, 10.5}, {23.2, 19}, 3.6));
  hand = hand.united(Capsule({5.5, 15.5}, {11, 23}, 4));
  Outline(p, hand);
  p.setPen(QPen(Qt::black, 0.9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(13.5, 9), QPointF(13.5, 17.5));
  p.drawLine(QPointF(17.5, 8), QPointF(17.5, 17.5));
  p.drawLine(QPointF(21.4, 11), QPointF(21.4, 17.5));
  return WithHotSpot(image, 15, 12);
}

QImage ClosedHand() {
  QImage image = NewCursor();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A fist seen from the back: curled fingers on top, the thumb tucked along the left.
  QPainterPath hand;
  hand.addRoundedRect(QRectF(8.5, 10, 16.5, 17.5), 5, 5);
  hand = hand.united(Capsule({6.8, 16.5}, {10.5, 22}, 4));
  Outline(p, hand);
  p.setPen(QPen(Qt::black, 0.9, Qt::SolidLine, Qt::RoundCap));
  // Three short knuckle creases over the curled fingers.
  for (double x : {12.6, 16.8, 20.9}) p.drawLine(QPointF(x, 10.5), QPointF(x, 15));
  p.drawLine(QPointF(12, 20), QPointF(17, 20));
  return WithHotSpot(image, 16, 16);
}

QPolygonF ArrowShape() {
  // The tip at (1,1) is where ArrowWithTile places the hot spot.
  return QPolygonF({{1, 1}, {1, 18}, {5.2, 14.2}, {8.2, 21}, {11, 19.8}, {8.2, 13.2}, {13.8, 13.2}});
}

QImage ArrowWithTile() {
  QImage image = NewCursor();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath arrow;
  arrow.addPolygon(ArrowShape());
  arrow.closeSubpath();
  Outline(p, arrow);
  // A 14 x 14 tile showing "?" sits in the lower right, clear of the arrow.
  DrawTile(p, QRectF(15, 15, 14, 14), QStringLiteral("?"), 0);
  return WithHotSpot(image, 1, 1);
}

QImage Eyedropper() {
  QImage image = NewCursor();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The tip sits at the lower left; the squeeze bulb at the upper right.
  const QPainterPath tube = Capsule({3.5, 28.5}, {19, 13}, 4.6);
  p.setBrush(QColor(235, 245, 250));
  p.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Drawn in order: glass tube, blue liquid near the tip, then collar and bulb over the upper end;
  // the hot spot (2,29) sits at the tip.
  p.drawPath(tube);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 130, 200));
  p.drawPath(Capsule({4.2, 27.8}, {8.5, 23.5}, 2.2));
  p.setPen(QPen(Qt::black, 1.1));
  p.setBrush(QColor(90, 90, 96));
  p.drawPath(Capsule({16.5, 15.5}, {21, 11}, 7.5));
  p.setBrush(QColor(50, 50, 56));
  p.drawPath(Capsule({21.5, 10.5}, {27, 5}, 7));
  return WithHotSpot(image, 2, 29);
}

double SmoothStep(double edge0, double edge1, double x) {
  // Clamps t to 0..1 and eases with 3t^2 - 2t^3: 0 at or below edge0, 1 at or above edge1, 0.5
  // halfway.
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

void DrawShadowedText(QPainter &p, const QRectF &r, const QString &text, const QFont &font, const QColor &colour) {
  p.setFont(font);
  // The shadow is drawn first, 2 px down and right at alpha 150, so the coloured text covers all
  // but its offset edge.
  p.setPen(QColor(0, 0, 0, 150));
  p.drawText(r.translated(2, 2), Qt::AlignCenter, text);
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

// word as a row of letter stacks (heights[i] tiles under letter i) centred on centreX.
void DrawStackedWord(QPainter &p, const QString &word, const int heights[], double centreX, double top,
                     double size, double gap) {
  const int n = static_cast<int>(word.size());
  // Total width is n * size + (n - 1) * gap; e.g. VORPANE with size 31 and gap 2 is 229 wide, so
  // left = 160 - 114.5 = 45.5. heights needs at least n entries.
  const double left = centreX - (n * size + (n - 1) * gap) / 2;
  for (int i = 0; i < n; ++i)
    DrawStack(p, QRectF(left + i * (size + gap), top, size, size), word.mid(i, 1), heights[i]);
}

QFont Font(const char *family, int pixels, bool bold, bool italic = false) {
  QFont f(QString::fromLatin1(family));
  // A pixel size, not a point size, so the text's height in pixels does not follow the screen
  // resolution.
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

}  // namespace

QImage BoardSquares() {
  // Filled with the outline colour first: the two squares cover rows 0 to 90, so row 91 keeps the
  // fill.
  QImage image(46, 92, QImage::Format_RGB32);
  image.fill(QColor(24, 34, 40));
  DrawSquare(image, 0, false);
  DrawSquare(image, 45, true);
  return image;
}

QImage DefaultBackground() {
  constexpr int size = 128;
  QImage image(size, size, QImage::Format_RGB32);
  const TileableNoise coarse(6, 101), medium(12, 202), fine(32, 303);
  const QColor base(42, 58, 74);
  for (int y = 0; y < size; ++y) {
    // A linen weave: every thread of the warp and the weft has its own shade.
    const double weft = (Hash01(static_cast<std::uint32_t>(y), 0u, 404u) - 0.5) * 7.0;
    for (int x = 0; x < size; ++x) {
      const double warp = (Hash01(static_cast<std::uint32_t>(x), 1u, 505u) - 0.5) * 7.0;
      // Three noise layers weighted 0.55, 0.3 and 0.15, which sum to 1.
      const double cloud = 0.55 * coarse.At(x, y, 6, size) + 0.3 * medium.At(x, y, 12, size) +
                           0.15 * fine.At(x, y, 32, size);
      // Parity of x / 2 + y / 2 makes a checkerboard of 2 x 2 blocks with period 4, which divides
      // 128, so the weave repeats across the texture's edges.
      const bool over = ((x / 2) + (y / 2)) % 2 == 0;
      const double thread = over ? warp : weft;
      // Over blocks take the column's warp shade plus 2, under blocks the row's weft shade minus
      // 2.
      const double shade = (cloud - 0.5) * 26.0 + thread + (over ? 2.0 : -2.0);
      // Green takes 1.05 and blue 1.15 times the shade, so shading also shifts the hue toward
      // blue.
      image.setPixelColor(x, y, QColor(Clamp255(base.red() + shade), Clamp255(base.green() + shade * 1.05),
                                       Clamp255(base.blue() + shade * 1.15)));
    }
  }
  return image;
}

QImage Flag(int index) {
  // Drawn ten times larger, then shrunk to 20 x 13 for smooth edges; any index other than 0 and 1
  // takes the last branch.
  QImage big(200, 130, QImage::Format_RGB32);
  QPainter p(&big);
  p.setRenderHint(QPainter::Antialiasing);
  if (index == 0) {
    const QColor blue(1, 33, 105), red(200, 16, 46);
    p.fillRect(big.rect(), blue);
    p.setPen(QPen(Qt::white, 26));
    p.drawLine(0, 0, 200, 130);
    p.drawLine(0, 130, 200, 0);
    p.setPen(QPen(red, 9));
    p.drawLine(0, 0, 200, 130);
    p.drawLine(0, 130, 200, 0);
    p.fillRect(QRectF(0, 43, 200, 44), Qt::white);
    p.fillRect(QRectF(78, 0, 44, 130), Qt::white);
    p.fillRect(QRectF(0, 52, 200, 26), red);
    p.fillRect(QRectF(87, 0, 26, 130), red);
  } else if (index == 1) {
    const QColor red(178, 34, 52), blue(60, 59, 110);
    // Thirteen 10 px stripes fill the 130 rows exactly, red first.
    for (int stripe = 0; stripe < 13; ++stripe)
      p.fillRect(QRect(0, stripe * 10, 200, 10), stripe % 2 == 0 ? red : QColor(Qt::white));
    p.fillRect(QRect(0, 0, 80, 70), blue);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Nine rows of dots alternate six and five, odd rows shifted half a step right.
    for (int row = 0; row < 9; ++row)
      for (int col = 0; col < (row % 2 == 0 ? 6 : 5); ++col)
        p.drawEllipse(QPointF(7 + col * 13.2 + (row % 2) * 6.6, 5 + row * 7.4), 2.4, 2.4);
  } else {
    // The word-game list has no country: a teal field, a gold hoist and a letter tile,
    // drawn straight at the final size so the tile stays crisp.
    p.end();
    QImage flag(20, 13, QImage::Format_RGB32);
    flag.fill(QColor(0, 118, 118));
    QPainter q(&flag);
    q.fillRect(QRect(0, 0, 5, 13), QColor(232, 180, 48));
    q.fillRect(QRect(5, 0, 1, 13), QColor(250, 240, 210));
    q.fillRect(QRect(10, 3, 7, 7), QColor(120, 92, 60));
    q.fillRect(QRect(11, 4, 5, 5), QColor(250, 238, 206));
    q.fillRect(QRect(13, 6, 1, 1), QColor(60, 42, 28));
    return flag;
  }
  // The painter must end before Shrink reads the image.
  p.end();
  return Shrink(big, 20, 13);
}

QImage Cursor(const QString &name) {
  if (name == QLatin1String("C1")) return OpenHand();
  if (name == QLatin1String("C2")) return ClosedHand();
  if (name == QLatin1String("C3")) return ArrowWithTile();
  // Every name other than C1, C2 and C3, including "PICKER", gives the eyedropper.
  return Eyedropper();
}

QImage SplashMask() {
  QImage mask(320, 320, QImage::Format_RGB32);
  for (int y = 0; y < 320; ++y) {
    for (int x = 0; x < 320; ++x) {
      // Distance from the pixel's centre to the image centre.
      const double d = std::hypot(x + 0.5 - 160.0, y + 0.5 - 160.0);
      // Full white inside radius 122, black beyond 152, smooth between; e.g. d = 137 gives t =
      // 0.5, so v = 128, and the corners come out 0.
      const int v = Clamp255(255.0 * (1.0 - SmoothStep(122.0, 152.0, d)));
      mask.setPixelColor(x, y, QColor(v, v, v));
    }
  }
  return mask;
}

QImage Splash() {
  QImage art(320, 320, QImage::Format_RGB32);
  {
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QRadialGradient sky(QPointF(160, 140), 170);
    sky.setColorAt(0.0, QColor(58, 92, 128));
    sky.setColorAt(0.7, QColor(26, 44, 68));
    sky.setColorAt(1.0, QColor(12, 20, 34));
    p.fillRect(art.rect(), sky);
    p.setPen(QPen(QColor(214, 176, 96, 170), 2));
    p.setBrush(Qt::NoBrush);
    // Both rings, at radii 134 and 128, fall inside the mask's fade band, so they come out partly
    // dimmed.
    p.drawEllipse(QPointF(160, 160), 134, 134);
    p.setPen(QPen(QColor(214, 176, 96, 80), 1));
    p.drawEllipse(QPointF(160, 160), 128, 128);

    DrawShadowedText(p, QRectF(0, 52, 320, 64), QStringLiteral("Vorpane"), Font("Liberation Serif", 56, true),
                     QColor(250, 236, 200));
    // One stack height per letter of VORPANE; the array must be at least as long as the word.
    const int heights[] = {1, 2, 1, 3, 1, 2, 1};
    DrawStackedWord(p, QStringLiteral("VORPANE"), heights, 160, 134, 31, 2);
    DrawShadowedText(p, QRectF(0, 196, 320, 24), QStringLiteral("a stacking word game"),
                     Font("Liberation Serif", 18, false, true), QColor(230, 220, 196));
    DrawShadowedText(p, QRectF(0, 232, 320, 20), QStringLiteral("Plenfor Software"),
                     Font("Liberation Sans", 13, true), QColor(214, 176, 96));
  }
  // Black wherever the mask is: the picture is laid over the darkened desktop.
  const QImage mask = SplashMask();
  for (int y = 0; y < 320; ++y) {
    for (int x = 0; x < 320; ++x) {
      // The mask is grey, so its red channel stands for all three; each channel is multiplied by
      // m, e.g. m = 0.5 halves it.
      const double m = qRed(mask.pixel(x, y)) / 255.0;
      const QColor c = art.pixelColor(x, y);
      art.setPixelColor(x, y, QColor(Clamp255(c.red() * m), Clamp255(c.green() * m), Clamp255(c.blue() * m)));
    }
  }
  return art;
}

QImage About() {
  QImage art(294, 349, QImage::Format_RGB32);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient night(0, 0, 0, 349);
  night.setColorAt(0.0, QColor(36, 56, 84));
  night.setColorAt(1.0, QColor(10, 16, 28));
  p.fillRect(art.rect(), night);
  p.setPen(QPen(QColor(200, 162, 84), 1.5));
  p.setBrush(Qt::NoBrush);
  // Coordinates ending in .5 centre the frame lines on pixel rows and columns.
  p.drawRoundedRect(QRectF(7.5, 7.5, 279, 334), 10, 10);
  p.setPen(QPen(QColor(200, 162, 84, 90), 1));
  p.drawRoundedRect(QRectF(11.5, 11.5, 271, 326), 8, 8);

  DrawShadowedText(p, QRectF(0, 26, 294, 56), QStringLiteral("Vorpane"), Font("Liberation Serif", 48, true),
                   QColor(250, 236, 200));
  DrawShadowedText(p, QRectF(0, 80, 294, 20), QStringLiteral("a stacking word game"),
                   Font("Liberation Serif", 16, false, true), QColor(226, 214, 190));

  const int heights[] = {1, 3, 2, 1};
  // Centred on 147, half of 294: 4 * 40 + 3 * 5 = 175 wide, so the first tile starts at 59.5.
  DrawStackedWord(p, QStringLiteral("WORD"), heights, 147, 118, 40, 5);

  const QStringList lines = {QStringLiteral("Lay words of two to ten letters"),
                             QStringLiteral("on a ten by ten board, and stack"),
                             QStringLiteral("tiles up to five high."),
                             QString(),
                             QStringLiteral("For up to four players,"),
                             QStringLiteral("people or the computer.")};
  p.setFont(Font("Liberation Sans", 13, false));
  p.setPen(QColor(220, 226, 236));
  // Rows are 17 px apart from 196, so the sixth ends at 298, just above the credit at 302; the
  // empty string leaves a blank row.
  for (int i = 0; i < lines.size(); ++i)
    p.drawText(QRectF(0, 196 + i * 17, 294, 17), Qt::AlignCenter, lines[i]);
  DrawShadowedText(p, QRectF(0, 302, 294, 18), QStringLiteral("Plenfor Software"),
                   Font("Liberation Sans", 14, true), QColor(214, 176, 96));
  return art;
}

QImage SkinArrow() {
  QImage image(9, 6, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(42, 59, 78));
  // A downward triangle on half-pixel coordinates, so its antialiased edges stay inside the 9 x 6
  // image.
  p.drawPolygon(QPolygonF({{0.5, 0.5}, {8.5, 0.5}, {4.5, 5.5}}));
  return image;
}

// The marks of a ticked check box and a chosen radio button in the skin.
QImage SkinTick() {
  QImage image(10, 10, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(27, 35, 44), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // A single stroke, short down-right then long up-right, with round caps and joins.
  p.drawPolyline(QPolygonF({{1.5, 5.0}, {4.0, 7.8}, {8.6, 1.8}}));
  return image;
}

QImage SkinDot() {
  QImage image(6, 6, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(27, 35, 44));
  // A 5.6 px disc inset by 0.2 so its antialiased edge stays inside 6 x 6.
  p.drawEllipse(QRectF(0.2, 0.2, 5.6, 5.6));
  return image;
}

}  // namespace artwork
