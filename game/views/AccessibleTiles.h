// How a square, a rack slot, a bag tile and the tile in hand read to a screen reader,
// from the game's state and only as much as the screen shows: a face-down tile stays
// face down.
#pragma once

#include <QString>

namespace vorpane {

struct GameState;

// "Row 5, column 3: R, height 2", "Row 5, column 5: empty, centre", a blank as
// "blank R", a tile laid this turn with ", laid this turn".
QString SquareName(const GameState &state, int row, int col);
// "Player 1, slot 2: R", "...: blank", "...: empty", "...: face down": the seat to move.
QString RackSlotName(const GameState &state, int slot, bool faceUp);
// "Tile 7: R", "Tile 7: face down", "Tile 7: empty".
QString BagSlotName(const GameState &state, int slot);
// A tile character of a rack or the bag: 'A'..'Z' its letter, '@' "blank".
QString TileWord(unsigned char tile);

}  // namespace vorpane
