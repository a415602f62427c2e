/*
 * Gives each window one menu, created on first use and found again by its object name, opened by a
 * right click or Alt+Space, and appends items whose data carries a command id.
 */
#include "controls/SystemMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace vorpane {

QMenu &WindowMenu(QWidget &window) {
  const QString name = QStringLiteral("WindowMenu");
  // Looking up the existing child first keeps repeated calls from adding second connections and
  // shortcuts.
  if (auto *existing = window.findChild<QMenu *>(name, Qt::FindDirectChildrenOnly)) return *existing;
  auto *menu = new QMenu(&window);
  menu->setObjectName(name);
  // Replaces the window's context-menu policy so that right clicks arrive as
  // customContextMenuRequested.
  window.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&window, &QWidget::customContextMenuRequested, menu,
                   [menu, &window](const QPoint &at) { menu->popup(window.mapToGlobal(at)); });
  auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), &window);
  QObject::connect(shortcut, &QShortcut::activated, menu,
                   [menu, &window] { menu->popup(window.mapToGlobal(QPoint(0, 0))); });
  return *menu;
}

QAction *AddSystemMenuItem(QMenu &menu, const QString &text, int commandId) {
  QAction *action = text == QLatin1String("-") ? menu.addSeparator() : menu.addAction(text);
  // Separators carry the id as well.
  action->setData(commandId);
  return action;
}

}  // namespace vorpane
