/*
 * Runs engine work from the game buttons and the notebook through RunCommand, which afterwards
 * closes the window when closing was asked for during the work and no game or solve is still
 * running.
 */
#include "app/GameCommands.h"

#include "engine/Game.h"
#include "engine/Pacing.h"
#include "engine/TurnLoop.h"

namespace vorpane {

GameCommands::GameCommands(Game &game, QWidget &window, std::function<void()> showHelp)
    : game_(game), window_(window), showHelp_(std::move(showHelp)) {}

void GameCommands::RunCommand(const std::function<void()> &work) {
  work();
  const GameState &s = game_.State;
  // Queued, so the close happens once the handlers below on the stack have returned, not in the
  // middle of the command.
  if (s.CloseRequested && !s.GameInProgress && !s.SolveRunning)
    QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
}

void GameCommands::Connect(GameButtons &buttons) {
  TNbButton &done = buttons.Button(GameButton::Done);
  TNbButton &pass = buttons.Button(GameButton::Pass);
  TNbButton &hint = buttons.Button(GameButton::Hint);
  TNbButton &help = buttons.Button(GameButton::Help);
  QObject::connect(&done, &TNbButton::mouseUp, &window_,
                   [this, &done](Qt::MouseButton, Qt::KeyboardModifiers shift, QPoint) {
                     // Ctrl held while DONE is released is passed on to PlayPendingMove.
                     const bool ctrlHeld = shift.testFlag(Qt::ControlModifier);
                     RunButton(done, [this, ctrlHeld] { PlayPendingMove(game_, ctrlHeld); });
                   });
  QObject::connect(&pass, &TNbButton::mouseUp, &window_,
                   [this, &pass] { RunButton(pass, [this] { PassOrExchange(game_); }); });
  QObject::connect(&hint, &TNbButton::mouseUp, &window_,
                   [this, &hint] { RunButton(hint, [this] { GiveHint(game_); }); });
  QObject::connect(&help, &TNbButton::mouseUp, &window_, [this, &help] { Help(help); });
}

void GameCommands::RunButton(TNbButton &button, const std::function<void()> &work) {
  // busy_ stays true for the whole command, and the button is let up only after the command
  // returns.
  busy_ = true;
  RunCommand(work);
  busy_ = false;
  button.SetUp(true);
}

void GameCommands::Help(TNbButton &button) {
  // HELP neither sets busy_ nor goes through RunCommand; after help, the button is let up and the
  // button-up sound is queued.
  showHelp_();
  button.SetUp(true);
  QueueSound(game_, Sound::ButtonUp);
}

}  // namespace vorpane
