// Moving single tiles by hand: pick-ups, the board's refusals and blank exchange, the
// rack's sliding insert, exchange discards, taking back and the way home of a tile.
#include <gtest/gtest.h>

#include <algorithm>

#include "RulesFixture.h"
#include "engine/TableMoves.h"
#include "engine/Sounds.h"

using namespace vorpane;
using rules_test::RulesFixture;

namespace {

// Starts every test with Q, R, S, T, U in the first bag slots, spaces after them, and BagCount 5.
class TableMoves : public RulesFixture {
 public:
  TableMoves() {
    game.State.TileBag = std::string(BagCapacity, ' ');
    game.State.TileBag.replace(0, 5, "QRSTU");
    game.State.BagCount = 5;
  }
  // Returns a reference, so a test can set the current rack directly.
  std::string &Rack() { return game.State.PlayerRacks[game.State.CurrentPlayer]; }
  // Picks the tile of slot up from the rack.
  void Hold(int slot) { ASSERT_EQ(TakeFromRackSlot(game, slot), RackPress::PickedUp); }
  // Counts how many times the headless shell recorded a sound by that name.
  int SoundCount(const std::string &name) const {
    return static_cast<int>(std::count(shell.sounds.begin(), shell.sounds.end(), name));
  }
  // Counts every tile in play: the bag, the hand, non-space rack slots and pending board squares.
  // A test uses it to check that a move neither creates nor loses tiles.
  int Tiles() const {
    const GameState &s = game.State;
    int n = s.BagCount + (s.DragActive ? 1 : 0);
    for (char c : s.PlayerRacks[s.CurrentPlayer]) n += c != ' ';
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c) n += IsPending(s.BoardLetters[r][c]);
    return n;
  }
};

// In these cases a laid letter shows as its code plus 64, a laid blank as 128, and a lower-case
// letter as a committed blank.
struct DropCase {
  const char *what;
  unsigned char top;  // the square's code before the drop
  int height;
  unsigned char hand;
  bool blankExchange;
  BoardDrop result;
  unsigned char after;  // the square's code after the drop
  unsigned char handAfter;  // 0: the hand is empty
};

// A tile is laid on an empty square or on a different letter up to height 4. It is refused at
// height 5, on the same letter, or on a pending tile. A letter matching a committed blank swaps
// with it only when BlankExchange is on, even at height 5, and the hand then holds the blank.
TEST_F(TableMoves, BoardDropsRefusedAndAccepted) {
  const DropCase cases[] = {
      {"empty square", ' ', 0, 'A', false, BoardDrop::Laid, 'A' + 64, 0},
      {"blank on empty", ' ', 0, '@', false, BoardDrop::Laid, 128, 0},
      {"other letter", 'B', 2, 'A', false, BoardDrop::Laid, 'A' + 64, 0},
      {"on a stack of four", 'B', 4, 'A', false, BoardDrop::Laid, 'A' + 64, 0},
      {"on a stack of five", 'B', 5, 'A', false, BoardDrop::Refused, 'B', 'A'},
      {"same letter", 'A', 1, 'A', false, BoardDrop::Refused, 'A', 'A'},
      {"on a pending tile", 'C' + 64, 0, 'A', false, BoardDrop::Refused, 'C' + 64, 'A'},
      {"blank on a blank", 'a', 1, '@', true, BoardDrop::Laid, 128, 0},
      {"letter on another blank", 'b', 1, 'A', true, BoardDrop::Laid, 'A' + 64, 0},
      {"blank showing it, exchange off", 'a', 2, 'A', false, BoardDrop::Refused, 'a', 'A'},
      {"blank showing it, exchange on", 'a', 2, 'A', true, BoardDrop::BlankExchanged, 'A', '@'},
      {"exchange on a stack of five", 'a', 5, 'A', true, BoardDrop::BlankExchanged, 'A', '@'},
  };
  for (const DropCase &k : cases) {
    SCOPED_TRACE(k.what);
    GameState &s = game.State;
    // Every case reuses square (3,4), overwriting its code, height and the exchange option.
    s.BoardLetters[3][4] = k.top;
    s.BoardHeights[3][4] = k.height;
    s.GameOptions.BlankExchange = k.blankExchange;
    TakeInHand(game, TileInHand{k.hand, dsRack, 0, 0, 1});
    EXPECT_EQ(DropOnBoard(game, 3, 4), k.result);
    EXPECT_EQ(s.BoardLetters[3][4], k.after);
    EXPECT_EQ(s.BoardHeights[3][4], k.height) << "heights change only when a move is accepted";
    EXPECT_EQ(s.DragActive, k.handAfter != 0);
    if (k.handAfter) {
      EXPECT_EQ(s.Hand.Letter, k.handAfter);
    }
    // Clears the hand so the next case starts with DragActive false.
    EmptyHand(game);
  }
}

