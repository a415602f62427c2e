/*
 * Covers what becomes of pending tiles once a move has passed the check. CommitPendingTiles writes
 * each laid letter into the board, keeps a blank's lower-case letter and raises the height of each
 * square it covers, leaving the word's existing squares alone. For a computer player it pauses at
 * least 500 ticks without a laid sound, or plays one TileLaid sound when PlayFast is set.
 * TakeBackPendingTiles restores the covered squares and sends tiles to free rack slots first and
 * then to the bag, with TakingBack set while squares repaint.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RulesFixture.h"
#include "engine/MoveCheck.h"
#include "engine/Sounds.h"

using namespace vorpane;
using rules_test::RulesFixture;

namespace {

using PendingTiles = RulesFixture;

// The blank z lands on a B that is two high, so its square rises to 3. The E belonged to the
// existing ETA and stays at height 1.
TEST_F(PendingTiles, CommitStoresTheWordsLettersAndRaisesTheStacks) {
  Place(5, 4, "B", false, 2);
  Place(5, 5, "ETA");
  EXPECT_EQ(Play("5,4,@z"), 0);
  CommitPendingTiles(game);
  EXPECT_EQ(game.State.BoardLetters[5][4], 'z');
  EXPECT_EQ(game.State.BoardHeights[5][4], 3);
  EXPECT_EQ(game.State.BoardLetters[5][5], 'E');
  EXPECT_EQ(game.State.BoardHeights[5][5], 1);
}

TEST_F(PendingTiles, CommitAlongAColumn) {
  game.State.FirstMove = true;
  EXPECT_EQ(Play("4,5,C 5,5,A 6,5,T"), 0);
  CommitPendingTiles(game);
  // RowText is indexed from 0, so position 4 of row 4 is the square at column 5.
  EXPECT_EQ(RowText(game.State.BoardLetters, 4)[4], 'C');
  EXPECT_EQ(game.State.BoardLetters[6][5], 'T');
  EXPECT_EQ(game.State.BoardHeights[6][5], 1);
}

TEST_F(PendingTiles, ComputerCommitPausesOrSounds) {
  game.State.FirstMove = true;
  game.State.PlayerKinds[1] = pkComputer;
  EXPECT_EQ(Play("5,5,A 5,6,T"), 0);
  const auto start = shell.TickCount();
  CommitPendingTiles(game);
  EXPECT_GE(shell.TickCount() - start, 500);
  EXPECT_EQ(std::count(shell.sounds.begin(), shell.sounds.end(), SoundResource(Sound::TileLaid)), 0);

  // The board is reset to empty rows so the same first move can be played again, this time with
  // PlayFast set.
  game.State.FirstMove = true;
  game.State.GameOptions.PlayFast = true;
  game.State.BoardLetters = {};
  for (int r = 1; r <= BoardSize; ++r) SetRowText(game.State.BoardLetters, r, EmptyRow);
  EXPECT_EQ(Play("5,5,A 5,6,T"), 0);
  shell.sounds.clear();
  CommitPendingTiles(game);
  EXPECT_EQ(shell.sounds, std::vector<std::string>{SoundResource(Sound::TileLaid)});
}

// The Z is laid on an E that is two high. The rack is then refilled to six tiles with an empty
// bag, so only one of the three taken-back tiles fits.
TEST_F(PendingTiles, TakeBackRestoresSquaresAndFillsTheRackThenTheBag) {
  Place(5, 5, "E", false, 2);
  StartTurn();
  game.State.PlayerRacks[1] = "@ZT    ";
  Lay("5,4,@x 5,5,Z 5,6,T");
  game.State.PlayerRacks[1] = "ABCDEF ";  // one slot free: the other two go to the bag
  game.State.BagCount = 0;
  game.State.TileBag = std::string(BagCapacity, ' ');

  std::vector<bool> takingBack;
  view.onPaintSquare = [&](int, int) { takingBack.push_back(game.State.TakingBack); };
  TakeBackPendingTiles(game);

  EXPECT_EQ(game.State.BoardLetters[5][4], ' ');
  EXPECT_EQ(game.State.BoardLetters[5][5], 'E');
  EXPECT_EQ(game.State.BoardHeights[5][5], 2);
  EXPECT_EQ(game.State.BoardLetters[5][6], ' ');
  EXPECT_EQ(game.State.PlayerRacks[1], "ABCDEF@");  // the blank comes back as '@'
  EXPECT_EQ(game.State.BagCount, 2);
  std::string bag = game.State.TileBag;
  bag.erase(std::remove(bag.begin(), bag.end(), ' '), bag.end());
  std::sort(bag.begin(), bag.end());
  EXPECT_EQ(bag, "TZ");
  // The blank takes the single free rack slot, and the Z and the T both go to the bag, each with
  // its own sound.
  EXPECT_EQ(shell.sounds, (std::vector<std::string>{SoundResource(Sound::TileToRack), SoundResource(Sound::TileToBag), SoundResource(Sound::TileToBag)}));
  // Each of the three repainted squares sees TakingBack set, and the flag is cleared once the
  // take-back ends.
  EXPECT_EQ(takingBack, std::vector<bool>(3, true));
  EXPECT_FALSE(game.State.TakingBack);
}

}  // namespace
