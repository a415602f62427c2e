#include "engine/GameMessage.h"

#include "engine/Game.h"
#include "engine/Pacing.h"

namespace vorpane {

void ShowGameMessage(Game &game, const std::string &text, bool alert) {
  game.display().ShowGameMessage(text, alert);
  game.display().Flush();
  if (alert) PlaySound(game, "WAVE5", false);
  game.State.MessageTicks = GameMessageTicks;
}

}  // namespace vorpane
