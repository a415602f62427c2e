#include "controls/StripButton.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vorpane {

StripButton::StripButton(const QImage &glyphs, QWidget *parent)
    : BackBufferWidget(parent), glyphs_(&glyphs), hoverPoll_(*this, [this] { HoverLeft(); }) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  // The right button belongs to the control; it must not open a menu of the window.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

void StripButton::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  Redraw();
}

void StripButton::HoverLeft() {
  hover_ = false;
  Redraw();
}

void StripButton::mouseMoveEvent(QMouseEvent *event) {
  QWidget::mouseMoveEvent(event);
  if (!hover_ && event->buttons() == Qt::NoButton && event->modifiers() == Qt::NoModifier) {
    hover_ = true;
    hoverPoll_.Start();
    Redraw();
  }
}

}  // namespace vorpane
