// The parts of DONE around the table of cases: the blank-letter choice, closing the
// window meanwhile, the messages, Ctrl-held DONE and a time-out.
#include <gtest/gtest.h>

#include <algorithm>

#include "RulesFixture.h"
#include "engine/GameScratch.h"
#include "engine/GameTables.h"
#include "engine/MoveCheck.h"
#include "engine/Sounds.h"

using namespace vorpane;
using rules_test::RulesFixture;

namespace {

using MoveCheckFlow = RulesFixture;

std::vector<std::string> Between(const std::vector<std::string> &log, const std::string &from,
                                 const std::string &to) {
  auto first = std::find(log.begin(), log.end(), from);
  auto last = std::find(first, log.end(), to);
  return last == log.end() ? std::vector<std::string>{} : std::vector<std::string>(first, last + 1);
}

TEST_F(MoveCheckFlow, EachMessageIsShownOnTheErrorLineWithAnAlert) {
  const char *expected[] = {
      "",
      " Must play at least one tile or pass",
      " Only one word allowed",
      " QuEEN - Not in dictionary",
      " Word is not on the centre four squares",
      " Tiles are not connected",
      " Must play at least two tiles",
      " No words found",
      " Stacked tile is the same",
  };
  game.Check.BadWord = "QEEN";
  for (int code = 1; code <= 8; ++code) {
    game.State.MoveErrorCode = code;
    game.State.MessageTicks = 0;
    shell.sounds.clear();
    ShowMoveError(game);
    ASSERT_EQ(view.errorLines.size(), static_cast<size_t>(code));
    EXPECT_EQ(view.errorLines.back(), expected[code]) << "code " << code;
    EXPECT_EQ(game.State.MessageTicks, 5);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{SoundResource(Sound::Refusal)});
  }
}

TEST_F(MoveCheckFlow, WordNotInLexiconIsOfferedToTheDictionaryPanelInStoredSpelling) {
  Place(5, 4, "QEE");
  EXPECT_EQ(Play("5,7,N"), 3);
  EXPECT_EQ(game.Check.BadWord, "QEEN");
  EXPECT_EQ(view.dictionaryWords, std::vector<std::string>{"QEEN"});
  EXPECT_EQ(view.errorLines, std::vector<std::string>{" QuEEN - Not in dictionary"});
}

TEST_F(MoveCheckFlow, BlankLetterIsAskedWithTheGameLockedAndReleasedAfter) {
  game.State.FirstMove = true;
  EXPECT_EQ(Play("5,5,C 5,6,@a 5,7,T"), 0);
  EXPECT_EQ(game.State.BestMove.Word, "CaT");
  EXPECT_EQ(game.State.PickedLetter, 'a');
  const std::vector<std::string> expected = {
      "disable board", "disable notebook", "disable rack", "disable done", "disable pass",
      "disable hint", "disable save game", "cursor 3", "picker shown",
      "status \"Select blank tile letter\"", "hide error", "enable board", "enable notebook",
      "enable rack", "enable done", "enable pass", "enable hint", "enable save game", "status \"\"",
      "picker hidden", "cursor 0"};
  EXPECT_EQ(Between(view.log, "disable board", "cursor 0"), expected);
  EXPECT_NE(std::find(shell.sounds.begin(), shell.sounds.end(), SoundResource(Sound::TileToBag)), shell.sounds.end());
}

TEST_F(MoveCheckFlow, ClosingWhileChoosingAbandonsTheCheckOnAnUprightBoard) {
  Place(3, 5, "CA", true);
  Place(7, 2, "ZOO", false, 3);
  StartTurn();
  game.State.PlayerRacks[1] = "@      ";
  Lay("5,5,@t");
  const GameState before = game.State;

  bool sawTransposed = false;
  shell.onMessages = [&] {
    // The column word is read on the transposed board; its blank is asked before the
    // board turns. The blank sits at (5,5) either way, so look at the stack of Z.
    if (game.State.BoardLetters[2][7] == 'Z' || game.State.BoardLetters[7][2] != 'Z') sawTransposed = true;
    if (std::find(view.log.begin(), view.log.end(), "picker shown") != view.log.end())
      game.State.CloseRequested = true;
  };
  CheckMove(game);

  EXPECT_FALSE(sawTransposed);
  EXPECT_TRUE(game.Check.Abandoned);
  EXPECT_FALSE(game.State.TurnDone);
  EXPECT_EQ(game.State.BestMove.Score, 0);
  EXPECT_TRUE(view.errorLines.empty());
  EXPECT_EQ(game.State.BoardLetters, before.BoardLetters);
  EXPECT_EQ(game.State.TurnStartLetters, before.TurnStartLetters);
  EXPECT_EQ(game.State.BoardHeights, before.BoardHeights);
  EXPECT_EQ(view.log.back(), "cursor 0");  // the picker was put away too
}

