// Letter tiles, textures and small helpers shared by the pictures.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace artwork {

// A raised ivory tile with its letter and, when value > 0, a small stack number.
void DrawTile(QPainter &painter, const QRectF &r, const QString &letter, int value);
// A stack of height tiles seen from the front: lower tiles peek out below the top one.
void DrawStack(QPainter &painter, const QRectF &top, const QString &letter, int height);

// Seamless value noise in 0..1 with the given lattice period (divides the picture size).
class TileableNoise {
 public:
  TileableNoise(int period, std::uint32_t seed);
  double At(double x, double y, int cellsAcross, int size) const;

 private:
  double Lattice(int i, int j) const;
  int period_;
  std::uint32_t seed_;
};

// Deterministic hash to 0..1.
double Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t seed);

}  // namespace artwork
