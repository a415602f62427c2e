// Starting a game, the starting draw, the turn order, the blank exchange and charging.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameTestSupport.h"
#include "engine/TileBag.h"
#include "base/Text.h"
#include "engine/Sounds.h"

namespace vorpane::testing {
namespace {

// Each test loads the common word list, and the shell is seeded with 9.
class GameFlowTest : public ::testing::Test {
 protected:
  GameFlowTest() : game(shell, &display) { LoadWords(game, CommonWords()); }

  // Counts the messages that end in suffix, such as " starts" or " pick a tile".
  int MessagesLike(const std::string &suffix) {
    return static_cast<int>(std::count_if(display.gameMessages.begin(), display.gameMessages.end(),
                                          [&suffix](const std::string &m) {
                                            return m.size() >= suffix.size() &&
                                                   m.compare(m.size() - suffix.size(), suffix.size(), suffix) == 0;
                                          }));
  }

  // The person takes the next tile of picks for each "pick a tile" request, dragging it
  // from the bag into the seat's pick slot.
  void ScriptPicks(const std::string &picks) {
    picks_ = picks;
    // Runs on each message, but acts only while the tile bag view is enabled and scripted picks
    // remain.
    shell.onMessages = [this] {
      GameState &s = game.State;
      if (!display.Enabled(GameControl::TileBagView) || nextPick_ >= picks_.size()) return;
      const std::string &last = display.gameMessages.back();
      // The seat is the digit two characters before "pick" in the last message; a message ending
      // "2 pick a tile" gives seat 2.
      const int seat = last[last.find("pick") - 2] - '0';
      const char tile = picks_[nextPick_++];
      // The first bag slot holding the tile is emptied and the count lowered, as a drag from the
      // bag would do.
      const size_t at = s.TileBag.find(tile);
      ASSERT_NE(at, std::string::npos);
      s.TileBag[at] = ' ';
      --s.BagCount;
      // Picks go onto the current rack two places apart by seat: seat 1 at index 0, seat 3 at
      // index 4.
      s.PlayerRacks[s.CurrentPlayer][static_cast<size_t>(2 * seat - 2)] = tile;
    };
  }

