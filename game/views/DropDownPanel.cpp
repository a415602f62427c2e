#include "views/DropDownPanel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace vorpane {

TDropDownPanel::TDropDownPanel(QWidget *anchor) : TKzImage(anchor) {
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  setMouseTracking(true);
}

void TDropDownPanel::Place(const QRect &inAnchor) {
  place_ = inAnchor;
  resize(place_.size());
}

void TDropDownPanel::Open() {
  const QPoint at = parentWidget()->mapToGlobal(place_.topLeft());
  SetBounds(at.x(), at.y(), place_.width(), place_.height());
  setAttribute(Qt::WA_NoMouseReplay, false);
  show();
  raise();
  setFocus(Qt::PopupFocusReason);
}

bool TDropDownPanel::ClosedByPressOutside(QMouseEvent *event) {
  if (rect().contains(event->position().toPoint())) return false;
  if (chooser_ && chooser_->isVisible() &&
      chooser_->rect().contains(chooser_->mapFromGlobal(event->globalPosition().toPoint())))
    setAttribute(Qt::WA_NoMouseReplay);
  close();
  return true;
}

void TDropDownPanel::mousePressEvent(QMouseEvent *event) {
  ClosedByPressOutside(event);
}

void TDropDownPanel::mouseReleaseEvent(QMouseEvent *event) {
  emit released(event->button());
}

void TDropDownPanel::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape)
    close();
  else
    TKzImage::keyPressEvent(event);
}

void TDropDownPanel::hideEvent(QHideEvent *event) {
  TKzImage::hideEvent(event);
  emit closed();
}

}  // namespace vorpane