TEST_F(MoveCheckFlow, ColumnBlanksAreAskedTopFirstOnTheUprightBoard) {
  game.State.FirstMove = true;
  StartTurn();
  game.State.PlayerRacks[1] = "@@T    ";
  Lay("5,5,@c 6,5,@a 7,5,T");
  std::vector<bool> upright;
  shell.onMessages = [&] {
    if (!view.log.empty() && view.log.back() == "hide error")
      upright.push_back(IsPending(game.State.BoardLetters[6][5]) && game.State.BoardLetters[5][6] == ' ');
  };
  CheckMove(game);
  EXPECT_EQ(game.State.MoveErrorCode, 0);
  EXPECT_EQ(game.State.BestMove.Word, "caT");
  EXPECT_EQ(game.State.BestMove.Direction, 1);
  EXPECT_EQ(upright, (std::vector<bool>{true, true}));
}

TEST_F(MoveCheckFlow, ColumnCheckLeavesTheBoardInPlace) {
  Place(3, 5, "CA", true);
  Place(7, 2, "ZOO", false, 3);
  StartTurn();
  game.State.PlayerRacks[1] = "T      ";
  Lay("5,5,T");
  const GameState before = game.State;
  CheckMove(game);
  EXPECT_EQ(game.State.MoveErrorCode, 0);
  EXPECT_EQ(game.State.BestMove.Direction, 1);
  EXPECT_EQ(game.State.BoardLetters, before.BoardLetters);
  EXPECT_EQ(game.State.TurnStartLetters, before.TurnStartLetters);
  EXPECT_EQ(game.State.BoardHeights, before.BoardHeights);
}

TEST_F(MoveCheckFlow, CrossWordsAreScoredOnTheTransposedBoard) {
  // The O under the laid Z stands two high; the O beside it in the row only one.
  Place(5, 5, "ETA");
  Place(6, 4, "O", false, 2);
  Place(7, 4, "O");
  EXPECT_EQ(Play("5,4,Z"), 0);
  EXPECT_EQ(game.Check.CrossCount, 1);
  EXPECT_EQ(game.Check.CrossWords[0], "zoo");
  EXPECT_EQ(game.Check.CrossTotal, 4);
  EXPECT_EQ(game.State.BestMove.CrossCount, 1);
  EXPECT_EQ(game.State.BestMove.CrossWords[0], "zoo");
  EXPECT_EQ(game.State.BestMove.TilesLaid, 1);
}

TEST_F(MoveCheckFlow, CtrlHeldShowsTheMoveAndKeepsTheTurn) {
  Place(5, 4, "CA");
  EXPECT_EQ(Play("5,6,T", true), 0);
  EXPECT_FALSE(game.State.TurnDone);
  ASSERT_EQ(view.gameMessages.size(), 1u);
  EXPECT_EQ(view.gameMessages[0], "6  CAT ");
  // Only shown: a pass that follows finds no move to score.
  EXPECT_EQ(game.State.BestMove.Score, 0);
}

TEST_F(MoveCheckFlow, CtrlHeldShowsCrossWords) {
  Place(4, 5, "CA", true);
  EXPECT_EQ(Play("6,5,T 6,6,O", true), 0);
  ASSERT_EQ(view.gameMessages.size(), 1u);
  EXPECT_EQ(view.gameMessages[0], "10  TO  cat");
}

TEST_F(MoveCheckFlow, TimeOutDuringTheCheckRecordsNothingAndShowsNothing) {
  Place(5, 4, "CA");
  StartTurn();
  game.State.PlayerRacks[1] = "@      ";
  Lay("5,6,@t");
  shell.onMessages = [&] { game.State.TimeOut = true; };
  CheckMove(game);
  EXPECT_EQ(game.State.MoveErrorCode, 0);
  EXPECT_EQ(game.State.BestMove.Score, 0);
  EXPECT_TRUE(view.errorLines.empty());
}

TEST_F(MoveCheckFlow, PendingTilesStayWhereTheyAreAfterARefusal) {
  Place(5, 4, "CAT");
  EXPECT_EQ(Play("5,7,Z"), 3);
  EXPECT_EQ(game.State.BoardLetters[5][7], 'Z' + PendingOffset);
  EXPECT_EQ(game.State.BoardHeights[5][7], 0);
}

}  // namespace
