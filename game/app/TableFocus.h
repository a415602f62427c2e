// Where the keys go in the game window besides the board: every control a person can use
// takes the focus by Tab and Shift+Tab, in the order the eye reads the window (board,
// rack, DONE, PASS, HINT, HELP, the tabs, then the page's controls); a control that does
// not show never takes it. A frame in a colour no control uses rings the control the
// keys reached by Tab; a click hides it again, so a mouse player never sees it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

namespace vorpane {

class TableFocus : public QObject {
 public:
  // board and first are the first stops of the chain; the rest follow in the order
  // they were built.
  TableFocus(QWidget &window, QWidget &board, const std::vector<QWidget *> &first);

  // The board takes the keys back (Escape from a page's control).
  void BackToBoard();
  // The control the frame rings now; null while it is hidden.
  const QWidget *Framed() const { return framed_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void FocusChanged(QWidget *now, Qt::FocusReason reason);
  void PlaceFrame();

  QWidget &window_;
  QWidget &board_;
  QPointer<QWidget> framed_;
  bool tabPressed_ = false;
  std::array<QWidget *, 4> edges_{};
};

// Gives each owner-drawn control of window (buttons, switches, arrows, tabs, choosers)
// a place in the Tab chain; what a click gives the focus to keeps its own policy.
void LetControlsTakeFocus(QWidget &window);

}  // namespace vorpane
