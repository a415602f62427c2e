#include "views/FrameBevel.h"

#include <QPainter>

namespace vorpane {

TFrameBevel::TFrameBevel(const QRect &bounds, QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(bounds);
}

void TFrameBevel::paintEvent(QPaintEvent *) {
  // A raised frame: a light outline with a dark one inside it, offset by a pixel.
  QPainter painter(this);
  const int w = width(), h = height();
  painter.setPen(QColor(0x80, 0x80, 0x80));
  painter.drawRect(1, 1, w - 2, h - 2);
  painter.setPen(Qt::white);
  painter.drawRect(0, 0, w - 2, h - 2);
}

}  // namespace vorpane
