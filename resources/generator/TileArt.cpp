/*
 * Draws raised letter tiles and stacks of them with QPainter, and supplies value noise that
 * repeats seamlessly across a picture. DrawStack paints the lower tiles first and the top tile
 * last, so nearer tiles cover farther ones. DrawTile saves and restores the painter, so its pens,
 * brushes and fonts never leak to the caller. TileableNoise wraps its lattice indices by period_
 * and blends four corner values taken from Hash01.
 */
#include "TileArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

namespace artwork {

// Mixes the three inputs with multiplies and xor-shifts in wrapping 32-bit unsigned arithmetic,
// then keeps the low 24 bits and divides by their maximum, so the result lies in 0..1 inclusive
// and equal inputs always give equal values.
double Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t seed) {
  std::uint32_t h = a * 374761393u + b * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

TileableNoise::TileableNoise(int period, std::uint32_t seed) : period_(period), seed_(seed) {}

double TileableNoise::Lattice(int i, int j) const {
  // Adding period_ before the second % keeps negative indices in range: with period 4, i = -1
  // gives ((-1 % 4) + 4) % 4 = 3, so index period_ reads the same value as index 0 and the noise
  // has no seam.
  const int pi = ((i % period_) + period_) % period_;
  const int pj = ((j % period_) + period_) % period_;
  return Hash01(static_cast<std::uint32_t>(pi), static_cast<std::uint32_t>(pj), seed_);
}

double TileableNoise::At(double x, double y, int cellsAcross, int size) const {
  // cellsAcross lattice cells span size pixels; the lattice wraps every period_ cells.
  const double fx = x * cellsAcross / size, fy = y * cellsAcross / size;
  // floor rather than truncation, so negative coordinates pick the cell to their left; e.g. size
  // 256, cellsAcross 8, x = 40 gives fx = 1.25, ix = 1, tx = 0.25.
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const double tx = fx - ix, ty = fy - iy;
  // Smoothstep has zero slope at 0 and 1, so cell edges show no crease; tx = 0.25 becomes 0.15625.
  const auto smooth = [](double t) { return t * t * (3.0 - 2.0 * t); };
  const double sx = smooth(tx), sy = smooth(ty);
  const double a = Lattice(ix, iy), b = Lattice(ix + 1, iy);
  const double c = Lattice(ix, iy + 1), d = Lattice(ix + 1, iy + 1);
  return (a + (b - a) * sx) * (1.0 - sy) + (c + (d - c) * sx) * sy;
}

void DrawTile(QPainter &painter, const QRectF &r, const QString &letter, int value) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal radius = r.width() * 0.12;
  // Soft shadow below and to the right.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 70));
  // Drawn before the face so the face covers all but the offset edge.
  painter.drawRoundedRect(r.translated(r.width() * 0.05, r.width() * 0.06), radius, radius);

  QLinearGradient face(r.topLeft(), r.bottomRight());
  face.setColorAt(0.0, QColor(255, 248, 228));
  face.setColorAt(1.0, QColor(222, 196, 150));
  painter.setBrush(face);
  // Outline width never drops below one pixel on small tiles.
  painter.setPen(QPen(QColor(120, 92, 60), std::max<qreal>(1.0, r.width() / 40.0)));
  painter.drawRoundedRect(r, radius, radius);
  // A light rim along the top and left edges.
  const qreal inset = r.width() * 0.07;
  painter.setPen(QPen(QColor(255, 255, 255, 150), std::max<qreal>(1.0, r.width() / 30.0)));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), radius * 0.6, radius * 0.6);

  QFont font(QStringLiteral("Liberation Serif"));
  font.setBold(true);
  font.setPixelSize(static_cast<int>(r.height() * 0.62));
  painter.setFont(font);
  painter.setPen(QColor(60, 42, 28));
  painter.drawText(r.adjusted(0, -r.height() * 0.04, 0, 0), Qt::AlignCenter, letter);
  // DrawStack passes 0 for the hidden lower tiles, so they show no number.
  if (value > 0) {
    QFont small(QStringLiteral("Liberation Sans"));
    small.setBold(true);
    small.setPixelSize(std::max(6, static_cast<int>(r.height() * 0.22)));
    painter.setFont(small);
    painter.setPen(QColor(150, 60, 40));
    const QRectF corner(r.left() + r.width() * 0.1, r.bottom() - r.height() * 0.34, r.width() * 0.3,
                        r.height() * 0.3);
    painter.drawText(corner, Qt::AlignLeft | Qt::AlignBottom, QString::number(value));
  }
  painter.restore();
}

void DrawStack(QPainter &painter, const QRectF &top, const QString &letter, int height) {
  const qreal step = top.height() * 0.13;
  // Deepest level first; a height of 1 or less skips the loop. Height 3 with a 50-pixel top puts
  // level 2 at +13 and level 1 at +6.5.
  for (int level = height - 1; level >= 1; --level) {
    const QRectF under = top.translated(0, step * level);
    DrawTile(painter, under, QString(), 0);
  }
  DrawTile(painter, top, letter, height);
}

}  // namespace artwork
