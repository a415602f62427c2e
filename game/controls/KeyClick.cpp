/*
 * Turns a key into the press and release that a mouse click at a point would send, through the
 * control's own mouse handlers. The release is skipped if the press destroyed, hid or disabled the
 * control.
 */
#include "controls/KeyClick.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

namespace vorpane {

bool ClickForKey(QWidget &control, QPoint at, Qt::KeyboardModifiers modifiers, Qt::MouseButton button) {
  if (!control.isVisible() || !control.isEnabled()) return false;
  const QPointF local(at);
  const QPointF global(control.mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, modifiers);
  // Becomes null if the press deletes the control, which the reference alone would not show.
  QPointer<QWidget> alive(&control);
  QCoreApplication::sendEvent(&control, &press);
  // The press may have hidden or disabled it; a release then is no click.
  if (!alive || !control.isVisible() || !control.isEnabled()) return true;
  // The release reports no buttons held, as after a real button goes up.
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, modifiers);
  QCoreApplication::sendEvent(&control, &release);
  return true;
}

bool ClickForKey(QWidget &control, Qt::KeyboardModifiers modifiers) {
  return ClickForKey(control, control.rect().center(), modifiers);
}

}  // namespace vorpane
