// The game window's keys. Enter is DONE (Ctrl+Enter DONE with Ctrl held: the move is
// shown, not played), Ctrl+P PASS, Ctrl+H HINT, Ctrl+N START (and ABORT), Alt+1..Alt+9
// the notebook's tabs; the rest goes to the board's keys (views/BoardKeys). A key only
// clicks the control it stands for, so it acts exactly when and as a click would, and
// each control's hint names its key. Keys a text field takes never arrive here; Alt+F4
// and F1 pass on to the window.
#pragma once

#include <QHelpEvent>
#include <QKeyEvent>
#include <QObject>
#include <QString>
#include <QWidget>

namespace vorpane {

class BoardKeys;
class GameButtons;
class TNoteBook;

class TableKeys : public QObject {
 public:
  TableKeys(GameButtons &buttons, TNoteBook &notebook, BoardKeys &board);

  // The key that stands for each command, as its hint shows it.
  static const QString DoneKey, PassKey, HintKey, StartKey, HelpKey, TabKeys;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool KeyPress(const QWidget &window, const QKeyEvent &event);
  bool TabTip(const QHelpEvent &event);
  bool ShowTab(int page);
  bool PressStart();

  GameButtons &buttons_;
  TNoteBook &notebook_;
  BoardKeys &board_;
};

}  // namespace vorpane
