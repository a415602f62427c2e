// Playing a move from the keyboard: a cursor on the board, letters typed at it laid from
// the rack of the seat to move through the same table calls as a drag and a drop, and
// the typed tiles taken back last first. The board view maps keys onto these calls.
#pragma once

#include <string>
#include <vector>

namespace vorpane {

class Game;
struct GameState;

enum class CursorStep { Left, Right, Up, Down };

struct BoardCursor {
  int Row = 5;
  int Col = 5;
  bool Down = false;  // typing runs down the column, else along the row
};

// The cursor one square on, held at the board's edges.
BoardCursor MovedCursor(BoardCursor cursor, CursorStep step);

// Rack slot 1..7 a typed tile ('A'..'Z', or '@' for the blank) comes from: the first
// holding it, 0 when none does.
int RackSlotForTile(const std::string &rack, unsigned char tile);

// A person's turn waits for its move and nothing else is under way (a tile in hand, an
// exchange, a take-back, the turn ending).
bool TypingAccepted(const GameState &s);

enum class TypedTile {
  Laid,            // the tile lies at the cursor, which moved on
  BlankExchanged,  // the letter replaced a board blank showing it; the blank went to the rack
  Refused,         // the board refused it; the tile is back in its rack slot
  NotInRack,       // the rack holds no such tile
  NotNow,          // typing is not accepted now
};

class KeyboardPlay {
 public:
  const BoardCursor &Cursor() const { return cursor_; }
  void MoveCursor(CursorStep step);
  void PlaceCursor(int row, int col);
  void TurnDirection();

  // "?" was typed: the next letter lays the blank standing for it.
  bool BlankAwaited() const { return blankAwaited_; }
  void AwaitBlank(bool on) { blankAwaited_ = on; }

  // Lays the rack tile of letter ('A'..'Z'), or the blank standing for it when one is
  // awaited, at the cursor; a laid tile moves the cursor on past the squares laid this
  // turn, and stays put at the board's edge.
  TypedTile TypeLetter(Game &game, unsigned char letter);
  // The tile typed last goes back to the rack and the cursor to its square. False when
  // no typed tile is still on the board.
  bool TakeBackLast(Game &game);
  // Every tile laid this turn goes back; the cursor returns to the first typed square.
  void TakeBackAll(Game &game);

  // Typed squares still holding the tile typed there, first typed first.
  struct TypedSquare {
    int Row = 0;
    int Col = 0;
    unsigned char Code = 0;  // the pending code the square got
  };
  const std::vector<TypedSquare> &Typed() const { return typed_; }

 private:
  // Forgets squares whose tile has gone since (taken back, moved by the mouse, played).
  void ForgetGoneTiles(const GameState &s);
  void StepOn(const GameState &s, int row, int col);

  BoardCursor cursor_;
  bool blankAwaited_ = false;
  std::vector<TypedSquare> typed_;
};

}  // namespace vorpane