  HeadlessShell shell{9};
  SpyDisplay display;
  Game game;
  std::string picks_;
  size_t nextPick_ = 0;
};

TEST_F(GameFlowTest, OneSeatStartsAtOnceWithoutADraw) {
  GameState &s = game.State;
  // Entry 0 is unused and seats run from 1 to 4, so only seat 2 plays.
  s.PlayerKinds = {pkOff, pkOff, pkComputer, pkOff, pkOff};
  s.GameOptions.AutoTile = false;
  StartGame(game);

  EXPECT_EQ(s.CurrentPlayer, 2);
  EXPECT_EQ(MessagesLike(" pick a tile"), 0);
  EXPECT_EQ(MessagesLike(" starts"), 0);
  EXPECT_EQ(s.PlayerRacks[2].find(' '), std::string::npos);
  // Its seven tiles are dealt from 102, leaving 95, and neither a pick message nor a starts
  // message shows.
  EXPECT_EQ(s.BagCount, 95);
  EXPECT_TRUE(s.FirstMove);
  EXPECT_EQ(s.HintsLeft, 4);
  EXPECT_TRUE(s.GameInProgress);
  EXPECT_DOUBLE_EQ(s.GameStartTime, shell.Now());
}

TEST_F(GameFlowTest, StartGameDealsEverySeatFromAFreshBag) {
  GameState &s = game.State;
  s.PlayerKinds = {pkOff, pkComputer, pkOff, pkHuman, pkComputer};
  StartGame(game);

  EXPECT_NE(s.PlayerKinds[s.CurrentPlayer], pkOff);
  EXPECT_EQ(MessagesLike(" starts"), 1);
  // Seats 1, 3 and 4 each get seven tiles, 21 of the 102, while off seat 2 stays blank.
  for (int seat : {1, 3, 4}) EXPECT_EQ(s.PlayerRacks[seat].find(' '), std::string::npos) << seat;
  EXPECT_EQ(s.PlayerRacks[2], "       ");
  EXPECT_EQ(s.BagCount, 102 - 21);
  EXPECT_EQ(TilesInBag(s), s.BagCount);
}

TEST_F(GameFlowTest, ATieForTheLowestPickIsDrawnAgain) {
  GameState &s = game.State;
  s.PlayerKinds = {pkOff, pkHuman, pkHuman, pkOff, pkOff};
  s.GameOptions.AutoTile = false;
  // Both first picks are E, a tie for the lowest, so both pick again: C for seat 1 and B for seat
  // 2. B is lower, so seat 2 starts.
  ScriptPicks("EECB");
  PickStarter(game);

  EXPECT_EQ(nextPick_, 4u) << "two rounds of picks";
  EXPECT_EQ(s.CurrentPlayer, 2);
  EXPECT_TRUE(display.SawMessage("Player 2 starts"));
  EXPECT_EQ(MessagesLike(" pick a tile"), 4);
  EXPECT_NE(std::find(display.pages.begin(), display.pages.end(), 8), display.pages.end());
}

TEST_F(GameFlowTest, ATieAboveTheLowestPickDoesNotCount) {
  GameState &s = game.State;
  s.PlayerKinds = {pkOff, pkHuman, pkHuman, pkHuman, pkOff};
  s.GameOptions.AutoTile = false;
  // A is the lowest pick on its own, so seat 1 starts after one round, even though seats 2 and 3
  // tie on C.
  ScriptPicks("ACC");
  PickStarter(game);

  EXPECT_EQ(nextPick_, 3u) << "one round";
  EXPECT_EQ(s.CurrentPlayer, 1);
  EXPECT_TRUE(display.SawMessage("Player 1 starts"));
}

TEST_F(GameFlowTest, TheBlankPickBeatsEveryLetter) {
  GameState &s = game.State;
  s.PlayerKinds = {pkOff, pkHuman, pkOff, pkHuman, pkOff};
  s.GameOptions.AutoTile = false;
  // Seats 1 and 3 play: seat 1 picks A and seat 3 the blank, and the blank wins.
  ScriptPicks("A@");
  PickStarter(game);
  EXPECT_EQ(s.CurrentPlayer, 3);
  // The picks lie on the rack shown when the draw began; off seats show a dot.
  EXPECT_EQ(s.PlayerRacks[1], "A...@..");
}

TEST_F(GameFlowTest, SwitchingAutoTileOnDuringTheDrawPicksAtRandom) {
  GameState &s = game.State;
  s.PlayerKinds = {pkOff, pkHuman, pkHuman, pkOff, pkOff};
  s.GameOptions.AutoTile = false;
  // The first pick request switches AutoTile on, and the draw finishes at random after that single
  // request.
  shell.onMessages = [this] {
    if (display.Enabled(GameControl::TileBagView)) game.State.GameOptions.AutoTile = true;
  };
  PickStarter(game);
  EXPECT_TRUE(s.CurrentPlayer == 1 || s.CurrentPlayer == 2);
  EXPECT_EQ(MessagesLike(" pick a tile"), 1);
  EXPECT_EQ(MessagesLike(" starts"), 1);
}

TEST_F(GameFlowTest, NextPlayerSkipsSeatsThatDoNotPlay) {
  GameState &s = game.State;
  s.PlayerKinds = {pkOff, pkHuman, pkOff, pkComputer, pkOff};
  s.CurrentPlayer = 1;
  // Off seats are skipped, and the order wraps from seat 3 back to seat 1.
  NextPlayer(game);
  EXPECT_EQ(s.CurrentPlayer, 3);
  NextPlayer(game);
  EXPECT_EQ(s.CurrentPlayer, 1);
}

TEST_F(GameFlowTest, FirstPasserFollowsThePassCounts) {
  struct Case {
    std::array<TPlayerKind, 4> kinds;
    std::array<int, 4> passes;
    int current;
    int firstPasser;
  };
  // FirstPasserOf gives the seat that began the current run of passes, or 0 when there is none.
  // Each case builds a fresh state with four seats.
  const Case cases[] = {
      {{pkHuman, pkComputer, pkOff, pkOff}, {0, 0, 0, 0}, 1, 0},  // a new game
      {{pkHuman, pkComputer, pkOff, pkOff}, {0, 1, 0, 0}, 1, 2},  // seat 2 just passed
      {{pkHuman, pkComputer, pkOff, pkOff}, {1, 1, 0, 0}, 1, 1},  // both passed, 1 first
      {{pkHuman, pkComputer, pkOff, pkOff}, {2, 1, 0, 0}, 2, 1},  // 1 2 1 passed: the run began with 1
      {{pkHuman, pkComputer, pkOff, pkOff}, {1, 0, 0, 0}, 1, 0},  // seat 2 laid a word last
      {{pkHuman, pkOff, pkComputer, pkComputer}, {0, 0, 1, 1}, 1, 3},
      {{pkHuman, pkOff, pkComputer, pkComputer}, {1, 0, 1, 0}, 3, 1},  // 4 laid a word, then 1 passed
      {{pkHuman, pkOff, pkOff, pkOff}, {3, 0, 0, 0}, 1, 1},  // a lone seat passing
  };
  for (const Case &c : cases) {
    GameState s;
    for (int seat = 1; seat <= 4; ++seat) {
      s.PlayerKinds[seat] = c.kinds[static_cast<size_t>(seat - 1)];
      s.PassCount[seat] = c.passes[static_cast<size_t>(seat - 1)];
    }
    s.CurrentPlayer = c.current;
    EXPECT_EQ(FirstPasserOf(s), c.firstPasser) << "current " << c.current << " passes " << c.passes[0] << ","
                                               << c.passes[1] << "," << c.passes[2] << "," << c.passes[3];
  }
}

TEST_F(GameFlowTest, ComputerBlankExchangeSwapsRealTilesForBlanks) {
  GameState &s = game.State;
  // Lower-case board letters are blanks standing for a letter. The rack's E replaces the blank
  // 'e', which becomes 'E', and the blank goes to the rack in E's place.
  PrepareTable(game, {pkComputer, pkHuman});
  game.State.BoardLetters[5][5] = 'e';
  game.State.BoardHeights[5][5] = 2;
  game.State.BoardLetters[5][6] = 'a';
  game.State.BoardHeights[5][6] = 1;
  GiveRack(game, 1, "XEYZ");
  ComputerBlankExchange(game);

  EXPECT_EQ(s.BoardLetters[5][5], 'E');
  EXPECT_EQ(s.BoardHeights[5][5], 2) << "the height is unchanged";
  EXPECT_EQ(s.BoardLetters[5][6], 'a') << "no A on the rack";
  EXPECT_EQ(s.PlayerRacks[1], "X@YZ   ");
  // The last two sounds are a tile laid and then a tile going to the rack.
  const std::vector<std::string> sounds(shell.sounds.end() - 2, shell.sounds.end());
  EXPECT_EQ(sounds, (std::vector<std::string>{SoundResource(Sound::TileLaid), SoundResource(Sound::TileToRack)}));
}

TEST_F(GameFlowTest, ChargingCostsFivePerTileAndNothingForABlank) {
  GameState &s = game.State;
  PrepareTable(game, {pkHuman, pkComputer, pkComputer, pkOff});
  // Five points per tile left on a rack, none for the blank: "@Q" costs 5, "AB" 10 and "@"
  // nothing, taken off scores of 20, 30 and 40.
  GiveRack(game, 1, "@Q");
  GiveRack(game, 2, "AB");
  GiveRack(game, 3, "@");
  s.PlayerScores = {0, 20, 30, 40, 0};
  // Each sheet starts with one line holding the score, so a charge adds a second line.
  for (int seat = 1; seat <= 3; ++seat) s.ScoreSheets[seat].Lines = {IntToText(s.PlayerScores[seat])};
  const PerSeat<int> charges = ChargeRacks(game);

  EXPECT_EQ(charges[1], 5);
  EXPECT_EQ(charges[2], 10);
  EXPECT_EQ(charges[3], 0);
  EXPECT_EQ(s.ScoreSheets[1].Lines.back(), "(-5)\tQ");
  EXPECT_EQ(s.ScoreSheets[2].Lines.back(), "(-10)\tAB");
  EXPECT_EQ(s.ScoreSheets[3].Lines.size(), 1u) << "no charge, no line";
  EXPECT_EQ(s.PlayerScores[1], 15);
  EXPECT_EQ(s.PlayerScores[2], 20);
  EXPECT_EQ(s.PlayerScores[3], 40);
  EXPECT_EQ(s.ScoreSheets[2].TotalText, "20");
  EXPECT_EQ(s.ScoreSheets[2].AverageText, "10");
}

TEST_F(GameFlowTest, StartWithNoPlayersOnlyComplains) {
  game.State.PlayerKinds = {pkOff, pkOff, pkOff, pkOff, pkOff};
  // With every seat off, the start only shows a message and an alert and plays the button and
  // refusal sounds.
  StartOrAbortGame(game);
  EXPECT_FALSE(game.State.GameInProgress);
  ASSERT_EQ(display.gameMessages, std::vector<std::string>{"No players selected"});
  EXPECT_TRUE(display.alerts.back());
  EXPECT_EQ(shell.sounds, (std::vector<std::string>{SoundResource(Sound::ButtonUp), SoundResource(Sound::Refusal)}));
}

TEST_F(GameFlowTest, StartButtonPlaysAComputerGameToItsEnd) {
  GameState &s = game.State;
  s.PlayerKinds = {pkOff, pkComputer, pkComputer, pkOff, pkOff};
  s.GameOptions.PlayFast = true;
  // PlayFast lets the two computers play the whole game from one press. Afterwards the bag, racks
  // and board together still hold all 102 tiles.
  StartOrAbortGame(game);
  EXPECT_FALSE(s.GameInProgress);
  EXPECT_TRUE(display.SawMessage("Game finished"));
  EXPECT_EQ(display.startCaption, "START");
  EXPECT_EQ(shell.sounds.back(), SoundResource(Sound::ButtonUp)) << "START shown again";
  EXPECT_EQ(s.BagCount + TilesInRacks(s) + TilesOnBoard(s), 102);
}

}  // namespace
}  // namespace vorpane::testing
