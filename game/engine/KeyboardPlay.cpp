/*
 * Lets a person lay tiles from the keyboard: a cursor moves over the board, and each typed letter
 * picks up the matching rack tile and drops it at the cursor through the same take and drop calls
 * a mouse drag uses. Typed squares are listed in order so they can be taken back. Before each use
 * the list is checked against the board, so tiles moved or taken back by other means drop out of
 * it. Every type and take-back call clears a pending blank request, whether or not it succeeds.
 */
#include "engine/KeyboardPlay.h"

#include <algorithm>
#include <utility>

#include "engine/Game.h"
#include "engine/MoveCheck.h"
#include "engine/Pacing.h"
#include "engine/TableMoves.h"
#include "lexicon/LexiconStore.h"

namespace vorpane {

namespace {

bool OnBoard(int row, int col) { return row >= 1 && row <= BoardSize && col >= 1 && col <= BoardSize; }

}  // namespace

// Clamps rather than wraps: at column 1, Left keeps column 1.
BoardCursor MovedCursor(BoardCursor cursor, CursorStep step) {
  switch (step) {
    case CursorStep::Left: cursor.Col = std::max(1, cursor.Col - 1); break;
    case CursorStep::Right: cursor.Col = std::min(BoardSize, cursor.Col + 1); break;
    case CursorStep::Up: cursor.Row = std::max(1, cursor.Row - 1); break;
    case CursorStep::Down: cursor.Row = std::min(BoardSize, cursor.Row + 1); break;
  }
  return cursor;
}

// Only the first RackSize characters count as slots, so a match further along gives 0; for "AB@",
// '@' gives slot 3.
int RackSlotForTile(const std::string &rack, unsigned char tile) {
  const size_t at = rack.find(static_cast<char>(tile));
  return at == std::string::npos || at >= static_cast<size_t>(RackSize) ? 0 : static_cast<int>(at) + 1;
}

bool TypingAccepted(const GameState &s) {
  return s.GameInProgress && s.PlayerKinds[s.CurrentPlayer] == pkHuman && !s.TurnDone && !s.TimeOut &&
         !s.ExchangeMode && !s.DragActive && !s.TakingBack && !s.Abandoning();
}

void KeyboardPlay::MoveCursor(CursorStep step) { cursor_ = MovedCursor(cursor_, step); }

// An off-board position is ignored and the cursor stays where it was, which is how StepOn stops at
// the edge.
void KeyboardPlay::PlaceCursor(int row, int col) {
  if (!OnBoard(row, col)) return;
  cursor_.Row = row;
  cursor_.Col = col;
}

void KeyboardPlay::TurnDirection() { cursor_.Down = !cursor_.Down; }

// A typed square is kept only while the board still shows the exact pending code laid there, so a
// square refilled with another code is dropped too.
void KeyboardPlay::ForgetGoneTiles(const GameState &s) {
  typed_.erase(std::remove_if(typed_.begin(), typed_.end(),
                              [&s](const TypedSquare &t) { return s.BoardLetters[t.Row][t.Col] != t.Code; }),
               typed_.end());
}

// Starts one square past the laid tile and skips squares holding a pending tile; going across from
// column 4 with column 5 pending, the cursor lands on 6. If the walk leaves the board, the cursor
// stays on the square just laid.
void KeyboardPlay::StepOn(const GameState &s, int row, int col) {
  const int dRow = cursor_.Down ? 1 : 0;
  const int dCol = cursor_.Down ? 0 : 1;
  // A square laid this turn takes no second tile: typing goes on beyond it.
  do {
    row += dRow;
    col += dCol;
  } while (OnBoard(row, col) && IsPending(s.BoardLetters[row][col]));
  PlaceCursor(row, col);
}

TypedTile KeyboardPlay::TypeLetter(Game &game, unsigned char letter) {
  GameState &s = game.State;
  // The awaited blank is cleared before any check, so a rejected letter also cancels it.
  const bool blank = std::exchange(blankAwaited_, false);
  if (!TypingAccepted(s)) return TypedTile::NotNow;
  letter = UpperByte(letter);
  // After upper-casing, anything outside A..Z reports NotInRack without the refusal sound.
  if (letter < 'A' || letter > 'Z') return TypedTile::NotInRack;
  // When a blank is awaited, the rack is searched for the blank tile, not for the letter.
  const unsigned char tile = blank ? BlankTile : letter;
  const int slot = RackSlotForTile(s.PlayerRacks[s.CurrentPlayer], tile);
  if (slot == 0) {
    QueueSound(game, Sound::Refusal);
    return TypedTile::NotInRack;
  }
  ForgetGoneTiles(s);
  // The drag's own calls: picked up from the rack, dropped on the square.
  if (TakeFromRackSlot(game, slot) != RackPress::PickedUp) return TypedTile::NotNow;
  const int row = cursor_.Row;
  const int col = cursor_.Col;
  switch (DropOnBoard(game, row, col)) {
    case BoardDrop::Laid:
      // Records the code the board now holds, which ForgetGoneTiles compares later.
      typed_.push_back({row, col, s.BoardLetters[row][col]});
      if (blank) {
        // The blank's letter is stored in lower case, and the square is repainted to show it.
        s.BlankChoices[row][col] = LowerByte(letter);
        game.display().PaintSquare(row, col);
      }
      StepOn(s, row, col);
      return TypedTile::Laid;
    case BoardDrop::BlankExchanged:
      // An exchange adds nothing to typed_; the tile in hand goes back through ReturnToSource, and
      // the cursor still moves on.
      ReturnToSource(game);
      StepOn(s, row, col);
      return TypedTile::BlankExchanged;
    case BoardDrop::Refused:
      break;
  }
  // A refused drop falls through to here, so the picked-up tile goes back before Refused is
  // reported.
  ReturnToSource(game);
  return TypedTile::Refused;
}

bool KeyboardPlay::TakeBackLast(Game &game) {
  blankAwaited_ = false;
  if (!TypingAccepted(game.State)) return false;
  ForgetGoneTiles(game.State);
  if (typed_.empty()) return false;
  // ForgetGoneTiles has just run, so the back entry is still on the board.
  const TypedSquare last = typed_.back();
  typed_.pop_back();
  TakeBackSquare(game, last.Row, last.Col);
  PlaceCursor(last.Row, last.Col);
  return true;
}

void KeyboardPlay::TakeBackAll(Game &game) {
  blankAwaited_ = false;
  if (!TypingAccepted(game.State)) return;
  ForgetGoneTiles(game.State);
  // The cursor moves to the first typed square before the list is cleared; TakeBackPendingTiles
  // then returns every pending tile, typed or not.
  if (!typed_.empty()) PlaceCursor(typed_.front().Row, typed_.front().Col);
  typed_.clear();
  TakeBackPendingTiles(game);
}

}  // namespace vorpane
