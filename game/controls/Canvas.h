// Pixel drawing with the old canvas rules the controls were designed against: lines
// leave out their last point, rectangles leave out their right and bottom edges.
// Everything works on a QImage back buffer; colour values convert with imaging::ToQColor.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace vorpane {

// The pixel under a mouse position. Scaled screens report positions between pixels,
// which must not be rounded onto the next pixel (out of a control, or into it).
inline QPoint PixelUnder(const QPointF &at) {
  return QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

// Axis-aligned polyline; each segment leaves out its end point, so the last point of
// the whole line is not painted. Points off the image are skipped.
void Polyline(QImage &image, std::initializer_list<QPoint> points, const QColor &colour);
inline void Line(QImage &image, QPoint from, QPoint to, const QColor &colour) {
  Polyline(image, {from, to}, colour);
}
// One-pixel outline of the rectangle left..right-1, top..bottom-1.
void FrameRect(QImage &image, int left, int top, int right, int bottom, const QColor &colour);
// Filled rectangle left..right-1, top..bottom-1.
void FillRect(QImage &image, int left, int top, int right, int bottom, const QColor &colour);
void SetPixel(QImage &image, int x, int y, const QColor &colour);
// Source copy of a block, clipped to both images.
void CopyBlock(QImage &target, QPoint at, const QImage &source, const QRect &from);

}  // namespace vorpane
