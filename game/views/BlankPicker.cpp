/*
 * Keeps a hidden panel of 26 letter buttons, captioned A to Z, that is raised above the board
 * while a blank's letter is chosen. A release on button i while the panel is visible sends the
 * i-th letter to the picked callback, sets that button back up and queues the button-up sound.
 */
#include "views/BlankPicker.h"

#include "engine/Game.h"
#include "engine/Pacing.h"
#include "views/ViewGeometry.h"

namespace vorpane {

using namespace geometry;

namespace {
const char *const Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}

TBlankPicker::TBlankPicker(Game &game, const QImage &smallStrip, const QImage *backdrop, QWidget *parent,
                           std::function<void(unsigned char)> picked)
    : TKzImage(parent), game_(game), picked_(std::move(picked)) {
  SetBounds(PickerLeft, PickerTop, PickerWidth, PickerHeight);
  SetBackdrop(backdrop);
  SetFrameStyle(1);
  hide();
  RefreshBackdrop();
  // Buttons are numbered from 1 for their Tag and position but stored at i - 1, which is how
  // Button(i) finds them.
  for (int i = 1; i <= 26; ++i) {
    auto *button = new TNbButton(smallStrip, neverBusy_, this);
    button->move(PickerButtonLeft(i), PickerButtonTop(i));
    button->SetFramed(false);
    button->Tag = i;
    connect(button, &TNbButton::mouseUp, this, [this, i] { LetterReleased(i); });
    buttons_[static_cast<size_t>(i - 1)] = button;
  }
  RefreshPicker();
}

void TBlankPicker::RefreshPicker() {
  for (int i = 1; i <= 26; ++i) {
    TNbButton &button = Button(i);
    button.SetCaption(QString(QLatin1Char(Alphabet[i - 1])));
    button.show();
    button.DrawButton();
  }
}

void TBlankPicker::ShowBlankPicker(bool visible) {
  if (visible) {
    RefreshBackdrop();
    // Raised before it is shown so that it draws above its siblings on the client area.
    raise();
  }
  setVisible(visible);
  if (visible) repaint();
}

void TBlankPicker::LetterReleased(int i) {
  // Releases that arrive while the picker is hidden are ignored, so only a visible picker can
  // choose a letter.
  if (!isVisible()) return;
  const auto letter = static_cast<unsigned char>(Alphabet[i - 1]);
  if (picked_) picked_(letter);
  Button(i).SetUp(true);
  // Plays and returns: the engine's wait for the letter paces what follows.
  QueueSound(game_, Sound::ButtonUp);
}

}  // namespace vorpane
