// The game object: the one GameState record with the lexicon store, the scratch of
// the move check and the word finder (declared in engine/GameScratch.h, for the
// engine's sources only), and the two ports to the outside (the shell and an optional
// display). The game program makes exactly one; tests make their own.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/GameState.h"
#include "engine/HintSteps.h"
#include "engine/LeaveValues.h"
#include "engine/MasterSettings.h"
#include "engine/RunningOperations.h"
#include "engine/TurnHistory.h"
#include "lexicon/LexiconStore.h"
#include "shell/Shell.h"

namespace vorpane {

struct MoveCheckState;
struct WordFinderState;
class MasterSearcher;

struct Folders {
  std::string ProgramFolder;  // with a trailing separator
  std::string DataFolder;     // with a trailing separator
};

class Game {
  // First, so that Check and Finder below bind to them.
  std::unique_ptr<MoveCheckState> check_;
  std::unique_ptr<WordFinderState> finder_;

 public:
  explicit Game(Shell &shell, Display *display = nullptr);
  ~Game();
  Game(const Game &) = delete;
  Game &operator=(const Game &) = delete;

  GameState State;
  LexiconStore Lexicon;
  MoveCheckState &Check;
  WordFinderState &Finder;
  // The turns played since the game began or was loaded.
  TurnHistory History;
  // The moves HINT steps through in this turn.
  HintSteps Hints;
  Folders Paths;
  // The long operations running now (see engine/OperationGuard).
  RunningOperations Running;
  // The expert's leave values; null when none are loaded (the expert then plays as
  // level 4), with the reason in LeavesProblem.
  std::shared_ptr<const LeaveValues> Leaves;
  std::string LeavesProblem;
  // What a master seat may spend on a turn, and its helper games (made at its first turn).
  MasterSettings MasterOptions;
  std::shared_ptr<MasterSearcher> Master;

  Shell &shell() { return *shell_; }
  Display &display() { return display_ ? *display_ : nullDisplay_; }
  void AttachDisplay(Display *display) { display_ = display; }

 private:
  Shell *shell_;
  Display *display_;
  Display nullDisplay_;
};

}  // namespace vorpane
