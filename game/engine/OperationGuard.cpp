#include "engine/OperationGuard.h"

#include "engine/Game.h"

namespace vorpane {

namespace {

bool StartsAGame(Operation operation) { return operation == Operation::Start || operation == Operation::Load; }

}  // namespace

bool OperationAllowed(const Game &game, Operation operation) {
  const RunningOperations &running = game.Running;
  if (running.ActionRunning) return false;
  // A turn's moves run inside the game; a new game or a solve needs the table to itself.
  const bool needsTable = StartsAGame(operation) || operation == Operation::Solve;
  return !(needsTable && (running.GameRunning || game.State.GameInProgress));
}

OperationGuard::OperationGuard(Game &game, Operation operation) : game_(game), operation_(operation) {
  if (!OperationAllowed(game_, operation_)) return;
  began_ = true;
  if (StartsAGame(operation_)) {
    game_.Running.GameRunning = true;
  } else {
    game_.Running.ActionRunning = true;
  }
  // Closing the window is refused while a solve runs.
  if (operation_ == Operation::Solve) game_.State.SolveRunning = true;
}

OperationGuard::~OperationGuard() {
  if (!began_) return;
  if (StartsAGame(operation_)) {
    game_.Running.GameRunning = false;
  } else {
    game_.Running.ActionRunning = false;
  }
  if (operation_ == Operation::Solve) game_.State.SolveRunning = false;
}

}  // namespace vorpane
