// The game window's keys. Enter is DONE (Ctrl+Enter DONE with Ctrl held: the move is
// shown, not played), Ctrl+P PASS, Ctrl+H HINT, Ctrl+N START (and ABORT), Ctrl+S and
// Ctrl+O the Options page's "Save game" and "Load game", Alt+1..Alt+9 the notebook's
// tabs, Ctrl+T says the time, the tiles left and the scores to a screen reader. Space presses the button or switch that has the focus and opens a focused
// chooser (so do Enter and Alt+Down); Up and Down on the tabs turn the pages; Escape
// from any control brings the keys back to the board. Letters, "?", Backspace and
// Escape go to the board's keys (views/BoardKeys) wherever the focus is, but for a text
// field, which keeps what it types; the arrows too while the board or a button has the
// focus. Out of a person's turn, letters, "#" and Backspace type into the letter pad of
// the Dictionary and Tools pages (Backspace as a right click on the typed word). A key only clicks the control it stands for, so it acts exactly when and as a
// click would, and each control's hint names its key. Alt+F4 and F1 pass on.
#pragma once

#include <QHelpEvent>
#include <QKeyEvent>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

namespace vorpane {

class BoardKeys;
class GameButtons;
class TNoteBook;
class TableFocus;

class TableKeys : public QObject {
 public:
  // Sees the keys of window's controls before they do.
  TableKeys(QWidget &window, GameButtons &buttons, TNoteBook &notebook, BoardKeys &board, TableFocus &focus);

  // The key that stands for each command, as its hint shows it.
  static const QString DoneKey, PassKey, HintKey, StartKey, HelpKey, TabKeys, SaveKey, LoadKey, ReportKey;

  // What ReportKey does: says the time, the tiles left and the scores.
  void SetReport(std::function<void()> report) { report_ = std::move(report); }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool KeyPress(const QKeyEvent &event);
  bool ControlKey(QWidget &focus, const QKeyEvent &event);
  bool ClickFileButton(int button);
  bool PadKey(const QKeyEvent &event);
  bool TabTip(const QHelpEvent &event);
  bool ShowTab(int page);
  bool PressStart();

  QWidget &window_;
  GameButtons &buttons_;
  TNoteBook &notebook_;
  BoardKeys &board_;
  TableFocus &focus_;
  std::function<void()> report_;
};

}  // namespace vorpane
