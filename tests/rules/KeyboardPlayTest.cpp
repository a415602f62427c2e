// Playing a move from the keyboard: the cursor at the board's edges, which rack slot a
// letter takes, stacking and refusals through the table rules, the blank typed with "?",
// and taking back last typed first.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "RulesFixture.h"
#include "engine/KeyboardPlay.h"
#include "engine/MoveCheck.h"
#include "engine/TableMoves.h"
#include "engine/Sounds.h"

using namespace vorpane;
using rules_test::RulesFixture;

namespace {

class KeyboardPlayTest : public RulesFixture {
 public:
  // Every test starts on a first move with player 1 human and the rack "CAT@SAE", where '@' is the
  // blank as the tests use it. With no cursor placed, typing lays at (5, 5), as the down-typing
  // test shows.
  KeyboardPlayTest() {
    GameState &s = game.State;
    s.GameInProgress = true;
    s.PlayerKinds[1] = pkHuman;
    s.FirstMove = true;
    Rack() = "CAT@SAE";
    StartTurn();
  }
  // Returns a reference, so tests can read or replace the current player's rack in place.
  std::string &Rack() { return game.State.PlayerRacks[game.State.CurrentPlayer]; }
  unsigned char At(int row, int col) const { return game.State.BoardLetters[row][col]; }
  // A '?' arms the blank, so the next letter lays the blank showing that letter instead of the
  // letter's own tile.
  void Type(const std::string &keys) {
    for (char key : keys) {
      if (key == '?')
        play.AwaitBlank(true);
      else
        play.TypeLetter(game, static_cast<unsigned char>(key));
    }
  }
  // Tiles laid this turn are stored on the board offset by PendingOffset, which keeps them apart
  // from committed tiles.
  static constexpr unsigned char Pending(char tile) { return static_cast<unsigned char>(tile + PendingOffset); }

