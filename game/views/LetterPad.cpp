/*
 * Creates the letter buttons once on the background and shows or hides them for the page that
 * asks. Each button's press and release are emitted again with the button's number and page_, the
 * page that showed the pad, so one receiver can tell which page a click belongs to.
 */
#include "views/LetterPad.h"

#include "controls/Hint.h"

namespace vorpane {

LetterPad::LetterPad(QWidget *background, const PageResources &resources) : QObject(background) {
  frame_ = new QFrame(background);
  frame_->setGeometry(26, 219, 156, 77);
  frame_->setFrameStyle(QFrame::Box | QFrame::Raised);
  frame_->hide();
  for (int i = 1; i <= 27; ++i) {
    auto *button = new TNbButton(*resources.smallStrip, *resources.buttonsBusy, background);
    button->SetFramed(false);
    button->SetCaption(i == 27 ? QStringLiteral("@") : QString(QChar(LetterOf(i))));
    button->Tag = i;
    // The buttons sit 8 to a row, 19 pixels across and 18 down. Button 9 lands at (29, 240), and
    // button 27 at (67, 276).
    button->move(29 + 19 * ((i - 1) % 8), 222 + 18 * ((i - 1) / 8));
    SetHint(*button, i == 27 ? QStringLiteral("L click - Add letter") : QString());
    button->hide();
    connect(button, &TNbButton::mouseDown, this,
            [this, i](Qt::MouseButton mouse, Qt::KeyboardModifiers, QPoint) { emit pressed(page_, i, mouse); });
    connect(button, &TNbButton::mouseUp, this,
            [this, i](Qt::MouseButton mouse, Qt::KeyboardModifiers, QPoint) { emit released(page_, i, mouse); });
    buttons_[static_cast<std::size_t>(i)] = button;
  }
}

void LetterPad::Show(bool visible, int page) {
  // page_ is 0 while the pad is hidden.
  page_ = visible ? page : 0;
  frame_->setVisible(visible);
  const bool dictionary = page == DictionaryPageNumber;
  for (int i = 1; i <= 26; ++i) {
    TNbButton &button = Button(i);
    if (visible) {
      // The mouse mode, hints and stacking order are set only when showing, so hiding leaves them
      // as they were.
      button.AnyMouseButton = dictionary;
      SetHint(button, dictionary ? QStringLiteral("L click - Add letter : R click - List")
                                   : QStringLiteral("L click - Add letter"));
      button.raise();
    }
    button.setVisible(visible);
  }
  Button(27).setVisible(visible && page == ToolsPageNumber);
  if (visible) Button(27).raise();
}

}  // namespace vorpane
