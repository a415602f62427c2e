// The 27 letter buttons in their frame, shared by the Dictionary and Tools pages: the
// page shown owns their clicks. Button 27 (a plain tile) types the "#" wildcard and is
// shown on the Tools page only.
#pragma once

#include <QFrame>
#include <QObject>
#include <array>

#include "controls/NbButtons.h"
#include "views/PageContext.h"
#include "views/PageNumbers.h"

namespace vorpane {

class LetterPad : public QObject {
  Q_OBJECT
 public:
  LetterPad(QWidget *background, const PageResources &resources);

  // ShowLetterButtons: the frame and buttons 1..26 take visible, button 27 shows on the
  // Tools page only; on the Dictionary page the buttons answer any mouse button.
  void Show(bool visible, int page);
  int Page() const { return page_; }
  TNbButton &Button(int i) { return *buttons_[static_cast<std::size_t>(i)]; }
  QFrame &Frame() { return *frame_; }
  // The letter button i types: 'A'..'Z', or '#' for button 27.
  static char LetterOf(int i) { return i == 27 ? '#' : static_cast<char>('A' + i - 1); }

 signals:
  void pressed(int page, int button, Qt::MouseButton mouse);
  void released(int page, int button, Qt::MouseButton mouse);

 private:
  QFrame *frame_;
  std::array<TNbButton *, 28> buttons_{};  // [1..27]
  int page_ = 0;
};

}  // namespace vorpane
