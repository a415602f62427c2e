// The board timer's half-second tick: the message timeout, the game clock and the
// countdown of a person's turn.
#include <cmath>
#include <cstdio>

#include "engine/Game.h"
#include "engine/TurnLoop.h"

namespace vorpane {

namespace {

std::string TwoDigits(long long n) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", n);
  return text;
}

}  // namespace

// Turns a span in days into hh:mm:ss, rounded to the millisecond. Zero, negative and NaN spans
// show 00:00:00, and hours wrap at 24, so 1.5 days (129600 s) shows 12:00:00.
std::string FormatClock(double days) {
  if (!(days > 0)) days = 0;
  const long long ms = std::llround(days * 86400000.0);
  const long long seconds = ms / 1000;
  return TwoDigits(seconds / 3600 % 24) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

void BoardTimerTick(Game &game) {
  GameState &s = game.State;
  Display &view = game.display();
  // A MessageTicks of 0 means no timeout is pending; the error line hides on the tick that takes
  // it from 1 to 0.
  if (s.MessageTicks > 0 && --s.MessageTicks == 0) view.HideErrorLine();

  if (s.GameClockRunning) view.ShowStatus(StatusField::GameClock, FormatClock(game.shell().Now() - s.GameStartTime));

  // TurnTicks counts half-second ticks and does not run down while the application is minimised.
  if (s.TurnClockRunning && !game.shell().ApplicationMinimised() && s.TurnTicks > 0) {
    --s.TurnTicks;
    if (s.TurnTicks > 0) {
      // Minutes are ticks/120 and seconds are ticks/2 mod 60, so 245 ticks shows 02:02.
      view.ShowStatus(StatusField::StatusText, " Player time remaining - " + TwoDigits(s.TurnTicks / 120) + ":" +
                                                   TwoDigits(s.TurnTicks / 2 % 60));
    } else {
      // Only a human seat is flagged as timed out, but for any seat the clock stops and the status
      // text clears.
      s.TimeOut = s.PlayerKinds[s.CurrentPlayer] == pkHuman;
      s.TurnClockRunning = false;
      view.ShowStatus(StatusField::StatusText, "");
    }
  }
}

}  // namespace vorpane
