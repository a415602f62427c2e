/*
 * Keeps a view's back buffer matched to its logical size and screen ratio, and draws into it:
 * frame lines, an etched or bevelled frame, the backdrop's part under the view, or a tiled
 * picture. Each draw reaches the buffer through BackBuffer(), which refits it first, so no drawing
 * lands in a buffer of a stale size. Of these, only RefreshBackdrop asks for a repaint.
 */
#include "controls/KzImage.h"

#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>

#include "controls/Canvas.h"
#include "controls/SharedResources.h"
#include "imaging/WinColor.h"

namespace vorpane {

TKzImage::TKzImage(QWidget *parent) : BackBufferWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Views use the right button themselves; it must not open a menu of the window.
  setContextMenuPolicy(Qt::PreventContextMenu);
  // Made at once, so BackBuffer never hands out a null image.
  FitBuffer();
}

QImage &TKzImage::BackBuffer() {
  FitBuffer();
  return buffer_;
}

void TKzImage::FitBuffer() {
  // A zero-sized view still gets a 1 x 1 buffer.
  const QSize want = size().expandedTo(QSize(1, 1));
  const qreal ratio = BufferRatio();
  // A buffer of the right logical size and ratio is kept, content and all.
  if (!buffer_.isNull() && LogicalSize(buffer_) == want && buffer_.devicePixelRatio() == ratio) return;
  QImage grown = MakeBuffer(want, ratio, QImage::Format_RGB32);
  // The old content stays in the top-left corner, resampled if the ratio changed; any new part is
  // left black by MakeBuffer.
  if (!buffer_.isNull()) CopyBlock(grown, QPoint(0, 0), buffer_, QRect(QPoint(0, 0), LogicalSize(buffer_)));
  buffer_ = std::move(grown);
}

void TKzImage::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
  FitBuffer();
}

void TKzImage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  FitBuffer();
}

void TKzImage::DrawFrameLines() {
  QImage &b = BackBuffer();
  const QColor c = imaging::ToQColor(frameColour_);
  const QSize size = LogicalSize(b);
  // Two nested one-pixel rings, 6 and 7 pixels in. On a 100 x 80 buffer the outer ring covers
  // 6..93 by 6..73.
  FrameRect(b, 6, 6, size.width() - 6, size.height() - 6, c);
  FrameRect(b, 7, 7, size.width() - 7, size.height() - 7, c);
}

void TKzImage::SetFrameColour(std::uint32_t c) {
  if (c == frameColour_) return;
  frameColour_ = c;
  DrawFrameLines();
}

void TKzImage::DrawEtchedFrame() {
  QImage &b = BackBuffer();
  const int w = LogicalSize(b).width(), h = LogicalSize(b).height();
  const QColor shadow = imaging::ToQColor(0x808080), highlight = imaging::ToQColor(0xFFFFFF);
  // Each segment leaves out its end point, so the end at y -1 makes the right-edge shadow run up
  // to row 0.
  Polyline(b, {{1, h - 2}, {1, 1}, {w - 2, 1}}, shadow);
  Polyline(b, {{0, h - 1}, {w - 1, h - 1}, {w - 1, -1}}, shadow);
  // Drawn last, so the highlight wins wherever it crosses the shadow lines.
  FrameRect(b, 0, 0, w - 1, h - 1, highlight);
}

void TKzImage::DrawBevelledFrame() {
  static const std::uint32_t rings[9][2] = {
      {0x000000, 0x000000}, {0xFFFFFF, 0x808080}, {0xC0C0C0, 0xC0C0C0},
      {0xC0C0C0, 0xC0C0C0}, {0x808080, 0xFFFFFF}, {0x000000, 0x000000},
      {0x606060, 0x606060}, {0x606060, 0x606060}, {0x000000, 0x000000}};
  QImage &b = BackBuffer();
  const int w = LogicalSize(b).width(), h = LogicalSize(b).height();
  // Ring k runs k pixels in from every edge.
  for (int k = 0; k < 9; ++k) {
    const int l = k, t = k, r = w - 1 - k, bottom = h - 1 - k;
    // Because each polyline leaves out its end point, the top-right corner takes the second colour
    // and the bottom-left corner takes the first.
    Polyline(b, {{l, bottom}, {l, t}, {r, t}}, imaging::ToQColor(rings[k][0]));
    Polyline(b, {{r, t}, {r, bottom}, {l, bottom}}, imaging::ToQColor(rings[k][1]));
  }
}

void TKzImage::SetFrameStyle(int style) {
  // Setting the current style again redraws nothing.
  if (style == frameStyle_) return;
  frameStyle_ = style;
  switch (style) {
    case 0:
      frameWidth_ = 0;
      RefreshBackdrop();
      break;
    case 1:
      frameWidth_ = 2;
      DrawEtchedFrame();
      break;
    case 2:
      frameWidth_ = 8;
      DrawBevelledFrame();
      break;
    // Other values are stored but keep the old width and draw nothing.
    default:
      break;
  }
}

void TKzImage::RefreshBackdrop() {
  QImage &b = BackBuffer();
  if (backdrop_ && !backdrop_->isNull()) {
    const int w = frameWidth_;
    const QSize size = LogicalSize(b);
    // The view's position in its parent picks the part of the backdrop beneath it. For example,
    // with a 2-pixel frame at x 10 on a 100 x 50 view, the part is 96 x 46, starting at x 12.
    const QRect from(x() + w, y() + w, size.width() - 2 * w, size.height() - 2 * w);
    // A view too small for its frame copies nothing but still repaints.
    if (from.width() > 0 && from.height() > 0) CopyBlock(b, QPoint(w, w), *backdrop_, from);
  }
  update();
}

void TKzImage::LoadBackground(const QString &name) {
  backgroundName_ = name;
  QImage picture;
  // "Default", or a name that is not an existing file, goes straight to the built-in picture.
  if (name != QLatin1String("Default") && QFileInfo(name).isFile()) picture.load(name);
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
    picture = LoadBitmapResource(QStringLiteral("DefaultBackground"));
    backgroundName_ = QStringLiteral("Default");
  }
  // If the built-in picture fails too, the buffer keeps its old content.
  if (picture.isNull()) return;
  QImage &b = BackBuffer();
  const QSize size = LogicalSize(b);
  QPainter painter(&b);
  // On a scaled screen the picture is a texture: smoothed, not blown up in blocks.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Tiles from the top-left, one picture size apart, and the buffer's edge cuts the last row and
  // column. A 64-wide picture on a 150-wide buffer lands at x 0, 64 and 128.
  for (int y = 0; y < size.height(); y += picture.height())
    for (int x = 0; x < size.width(); x += picture.width()) painter.drawImage(x, y, picture);
}

}  // namespace vorpane
