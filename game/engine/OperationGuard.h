// The long operations of the game let window events run while they work (sounds,
// waits, dialogs, searches), so a second request can arrive from inside one. Each holds
// an OperationGuard for its whole run, taken before its first event processing; a
// request the running ones exclude is refused, whatever the views have enabled.
//
// A game (Start, or Load, which resumes play) runs for many turns, and the moves of a
// turn run inside it: Done, Pass, Hint and Save are refused only while another of them
// or a Solve runs. Start, Load and Solve are refused while anything runs or a game is
// in progress.
//
// StartOrAbortGame, PlayPendingMove, PassOrExchange, GiveHint, LoadGame, SaveGame and
// HintSearch(game, true) take their guard themselves: a view just calls them, and must
// not hold the same guard around the call. ABORT and closing are never refused.
#pragma once

#include "engine/RunningOperations.h"

namespace vorpane {

class Game;

// Whether operation would begin now (for views that grey a control or beep).
bool OperationAllowed(const Game &game, Operation operation);

class OperationGuard {
 public:
  // Begins operation unless it is refused; check Began() (or the guard itself).
  OperationGuard(Game &game, Operation operation);
  ~OperationGuard();
  OperationGuard(const OperationGuard &) = delete;
  OperationGuard &operator=(const OperationGuard &) = delete;

  bool Began() const { return began_; }
  explicit operator bool() const { return began_; }

 private:
  Game &game_;
  Operation operation_;
  bool began_ = false;
};

}  // namespace vorpane
