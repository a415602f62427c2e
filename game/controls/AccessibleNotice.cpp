/*
 * Builds one Qt accessibility event for a control, or for one of its indexed items, and hands it
 * to Qt. A null control, or no active reader, sends nothing.
 */
#include "controls/AccessibleNotice.h"

#include <QAccessibleEvent>

namespace vorpane {

void NotifyAccessible(QObject *control, QAccessible::Event what, int child) {
  if (!control || !QAccessible::isActive()) return;
  QAccessibleEvent event(control, what);
  if (child >= 0) event.setChild(child);
  QAccessible::updateAccessibility(&event);
}

void NotifyAccessibleState(QObject *control, QAccessible::State changed, int child) {
  if (!control || !QAccessible::isActive()) return;
  // A state change carries the flags that changed, not the new state.
  QAccessibleStateChangeEvent event(control, changed);
  if (child >= 0) event.setChild(child);
  QAccessible::updateAccessibility(&event);
}

}  // namespace vorpane
