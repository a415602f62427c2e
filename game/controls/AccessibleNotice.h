// Tells a screen reader that a control's name, value or state changed. Without one
// listening nothing is built or sent, so the game pays nothing for it.
#pragma once

#include <QAccessible>

class QObject;

namespace vorpane {

// child: the control's item (a square, a slot, a tab) by its index, or -1 for the
// control itself.
void NotifyAccessible(QObject *control, QAccessible::Event what, int child = -1);
void NotifyAccessibleState(QObject *control, QAccessible::State changed, int child = -1);

}  // namespace vorpane
