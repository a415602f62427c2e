// The tile bag's rules on a real game: faces, presses, drops, the fill and SOLVE.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameTestSupport.h"
#include "engine/BagMoves.h"
#include "engine/GameTables.h"
#include "engine/TableMoves.h"
#include "engine/TileBag.h"
#include "engine/Sounds.h"

using namespace vorpane;
using namespace vorpane::testing;

namespace {

// Each test starts a new game with KeepBagOrder set, so the bag holds its 102 tiles in a fixed
// order. The cases rely on slot 1 holding the blank '@' and slot 3 holding 'A'.
struct BagMoves : ::testing::Test {
  HeadlessShell shell{3};
  SpyDisplay display;
  Game game{shell, &display};
  GameState &s = game.State;

  void SetUp() override {
    s.KeepBagOrder = true;
    NewGame(game);
  }
  // The current seat's rack, returned as a copy.
  std::string Rack() const { return s.PlayerRacks[s.CurrentPlayer]; }
};

}  // namespace

TEST_F(BagMoves, FaceFollowsKeepBagOrder) {
  // Slots are numbered from 1, so index 4 empties slot 5.
  s.TileBag[4] = ' ';
  struct Case { bool keep; int slot; BagFace face; };
  // Only a filled slot shows a face: up when the order is kept, down otherwise. Slot 110 lies past
  // the 102 tiles and 0 is no slot, so both read Empty.
  const Case cases[] = {
      {true, 1, BagFace::FaceUp},   {false, 1, BagFace::FaceDown}, {true, 5, BagFace::Empty},
      {false, 5, BagFace::Empty},   {true, 110, BagFace::Empty},   {true, 0, BagFace::Empty},
  };
  for (const Case &c : cases) {
    s.KeepBagOrder = c.keep;
    EXPECT_EQ(BagSlotFace(s, c.slot), c.face) << c.keep << " slot " << c.slot;
  }
}

TEST_F(BagMoves, PressTable) {
  struct Case {
    const char *name;
    bool inGame, autoTile, dragging;
    std::string rack;
    int slot;
    BagPress result;
    std::string rackAfter;
  };
  // Slot 3 holds 'A' in the ordered bag; slot 103 is an empty slot.
  const Case cases[] = {
      {"set-up pick-up", false, false, false, "       ", 3, BagPress::PickedUp, "       "},
      {"auto pick-up", true, true, false, "       ", 3, BagPress::PickedUp, "       "},
      {"by hand", true, false, false, "XY Z   ", 3, BagPress::DrawnToRack, "XYAZ   "},
      {"full rack", true, false, false, "XYZXYZX", 3, BagPress::Nothing, "XYZXYZX"},
      {"empty slot", false, false, false, "       ", 103, BagPress::Nothing, "       "},
      {"miss", false, false, false, "       ", 0, BagPress::Nothing, "       "},
      {"in hand", false, false, true, "       ", 3, BagPress::Nothing, "       "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a fresh ordered bag of 102 tiles.
    NewGame(game);
    s.GameInProgress = c.inGame;
    s.GameOptions.AutoTile = c.autoTile;
    s.DragActive = c.dragging;
    s.PlayerRacks[1] = c.rack;
    // A draw by hand fills the first gap in the rack, so "XY Z   " becomes "XYAZ   ". A full rack,
    // an empty slot, slot 0 or a tile already in hand take nothing.
    const BagPress result = TakeFromBagSlot(game, c.slot);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(Rack(), c.rackAfter);
    const bool took = result != BagPress::Nothing;
    // Any take lowers the count from 102 to 101 and empties index 2, which is slot 3.
    EXPECT_EQ(s.BagCount, took ? 101 : 102);
    EXPECT_EQ(s.TileBag[2], took ? ' ' : 'A');
    // A pick-up starts a drag with slot 3's 'A' in hand, and a drag already under way stays
    // active.
    EXPECT_EQ(s.DragActive, result == BagPress::PickedUp || c.dragging);
    if (result == BagPress::PickedUp) {
      EXPECT_EQ(s.Hand.Letter, 'A');
      EXPECT_EQ(s.Hand.Source, dsBag);
      EXPECT_EQ(s.Hand.Slot, 3);
    }
    if (took) {
      // After any take, the tiles-left status shows the new count.
      EXPECT_EQ(display.status[StatusField::TilesLeft], "101");
    }
  }
}

TEST_F(BagMoves, DrawingByHandPlaysRackSound) {
  s.GameInProgress = true;
  s.GameOptions.AutoTile = false;
  // Slot 1 holds the blank, which goes straight to the rack during a game without AutoTile.
  ASSERT_EQ(TakeFromBagSlot(game, 1), BagPress::DrawnToRack);
  EXPECT_EQ(Rack(), "@      ");
  EXPECT_EQ(shell.sounds.back(), SoundResource(Sound::TileToRack));
  EXPECT_FALSE(display.Enabled(GameControl::Rack));
}

TEST_F(BagMoves, DropTable) {
  struct Case { const char *name; bool inGame; int slot; bool accepted; };
  const Case cases[] = {
      {"gap", false, 3, true},           {"filled slot", false, 4, false},
      {"during a game", true, 3, false}, {"miss", false, 0, false},
      {"last slot", false, 110, true},
  };
  // Each case first picks up 'A' from slot 3, leaving 101 tiles and a tile in hand.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    NewGame(game);
    ASSERT_EQ(TakeFromBagSlot(game, 3), BagPress::PickedUp);
    s.GameInProgress = c.inGame;
    // A drop is taken only outside a game and into an empty slot, such as slot 3's own gap or the
    // empty last slot 110. An accepted drop ends the drag and brings the count back to 102.
    EXPECT_EQ(DropInBag(game, c.slot), c.accepted);
    EXPECT_EQ(s.DragActive, !c.accepted);
    EXPECT_EQ(s.BagCount, c.accepted ? 102 : 101);
    if (c.accepted) {
      EXPECT_EQ(s.TileBag[static_cast<size_t>(c.slot - 1)], 'A');
    }
    s.GameInProgress = false;
    s.DragActive = false;
  }
}

