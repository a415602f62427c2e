// The window menu. Linux windows have no system menu that a program can extend, so each
// main window keeps a menu of its own: it opens on Alt+Space and on a right click over
// the window where no view uses the right button, and its commands arrive through
// QMenu::triggered with the command id in QAction::data().
#pragma once

#include <QMenu>
#include <QString>

class QAction;
class QWidget;

namespace vorpane {

// The window's menu, created on first use.
QMenu &WindowMenu(QWidget &window);
// Appends an item: a separator when text is "-" (whatever the id), else a text item
// carrying commandId.
QAction *AddSystemMenuItem(QMenu &menu, const QString &text, int commandId);

}  // namespace vorpane
