// Human turns driven by a scripted person: moves, refusals, exchange and pass, hints,
// time-outs, abort and close.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameTestSupport.h"
#include "engine/TileBag.h"
#include "engine/Sounds.h"

namespace vorpane::testing {
namespace {

// The whole word list the game checks against. The hint test relies on CAT and ACT being here next
// to the shorter AT.
const std::vector<std::string> kWords = {"cat", "act", "at", "ta", "cats", "bat", "tab", "quit", "qi"};

// Two human seats play on a headless shell whose timer drives the board clock. A spy display
// records messages and the state of each control. A scripted Person acts on the game as RunGame
// asks for input.
class HumanTurnTest : public ::testing::Test {
 protected:
  // Members are built in declaration order (shell, display, game, person), so game and person get
  // fully built references even though the initializer list names them together.
  HumanTurnTest() : game(shell, &display), person(game, shell, display) {
    // Each timer event from the shell runs one board timer tick. This lets Sleep on the shell make
    // a timed turn run out.
    shell.onTimer = [this] { BoardTimerTick(game); };
    LoadWords(game, kWords);
    // Seats are counted from 1, so the two humans are seats 1 and 2 in every check below.
    PrepareTable(game, {pkHuman, pkHuman});
  }

  const std::vector<std::string> &Sheet(int seat) { return game.State.ScoreSheets[seat].Lines; }
  // The sum over bag, racks and board. The tests expect 102 after every kind of turn, which shows
  // no tile is made or lost.
  int Tiles() { return TilesInBag(game.State) + TilesInRacks(game.State) + TilesOnBoard(game.State); }
  bool Played(const std::string &sound) {
    return std::find(shell.sounds.begin(), shell.sounds.end(), sound) != shell.sounds.end();
  }

