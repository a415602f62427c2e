/*
 * Paints a square icon at any size: a rounded tile with a diagonal cream-to-tan gradient and a
 * brown outline, with a bold V centred on it. Every measure scales with size.
 */
#include "app/AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vorpane {

QImage DrawAppIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  // The transparent fill leaves the corners outside the rounded tile clear.
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  // For size 64 this gives a margin of 4, a 56-pixel tile, a corner radius of 8, a 2-pixel outline
  // and a 40-pixel letter.
  const qreal margin = size / 16.0;
  const QRectF tile(margin, margin, size - 2 * margin, size - 2 * margin);
  QLinearGradient face(tile.topLeft(), tile.bottomRight());
  face.setColorAt(0, QColor(255, 250, 220));
  face.setColorAt(1, QColor(214, 190, 130));
  QPainterPath outline;
  outline.addRoundedRect(tile, size / 8.0, size / 8.0);
  painter.fillPath(outline, face);
  painter.setPen(QPen(QColor(90, 60, 20), size / 32.0));
  painter.drawPath(outline);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setBold(true);
  font.setPixelSize(size * 5 / 8);
  painter.setFont(font);
  painter.setPen(QColor(40, 30, 20));
  painter.drawText(tile, Qt::AlignCenter, QStringLiteral("V"));
  return icon;
}

}  // namespace vorpane
