// What a screen reader hears of the owner-drawn controls: word buttons and option
// switches, arrows, the tab column and its tabs, panels, textured views and the status
// panel with its fields. Names come from what the control shows, live; a control that
// shows no words (a picture, an empty panel) is named by its purpose: its accessible
// name, or else the text of the label beside it whose buddy it is.
#pragma once

#include <QAccessible>
#include <QString>

class QObject;
class QWidget;

namespace vorpane {

// The interface for one of these controls, or null when object is none of them.
QAccessibleInterface *AccessibleControl(QObject *object);

// The interface of a control that shows no words, in role: named by its Purpose.
QAccessibleInterface *AccessibleNamedByPurpose(QWidget *control, QAccessible::Role role);
// The control's accessible name, or the text of the label whose buddy it is.
QString Purpose(const QWidget &control);
// "purpose: text" when the control has a purpose and text, else whichever it has.
QString PurposeAndText(const QWidget &control, const QString &text);

}  // namespace vorpane
