// The tile bag's rules, shared by the bag view, the command-line tool and the tests:
// what a slot shows, a press on a slot (a pick-up for a drag, or drawing by hand into
// the rack), a drop back into the bag while a position is set up, the right-click fill,
// and solving a set-up position. The views only hit-test and call these.
#pragma once

#include "engine/GameState.h"

namespace vorpane {

class Game;

enum class BagFace { Empty, FaceUp, FaceDown };
// Letters show from a fill or a dictionary change until the next game starts, and
// after a game has ended; during a game the bag is face down.
BagFace BagSlotFace(const GameState &state, int slot);
// The face of a slot holding tile (' ' for none), by the same rule.
BagFace BagTileFace(const GameState &state, char tile);

enum class BagPress { Nothing, PickedUp, DrawnToRack };
// Takes from slot 1..110 (0 is a miss; a left press on the bag). With AutoTile on or
// no game running the tile leaves the bag into the hand (engine/TableMoves); while a
// game runs with AutoTile off it goes straight into the first empty slot of the seat's
// rack, and a full rack takes nothing. Nothing happens while a tile is already in hand.
BagPress TakeFromBagSlot(Game &game, int slot);

// The drop of the tile in hand on slot: refused (false, the tile stays in hand) while
// a game runs, on a miss, or on a filled slot. A refused tile from the bag goes home
// through ReturnToSource, which takes it back even during a game.
bool DropInBag(Game &game, int slot);

// Right click: with no game, no tile in hand and no solve running, a bag that is not
// the whole distribution in order is filled in order and the table cleared (NewGame).
// Returns whether it filled.
bool FillBag(Game &game);

// SOLVE on a set-up position: the tiles laid from the bag become board tiles (a blank
// takes the letter the person chooses), then the best word for the current rack is
// laid as pending tiles. Refused while a game or another long operation runs. Returns
// that move (Score 0 when there is none, when refused, or when the blank's choice was
// abandoned).
TBestMove SolvePosition(Game &game);

}  // namespace vorpane
