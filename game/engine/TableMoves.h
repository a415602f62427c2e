// The rules of moving single tiles about the table by hand: what may be picked up, the
// tile in hand, what the board and the rack accept, the board's blank exchange, the
// rack's sliding insert, the discards of an exchange and their limit, and taking laid
// tiles back. The views hit-test and call these; tests and tools call them the same way.
// Each call changes the state, repaints through the display and plays its sound.
#pragma once

#include "engine/GameState.h"

namespace vorpane {

class Game;

// --- The tile in hand (GameState::Hand while GameState::DragActive) ----------------
// Puts a tile already taken from its place into the hand.
void TakeInHand(Game &game, const TileInHand &hand);
// A target placed the tile: the hand is empty again.
void EmptyHand(Game &game);
// Puts the tile in hand back where it was picked up (a refused drop, a release outside
// every target, the window losing the focus). Does nothing with an empty hand.
void ReturnToSource(Game &game);
// Column of the board strip for a tile ('@' 0, 'A'..'Z' 1..26).
constexpr int StripIndexOf(unsigned char tile) { return tile - 64; }

// --- Board ----------------------------------------------------------------------------
enum class DropRefusal { None, OffBoard, PendingTile, StackFull, SameLetter };
// Why tile ('A'..'Z' or '@') may not be laid on (row, col) of this board, or None.
DropRefusal BoardDropRefusal(const LetterGrid &letters, const HeightGrid &heights, int row, int col,
                             unsigned char tile);
// A left press: only a tile laid this turn comes off; the square shows its turn-start
// tile again. False when nothing was picked up.
bool PickUpFromBoard(Game &game, int row, int col);

enum class BoardDrop { Laid, BlankExchanged, Refused };
// Lays the tile in hand as a pending tile. With BlankExchange on, a letter dropped on a
// committed blank showing it replaces the blank, and the blank becomes the tile in hand.
BoardDrop DropOnBoard(Game &game, int row, int col);
// One pending tile back to the first empty rack slot, or to the bag when the rack is full.
void TakeBackSquare(Game &game, int row, int col);
// Takes back at a square (a right click on the board): a pending tile comes back alone,
// an empty square takes back every pending tile, a committed tile stays.
void TakeBackAtSquare(Game &game, int row, int col);

// --- Rack of the seat to move ------------------------------------------------------
enum class RackPress { Nothing, PickedUp, Discarded, DiscardRefused };
// Takes from slot 1..7 (a left press on the rack): picks the tile up, or in exchange
// mode discards it at once (refused once the discards match what the bag can replace).
RackPress TakeFromRackSlot(Game &game, int slot);
// Inserts the tile in hand at slot; the tiles between it and the nearest gap slide one
// place toward the gap (rightward first, unless the tile came from a slot to the left).
// False with a full rack: the tile stays in hand.
bool DropOnRack(Game &game, int slot);
// In exchange mode the tile discarded last goes back to slot when that is empty, else to
// the first empty slot; false when none is discarded.
bool ReturnDiscard(Game &game, int slot = 0);
// No more tiles may be discarded than the bag can replace.
bool DiscardLimitReached(const GameState &s);

}  // namespace vorpane
