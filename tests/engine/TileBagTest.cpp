/*
 * Checks the tile tables, the bag's fill, shuffle, draw and return, the clearing and transposing
 * of the board by NewGame and TransposeBoard, and the time Wait and PlaySound take on the headless
 * shell's clock. The bag is read as a string of tile letters with spaces for empty places, with
 * BagCount and TotalTiles checked beside it. The pacing test reads the shell's tick count, its
 * message passes and its recorded sounds to see how long each call ran and whether anything
 * played.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Game.h"
#include "engine/GameTables.h"
#include "engine/TileBag.h"
#include "shell/HeadlessShell.h"
#include "engine/Pacing.h"

using namespace vorpane;

namespace {

struct BagFixture : ::testing::Test {
  HeadlessShell shell{7};
  Game game{shell};
};

// Works on a copy, so the bag keeps its order; sorting lets a shuffled bag be compared with the
// sorted distribution.
std::string Sorted(std::string s) {
  std::sort(s.begin(), s.end());
  return s;
}

}  // namespace

TEST(TileTables, DistributionHas102TilesBlanksFirst) {
  const std::string &set = TileDistributions[0];
  ASSERT_EQ(set.size(), 102u);
  EXPECT_EQ(set.substr(0, 2), "@@");
  // Sorted order is what lets NewGame's bag, once sorted, be compared with it directly.
  EXPECT_TRUE(std::is_sorted(set.begin(), set.end()));
  EXPECT_EQ(std::count(set.begin(), set.end(), 'E'), 8);
  EXPECT_EQ(std::count(set.begin(), set.end(), 'S'), 6);
  EXPECT_EQ(TileDistributions[1], set);
  EXPECT_EQ(TileDistributions[2], set);
}

TEST(TileTables, LetterBias) {
  EXPECT_EQ(LetterBias('@'), -5);
  EXPECT_EQ(LetterBias('S'), -3);
  EXPECT_EQ(LetterBias('K'), 2);
  EXPECT_EQ(LetterBias('Z'), 5);
  EXPECT_EQ(LetterBias('Q'), 5);
  EXPECT_EQ(LetterBias('E'), 0);
}

TEST_F(BagFixture, NewGameFillsAndShufflesButKeepsOrderOnRequest) {
  NewGame(game);
  EXPECT_EQ(game.State.BagCount, 102);
  EXPECT_EQ(game.State.TotalTiles, 102);
  // 102 tiles plus 8 spaces; the spaces are removed before the sorted comparison.
  ASSERT_EQ(game.State.TileBag.size(), 110u);
  std::string tiles = game.State.TileBag;
  tiles.erase(std::remove(tiles.begin(), tiles.end(), ' '), tiles.end());
  EXPECT_EQ(Sorted(tiles), TileDistributions[0]);
  // After a shuffle the first 102 places differ from the sorted set.
  EXPECT_NE(game.State.TileBag.substr(0, 102), TileDistributions[0]);

  game.State.KeepBagOrder = true;
  NewGame(game);
  // Called twice so the second fill starts from a bag the first has already filled.
  NewGame(game);
  EXPECT_EQ(game.State.TileBag.substr(0, 102), TileDistributions[0]);
  EXPECT_EQ(game.State.TileBag.substr(102), std::string(8, ' '));
}

TEST_F(BagFixture, DrawFindsTheLastTileAndReturnRefills) {
  NewGame(game);
  // Every place empty but index 93, with BagCount 1, so DrawTile has to find the lone tile and
  // leave the whole bag blank.
  game.State.TileBag = std::string(BagCapacity, ' ');
  game.State.TileBag[93] = 'Q';
  game.State.BagCount = 1;
  EXPECT_EQ(DrawTile(game), 'Q');
  EXPECT_EQ(game.State.BagCount, 0);
  EXPECT_EQ(game.State.TileBag, std::string(BagCapacity, ' '));
  // The returned tile goes back into exactly one place and the count rises to 1.
  ReturnTile(game, 'Z');
  EXPECT_EQ(game.State.BagCount, 1);
  EXPECT_EQ(std::count(game.State.TileBag.begin(), game.State.TileBag.end(), 'Z'), 1);
}

TEST_F(BagFixture, NewGameClearsBoardAndSeats) {
  game.State.BoardLetters[3][4] = 'X';
  game.State.BoardHeights[3][4] = 2;
  game.State.PlayerScores[2] = 40;
  game.State.PlayerRacks[1] = "ABCDEFG";
  game.State.ScoreSheets[1].Lines.push_back("4\tCAT");
  NewGame(game);
  EXPECT_EQ(RowText(game.State.BoardLetters, 3), EmptyRow);
  EXPECT_EQ(game.State.BoardHeights[3][4], 0);
  EXPECT_EQ(game.State.PlayerScores[2], 0);
  EXPECT_EQ(game.State.PlayerRacks[1], "       ");
  EXPECT_TRUE(game.State.ScoreSheets[1].Lines.empty());
  EXPECT_EQ(game.State.ScoreSheets[1].BestWordText, "Best word");
  EXPECT_EQ(game.State.BestMove.Rating, -100);
}

TEST_F(BagFixture, TransposeSwapsAllThreeGridsAndIsItsOwnInverse) {
  game.State.BoardLetters[2][7] = 'K';
  game.State.TurnStartLetters[2][7] = 'J';
  game.State.BoardHeights[2][7] = 4;
  const GameState before = game.State;
  TransposeBoard(game);
  EXPECT_EQ(game.State.BoardLetters[7][2], 'K');
  EXPECT_EQ(game.State.TurnStartLetters[7][2], 'J');
  EXPECT_EQ(game.State.BoardHeights[7][2], 4);
  TransposeBoard(game);
  EXPECT_EQ(game.State.BoardLetters, before.BoardLetters);
  EXPECT_EQ(game.State.BoardHeights, before.BoardHeights);
}

TEST(Pacing, WaitStepsAndPacing) {
  HeadlessShell shell;
  Game game{shell};
  Wait(game, 250);
  // The 250 ms wait passes messages three times and moves the clock by the full 250.
  EXPECT_EQ(shell.processCount, 3);
  EXPECT_EQ(shell.TickCount(), 250);

  // An abort clicked during a wait cuts the rest of it short.
  shell.onMessages = [&game] { game.State.AbortRequested = true; };
  Wait(game, 1000);
  // The abort set during the first message pass ends the 1000 ms wait before any time passes.
  EXPECT_EQ(shell.TickCount(), 250);
  shell.onMessages = nullptr;
  game.State.AbortRequested = false;

  // A synchronous sound lasts 120 ms even with sound effects off.
  game.State.GameOptions.SoundEffects = false;
  const auto t0 = shell.TickCount();
  PlaySound(game, Sound::TileLaid, false);
  EXPECT_EQ(shell.TickCount() - t0, 120);
  EXPECT_TRUE(shell.sounds.empty());
  // With the last argument true the clock does not move further, and with sound effects off
  // nothing is recorded either way.
  PlaySound(game, Sound::TileLaid, true);
  EXPECT_EQ(shell.TickCount() - t0, 120);

  // PlayFast makes a computer seat's sounds asynchronous, not a person's.
  game.State.GameOptions.SoundEffects = true;
  game.State.GameOptions.PlayFast = true;
  game.State.PlayerKinds[2] = pkComputer;
  game.State.CurrentPlayer = 2;
  const auto t1 = shell.TickCount();
  PlaySound(game, Sound::TileToRack, false);
  // The computer seat's sound takes no time; the same sound for seat 1 takes 120, and both are
  // recorded.
  EXPECT_EQ(shell.TickCount(), t1);
  game.State.CurrentPlayer = 1;
  PlaySound(game, Sound::TileToRack, false);
  EXPECT_EQ(shell.TickCount() - t1, 120);
  EXPECT_EQ(shell.sounds.size(), 2u);

  // Nothing at all once the game is being abandoned.
  game.State.CloseRequested = true;
  const int processed = shell.processCount;
  PlaySound(game, Sound::Refusal, false);
  EXPECT_EQ(shell.sounds.size(), 2u);
  EXPECT_EQ(shell.processCount, processed);
}
