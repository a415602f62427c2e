// Display modes. Linux desktops give a program no safe, temporary mode change that the
// desktop undoes when the program dies, so the game never changes the mode: full screen
// covers the user's own mode, whatever it is. These calls keep the requested size for
// whoever asks, so the backdrop's switching reads as it always did.
#pragma once

#include <QSize>

namespace vorpane {

class DisplayModeKeeper {
 public:
  // The mode the game asked for last (the user's mode after RestoreDisplayMode).
  void SetDisplayMode(int width, int height) { requested_ = QSize(width, height); }
  void RestoreDisplayMode(int savedWidth, int savedHeight) { requested_ = QSize(savedWidth, savedHeight); }
  QSize Requested() const { return requested_; }

 private:
  QSize requested_;
};

}  // namespace vorpane
