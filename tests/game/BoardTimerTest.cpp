// The board timer's tick: message timeout, game clock and the turn countdown.
#include <gtest/gtest.h>

#include "GameTestSupport.h"

namespace vorpane::testing {
namespace {

// A shell whose minimised state the test switches by hand.
class MinimisableShell : public HeadlessShell {
 public:
  bool ApplicationMinimised() override { return minimised; }
  bool minimised = false;
};

class BoardTimerTest : public ::testing::Test {
 protected:
  BoardTimerTest() : game(shell, &display) {}
  MinimisableShell shell;
  SpyDisplay display;
  Game game;
};

TEST_F(BoardTimerTest, MessageStripHidesAfterTenTicks) {
  // Ten ticks of message time: the strip is still up after nine ticks and hidden on the tenth,
  // with the counter at zero.
  display.errorLineShown = true;
  game.State.MessageTicks = 10;
  for (int tick = 1; tick < 10; ++tick) BoardTimerTick(game);
  EXPECT_TRUE(display.errorLineShown);
  BoardTimerTick(game);
  EXPECT_FALSE(display.errorLineShown);
  EXPECT_EQ(game.State.MessageTicks, 0);
}

TEST_F(BoardTimerTest, GameClockShowsTheElapsedTime) {
  game.State.GameClockRunning = true;
  // Times are in days, so 3600 + 120 + 5 = 3725 seconds is subtracted as a fraction of 86400, and
  // the clock reads 01:02:05.
  game.State.GameStartTime = shell.Now() - (3600.0 + 2 * 60 + 5) / 86400.0;
  BoardTimerTick(game);
  EXPECT_EQ(display.status[StatusField::GameClock], "01:02:05");
  // FormatClock drops part seconds, so 59.5 reads 00:00:59, and it shows a negative time as zero.
  EXPECT_EQ(FormatClock(0), "00:00:00");
  EXPECT_EQ(FormatClock(59.5 / 86400.0), "00:00:59");
  EXPECT_EQ(FormatClock(-1), "00:00:00");
}

TEST_F(BoardTimerTest, TurnCountdownEndsAHumanTurnOnly) {
  GameState &s = game.State;
  s.PlayerKinds[1] = pkHuman;
  s.CurrentPlayer = 1;
  // After one tick, 240 reads 01:59 and 2 reads 00:00, which fits whole seconds of two ticks each
  // counted after the tick's decrement.
  s.TurnTicks = 240;
  s.TurnClockRunning = true;
  BoardTimerTick(game);
  EXPECT_EQ(display.status[StatusField::StatusText], " Player time remaining - 01:59");
  s.TurnTicks = 2;
  BoardTimerTick(game);
  EXPECT_EQ(display.status[StatusField::StatusText], " Player time remaining - 00:00");
  EXPECT_FALSE(s.TimeOut);
  // The tick after 00:00 runs the count out: the human turn times out, the clock stops and the
  // status text is cleared.
  BoardTimerTick(game);
  EXPECT_TRUE(s.TimeOut);
  EXPECT_FALSE(s.TurnClockRunning);
  EXPECT_EQ(display.status[StatusField::StatusText], "");

  s.TimeOut = false;
  // When a computer seat's countdown runs out the clock stops, but TimeOut is never set.
  s.PlayerKinds[1] = pkComputer;
  s.TurnTicks = 1;
  s.TurnClockRunning = true;
  BoardTimerTick(game);
  EXPECT_FALSE(s.TimeOut) << "a computer seat never times out";
  EXPECT_FALSE(s.TurnClockRunning);
}

TEST_F(BoardTimerTest, CountdownStandsStillWhileMinimised) {
  GameState &s = game.State;
  s.PlayerKinds[1] = pkHuman;
  s.TurnTicks = 100;
  s.TurnClockRunning = true;
  // A tick while minimised leaves the count as it is; the next tick, once restored, takes one off.
  shell.minimised = true;
  BoardTimerTick(game);
  EXPECT_EQ(s.TurnTicks, 100);
  shell.minimised = false;
  BoardTimerTick(game);
  EXPECT_EQ(s.TurnTicks, 99);
}

}  // namespace
}  // namespace vorpane::testing
