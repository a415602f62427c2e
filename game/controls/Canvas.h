// Pixel drawing with the old canvas rules the controls were designed against: lines
// leave out their last point, rectangles leave out their right and bottom edges.
// Everything works on a QImage back buffer; colour values convert with imaging::ToQColor.
//
// Coordinates are logical pixels. A buffer made for a scaled screen carries its device
// pixel ratio r; one logical pixel x then covers the device pixels floor(x r) to
// floor((x + 1) r) - 1, so a line is always a whole number of device pixels wide and
// neighbouring pixels neither overlap nor leave a gap. At r = 1 nothing changes.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace vorpane {

// The pixel under a mouse position. Scaled screens report positions between pixels,
// which must not be rounded onto the next pixel (out of a control, or into it).
inline QPoint PixelUnder(const QPointF &at) {
  return QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

// The first device pixel of logical coordinate v at ratio r. The small allowance keeps
// ratios such as 1.1, which floating point holds a hair low, on the exact pixel.
inline int DevicePixel(int v, qreal r) { return static_cast<int>(std::floor(v * r + 1e-6)); }
// The device pixels a logical rectangle covers.
QRect DeviceRect(const QRect &logical, qreal r);
// A back buffer of logical size at ratio r: size x r device pixels (a part pixel at the
// end counts whole, as in the window's own size), filled black. Drawing that reaches the
// buffer's right or bottom edge fills that last part pixel too.
QImage MakeBuffer(QSize logical, qreal r, QImage::Format format);
// The logical size of a buffer.
QSize LogicalSize(const QImage &image);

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
// Source copy of a block, clipped to both images. At equal ratios the device pixels are
// copied as they are; a source of another ratio (a picture resource) is resampled.
void CopyBlock(QImage &target, QPoint at, const QImage &source, const QRect &from);

// A tile strip made for ratio r is drawn at the cell size round(cellSize r), not scaled
// from the 1x strip, so its cells are not at r times the 1x places. from is a part of
// one cell in 1x strip coordinates (cells of cellSize at a pitch of cellSize - 1); this
// is where that part lies in the strip in hand, whose ratio it carries.
QRect StripSourceRect(const QImage &strip, int cellSize, const QRect &from);
// Copies that part of a cell to at, one device pixel for one: never stretched.
void CopyFromStrip(QImage &target, QPoint at, const QImage &strip, int cellSize, const QRect &from);

}  // namespace vorpane
