// What a screen reader reads of the status panel: a status bar, and each of its four
// fields as its name and its value together ("Tiles left: 86").
#pragma once

class QAccessibleInterface;
class QObject;

namespace vorpane {

// The interface for the status panel or one of its fields; null for anything else.
QAccessibleInterface *AccessibleStatus(QObject *object);

}  // namespace vorpane