TEST_F(TableMoves, DropsOffTheBoardOrWithAnEmptyHandAreRefused) {
  TakeInHand(game, TileInHand{'A', dsRack, 0, 0, 1});
  // Row or column 0 or 11 is off the board, so a drop there is refused.
  for (auto [r, c] : {std::pair{0, 5}, {11, 5}, {5, 0}, {5, 11}}) EXPECT_EQ(DropOnBoard(game, r, c), BoardDrop::Refused);
  EmptyHand(game);
  EXPECT_EQ(DropOnBoard(game, 5, 5), BoardDrop::Refused);
  EXPECT_EQ(game.State.BoardLetters[5][5], ' ');
}

// Only pending tiles can be picked up. Empty and committed squares are refused, and so is a second
// pick-up while a tile is in hand. Picking up the pending K shows the turn-start E again.
TEST_F(TableMoves, OnlyPendingTilesComeOffTheBoard) {
  GameState &s = game.State;
  Place(2, 2, "E", false, 3);
  StartTurn();
  s.BoardLetters[2][2] = 'K' + 64;
  s.BoardLetters[2][3] = 128;
  EXPECT_FALSE(PickUpFromBoard(game, 1, 1)) << "empty";
  s.BoardLetters[1][1] = 'Z';
  EXPECT_FALSE(PickUpFromBoard(game, 1, 1)) << "committed";
  EXPECT_TRUE(PickUpFromBoard(game, 2, 2));
  EXPECT_EQ(s.BoardLetters[2][2], 'E') << "the turn-start tile shows again";
  EXPECT_EQ(s.Hand.Letter, 'K');
  EXPECT_FALSE(PickUpFromBoard(game, 2, 3)) << "one tile in hand at a time";
  // Puts the held K back on its square as pending, which empties the hand for the next pick-up.
  ReturnToSource(game);
  EXPECT_EQ(s.BoardLetters[2][2], 'K' + 64);
  EXPECT_TRUE(PickUpFromBoard(game, 2, 3));
  EXPECT_EQ(s.Hand.Letter, '@');
  EXPECT_EQ(s.BoardLetters[2][3], ' ');
}

// The E from rack slot 2 swaps with the committed blank at height 2. Sending the blank home puts
// '@' in slot 2, while the square keeps the E at the same height.
TEST_F(TableMoves, BlankExchangeSendsTheBlankHomeToItsSource) {
  GameState &s = game.State;
  s.GameOptions.BlankExchange = true;
  Place(4, 4, "e", false, 2);
  StartTurn();
  Rack() = "XEY    ";
  Hold(2);
  ASSERT_EQ(DropOnBoard(game, 4, 4), BoardDrop::BlankExchanged);
  ReturnToSource(game);
  EXPECT_EQ(Rack(), "X@Y    ");
  EXPECT_EQ(s.BoardLetters[4][4], 'E');
  EXPECT_EQ(s.BoardHeights[4][4], 2);
  EXPECT_FALSE(s.DragActive);
}

// One row of the rack-drop table in SlidingInsertBothWays below.
struct SlideCase {
  const char *rack;
  int from;  // 0: the tile comes from the board
  int target;
  const char *after;  // nullptr: refused, the rack unchanged
};

// From the rack, the vacated slot is the gap the other tiles slide through, so "ABCDEFG" from 2 to
// 5 gives "ACDEBFG". From elsewhere, tiles shift right towards a gap, else left. For example, "AB
// CDEF" at target 5 has no gap to the right, so C and D move left and Z lands at 5. A full rack
// refuses.
TEST_F(TableMoves, SlidingInsertBothWays) {
  const SlideCase cases[] = {
      // From the rack (the slot it left is the gap).
      {"ABCDEFG", 3, 3, "ABCDEFG"},
      {"ABCDEFG", 2, 5, "ACDEBFG"},
      {"ABCDEFG", 6, 2, "AFBCDEG"},
      {"ABCDEFG", 7, 1, "GABCDEF"},
      {"ABCDEFG", 1, 7, "BCDEFGA"},
      // From elsewhere: rightward first, else leftward.
      {"AB CDEF", 0, 2, "AZBCDEF"},
      {"AB CDEF", 0, 3, "ABZCDEF"},
      {"AB CDEF", 0, 5, "ABCDZEF"},
      {"ABCDEF ", 0, 1, "ZABCDEF"},
      {" ABCDEF", 0, 7, "ABCDEFZ"},
      {"ABCDEFG", 0, 4, nullptr},
  };
  for (const SlideCase &k : cases) {
    SCOPED_TRACE(std::string(k.rack) + " " + std::to_string(k.from) + "->" + std::to_string(k.target));
    Rack() = k.rack;
    // A positive from picks up from the rack; otherwise a Z coming from board square (5,5) is put
    // in hand.
    if (k.from > 0)
      Hold(k.from);
    else
      TakeInHand(game, TileInHand{'Z', dsBoard, 5, 5, 0});
    const bool placed = DropOnRack(game, k.target);
    EXPECT_EQ(placed, k.after != nullptr);
    if (placed) {
      EXPECT_EQ(Rack(), k.after);
      EXPECT_FALSE(game.State.DragActive);
    } else {
      EXPECT_EQ(Rack(), k.rack);
      EXPECT_TRUE(game.State.DragActive);
      EmptyHand(game);
    }
  }
}

