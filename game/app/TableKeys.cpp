#include "app/TableKeys.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

#include "app/GameButtons.h"
#include "app/TableFocus.h"
#include "controls/Hint.h"
#include "controls/KeyClick.h"
#include "controls/ScrollUpDown.h"
#include "views/BoardBack.h"
#include "views/BoardKeys.h"
#include "views/DictionaryChooser.h"
#include "views/KindChooser.h"
#include "views/Notebook.h"
#include "views/LetterPad.h"
#include "views/OptionsPage.h"
#include "views/PageWidgets.h"
#include "views/RackBack.h"

namespace vorpane {

const QString TableKeys::DoneKey = QStringLiteral("Enter");
const QString TableKeys::PassKey = QStringLiteral("Ctrl+P");
const QString TableKeys::HintKey = QStringLiteral("Ctrl+H");
const QString TableKeys::StartKey = QStringLiteral("Ctrl+N");
const QString TableKeys::HelpKey = QStringLiteral("F1");
const QString TableKeys::TabKeys = QStringLiteral("Alt+1..9");
const QString TableKeys::SaveKey = QStringLiteral("Ctrl+S");
const QString TableKeys::LoadKey = QStringLiteral("Ctrl+O");
const QString TableKeys::ReportKey = QStringLiteral("Ctrl+T");

namespace {

void AddKeyToHint(QWidget &control, const QString &key) {
  SetHint(control, control.toolTip() + QStringLiteral(" (") + key + QStringLiteral(")"));
}

// The image of a chooser, where a click opens its list: the focused chooser's, if any.
QWidget *ChooserImage(QWidget &focus) {
  if (auto *kinds = qobject_cast<TPComboBox *>(&focus)) return kinds->Image;
  if (auto *dictionaries = qobject_cast<TDComboBox *>(&focus)) return dictionaries->Image;
  return nullptr;
}

bool Plain(const QKeyEvent &event) { return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

// A list, a slider or a text field: its arrows are its own.
bool KeepsArrows(const QWidget &focus) {
  return !qobject_cast<const StripButton *>(&focus) && !qobject_cast<const TkzTabPage *>(&focus) &&
         !qobject_cast<const TPComboBox *>(&focus) && !qobject_cast<const TDComboBox *>(&focus);
}

}  // namespace

TableKeys::TableKeys(QWidget &window, GameButtons &buttons, TNoteBook &notebook, BoardKeys &board,
                     TableFocus &focus)
    : window_(window), buttons_(buttons), notebook_(notebook), board_(board), focus_(focus) {
  AddKeyToHint(buttons.Button(GameButton::Done), DoneKey);
  AddKeyToHint(buttons.Button(GameButton::Pass), PassKey);
  AddKeyToHint(buttons.Button(GameButton::Hint), HintKey);
  AddKeyToHint(buttons.Button(GameButton::Help), HelpKey);
  AddKeyToHint(notebook.StartButton(), StartKey);
  AddKeyToHint(notebook.Options().FileButtonAt(FileButton::SaveGame), SaveKey);
  AddKeyToHint(notebook.Options().FileButtonAt(FileButton::LoadGame), LoadKey);
  notebook.Tabs().installEventFilter(this);
  // Before the focused control: a list would take the letters and a slider the Escape.
  qApp->installEventFilter(this);
}

bool TableKeys::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::ToolTip && watched == &notebook_.Tabs())
    return TabTip(*static_cast<QHelpEvent *>(event));
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return QObject::eventFilter(watched, event);
  // Where the key is sent first (the focused control), and at the window, which gets
  // what a control leaves and what is sent to it straight; either way the same key
  // means the same, so a key left at the first is left at the second too.
  QWidget *target = window_.focusWidget() ? window_.focusWidget() : &window_;
  if ((watched == target || watched == &window_) && target->window() == &window_ &&
      KeyPress(*static_cast<QKeyEvent *>(event))) {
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
  const int y = tabs.MiddleOf(page);
  return y >= 0 && ClickForKey(tabs, QPoint(tabs.width() / 2, y));
}

bool TableKeys::PressStart() {
  TNbButton &start = notebook_.StartButton();
  // START (ABORT in a game) lives on the first page.
  if (!start.isVisible()) ShowTab(1);
  return ClickForKey(start);
}

bool TableKeys::PadKey(const QKeyEvent &event) {
  LetterPad &pad = notebook_.Letters();
  if (!pad.Frame().isVisible() || !Plain(event)) return false;
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return ClickForKey(pad.Button(key - Qt::Key_A + 1));
  if (key == Qt::Key_NumberSign) return ClickForKey(pad.Button(27));
  if (key == Qt::Key_Backspace) {
    // A right click on the typed word or pattern takes its last letter away.
    for (ClickLabel *typed : notebook_.findChildren<ClickLabel *>())
      if (typed->isVisible()) return ClickForKey(*typed, typed->rect().center(), Qt::NoModifier, Qt::RightButton);
  }
  return false;
}

bool TableKeys::ClickFileButton(int button) {
  TNbButton &file = notebook_.Options().FileButtonAt(static_cast<FileButton>(button));
  // The buttons live on the Options page.
  if (!file.isVisible()) ShowTab(7);
  return ClickForKey(file);
}

// The keys a focused control other than the board answers: true when taken.
bool TableKeys::ControlKey(QWidget &focus, const QKeyEvent &event) {
  const int key = event.key();
  if (key == Qt::Key_Escape && Plain(event)) {
    focus_.BackToBoard();
    return true;
  }
  if (QWidget *chooser = ChooserImage(focus)) {
    const bool opens = (Plain(event) && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) ||
                       (event.modifiers() == Qt::AltModifier && key == Qt::Key_Down);
    if (opens) {
      ClickForKey(*chooser, QPoint(chooser->width() - 9, chooser->height() / 2));
      return true;
    }
  }
  if (key == Qt::Key_Space && Plain(event) && qobject_cast<StripButton *>(&focus)) {
    ClickForKey(focus);
    return true;
  }
  if (auto *tabs = qobject_cast<TkzTabPage *>(&focus); tabs && Plain(event) && (key == Qt::Key_Up || key == Qt::Key_Down)) {
    const int page = tabs->CurrentTab() + (key == Qt::Key_Down ? 1 : -1);
    if (page >= 1 && page <= TabCount) ShowTab(page);
    return true;
  }
  return false;
}

bool TableKeys::KeyPress(const QKeyEvent &event) {
  const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  const int key = event.key();
  if (mods == Qt::AltModifier && key >= Qt::Key_1 && key <= Qt::Key_9) return ShowTab(key - Qt::Key_0);
  if (mods == Qt::ControlModifier) {
    if (key == Qt::Key_P) return ClickForKey(buttons_.Button(GameButton::Pass));
    if (key == Qt::Key_H) return ClickForKey(buttons_.Button(GameButton::Hint));
    if (key == Qt::Key_N) return PressStart();
    if (key == Qt::Key_S) return ClickFileButton(static_cast<int>(FileButton::SaveGame));
    if (key == Qt::Key_O) return ClickFileButton(static_cast<int>(FileButton::LoadGame));
    if (key == Qt::Key_T && report_) {
      report_();
      return true;
    }
  }
  QWidget *focus = window_.focusWidget();
  if (focus && focus != &board_.Board() && focus != &window_) {
    if (ControlKey(*focus, event)) return true;
    // What a text field may leave unhandled stays its own.
    if (qobject_cast<const QLineEdit *>(focus)) return false;
    // The rack's Space is its own: it puts the framed tile aside in an exchange.
    if (key == Qt::Key_Space && qobject_cast<const TRackBack *>(focus)) return false;
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (arrow && KeepsArrows(*focus)) return false;
  }
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (mods == Qt::NoModifier || mods == Qt::ControlModifier))
    return ClickForKey(buttons_.Button(GameButton::Done), mods);
  // Out of a person's turn the letters type into the Dictionary's or Tools' letter pad.
  return board_.KeyPress(event) || PadKey(event);
}

}  // namespace vorpane
