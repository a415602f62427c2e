/*
 * Both message calls go through Show, which draws and flushes the strip, plays the refusal sound
 * on an alert, and restarts the countdown that hides it.
 */
#include "engine/GameMessage.h"

#include "engine/Game.h"
#include "engine/Pacing.h"

namespace vorpane {

namespace {

void Show(Game &game, const std::string &text, int seat, bool alert) {
  game.display().ShowGameMessage(text, seat, alert);
  game.display().Flush();
  if (alert) PlaySound(game, Sound::Refusal, false);
  // Reset on every call, so a newer message always gets its full ten ticks.
  game.State.MessageTicks = GameMessageTicks;
}

}  // namespace

void ShowGameMessage(Game &game, const std::string &text, bool alert) {
  Show(game, text, game.State.CurrentPlayer, alert);
}

void ShowSeatMessage(Game &game, int seat, const std::string &text) { Show(game, text, seat, false); }

}  // namespace vorpane
