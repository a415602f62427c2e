// A second request arriving from inside a long operation's own event processing is
// refused by the engine, whatever the views have left enabled.
#include <gtest/gtest.h>

#include <algorithm>

#include "RulesFixture.h"
#include "engine/OperationGuard.h"
#include "engine/SavedGame.h"
#include "engine/TurnLoop.h"

using namespace vorpane;
using rules_test::RulesFixture;

namespace {

// A running operation, a second operation requested meanwhile, and whether that second one may
// begin.
struct Exclusion {
  Operation running;
  Operation requested;
  bool allowed;
};

class OperationRules : public RulesFixture, public ::testing::WithParamInterface<Exclusion> {};

// The guards are scoped so both end before the last check. The second guard's Began must agree
// with OperationAllowed.
TEST_P(OperationRules, SecondRequestWhileOneRuns) {
  const Exclusion &e = GetParam();
  {
    const OperationGuard first(game, e.running);
    ASSERT_TRUE(first.Began());
    EXPECT_EQ(OperationAllowed(game, e.requested), e.allowed);
    const OperationGuard second(game, e.requested);
    EXPECT_EQ(second.Began(), e.allowed);
  }
  // Both have ended: anything may begin again.
  EXPECT_TRUE(OperationAllowed(game, e.requested));
}

// While Start runs, another Start, Load or Solve is refused but Done, Pass or Hint may begin.
// Done, Hint, Save, Solve and Pass refuse the requests listed with them.
const Exclusion kExclusions[] = {
    {Operation::Start, Operation::Start, false}, {Operation::Start, Operation::Load, false},
    {Operation::Start, Operation::Solve, false}, {Operation::Start, Operation::Done, true},
    {Operation::Start, Operation::Pass, true},   {Operation::Start, Operation::Hint, true},
    {Operation::Load, Operation::Save, true},    {Operation::Done, Operation::Done, false},
    {Operation::Done, Operation::Save, false},   {Operation::Hint, Operation::Pass, false},
    {Operation::Save, Operation::Done, false},   {Operation::Solve, Operation::Start, false},
    {Operation::Solve, Operation::Hint, false},  {Operation::Pass, Operation::Load, false},
};
INSTANTIATE_TEST_SUITE_P(Table, OperationRules, ::testing::ValuesIn(kExclusions));

class Reentry : public RulesFixture {
 protected:
  // A person's turn as the turn loop leaves it waiting.
  void HumanTurnWaiting(const std::string &rack) {
    // Sets up a first move for player 1 with four hints, then starts the turn so the game waits
    // for a request.
    GameState &s = game.State;
    s.GameInProgress = true;
    s.PlayerKinds[1] = pkHuman;
    s.FirstMove = true;
    s.HintsLeft = 4;
    s.PlayerRacks[1] = rack;
    StartTurn();
  }
  // Every turn request a person could make; none may take effect.
  void PressEverything() {
    PlayPendingMove(game);
    PassOrExchange(game);
    GiveHint(game);
    // Queues a file name in case SaveGame opens its dialog. The tests then check that no dialog
    // title was recorded.
    shell.dialogAnswers.push_back(::testing::TempDir() + "never-written.vr2");
    SaveGame(game);
  }
  // True when the log holds the line anywhere.
  bool Saw(const std::string &line) const { return std::count(view.log.begin(), view.log.end(), line) > 0; }
};

TEST_F(Reentry, TurnRequestsDuringABlankChoiceAreRefused) {
  HumanTurnWaiting("C@T    ");
  Lay("5,5,C 5,6,@a 5,7,T");
  bool pressed = false;
  shell.onMessages = [&] {
    // Presses everything only once, on the first message pass after the blank picker appears.
    if (pressed || !Saw("picker shown")) return;
    pressed = true;
    PressEverything();
  };
  PlayPendingMove(game);

  ASSERT_TRUE(pressed);
  // The nested DONE shows no second picker. The outer DONE still finishes with CaT while hints and
  // the exchange mode stay as they were.
  EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "picker shown"), 1);
  EXPECT_TRUE(shell.dialogTitles.empty()) << "no save dialog opened";
  EXPECT_FALSE(game.State.ExchangeMode);
  EXPECT_EQ(game.State.HintsLeft, 4);
  EXPECT_TRUE(game.State.TurnDone);
  EXPECT_EQ(game.State.BestMove.Word, "CaT");
}

TEST_F(Reentry, TurnRequestsDuringAHintAreRefusedThenAllowed) {
  HumanTurnWaiting("CAT    ");
  bool pressed = false;
  shell.onMessages = [&] {
    // Presses only while the hint is running. HintsLeft drops from 4 to 3, which counts the outer
    // hint alone.
    if (pressed || !game.Running.ActionRunning) return;
    pressed = true;
    PressEverything();
  };
  GiveHint(game);

  ASSERT_TRUE(pressed);
  EXPECT_TRUE(view.errorLines.empty());
  EXPECT_FALSE(game.State.ExchangeMode);
  EXPECT_FALSE(game.State.TurnDone);
  EXPECT_EQ(game.State.HintsLeft, 3);
  EXPECT_TRUE(shell.dialogTitles.empty());
  // Over: DONE plays the suggestion.
  shell.onMessages = nullptr;
  // With the callback removed no operation is running, so DONE now goes through.
  PlayPendingMove(game);
  EXPECT_TRUE(game.State.TurnDone);
}

TEST_F(Reentry, StartInsideItsFirstSoundStartsNoSecondGame) {
  GameState &s = game.State;
  s.PlayerKinds = {pkOff, pkComputer, pkComputer, pkOff, pkOff};
  s.GameOptions.AutoTile = true;
  s.GameOptions.SoundEffects = true;
  int nested = 0;
  // Only the first message pass of the outer start calls StartOrAbortGame again. The nested call
  // must start nothing and play no sound, and the abort flag then ends the outer game.
  shell.onMessages = [&] {
    if (nested++ > 0) return;
    const std::size_t soundsBefore = shell.sounds.size();
    StartOrAbortGame(game);
    EXPECT_FALSE(s.GameInProgress);
    EXPECT_EQ(shell.sounds.size(), soundsBefore);
    s.AbortRequested = true;  // end the outer game quickly
  };
  StartOrAbortGame(game);

  EXPECT_GT(nested, 0);
  EXPECT_FALSE(s.GameInProgress);
  EXPECT_FALSE(game.Running.GameRunning) << "the guard ended with the game";
}

}  // namespace