  KeyboardPlay play;
};

struct StepCase {
  int row, col;
  CursorStep step;
  int rowAfter, colAfter;
};

// The cases show a 10 by 10 board counted from 1. A step past an edge leaves the cursor where it
// was, while a step along that edge still moves it.
TEST(BoardCursorMoves, OneSquareAndHeldAtTheEdges) {
  const StepCase cases[] = {
      {5, 5, CursorStep::Left, 5, 4},   {5, 5, CursorStep::Right, 5, 6}, {5, 5, CursorStep::Up, 4, 5},
      {5, 5, CursorStep::Down, 6, 5},   {1, 1, CursorStep::Left, 1, 1},  {1, 1, CursorStep::Up, 1, 1},
      {10, 10, CursorStep::Right, 10, 10}, {10, 10, CursorStep::Down, 10, 10}, {1, 10, CursorStep::Right, 1, 10},
      {10, 1, CursorStep::Down, 10, 1},  {1, 10, CursorStep::Left, 1, 9},  {10, 1, CursorStep::Up, 9, 1},
  };
  for (const StepCase &k : cases) {
    BoardCursor cursor;
    cursor.Row = k.row;
    cursor.Col = k.col;
    const BoardCursor moved = MovedCursor(cursor, k.step);
    EXPECT_EQ(moved.Row, k.rowAfter) << k.row << "," << k.col << " step " << static_cast<int>(k.step);
    EXPECT_EQ(moved.Col, k.colAfter) << k.row << "," << k.col << " step " << static_cast<int>(k.step);
  }
}

// Slots count from 1, and 0 means none. The first A in "CAT@SAE" is slot 2, not slot 6. Searching
// for ' ' finds an empty slot.
TEST(RackSlotOfATypedTile, TheFirstSlotHoldingIt) {
  EXPECT_EQ(RackSlotForTile("CAT@SAE", 'A'), 2);
  EXPECT_EQ(RackSlotForTile("CAT@SAE", 'E'), 7);
  EXPECT_EQ(RackSlotForTile("CAT@SAE", '@'), 4);
  EXPECT_EQ(RackSlotForTile("CAT@SAE", 'Z'), 0);
  EXPECT_EQ(RackSlotForTile(" A     ", ' '), 1) << "only the caller asks for letters";
  EXPECT_EQ(RackSlotForTile("       ", 'A'), 0);
}

TEST_F(KeyboardPlayTest, LettersLayFromTheirSlotsAndTheCursorMovesOn) {
  play.PlaceCursor(5, 4);
  Type("CAT");
  EXPECT_EQ(At(5, 4), Pending('C'));
  EXPECT_EQ(At(5, 5), Pending('A'));
  EXPECT_EQ(At(5, 6), Pending('T'));
  // C, A and T came from slots 1, 2 and 3, and the cursor moved on from column 4 to 7.
  EXPECT_EQ(Rack(), "   @SAE") << "the first A went, the second stays";
  EXPECT_EQ(play.Cursor().Row, 5);
  EXPECT_EQ(play.Cursor().Col, 7);
  EXPECT_EQ(shell.sounds, std::vector<std::string>(3, SoundResource(Sound::TileLaid)));
}

TEST_F(KeyboardPlayTest, DownTypingRunsDownTheColumnAndSkipsSquaresLaidThisTurn) {
  Type("A");
  play.PlaceCursor(4, 5);
  play.TurnDirection();
  ASSERT_TRUE(play.Cursor().Down);
  // From (4, 5) going down, the next square (5, 5) holds the A laid this turn, so the cursor jumps
  // to (6, 5).
  Type("C");
  EXPECT_EQ(play.Cursor().Row, 6) << "over the A laid at (5, 5)";
  EXPECT_EQ(play.Cursor().Col, 5);
  Type("T");
  EXPECT_EQ(At(4, 5), Pending('C'));
  EXPECT_EQ(At(6, 5), Pending('T'));
}

TEST_F(KeyboardPlayTest, AtTheEdgeTheCursorStaysOnTheLaidSquare) {
  play.PlaceCursor(3, 10);
  // At column 10 the cursor cannot move right and stays on the square just laid. The A typed next
  // is refused there, so it stays in slot 2.
  Type("C");
  EXPECT_EQ(At(3, 10), Pending('C'));
  EXPECT_EQ(play.Cursor().Row, 3);
  EXPECT_EQ(play.Cursor().Col, 10);
  Type("A");
  EXPECT_EQ(At(3, 10), Pending('C')) << "no second tile on a square laid this turn";
  EXPECT_EQ(Rack(), " AT@SAE");
}

TEST_F(KeyboardPlayTest, ALetterStacksOnACommittedTileOfAnotherLetter) {
  Place(5, 5, "E", false, 2);
  StartTurn();
  play.PlaceCursor(5, 5);
  EXPECT_EQ(play.TypeLetter(game, 'C'), TypedTile::Laid);
  EXPECT_EQ(At(5, 5), Pending('C'));
  // The stack's height stays 2 while the C is only pending.
  EXPECT_EQ(game.State.BoardHeights[5][5], 2) << "heights change only when the move is accepted";
}

struct RefusalCase {
  const char *what;
  unsigned char top;
  int height;
};

TEST_F(KeyboardPlayTest, ARefusedLetterStaysInItsRackSlot) {
  const RefusalCase cases[] = {
      {"the same letter on top", 'C', 1},
      {"a stack of five", 'E', 5},
      {"a tile laid this turn", Pending('S'), 0},
  };
  // Each case overwrites square (2, 2), so the cases do not depend on one another. The rack is
  // unchanged after each one because nothing was laid.
  for (const RefusalCase &k : cases) {
    SCOPED_TRACE(k.what);
    game.State.BoardLetters[2][2] = k.top;
    game.State.BoardHeights[2][2] = k.height;
    play.PlaceCursor(2, 2);
    EXPECT_EQ(play.TypeLetter(game, 'C'), TypedTile::Refused);
    EXPECT_EQ(At(2, 2), k.top);
    EXPECT_EQ(Rack(), "CAT@SAE");
    EXPECT_FALSE(game.State.DragActive) << "nothing is left in hand";
    EXPECT_EQ(play.Cursor().Col, 2) << "the cursor stays";
  }
}

TEST_F(KeyboardPlayTest, ALetterTheRackLacksLaysNothing) {
  // A missing letter plays only the refusal sound. Later, with a blank awaited but no '@' in the
  // rack, the letter is refused and the wait is dropped.
  EXPECT_EQ(play.TypeLetter(game, 'Z'), TypedTile::NotInRack);
  EXPECT_EQ(At(5, 5), ' ');
  EXPECT_EQ(shell.sounds, std::vector<std::string>{SoundResource(Sound::Refusal)});
  play.AwaitBlank(true);
  Rack() = "CATESAE";
  EXPECT_EQ(play.TypeLetter(game, 'C'), TypedTile::NotInRack) << "no blank in the rack";
  EXPECT_FALSE(play.BlankAwaited());
}

TEST_F(KeyboardPlayTest, NothingIsLaidOutsideAPersonsTurn) {
  struct Case {
    const char *what;
    void (*set)(GameState &, bool);
  };
  const Case cases[] = {
      {"no game", [](GameState &s, bool on) { s.GameInProgress = !on; }},
      {"a computer's turn", [](GameState &s, bool on) { s.PlayerKinds[1] = on ? pkComputer : pkHuman; }},
      {"an exchange", [](GameState &s, bool on) { s.ExchangeMode = on; }},
      {"the turn is done", [](GameState &s, bool on) { s.TurnDone = on; }},
      {"time is up", [](GameState &s, bool on) { s.TimeOut = on; }},
      {"the game is being abandoned", [](GameState &s, bool on) { s.AbortRequested = on; }},
      {"a tile in hand", [](GameState &s, bool on) { s.DragActive = on; }},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    // Each flag is set, checked and cleared again, so every case tests one condition alone on an
    // otherwise open turn.
    k.set(game.State, true);
    EXPECT_FALSE(TypingAccepted(game.State));
    EXPECT_EQ(play.TypeLetter(game, 'C'), TypedTile::NotNow);
    EXPECT_EQ(At(5, 5), ' ');
    EXPECT_EQ(Rack(), "CAT@SAE");
    k.set(game.State, false);
    EXPECT_TRUE(TypingAccepted(game.State));
  }
}

TEST_F(KeyboardPlayTest, ABlankTypedWithItsLetterShowsItAndDoneAsksNothing) {
  play.PlaceCursor(5, 4);
  // From (5, 4): C at (5, 4), the blank showing 'a' at (5, 5), and T at (5, 6). The blank letter
  // shows in lower case in the word "CaT", and no picker is needed.
  Type("C?AT");
  EXPECT_EQ(At(5, 5), Pending('@'));
  EXPECT_EQ(game.State.BlankChoices[5][5], 'a');
  EXPECT_EQ(Rack(), " A  SAE") << "the blank went, both A's stayed";
  CheckMove(game);
  EXPECT_EQ(game.State.MoveErrorCode, 0);
  EXPECT_TRUE(game.State.TurnDone);
  EXPECT_EQ(game.State.BestMove.Word, "CaT");
  EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "picker shown"), 0) << "no letter was asked";
}

