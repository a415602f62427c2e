#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "TypedMove.h"
#include "engine/MoveInput.h"

using namespace vorpane;
using rules_test::RulesFixture;
using rules_test::CheckTypedMove;
using rules_test::SplitMoves;

namespace {

TEST(TilePlacementText, ParsesLettersAndBlanks) {
  TilePlacement p;
  std::string error;
  ASSERT_TRUE(ParseTilePlacement("10,1,Q", p, error)) << error;
  EXPECT_EQ(p.Row, 10);
  EXPECT_EQ(p.Col, 1);
  EXPECT_EQ(p.Tile, 'Q');
  EXPECT_EQ(p.BlankLetter, 0);
  ASSERT_TRUE(ParseTilePlacement("5,6,@X", p, error)) << error;
  EXPECT_EQ(p.Tile, '@');
  EXPECT_EQ(p.BlankLetter, 'x');
}

TEST(TilePlacementText, RefusesMalformedText) {
  for (const char *text : {"", "5,5", "0,5,A", "11,5,A", "5,0,A", "5,5,a", "5,5,AB", "5,5,@", "5,5,@1",
                           "x,5,A", "5,5,", "-1,5,A", "5,5,A,"}) {
    TilePlacement p;
    std::string error;
    EXPECT_FALSE(ParseTilePlacement(text, p, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

using LayingTiles = RulesFixture;

TEST_F(LayingTiles, TilesComeFromTheRackAsPendingTiles) {
  game.State.PlayerRacks[1] = "CA@T   ";
  Lay("5,5,C 5,6,@a 5,7,T");
  EXPECT_EQ(game.State.BoardLetters[5][5], 'C' + PendingOffset);
  EXPECT_EQ(game.State.BoardLetters[5][6], 128);
  EXPECT_EQ(game.State.PlayerRacks[1], " A     ");
  EXPECT_EQ(shell.blankLetters.size(), 1u);
}

TEST_F(LayingTiles, RefusalsLeaveEverythingAsItWas) {
  Place(3, 3, "E");
  Place(4, 4, "S", false, 5);
  Place(6, 6, "e");
  game.State.PlayerRacks[1] = "EESZ   ";
  Lay("2,2,Z");
  const GameState before = game.State;
  for (const char *bad : {"3,3,E", "6,6,E", "4,4,E", "2,2,E", "1,1,Q", "1,1,E 1,2,E 1,3,E"}) {
    std::string error;
    EXPECT_EQ(CheckTypedMove(game, shell, SplitMoves(bad), error), -1) << bad;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(game.State.BoardLetters, before.BoardLetters) << bad;
    EXPECT_EQ(game.State.PlayerRacks[1], before.PlayerRacks[1]) << bad;
  }
}

TEST_F(LayingTiles, TypedMoveFromTheCurrentRackIsChecked) {
  Place(5, 4, "CA");
  StartTurn();
  game.State.PlayerRacks[1] = "XT@QE  ";
  std::string error;
  EXPECT_EQ(CheckTypedMove(game, shell, {"5,6,T", "5,7,@s"}, error), 0) << error;
  EXPECT_EQ(game.State.BestMove.Word, "CATs");
  EXPECT_EQ(game.State.PlayerRacks[1], "X  QE  ");
  EXPECT_EQ(CheckTypedMove(game, shell, {"5,6,T"}, error), -1);  // the rack has no T left
  EXPECT_EQ(CheckTypedMove(game, shell, {"5,6"}, error), -1);
}

TEST(BlankLetters, AreAskedInBoardReadingOrder) {
  std::vector<TilePlacement> placements(3);
  placements[0] = {6, 5, '@', 'b'};
  placements[1] = {4, 5, 'C', 0};
  placements[2] = {5, 5, '@', 'a'};
  EXPECT_EQ(BlankLettersInAskOrder(placements), "ab");
}

}  // namespace
