/*
 * Base of the popup lists. Place records where the list goes in its anchor's coordinates, and Open
 * maps that to the screen, shows the list and gives it the focus. Presses and keys close it or
 * move the highlight through Highlight, which asks ToggleFrame to erase the frame at the old row
 * and draw it at the new. Subclasses supply Rows, ToggleFrame and PickHighlighted. Every hide, for
 * any reason, emits closed.
 */
#include "views/DropDownPanel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vorpane {

TDropDownPanel::TDropDownPanel(QWidget *anchor) : TKzImage(anchor) {
  // As a popup, a press outside reaches it first, which lets ClosedByPressOutside close it.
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
  // Replay is turned on again at each opening, since a press on the chooser turns it off.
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

void TDropDownPanel::Highlight(int row) {
  // The same row is skipped, since one toggle would erase its frame.
  if (row == Highlighted) return;
  ToggleFrame();
  Highlighted = row;
  ToggleFrame();
}

void TDropDownPanel::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Up:
    case Qt::Key_Down:
      // Up or Down from no highlight lands on row 1, and the ends clamp to 1 and Rows().
      Highlight(qBound(1, Highlighted + (event->key() == Qt::Key_Up ? -1 : 1), Rows()));
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Enter or Space with nothing highlighted does nothing.
      if (Highlighted > 0) PickHighlighted();
      return;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
      return;  // the key they go with decides
    default: {
      // Any other key closes the list and counts as the window's own, as a press
      // elsewhere does: a tab's or a button's key works with the list open.
      QWidget *window = parentWidget()->window();
      close();
      QCoreApplication::sendEvent(window, event);
    }
  }
}

void TDropDownPanel::hideEvent(QHideEvent *event) {
  TKzImage::hideEvent(event);
  emit closed();
}

}  // namespace vorpane
