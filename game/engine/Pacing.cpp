/*
 * Pauses and sounds that pace play, each giving way once the game is being abandoned.
 */
#include "engine/Pacing.h"

#include "engine/Game.h"

namespace vorpane {

void PlaySound(Game &game, Sound sound, bool asynchronous) {
  const GameState &s = game.State;
  if (s.Abandoning()) return;
  // A computer seat under PlayFast never waits on its sound, whatever the caller asked.
  const bool async = asynchronous ||
                     (s.GameOptions.PlayFast && s.PlayerKinds[s.CurrentPlayer] != pkHuman);
  Shell &shell = game.shell();
  const std::int64_t start = shell.TickCount();
  if (s.GameOptions.SoundEffects) shell.PlayWave(SoundResource(sound), async);
  if (!async) {
    const std::int64_t spent = shell.TickCount() - start;
    // Pads a synchronous play to 120 ms: a sound that took 30 ms is followed by a 90 ms sleep.
    if (spent < 120) shell.Sleep(static_cast<int>(120 - spent));
  }
  shell.ProcessMessages();
}

void QueueSound(Game &game, Sound sound) {
  const GameState &s = game.State;
  if (s.Abandoning() || !s.GameOptions.SoundEffects) return;
  game.shell().QueueWave(SoundResource(sound));
}

void Wait(Game &game, int ms) {
  Shell &shell = game.shell();
  const GameState &s = game.State;
  // An abandoned game must not sit out the rest of a pause.
  for (int i = 0; i < ms / 100; ++i) {
    shell.ProcessMessages();
    if (s.Abandoning()) return;
    shell.Sleep(100);
  }
  shell.ProcessMessages();
  if (s.Abandoning()) return;
  // The remainder comes last: 250 ms is two 100 ms steps and then a 50 ms sleep.
  shell.Sleep(ms % 100);
}

bool WaitUntil(Game &game, const std::function<bool()> &done) {
  Shell &shell = game.shell();
  const GameState &s = game.State;
  for (;;) {
    if (s.Abandoning()) return false;
    if (done()) return true;
    shell.Sleep(5);
    shell.ProcessMessages();
  }
}

}  // namespace vorpane