TEST_F(KeyboardPlayTest, ABlankLaidByTheMouseOnceTypedThereIsAskedAgain) {
  play.PlaceCursor(5, 4);
  Type("C?AT");
  // These take back the T and then the blank, which leaves (5, 5) empty.
  ASSERT_TRUE(play.TakeBackLast(game));
  ASSERT_TRUE(play.TakeBackLast(game));
  EXPECT_EQ(At(5, 5), ' ');
  ASSERT_EQ(TakeFromRackSlot(game, RackSlotForTile(Rack(), '@')), RackPress::PickedUp);
  ASSERT_EQ(DropOnBoard(game, 5, 5), BoardDrop::Laid);
  // A blank dropped by the mouse has no choice recorded, so CheckMove shows the picker once. The
  // letter queued in shell.blankLetters answers it.
  EXPECT_EQ(game.State.BlankChoices[5][5], 0);
  play.PlaceCursor(5, 6);
  Type("T");
  shell.blankLetters.push_back('a');
  CheckMove(game);
  EXPECT_EQ(game.State.MoveErrorCode, 0);
  EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "picker shown"), 1);
}

TEST_F(KeyboardPlayTest, BackspaceTakesBackLastTypedFirstAndTheCursorFollows) {
  play.PlaceCursor(5, 4);
  // From (5, 4): C, A, the blank showing E and T fill columns 4 to 7 from slots 1, 2, 4 and 3,
  // which leaves "    SAE".
  Type("CA?ET");
  ASSERT_EQ(Rack(), "    SAE");
  ASSERT_TRUE(play.TakeBackLast(game));
  EXPECT_EQ(At(5, 7), ' ');
  EXPECT_EQ(Rack(), "T   SAE") << "into the first empty slot, as a right click";
  EXPECT_EQ(play.Cursor().Col, 7);
  ASSERT_TRUE(play.TakeBackLast(game));
  EXPECT_EQ(At(5, 6), ' ');
  EXPECT_EQ(Rack(), "T@  SAE");
  EXPECT_EQ(play.Cursor().Col, 6);
  // A typed tile the mouse took away is passed over.
  TakeBackSquare(game, 5, 5);
  ASSERT_TRUE(play.TakeBackLast(game));
  EXPECT_EQ(At(5, 4), ' ');
  EXPECT_EQ(play.Cursor().Col, 4);
  EXPECT_FALSE(play.TakeBackLast(game)) << "nothing typed is left";
}

