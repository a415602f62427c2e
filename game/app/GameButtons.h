// The four game buttons under the status panel (DONE, PASS, HINT, HELP) with their
// hints, and their share of the display: the turn loop shows, hides, enables and
// disables DONE, PASS and HINT.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>

#include "controls/NbButtons.h"
#include "engine/Display.h"

namespace vorpane {

enum class GameButton { Done, Pass, Hint, Help };

class GameButtons : public Display {
 public:
  // Children of window, drawn from the renderer's small strip; busy makes all four
  // ignore the mouse.
  GameButtons(QWidget &window, const QImage &smallStrip, const bool &busy);

  TNbButton &Button(GameButton which) { return *buttons_[static_cast<std::size_t>(which)]; }

  void EnableControl(GameControl control, bool enabled) override;
  void ShowControl(GameControl control, bool visible) override;
  void Flush() override;

 private:
  TNbButton *ButtonFor(GameControl control);

  std::array<TNbButton *, 4> buttons_{};
};

}  // namespace vorpane
