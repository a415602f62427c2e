// A person's turn: the wait for a move and the DONE, PASS and HINT buttons that end it.
#include "engine/Game.h"
#include "engine/GameMessage.h"
#include "engine/HintStepping.h"
#include "engine/MoveCheck.h"
#include "engine/OperationGuard.h"
#include "engine/TurnLoop.h"
#include "engine/TurnSteps.h"
#include "engine/WordFinder.h"
#include "engine/Pacing.h"

namespace vorpane {

namespace {

constexpr int TurnTicksPerTurn = 240;  // two minutes of half-second ticks

bool TurnWaiting(const GameState &s) {
  return s.GameInProgress && s.PlayerKinds[s.CurrentPlayer] == pkHuman && !s.TurnDone && !s.TimeOut &&
         !s.Abandoning();
}

void EnableTurnButtons(Game &game, bool enabled) {
  Display &view = game.display();
  view.EnableControl(GameControl::Done, enabled);
  view.EnableControl(GameControl::Pass, enabled);
  view.EnableControl(GameControl::Hint, enabled);
}

}  // namespace

void HumanTurn(Game &game) {
  GameState &s = game.State;
  Display &view = game.display();
  StartTurnClock(game);
  view.EnableControl(GameControl::SaveGame, true);
  view.EnableControl(GameControl::BoardView, true);
  view.EnableControl(GameControl::Rack, true);
  EnableTurnButtons(game, true);
  s.TurnDone = false;

  WaitUntil(game, [&s] { return s.TurnDone || s.TimeOut; });

  EnableTurnButtons(game, false);
  view.EnableControl(GameControl::Rack, false);
  view.EnableControl(GameControl::BoardView, false);
  view.EnableControl(GameControl::SaveGame, false);
  // DONE is refused once the time is out, and a check the time-out overtakes records no
  // move: a recorded move was accepted in time and stands, even when the clock ran out
  // before the loop looked again.
  if (s.TurnDone && s.BestMove.Score > 0) s.TimeOut = false;
  if (s.TimeOut) {
    // A tile in hand must land before the pending tiles can go home.
    WaitUntil(game, [&s] { return !s.DragActive; });
    TakeBackPendingTiles(game);
  }
}

void StartTurnClock(Game &game) {
  GameState &s = game.State;
  s.TurnTicks = TurnTicksPerTurn;
  s.TurnClockRunning = s.GameOptions.TimeLimit;
}

void PassOrExchange(Game &game) {
  GameState &s = game.State;
  const OperationGuard running(game, Operation::Pass);
  if (!running) return;
  if (!TurnWaiting(s)) return;
  Display &view = game.display();
  view.EnableControl(GameControl::SaveGame, false);
  if (s.ExchangeMode) return;
  if (s.BagCount <= 0) {
    s.TurnDone = true;
    PlaySound(game, Sound::ButtonUp, false);
  } else {
    s.ExchangeMode = true;
    view.EnableControl(GameControl::Hint, false);
    ShowGameMessage(game, "Click on rack tiles to discard");
  }
  s.TurnClockRunning = false;
  view.ShowStatus(StatusField::StatusText, "");
  TakeBackPendingTiles(game);
}

void PlayPendingMove(Game &game, bool ctrlHeld) {
  GameState &s = game.State;
  const OperationGuard running(game, Operation::Done);
  if (!running) return;
  if (!TurnWaiting(s)) return;
  if (s.ExchangeMode) {
    s.TurnDone = true;
    PlaySound(game, Sound::ButtonUp, false);
    return;
  }
  CheckMove(game, ctrlHeld);
}

void GiveHint(Game &game) {
  GameState &s = game.State;
  const OperationGuard running(game, Operation::Hint);
  if (!running) return;
  if (!TurnWaiting(s) || s.ExchangeMode) return;
  // Again with nothing changed: the next of the same search's moves, for no hint and
  // no search.
  if (HintStepReady(game)) {
    EnableTurnButtons(game, false);
    StepHint(game);
    PlaySound(game, Sound::ButtonUp, false);
    if (TurnWaiting(s)) EnableTurnButtons(game, true);
    return;
  }
  if (s.HintsLeft <= 0) return;
  --s.HintsLeft;
  game.display().ShowControl(GameControl::Hint, s.GameOptions.HintsOn && s.HintsLeft > 0);
  EnableTurnButtons(game, false);
  HintSearch(game);
  PlaySound(game, Sound::ButtonUp, false);
  if (TurnWaiting(s)) EnableTurnButtons(game, true);
}

}  // namespace vorpane