  HeadlessShell shell{3};
  SpyDisplay display;
  Game game;
  // Holds a queue of scripted steps consumed as the game runs. ranOut is set when the game asks
  // for more than the script holds.
  Person person;
};

// Seat 1 lays CAT across row 5. Seat 2's turn is then abandoned, so the checks see one scored move
// plus the abandon epilogue.
TEST_F(HumanTurnTest, LaidWordIsScoredCommittedAndTheRackRefilled) {
  GiveRack(game, 1, "CATXYZE");
  GiveRack(game, 2, "EEIIOOU");
  person.Lay(5, 5, 'C').Lay(5, 6, 'A').Lay(5, 7, 'T').Done().Abort();
  RunGame(game);

  const GameState &s = game.State;
  EXPECT_FALSE(person.ranOut);
  EXPECT_EQ(Sheet(1), std::vector<std::string>{"6\tCAT "});
  EXPECT_TRUE(Sheet(2).empty()) << "the abandoned turn scores nothing";
  EXPECT_EQ(s.PlayerScores[1], 6);
  EXPECT_EQ(s.ScoreSheets[1].TotalText, "6");
  EXPECT_EQ(s.ScoreSheets[1].AverageText, "6");
  EXPECT_EQ(s.ScoreSheets[1].BestScoreText, "6");
  EXPECT_EQ(s.ScoreSheets[1].BestWordText, "CAT");
  EXPECT_EQ(s.BestMoveScore[1], 6);
  EXPECT_TRUE(display.SawMessage("6  CAT "));
  // The row reads from column 1, so four blanks come before CAT on columns 5 to 7.
  EXPECT_EQ(RowText(s.BoardLetters, 5), "    CAT   ");
  // Each of the three squares holds exactly one tile after the commit.
  EXPECT_EQ(s.BoardHeights[5][5] + s.BoardHeights[5][6] + s.BoardHeights[5][7], 3);
  EXPECT_EQ(s.PlayerRacks[1].find(' '), std::string::npos) << "refilled to seven tiles";
  // Both racks took 14 tiles from 102, then seat 1 drew 3 to refill: 102 - 14 - 3 = 85.
  EXPECT_EQ(s.BagCount, 102 - 14 - 3);
  EXPECT_EQ(Tiles(), 102);
  EXPECT_FALSE(s.FirstMove);
  EXPECT_EQ(s.CurrentPlayer, 2);
  EXPECT_EQ(s.PassCount[1], 0);

  // The epilogue hands the window back.
  EXPECT_TRUE(display.SawMessage("Game abandoned"));
  EXPECT_FALSE(s.GameInProgress);
  EXPECT_FALSE(s.AbortRequested);
  EXPECT_EQ(display.startCaption, "START");
  EXPECT_FALSE(display.Visible(GameControl::Done));
  EXPECT_TRUE(display.Enabled(GameControl::LoadGame));
  EXPECT_FALSE(display.Enabled(GameControl::SaveGame));
  EXPECT_TRUE(s.KeepBagOrder);
}

// A refused DONE leaves the turn open with the tiles still laid. PASS then switches to exchange
// mode, and discarding two tiles ends the turn.
TEST_F(HumanTurnTest, RefusedMoveKeepsTheTurnThenAnExchangeEndsIt) {
  GiveRack(game, 1, "XZCATEE");
  GiveRack(game, 2, "EEIIOOU");
  person.Then([this] {
    EXPECT_TRUE(display.Enabled(GameControl::SaveGame)) << "saving is allowed during a human turn";
    return true;
  });
  person.Lay(5, 5, 'X').Lay(5, 6, 'Z').Done();
  person.Then([this] {
    // The error code set for the refused XZ is checked as a value only. TurnDone staying false
    // proves the turn continues.
    EXPECT_EQ(game.State.MoveErrorCode, 3);
    EXPECT_FALSE(game.State.TurnDone);
    return true;
  });
  person.Pass();
  person.Then([this] {
    const GameState &s = game.State;
    EXPECT_TRUE(s.ExchangeMode);
    EXPECT_FALSE(display.Enabled(GameControl::SaveGame));
    EXPECT_EQ(RowText(s.BoardLetters, 5), "          ") << "PASS takes the laid tiles back";
    EXPECT_EQ(s.PlayerRacks[1].find(' '), std::string::npos);
    return true;
  });
  // The two tiles chosen in exchange mode go back to the bag, and the sheet records them after
  // "=>".
  person.Discard('X').Discard('Z').Done().Abort();
  RunGame(game);

  const GameState &s = game.State;
  EXPECT_TRUE(display.SawMessage("Click on rack tiles to discard"));
  EXPECT_EQ(Sheet(1), std::vector<std::string>{"0\t=> XZ"});
  EXPECT_EQ(s.PassCount[1], 1);
  // The refill draws two and the bag takes two back, so the count stays at 102 - 14 = 88.
  EXPECT_EQ(s.BagCount, 102 - 14) << "two drawn, two returned";
  EXPECT_EQ(TilesInBag(s), s.BagCount);
  EXPECT_EQ(Tiles(), 102);
  EXPECT_NE(s.TileBag.find('X'), std::string::npos);
  EXPECT_NE(s.TileBag.find('Z'), std::string::npos);
  EXPECT_FALSE(s.ExchangeMode);
}

// PASS followed straight by DONE exchanges nothing. It is recorded as PASSED and the bag count is
// untouched.
TEST_F(HumanTurnTest, ExchangeChoosingNothingIsPassedAndAddsNoTiles) {
  GiveRack(game, 1, "XZCATEE");
  GiveRack(game, 2, "EEIIOOU");
  person.Pass().Done().Abort();
  RunGame(game);

  const GameState &s = game.State;
  EXPECT_EQ(Sheet(1), std::vector<std::string>{"0\t=> PASSED"});
  EXPECT_EQ(s.BagCount, 102 - 14);
  EXPECT_EQ(TilesInBag(s), s.BagCount);
  EXPECT_EQ(Tiles(), 102);
}

// With an empty bag, PASS skips exchange mode and ends the turn at once. One pass per seat ends
// the game, and each seat is charged for the tiles left on its rack.
TEST_F(HumanTurnTest, EmptyBagPassEndsTheTurnAtOnceAndOnePassEachEndsTheGame) {
  GiveRack(game, 1, "@Q");
  GiveRack(game, 2, "AB@");
  EmptyBag(game);
  person.Pass();
  person.Then([this] {
    EXPECT_EQ(game.State.CurrentPlayer, 2) << "the first PASS ended seat 1's turn";
    return true;
  });
  person.Pass();
  RunGame(game);

  const GameState &s = game.State;
  EXPECT_FALSE(person.ranOut);
  EXPECT_TRUE(Played(SoundResource(Sound::ButtonUp)));
  EXPECT_TRUE(display.SawMessage("Game finished"));
  EXPECT_FALSE(display.SawMessage("Game abandoned"));
  // The blank is free, the Q costs 5.
  EXPECT_EQ(Sheet(1), (std::vector<std::string>{"0\t=> PASSED", "(-5)\tQ"}));
  EXPECT_EQ(Sheet(2), (std::vector<std::string>{"0\t=> PASSED", "(-10)\tAB"}));
  EXPECT_EQ(s.PlayerScores[1], -5);
  EXPECT_EQ(s.PlayerScores[2], -10);
  EXPECT_EQ(s.ScoreSheets[2].TotalText, "-10");
  EXPECT_EQ(s.ScoreSheets[2].AverageText, "-5");
}

// With tiles in the bag, the game ends only after two passes from each seat. Each seat's sheet
// then holds two pass lines and a closing charge line.
TEST_F(HumanTurnTest, TwoPassesEachWithTilesInTheBagEndTheGameBackAtTheFirstPasser) {
  GiveRack(game, 1, "EEIIOOU");
  GiveRack(game, 2, "EEIIOOU");
  // Each Pass followed by Done is an empty exchange, which counts as a pass.
  for (int turn = 0; turn < 4; ++turn) person.Pass().Done();
  RunGame(game);

  EXPECT_FALSE(person.ranOut) << "the game should have ended after four passes";
  EXPECT_TRUE(display.SawMessage("Game finished"));
  ASSERT_EQ(Sheet(1).size(), 3u);
  ASSERT_EQ(Sheet(2).size(), 3u);
  // Only the charge in brackets is compared, not the letters that follow it.
  EXPECT_EQ(Sheet(1)[2].substr(0, 5), "(-35)");
  EXPECT_EQ(game.State.PassCount[1], 2);
  EXPECT_EQ(game.State.PassCount[2], 2);
}

// One hint is allowed. Using it lays the best suggestion as pending tiles, hides the hint control
// and enables DONE.
TEST_F(HumanTurnTest, HintLaysItsSuggestionAndDonePlaysIt) {
  GiveRack(game, 1, "CATJKVX");
  GiveRack(game, 2, "EEIIOOU");
  game.State.HintsLeft = 1;
  person.Hint();
  person.Then([this] {
    const GameState &s = game.State;
    int pending = 0;
    // Board coordinates run from 1 to BoardSize in both directions.
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c) pending += IsPending(s.BoardLetters[r][c]) ? 1 : 0;
    EXPECT_EQ(pending, 3) << "CAT or ACT for 6 beats AT for 4";
    EXPECT_EQ(s.HintsLeft, 0);
    EXPECT_FALSE(display.Visible(GameControl::Hint)) << "no hints left";
    EXPECT_TRUE(display.Enabled(GameControl::Done));
    return true;
  });
  person.Done().Abort();
  RunGame(game);

