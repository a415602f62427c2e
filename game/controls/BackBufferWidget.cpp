#include "controls/BackBufferWidget.h"

#include <QPaintEvent>
#include <QPainter>

namespace vorpane {

void BackBufferWidget::paintEvent(QPaintEvent *event) {
  BeforePaint();
  QPainter painter(this);
  if (buffer_.devicePixelRatio() == 1.0) {
    for (const QRect &r : event->region()) painter.drawImage(r, buffer_, r);
    return;
  }
  // The buffer holds the screen's device pixels: drawn whole at the origin, one for
  // one, and the paint event's clip keeps the copy to the damaged part.
  painter.drawImage(QPoint(0, 0), buffer_);
}

qreal BackBufferWidget::BufferRatio() const { return devicePixelRatioF(); }

}  // namespace vorpane