TEST_F(KeyboardPlayTest, BackspaceAfterQuestionMarkOnlyForgetsTheBlank) {
  play.PlaceCursor(5, 4);
  Type("C?");
  ASSERT_TRUE(play.BlankAwaited());
  // Clearing the wait, as backspace after "?" does, leaves the C laid and lets the next A lay as a
  // plain tile.
  play.AwaitBlank(false);
  Type("A");
  EXPECT_EQ(At(5, 5), Pending('A'));
}

TEST_F(KeyboardPlayTest, EscapeTakesBackEveryTileAndTheCursorReturnsToTheFirst) {
  play.PlaceCursor(5, 4);
  Type("CA");
  // One laid by the mouse as well.
  ASSERT_EQ(TakeFromRackSlot(game, 3), RackPress::PickedUp);
  ASSERT_EQ(DropOnBoard(game, 5, 6), BoardDrop::Laid);
  Type("?S");
  play.TakeBackAll(game);
  // Typed and mouse-laid tiles alike go back, the rack is whole again, and the cursor returns to
  // the first typed square.
  for (int col = 4; col <= 7; ++col) EXPECT_EQ(At(5, col), ' ') << col;
  EXPECT_EQ(Rack(), "CAT@SAE");
  EXPECT_EQ(play.Cursor().Row, 5);
  EXPECT_EQ(play.Cursor().Col, 4);
  EXPECT_FALSE(play.TakeBackLast(game));
}

TEST_F(KeyboardPlayTest, ALetterOnABoardBlankShowingItSendsTheBlankToTheRack) {
  // A lower-case letter on the board is a blank showing that letter, here committed at (5, 5).
  Place(5, 5, "c");
  StartTurn();
  game.State.GameOptions.BlankExchange = true;
  Rack() = "CAT SAE";
  play.PlaceCursor(5, 5);
  // With blank exchange on, typing the shown letter puts the rack's C on the board as a committed
  // tile. The blank goes into the C's old slot 1, and the cursor moves on to column 6.
  EXPECT_EQ(play.TypeLetter(game, 'C'), TypedTile::BlankExchanged);
  EXPECT_EQ(At(5, 5), 'C');
  EXPECT_EQ(Rack(), "@AT SAE") << "the blank takes the letter's slot, as after a drag";
  EXPECT_EQ(play.Cursor().Col, 6);
  EXPECT_FALSE(play.TakeBackLast(game)) << "an exchange is no laid tile";
}

}  // namespace
