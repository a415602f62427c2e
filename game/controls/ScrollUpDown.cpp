#include "controls/ScrollUpDown.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "controls/Canvas.h"
#include "controls/NbButtons.h"

namespace vorpane {

namespace {
constexpr int ArrowWidth = 17;
constexpr int ArrowHeight = 11;
}  // namespace

TNUpDown::TNUpDown(const QImage &glyphs, QWidget *parent)
    : QWidget(parent), glyphs_(&glyphs), buffer_(ArrowWidth, ArrowHeight, QImage::Format_RGB32),
      hoverPoll_(*this, [this] { HoverLeft(); }) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setContextMenuPolicy(Qt::PreventContextMenu);
  setGeometry(0, 0, ArrowWidth, ArrowHeight);
  buffer_.fill(Qt::black);
}

QPoint TNUpDown::SourceCorner() const {
  const int y = pressed_ ? StripRowPressed : hover_ ? StripRowHot : StripRowNormal;
  const int x = glyphs_->width() - (Downward ? 17 : 33);
  return {x, y};
}

void TNUpDown::DrawArrow() {
  CopyBlock(buffer_, QPoint(0, 0), *glyphs_, QRect(SourceCorner(), QSize(ArrowWidth, ArrowHeight)));
  update();
}

void TNUpDown::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  DrawArrow();
}

void TNUpDown::paintEvent(QPaintEvent *event) {
  QPainter painter(this);
  for (const QRect &r : event->region()) painter.drawImage(r, buffer_, r);
}

void TNUpDown::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  DrawArrow();
}

void TNUpDown::HoverLeft() {
  hover_ = false;
  DrawArrow();
}

void TNUpDown::mouseMoveEvent(QMouseEvent *event) {
  QWidget::mouseMoveEvent(event);
  if (!hover_ && event->buttons() == Qt::NoButton && event->modifiers() == Qt::NoModifier) {
    hover_ = true;
    hoverPoll_.Start();
    DrawArrow();
  }
}

void TNUpDown::mousePressEvent(QMouseEvent *event) {
  hover_ = false;
  if (event->button() != Qt::LeftButton) return;
  SetPressed(true);
  emit mouseDown(Qt::LeftButton, event->modifiers(), PixelUnder(event->position()));
}

void TNUpDown::mouseReleaseEvent(QMouseEvent *event) {
  hover_ = false;
  if (event->button() != Qt::LeftButton) return;
  SetPressed(false);
  const QPoint at = PixelUnder(event->position());
  if (rect().contains(at)) emit mouseUp(Qt::LeftButton, event->modifiers(), at);
}

}  // namespace vorpane
