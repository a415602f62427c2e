// The game's sense of time over the shell: sounds that pace the play, pauses, and the
// one wait for a person. Each lets window events run and gives way at once when the
// game is being abandoned.
#pragma once

#include <functional>

#include "engine/Sounds.h"

namespace vorpane {

class Game;

// Plays a sound with the game's rules: nothing at all once the game is being
// abandoned; asynchronous for a computer seat under PlayFast; a synchronous play lasts
// at least 120 ms even with sound effects off.
void PlaySound(Game &game, Sound sound, bool asynchronous);
// For input handlers, which must return at once: plays the sound after those queued
// before it, each paced as a synchronous play, without waiting or letting events run.
// Nothing once the game is being abandoned, nor with sound effects off.
void QueueSound(Game &game, Sound sound);
// Sleeps ms in 100 ms steps, letting window events run before each step; ends early
// once the game is being abandoned.
void Wait(Game &game, int ms);
// Lets window events run, in 5 ms sleeps, until done() holds (true) or the game is being
// abandoned (false). Abandoning is tested first, so done() never runs after it.
bool WaitUntil(Game &game, const std::function<bool()> &done);

}  // namespace vorpane
