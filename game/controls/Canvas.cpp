#include "controls/Canvas.h"

#include <QPainter>
#include <algorithm>

#include "imaging/StripGeometry.h"

namespace vorpane {

namespace {

bool Unscaled(const QImage &image) { return image.devicePixelRatio() == 1.0; }

// The same pixels seen at ratio 1, so a painter works in device pixels. The view
// borrows the image's memory: it must not outlive the image or a detach of it.
QImage DeviceView(QImage &image) {
  return QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
}
QImage DeviceView(const QImage &image) {
  return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
}

void FillDevice(QImage &image, const QRect &device, const QColor &colour) {
  const QRect r = device.intersected(image.rect());
  if (r.isEmpty()) return;
  if (r.width() == 1 && r.height() == 1) {
    image.setPixelColor(r.topLeft(), colour);
    return;
  }
  QImage view = DeviceView(image);
  QPainter painter(&view);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(r, colour);
}

void CopyDevice(QImage &target, QPoint at, const QImage &source, const QRect &from) {
  QImage view = DeviceView(target);
  QPainter painter(&view);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(at, DeviceView(source), from);
}

}  // namespace

QRect DeviceRect(const QRect &logical, qreal r) {
  if (r == 1.0) return logical;
  const int left = DevicePixel(logical.left(), r), top = DevicePixel(logical.top(), r);
  return QRect(left, top, DevicePixel(logical.left() + logical.width(), r) - left,
               DevicePixel(logical.top() + logical.height(), r) - top);
}

namespace {

// Device pixels a buffer of logical length v has. A window's size is rounded half up by
// Qt (695 x 1.5 is 1043): the buffer covers all of it, and its last logical pixel takes
// the part pixel (see InImage).
int DeviceLength(int v, qreal r) { return static_cast<int>(std::ceil(v * r - 1e-6)); }

// The device pixels of a logical rectangle in image: a span that reaches the buffer's
// logical edge runs on to its device edge.
QRect InImage(const QImage &image, const QRect &logical) {
  const qreal r = image.devicePixelRatio();
  QRect device = DeviceRect(logical, r);
  if (r == 1.0) return device;
  const QSize size = LogicalSize(image);
  if (logical.left() + logical.width() >= size.width()) device.setRight(image.width() - 1);
  if (logical.top() + logical.height() >= size.height()) device.setBottom(image.height() - 1);
  return device;
}

}  // namespace

QImage MakeBuffer(QSize logical, qreal r, QImage::Format format) {
  const QSize device(DeviceLength(logical.width(), r), DeviceLength(logical.height(), r));
  QImage image(device, format);
  image.setDevicePixelRatio(r);
  image.fill(Qt::black);
  return image;
}

QSize LogicalSize(const QImage &image) {
  const qreal r = image.devicePixelRatio();
  if (r == 1.0) return image.size();
  // The buffer was made as DeviceLength of its logical size: undo that, exactly.
  auto back = [r](int device) {
    int v = static_cast<int>(std::floor(device / r));
    while (DeviceLength(v, r) < device) ++v;
    while (v > 0 && DeviceLength(v - 1, r) >= device) --v;
    return v;
  };
  return QSize(back(image.width()), back(image.height()));
}

void SetPixel(QImage &image, int x, int y, const QColor &colour) {
  if (Unscaled(image)) {
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixelColor(x, y, colour);
    return;
  }
  FillDevice(image, InImage(image, QRect(x, y, 1, 1)), colour);
}

void Polyline(QImage &image, std::initializer_list<QPoint> points, const QColor &colour) {
  if (points.size() < 2) return;
  const QPoint *p = points.begin();
  for (std::size_t i = 1; i < points.size(); ++i) {
    const QPoint from = p[i - 1];
    const QPoint to = p[i];
    if (!Unscaled(image) && (from.x() == to.x() || from.y() == to.y())) {
      // A straight run is one block of device pixels, less its end point.
      const QPoint last = to - QPoint((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
      const QRect run = QRect(from, last).normalized();
      FillDevice(image, InImage(image, run), colour);
      continue;
    }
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
  if (!Unscaled(image)) {
    FillDevice(image, InImage(image, QRect(left, top, right - left, 1)), colour);
    FillDevice(image, InImage(image, QRect(left, bottom - 1, right - left, 1)), colour);
    FillDevice(image, InImage(image, QRect(left, top, 1, bottom - top)), colour);
    FillDevice(image, InImage(image, QRect(right - 1, top, 1, bottom - top)), colour);
    return;
  }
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
  if (right <= left || bottom <= top) return;
  FillDevice(image, InImage(image, QRect(left, top, right - left, bottom - top)), colour);
}

void CopyBlock(QImage &target, QPoint at, const QImage &source, const QRect &from) {
  if (source.isNull() || target.isNull()) return;
  const qreal rt = target.devicePixelRatio(), rs = source.devicePixelRatio();
  if (rt == 1.0 && rs == 1.0) {
    CopyDevice(target, at, source, from);
    return;
  }
  const QRect to = InImage(target, QRect(at, from.size()));
  const QRect device = InImage(source, from);
  if (rt == rs) {
    // The two may differ by a pixel where the places fall on different fractions.
    CopyDevice(target, to.topLeft(), source, QRect(device.topLeft(), to.size()));
    return;
  }
  QImage view = DeviceView(target);
  QPainter painter(&view);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(to, DeviceView(source), device);
}

QRect StripSourceRect(const QImage &strip, int cellSize, const QRect &from) {
  const qreal r = strip.devicePixelRatio();
  if (r == 1.0) return from;
  const int pitch = cellSize - 1;
  const int size = ScaledCellSize(cellSize, r);
  // Offsets inside the cell scale with the drawn cell, so a whole cell is size pixels.
  auto map = [&](int v, int length, int &start, int &end) {
    const int cell = std::max(v, 0) / pitch;
    const int offset = v - cell * pitch;
    start = cell * (size - 1) + offset * size / cellSize;
    end = cell * (size - 1) + (offset + length) * size / cellSize;
  };
  int left = 0, right = 0, top = 0, bottom = 0;
  map(from.x(), from.width(), left, right);
  map(from.y(), from.height(), top, bottom);
  return QRect(left, top, right - left, bottom - top);
}

void CopyFromStrip(QImage &target, QPoint at, const QImage &strip, int cellSize, const QRect &from) {
  if (strip.isNull() || target.isNull()) return;
  if (Unscaled(strip) && Unscaled(target)) {
    CopyDevice(target, at, strip, from);
    return;
  }
  if (strip.devicePixelRatio() != target.devicePixelRatio()) {
    // A strip made for another screen: better scaled than missing.
    CopyBlock(target, at, strip, from);
    return;
  }
  const QRect device = StripSourceRect(strip, cellSize, from);
  const QPoint to(DevicePixel(at.x(), target.devicePixelRatio()), DevicePixel(at.y(), target.devicePixelRatio()));
  CopyDevice(target, to, strip, device);
}

}  // namespace vorpane
