/*
 * Covers the text form of a tile placement and laying tiles from a rack. ParseTilePlacement reads
 * "row,col,letter", where "@" and a letter give a blank whose letter is stored in lower case;
 * malformed text fails with a message. Lay and CheckTypedMove take tiles out of the current
 * player's rack. CheckTypedMove returns 0 and records the move when it passes, and returns -1 with
 * an error text, leaving board and rack as they were, when it does not. BlankLettersInAskOrder
 * gives blank letters in board order, not in the order typed.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "TypedMove.h"
#include "engine/MoveInput.h"

using namespace vorpane;
using rules_test::RulesFixture;
using rules_test::CheckTypedMove;
using rules_test::SplitMoves;

namespace {

// A plain tile has BlankLetter 0. A blank typed as "@X" keeps '@' as its tile and gets 'x' as its
// letter.
TEST(TilePlacementText, ParsesLettersAndBlanks) {
  const Result<TilePlacement> q = ParseTilePlacement("10,1,Q");
  ASSERT_TRUE(q.ok()) << q.message();
  EXPECT_EQ(q->Row, 10);
  EXPECT_EQ(q->Col, 1);
  EXPECT_EQ(q->Tile, 'Q');
  EXPECT_EQ(q->BlankLetter, 0);
  const Result<TilePlacement> blank = ParseTilePlacement("5,6,@X");
  ASSERT_TRUE(blank.ok()) << blank.message();
  EXPECT_EQ(blank->Tile, '@');
  EXPECT_EQ(blank->BlankLetter, 'x');
}

TEST(TilePlacementText, RefusesMalformedText) {
  // Row 0, row 11 and column 0 are refused while row 10 and column 1 parse. Lower-case tiles, two
  // letters, a bare or non-letter blank and trailing or missing fields are refused too.
  for (const char *text : {"", "5,5", "0,5,A", "11,5,A", "5,0,A", "5,5,a", "5,5,AB", "5,5,@", "5,5,@1",
                           "x,5,A", "5,5,", "-1,5,A", "5,5,A,"}) {
    const Result<TilePlacement> p = ParseTilePlacement(text);
    EXPECT_FALSE(p.ok()) << text;
    EXPECT_FALSE(p.message().empty()) << text;
  }
}

using LayingTiles = RulesFixture;

TEST_F(LayingTiles, TilesComeFromTheRackAsPendingTiles) {
  game.State.PlayerRacks[1] = "CA@T   ";
  Lay("5,5,C 5,6,@a 5,7,T");
  EXPECT_EQ(game.State.BoardLetters[5][5], 'C' + PendingOffset);
  // The rack keeps A in its own slot while the slots of C, @ and T become spaces.
  EXPECT_EQ(game.State.BoardLetters[5][6], 128);
  EXPECT_EQ(game.State.PlayerRacks[1], " A     ");
  EXPECT_EQ(shell.blankLetters.size(), 1u);
}

// The snapshot is taken after Z is laid at (2,2), so each refusal is compared against a board that
// already holds a pending tile. "1,1,Q" asks for a tile that is not in the rack, and the three-E
// move asks for more E's than the two left.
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
  // The T and the blank leave slots 2 and 3 empty, and X, Q and E stay where they were.
  EXPECT_EQ(CheckTypedMove(game, shell, {"5,6,T", "5,7,@s"}, error), 0) << error;
  EXPECT_EQ(game.State.BestMove.Word, "CATs");
  EXPECT_EQ(game.State.PlayerRacks[1], "X  QE  ");
  EXPECT_EQ(CheckTypedMove(game, shell, {"5,6,T"}, error), -1);  // the rack has no T left
  EXPECT_EQ(CheckTypedMove(game, shell, {"5,6"}, error), -1);
}

// The placements are given out of order. The blank at row 5 comes before the one at row 6, and the
// C is skipped because it is not a blank.
TEST(BlankLetters, AreAskedInBoardReadingOrder) {
  std::vector<TilePlacement> placements(3);
  placements[0] = {6, 5, '@', 'b'};
  placements[1] = {4, 5, 'C', 0};
  placements[2] = {5, 5, '@', 'a'};
  EXPECT_EQ(BlankLettersInAskOrder(placements), "ab");
}

}  // namespace
