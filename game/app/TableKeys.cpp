#include "app/TableKeys.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

#include "app/GameButtons.h"
#include "controls/Hint.h"
#include "controls/KeyClick.h"
#include "views/BoardKeys.h"
#include "views/Notebook.h"

namespace vorpane {

const QString TableKeys::DoneKey = QStringLiteral("Enter");
const QString TableKeys::PassKey = QStringLiteral("Ctrl+P");
const QString TableKeys::HintKey = QStringLiteral("Ctrl+H");
const QString TableKeys::StartKey = QStringLiteral("Ctrl+N");
const QString TableKeys::HelpKey = QStringLiteral("F1");
const QString TableKeys::TabKeys = QStringLiteral("Alt+1..9");

namespace {

void AddKeyToHint(QWidget &control, const QString &key) {
  SetHint(control, control.toolTip() + QStringLiteral(" (") + key + QStringLiteral(")"));
}

// y in the middle of the rows of the tab column that select page: where a person clicks.
int TabMiddle(const TkzTabPage &tabs, int page) {
  int first = -1, last = -1;
  for (int y = 0; y < tabs.height(); ++y) {
    if (tabs.HitTest(y) != page) continue;
    if (first < 0) first = y;
    last = y;
  }
  return first < 0 ? -1 : (first + last) / 2;
}

}  // namespace

TableKeys::TableKeys(GameButtons &buttons, TNoteBook &notebook, BoardKeys &board)
    : buttons_(buttons), notebook_(notebook), board_(board) {
  AddKeyToHint(buttons.Button(GameButton::Done), DoneKey);
  AddKeyToHint(buttons.Button(GameButton::Pass), PassKey);
  AddKeyToHint(buttons.Button(GameButton::Hint), HintKey);
  AddKeyToHint(buttons.Button(GameButton::Help), HelpKey);
  AddKeyToHint(notebook.StartButton(), StartKey);
  notebook.Tabs().installEventFilter(this);
}

bool TableKeys::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::ToolTip && watched == &notebook_.Tabs())
    return TabTip(*static_cast<QHelpEvent *>(event));
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      KeyPress(*static_cast<QWidget *>(watched), *static_cast<QKeyEvent *>(event))) {
    event->accept();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

bool TableKeys::TabTip(const QHelpEvent &event) {
  const TkzTabPage &tabs = notebook_.Tabs();
  const int page = tabs.HitTest(event.pos().y());
  if (page < 1) {
    QToolTip::hideText();
    return true;
  }
  const QString caption = tabs.Tabs()[static_cast<size_t>(page)].Caption();
  QToolTip::showText(event.globalPos(), caption + QStringLiteral(" (Alt+") + QString::number(page) + ")",
                     &notebook_.Tabs());
  return true;
}

bool TableKeys::ShowTab(int page) {
  TkzTabPage &tabs = notebook_.Tabs();
  const int y = TabMiddle(tabs, page);
  return y >= 0 && ClickForKey(tabs, QPoint(tabs.width() / 2, y));
}

bool TableKeys::PressStart() {
  TNbButton &start = notebook_.StartButton();
  // START (ABORT in a game) lives on the first page.
  if (!start.isVisible()) ShowTab(1);
  return ClickForKey(start);
}

bool TableKeys::KeyPress(const QWidget &window, const QKeyEvent &event) {
  const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  const int key = event.key();
  if (mods == Qt::AltModifier && key >= Qt::Key_1 && key <= Qt::Key_9) return ShowTab(key - Qt::Key_0);
  if (mods == Qt::ControlModifier) {
    if (key == Qt::Key_P) return ClickForKey(buttons_.Button(GameButton::Pass));
    if (key == Qt::Key_H) return ClickForKey(buttons_.Button(GameButton::Hint));
    if (key == Qt::Key_N) return PressStart();
  }
  // What a text field may leave unhandled stays its own.
  if (const QWidget *focus = window.focusWidget(); qobject_cast<const QLineEdit *>(focus) && focus->isVisible())
    return false;
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (mods == Qt::NoModifier || mods == Qt::ControlModifier))
    return ClickForKey(buttons_.Button(GameButton::Done), mods);
  return board_.KeyPress(event);
}

}  // namespace vorpane
