// The commands of the game window: DONE, PASS, HINT and HELP on the game buttons, and
// the one launcher every long command runs through (START/ABORT, SOLVE, LOAD and SAVE
// reach it from the notebook). It owns the busy switch that stills the buttons while a
// command runs, and closes the window after a command when closing was asked meanwhile.
#pragma once

#include <QWidget>
#include <functional>

#include "app/GameButtons.h"

namespace vorpane {

class Game;

class GameCommands {
 public:
  // showHelp opens the help's contents over window.
  GameCommands(Game &game, QWidget &window, std::function<void()> showHelp);

  // Runs a long engine operation (a game, a check, a hint, a load) from a handler.
  // When it returns with the window's closing confirmed, the window closes once the
  // stack below has unwound.
  void RunCommand(const std::function<void()> &work);
  // True while a game button's command runs; every button ignores the mouse meanwhile.
  const bool &Busy() const { return busy_; }

  // Answers clicks on DONE, PASS, HINT and HELP.
  void Connect(GameButtons &buttons);

 private:
  // Runs work as the button's command, then lets the button up.
  void RunButton(TNbButton &button, const std::function<void()> &work);
  void Help(TNbButton &button);

  Game &game_;
  QWidget &window_;
  std::function<void()> showHelp_;
  bool busy_ = false;
};

}  // namespace vorpane
