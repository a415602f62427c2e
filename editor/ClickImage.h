// An image label that reports where the left button went down (the editor's
// eyedropper previews).
#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace gildry {

class TClickImage : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void mouseDown(gildry::TClickImage *sender, QPoint pos);

 protected:
  void mousePressEvent(QMouseEvent *e) override {
    if (e->button() == Qt::LeftButton) emit mouseDown(this, e->position().toPoint());
  }
};

}  // namespace gildry