  ASSERT_EQ(Sheet(1).size(), 1u);
  // CAT and ACT both score 6, so either suggestion is accepted.
  EXPECT_TRUE(Sheet(1)[0] == "6\tCAT " || Sheet(1)[0] == "6\tACT ") << Sheet(1)[0];
  EXPECT_EQ(game.State.PlayerScores[1], 6);
}

// In exchange mode a hint changes nothing. HintsLeft stays at the 4 the table starts with, and no
// tiles are laid.
TEST_F(HumanTurnTest, HintInExchangeModeDoesNothing) {
  GiveRack(game, 1, "CATJKVX");
  GiveRack(game, 2, "EEIIOOU");
  person.Pass().Hint();
  person.Then([this] {
    EXPECT_EQ(game.State.HintsLeft, 4);
    EXPECT_EQ(RowText(game.State.BoardLetters, 5), "          ");
    return true;
  });
  person.Done().Abort();
  RunGame(game);
  EXPECT_EQ(Sheet(1), std::vector<std::string>{"0\t=> PASSED"});
}

// Done(true) reports the move's score without committing it. The plain Done after it plays the
// same move.
TEST_F(HumanTurnTest, CtrlDoneShowsTheMoveWithoutEndingTheTurn) {
  GiveRack(game, 1, "CATJKVX");
  GiveRack(game, 2, "EEIIOOU");
  person.Lay(6, 4, 'C').Lay(6, 5, 'A').Lay(6, 6, 'T').Done(true);
  person.Then([this] {
    EXPECT_TRUE(display.SawMessage("6  CAT "));
    EXPECT_FALSE(game.State.TurnDone);
    EXPECT_TRUE(Sheet(1).empty());
    return true;
  });
  person.Done().Abort();
  RunGame(game);
  EXPECT_EQ(Sheet(1), std::vector<std::string>{"6\tCAT "});
}

// The time limit runs out while A is held. The turn waits for the drop on (5, 6), then returns
// both laid tiles and records a time-out, which counts as a pass.
TEST_F(HumanTurnTest, TimeOutWhileDraggingWaitsForTheDropThenTakesEverythingBack) {
  game.State.GameOptions.TimeLimit = true;
  GiveRack(game, 1, "CATJKVX");
  GiveRack(game, 2, "EEIIOOU");
  bool dropped = false;
  person.Lay(5, 5, 'C').PickUp('A').DropAfterTimeOut(5, 6);
  // This step runs only after the drop step, so dropped shows the script got past the time-out.
  person.Then([&dropped] { return dropped = true; });
  person.Abort();
  RunGame(game);

  const GameState &s = game.State;
  EXPECT_TRUE(dropped);
  EXPECT_EQ(Sheet(1), std::vector<std::string>{"0\t--==< TIME OUT >==--"});
  EXPECT_EQ(RowText(s.BoardLetters, 5), "          ") << "both tiles went home";
  std::string rack = s.PlayerRacks[1];
  // Sorted because the order in which tiles return to the rack is not checked.
  std::sort(rack.begin(), rack.end());
  EXPECT_EQ(rack, "ACJKTVX");
  EXPECT_EQ(s.PassCount[1], 1);
  EXPECT_EQ(Tiles(), 102);
}

// DONE is accepted in the turn's last half second, and the board timer runs out in the
// same round of events, before the turn loop looks again: the accepted word stands.
TEST_F(HumanTurnTest, WordAcceptedJustBeforeTheTimeRunsOutStands) {
  game.State.GameOptions.TimeLimit = true;
  GiveRack(game, 1, "CATJKVX");
  GiveRack(game, 2, "EEIIOOU");
  person.Lay(5, 5, 'C').Lay(5, 6, 'A').Lay(5, 7, 'T');
  person.Then([this] {
    // With one tick left, the move is accepted first. The tick that follows sets TimeOut, but the
    // committed move is kept.
    game.State.TurnTicks = 1;
    PlayPendingMove(game);
    EXPECT_TRUE(game.State.TurnDone);
    BoardTimerTick(game);
    EXPECT_TRUE(game.State.TimeOut);
    return true;
  });
  person.Abort();
  RunGame(game);

  const GameState &s = game.State;
  EXPECT_EQ(Sheet(1), std::vector<std::string>{"6\tCAT "});
  EXPECT_EQ(s.PlayerScores[1], 6);
  EXPECT_EQ(RowText(s.BoardLetters, 5), "    CAT   ") << "the scored word is on the board";
  EXPECT_EQ(s.PassCount[1], 0);
  EXPECT_FALSE(s.FirstMove);
  EXPECT_EQ(Tiles(), 102);
}

// The time runs out while the person chooses a blank's letter: the check records nothing,
// and the turn ends as a time-out with every laid tile back on the rack.
TEST_F(HumanTurnTest, TimeOutWhileChoosingABlankTakesTheTilesBack) {
  game.State.GameOptions.TimeLimit = true;
  GiveRack(game, 1, "@ATJKVX");
  GiveRack(game, 2, "EEIIOOU");
  // The queued answer the shell gives when the game asks for the blank's letter.
  shell.blankLetters.push_back('c');
  person.Lay(5, 5, '@').Lay(5, 6, 'A').Lay(5, 7, 'T');
  person.Then([this] {
    game.State.TurnTicks = 1;
    shell.Sleep(500);  // the next board tick, due while the letter is chosen, ends the turn
    PlayPendingMove(game);
    EXPECT_TRUE(game.State.TimeOut);
    return true;
  });
  person.Abort();
  RunGame(game);

  const GameState &s = game.State;
  EXPECT_EQ(Sheet(1), std::vector<std::string>{"0\t--==< TIME OUT >==--"});
  EXPECT_EQ(s.PlayerScores[1], 0);
  EXPECT_EQ(RowText(s.BoardLetters, 5), "          ");
  std::string rack = s.PlayerRacks[1];
  std::sort(rack.begin(), rack.end());
  EXPECT_EQ(rack, "@AJKTVX");
  // FirstMove stays true because the timed-out turn placed nothing.
  EXPECT_TRUE(s.FirstMove);
  EXPECT_EQ(Tiles(), 102);
}

// Closing mid-turn both abandons the game and leaves CloseRequested set. The half-laid move
// records no line.
TEST_F(HumanTurnTest, CloseDuringATurnAbandonsTheGame) {
  GiveRack(game, 1, "CATJKVX");
  GiveRack(game, 2, "EEIIOOU");
  person.Lay(5, 5, 'C').Close();
  RunGame(game);

  EXPECT_TRUE(game.State.CloseRequested) << "the caller ends the program";
  EXPECT_FALSE(game.State.GameInProgress);
  EXPECT_TRUE(display.SawMessage("Game abandoned"));
  EXPECT_TRUE(Sheet(1).empty());
}

// Answering no to the abort prompt leaves AbortRequested clear. The turn then goes on and CAT is
// scored as usual.
TEST_F(HumanTurnTest, AbortAnsweredNoKeepsTheGameGoing) {
  GiveRack(game, 1, "CATJKVX");
  GiveRack(game, 2, "EEIIOOU");
  person.Then([this] {
    shell.confirmAnswer = false;
    StartOrAbortGame(game);
    EXPECT_FALSE(game.State.AbortRequested);
    EXPECT_EQ(shell.messages.back(), "Game in progress\r\rAbandon game ?");
    return true;
  });
  person.Lay(5, 5, 'C').Lay(5, 6, 'A').Lay(5, 7, 'T').Done().Abort();
  RunGame(game);
  EXPECT_EQ(Sheet(1), std::vector<std::string>{"6\tCAT "});
}

}  // namespace
}  // namespace vorpane::testing