TEST_F(BagMoves, RefusedDragReturnsEvenDuringGame) {
  ASSERT_EQ(TakeFromBagSlot(game, 3), BagPress::PickedUp);
  s.GameInProgress = true;
  // The drop is refused during a game, but ReturnToSource still puts the tile back in slot 3 and
  // ends the drag.
  EXPECT_FALSE(DropInBag(game, 9));
  ReturnToSource(game);
  EXPECT_EQ(s.TileBag[2], 'A');
  EXPECT_EQ(s.BagCount, 102);
  EXPECT_FALSE(s.DragActive);
}

TEST_F(BagMoves, FillLeavesCompleteOrderedBagAlone) {
  // FillBag does nothing on a complete ordered bag. It also refuses while a tile is in hand,
  // during a game or while solving, even with a Q set on the board.
  EXPECT_FALSE(FillBag(game));
  s.BoardLetters[5][5] = 'Q';
  ASSERT_EQ(TakeFromBagSlot(game, 7), BagPress::PickedUp);
  EXPECT_FALSE(FillBag(game)) << "a tile in hand";
  s.DragActive = false;
  s.GameInProgress = true;
  EXPECT_FALSE(FillBag(game)) << "during a game";
  s.GameInProgress = false;
  s.SolveRunning = true;
  EXPECT_FALSE(FillBag(game)) << "while solving";
  s.SolveRunning = false;

  // Once the order is no longer kept, it refills: the first distribution's order is restored, the
  // count is 102, the board's Q is cleared and the to-bag sound plays.
  s.KeepBagOrder = false;
  ASSERT_TRUE(FillBag(game));
  EXPECT_TRUE(s.KeepBagOrder);
  EXPECT_EQ(s.TileBag.substr(0, 102), TileDistributions[0]);
  EXPECT_EQ(s.BagCount, 102);
  EXPECT_EQ(s.BoardLetters[5][5], ' ');
  EXPECT_EQ(shell.sounds.back(), SoundResource(Sound::TileToBag));
}

TEST_F(BagMoves, SolveCommitsSetUpTilesAndFindsWord) {
  LoadWords(game, CommonWords());
  // C, pending A and a pending blank standing for T across row 5; rack O, G, D.
  s.BoardLetters[5][4] = 'C';
  s.BoardHeights[5][4] = 1;
  s.BoardLetters[5][5] = 'A' + PendingOffset;
  s.BoardLetters[5][6] = BlankTile + PendingOffset;
  s.PlayerRacks[1] = "OGD    ";
  s.PlayerKinds[1] = pkComputer;
  // The shell answers the blank's letter prompt with 't', which lands on the board in lower case.
  shell.blankLetters.push_back('t');

  // Solving first commits the set-up tiles: the pending A and blank lose their pending mark, get
  // height 1 and enter the turn-start board. The seat stays a computer, and SolveRunning is clear
  // afterwards.
  const TBestMove move = SolvePosition(game);
  EXPECT_EQ(s.BoardLetters[5][5], 'A');
  EXPECT_EQ(s.BoardLetters[5][6], 't');
  EXPECT_EQ(s.TurnStartLetters[5][6], 't');
  EXPECT_EQ(s.BoardHeights[5][5], 1);
  EXPECT_EQ(s.BoardHeights[5][6], 1);
  EXPECT_GT(move.Score, 0);
  EXPECT_EQ(s.PlayerKinds[1], pkComputer);
  EXPECT_FALSE(s.SolveRunning);
  // The move found is then laid as pending tiles, counted over the whole board.
  int pending = 0;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) pending += IsPending(s.BoardLetters[r][c]) ? 1 : 0;
  EXPECT_GT(pending, 0) << "the best word is laid as pending tiles";
}

TEST_F(BagMoves, SolveOnEmptyBoardIsFirstMove) {
  LoadWords(game, CommonWords());
  s.PlayerRacks[1] = "DOG    ";
  // On an empty board the solve counts as the first move.
  const TBestMove move = SolvePosition(game);
  ASSERT_GT(move.Score, 0);
  EXPECT_TRUE(s.FirstMove);
}
