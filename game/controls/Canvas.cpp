#include "controls/Canvas.h"

#include <QPainter>
#include <algorithm>

namespace vorpane {

void SetPixel(QImage &image, int x, int y, const QColor &colour) {
  if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixelColor(x, y, colour);
}

void Polyline(QImage &image, std::initializer_list<QPoint> points, const QColor &colour) {
  if (points.size() < 2) return;
  const QPoint *p = points.begin();
  for (std::size_t i = 1; i < points.size(); ++i) {
    const QPoint from = p[i - 1];
    const QPoint to = p[i];
    const int dx = (to.x() > from.x()) - (to.x() < from.x());
    const int dy = (to.y() > from.y()) - (to.y() < from.y());
    // Only straight lines are used by the controls; a slanted one steps diagonally.
    QPoint at = from;
    while (at != to) {
      SetPixel(image, at.x(), at.y(), colour);
      at += QPoint(at.x() != to.x() ? dx : 0, at.y() != to.y() ? dy : 0);
    }
  }
}

void FrameRect(QImage &image, int left, int top, int right, int bottom, const QColor &colour) {
  if (right <= left || bottom <= top) return;
  for (int x = left; x < right; ++x) {
    SetPixel(image, x, top, colour);
    SetPixel(image, x, bottom - 1, colour);
  }
  for (int y = top; y < bottom; ++y) {
    SetPixel(image, left, y, colour);
    SetPixel(image, right - 1, y, colour);
  }
}

void FillRect(QImage &image, int left, int top, int right, int bottom, const QColor &colour) {
  const QRect r = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(image.rect());
  if (r.isEmpty()) return;
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(r, colour);
}

void CopyBlock(QImage &target, QPoint at, const QImage &source, const QRect &from) {
  if (source.isNull() || target.isNull()) return;
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(at, source, from);
}

}  // namespace vorpane