// The rack had a gap when the tile was picked up but is full at the drop. The drop is refused, and
// ReturnToSource puts the tile back on (6,6) as pending.
TEST_F(TableMoves, AFullRackSendsABoardTileBackToItsSquare) {
  GameState &s = game.State;
  StartTurn();
  Rack() = "ABCDEF ";
  s.BoardLetters[6][6] = 'Z' + 64;
  ASSERT_TRUE(PickUpFromBoard(game, 6, 6));
  Rack() = "ABCDEFG";
  EXPECT_FALSE(DropOnRack(game, 3));
  ReturnToSource(game);
  EXPECT_EQ(s.BoardLetters[6][6], 'Z' + 64);
  EXPECT_FALSE(s.DragActive);
}

// R leaves the bag and is laid on the board, and the tile count stays 5. It is then put back in
// hand with its square cleared. Returning it restores its bag slot and BagCount, with one
// TileToBag sound.
TEST_F(TableMoves, ATileFromTheBagGoesBackToItsSlot) {
  GameState &s = game.State;
  s.TileBag[1] = ' ';
  --s.BagCount;
  TakeInHand(game, TileInHand{'R', dsBag, 0, 0, 2});
  EXPECT_EQ(DropOnBoard(game, 5, 5), BoardDrop::Laid);
  EXPECT_EQ(Tiles(), 5);
  s.TileBag[1] = ' ';
  TakeInHand(game, TileInHand{'R', dsBag, 0, 0, 2});
  s.BoardLetters[5][5] = ' ';
  ReturnToSource(game);
  EXPECT_EQ(s.TileBag.substr(0, 5), "QRSTU");
  EXPECT_EQ(s.BagCount, 5);
  EXPECT_EQ(SoundCount(SoundResource(Sound::TileToBag)), 1);
}

// With 2 tiles in the bag, only 2 discards are taken; the third is refused with a refusal sound.
// Pressing an emptied slot does nothing.
TEST_F(TableMoves, ExchangeDiscardsStopAtWhatTheBagCanReplace) {
  GameState &s = game.State;
  s.ExchangeMode = true;
  s.BagCount = 2;
  Rack() = "ABCDEFG";
  EXPECT_EQ(TakeFromRackSlot(game, 2), RackPress::Discarded);
  EXPECT_EQ(TakeFromRackSlot(game, 2), RackPress::Nothing) << "the slot is empty now";
  EXPECT_EQ(TakeFromRackSlot(game, 5), RackPress::Discarded);
  EXPECT_EQ(TakeFromRackSlot(game, 1), RackPress::DiscardRefused);
  EXPECT_EQ(Rack(), "A CD FG");
  EXPECT_EQ(s.ExchangeTiles, "BE");
  EXPECT_FALSE(s.DragActive);
  EXPECT_EQ(SoundCount(SoundResource(Sound::TileAside)), 2);
  EXPECT_EQ(SoundCount(SoundResource(Sound::Refusal)), 1);
}

// A right-click on a pending tile takes just that tile back to the first empty rack slot. One on a
// committed tile does nothing, and one on an empty square takes back every pending tile, giving
// "ACB@".
TEST_F(TableMoves, RightClicksTakeBackOneOrAll) {
  GameState &s = game.State;
  Place(1, 1, "S");
  StartTurn();
  Rack() = "A      ";
  s.BoardLetters[3][3] = 'B' + 64;
  s.BoardLetters[3][4] = 'C' + 64;
  s.BoardLetters[3][5] = 128;
  TakeBackAtSquare(game, 1, 1);
  EXPECT_EQ(Rack(), "A      ") << "a committed tile stays";
  TakeBackAtSquare(game, 3, 4);
  EXPECT_EQ(Rack(), "AC     ");
  EXPECT_EQ(s.BoardLetters[3][3], 'B' + 64);
  TakeBackAtSquare(game, 9, 9);
  EXPECT_EQ(Rack(), "ACB@   ");
  EXPECT_EQ(RowText(s.BoardLetters, 3), EmptyRow);
}

// A full rack has no slot for the taken-back K, so it goes into the bag, raising BagCount from 5
// to 6.
TEST_F(TableMoves, TakingBackIntoAFullRackFillsTheBag) {
  GameState &s = game.State;
  StartTurn();
  Rack() = "ABCDEFG";
  s.BoardLetters[3][3] = 'K' + 64;
  TakeBackAtSquare(game, 3, 3);
  EXPECT_EQ(s.BagCount, 6);
  EXPECT_NE(s.TileBag.find('K'), std::string::npos);
  EXPECT_EQ(SoundCount(SoundResource(Sound::TileToBag)), 1);
}

}  // namespace
