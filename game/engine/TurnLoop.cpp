// The game loop: one turn after another, each played through the turn steps (TurnSteps).
#include "engine/TurnLoop.h"

#include <algorithm>

#include "engine/Game.h"
#include "engine/GameMessage.h"
#include "engine/MoveCheck.h"
#include "engine/RackOps.h"
#include "engine/ScoreSheet.h"
#include "engine/TileBag.h"
#include "engine/TurnSteps.h"
#include "engine/WordFinder.h"
#include "engine/Pacing.h"

namespace vorpane {

void PlayGameLoop(Game &game, TurnObserver *observer) {
  GameState &s = game.State;
  TurnProgress progress;
  BeginPlay(game, progress);
  for (;;) {
    BeginTurn(game, progress, observer);
    const TPlayerKind kind = s.PlayerKinds[s.CurrentPlayer];
    if (kind == pkHuman) {
      HumanTurn(game);
    } else if (kind == pkComputer) {
      ChooseComputerMove(game);
    }
    if (FinishTurn(game, progress, observer) != TurnEnd::NextTurn) break;
  }
}

}  // namespace vorpane
