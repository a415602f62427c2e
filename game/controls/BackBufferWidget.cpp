#include "controls/BackBufferWidget.h"

#include <QPaintEvent>
#include <QPainter>

namespace vorpane {

void BackBufferWidget::paintEvent(QPaintEvent *event) {
  BeforePaint();
  QPainter painter(this);
  for (const QRect &r : event->region()) painter.drawImage(r, buffer_, r);
}

}  // namespace vorpane
