// The long operations of the game and which of them run now (engine/OperationGuard
// begins and ends them).
#pragma once

namespace vorpane {

enum class Operation { Start, Load, Solve, Done, Pass, Hint, Save };

// What runs now; one per Game.
struct RunningOperations {
  bool GameRunning = false;    // Start or Load, until the game loop has returned
  bool ActionRunning = false;  // Done, Pass, Hint, Save or Solve
};

}  // namespace vorpane
