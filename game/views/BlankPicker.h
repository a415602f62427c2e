// The 26 letter buttons shown beside the board while a blank's letter is chosen. A
// letter counts only when its button is pressed and released over it while the picker
// is shown; nothing else picks, so no stale or default letter can slip through.
#pragma once

#include <array>
#include <functional>

#include "controls/KzImage.h"
#include "controls/NbButtons.h"
#include "engine/Display.h"

namespace vorpane {

class Game;

class TBlankPicker : public TKzImage, public Display {
  Q_OBJECT
 public:
  // parent is the main window's client area and backdrop its picture in parent's
  // coordinates; picked receives 'A'..'Z' (the main window hands it to its shell).
  TBlankPicker(Game &game, const QImage &smallStrip, const QImage *backdrop, QWidget *parent,
               std::function<void(unsigned char)> picked);

  // Captions the 26 buttons; again after a dictionary load.
  void RefreshPicker();
  TNbButton &Button(int i) { return *buttons_[static_cast<size_t>(i - 1)]; }

  void ShowBlankPicker(bool visible) override;
  void DictionaryChanged() override { RefreshPicker(); }

 private:
  void LetterReleased(int i);

  Game &game_;
  std::function<void(unsigned char)> picked_;
  const bool neverBusy_ = false;
  std::array<TNbButton *, 26> buttons_{};
};

}  // namespace vorpane
