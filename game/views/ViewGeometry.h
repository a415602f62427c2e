// Pixel geometry of the board, the rack and the blank picker in the main window, and their
// hit tests. Plain integers, so tests check the edges without a window.
#pragma once

#include "imaging/StripGeometry.h"

namespace vorpane::geometry {

// The main window's client area.
constexpr int ClientWidth = 695;
constexpr int ClientHeight = 529;

// Board strip cells: 46 pixels square, laid at a pitch of 45 (neighbours share an edge).
constexpr int TileSize = BoardCellSize;
constexpr int TilePitch = BoardCellPitch;
// y of a board strip row (BoardRowHot, BoardRowBlank, BoardRowNormal).
constexpr int StripRowTop(int row) { return CellTop(BoardCellSize, row); }

// --- Board view ---
constexpr int BoardLeft = 0;
constexpr int BoardTop = 0;
constexpr int BoardWidth = 469;
constexpr int BoardHeight = 469;
constexpr int BoardMargin = 9;
constexpr int SquareLeft(int col) { return BoardMargin + TilePitch * (col - 1); }
constexpr int SquareTop(int row) { return BoardMargin + TilePitch * (row - 1); }
constexpr bool IsCentreSquare(int row, int col) { return (row == 5 || row == 6) && (col == 5 || col == 6); }
// Row or column under a pixel; the leading margin counts as the first line, and
// anything that is not 1..10 is no square.
constexpr int BoardLineAt(int pixel) { return (pixel - BoardMargin) / TilePitch + 1; }
constexpr bool BoardSquareAt(int x, int y, int &row, int &col) {
  row = BoardLineAt(y);
  col = BoardLineAt(x);
  return row >= 1 && row <= 10 && col >= 1 && col <= 10;
}
// Stack numeral: its centre and top inside a square.
constexpr int HeightCentreX = 8;
constexpr int HeightTop = 28;
constexpr int HeightPixels = 11;

// --- Rack view, centred in the band under the board ---
constexpr int RackWidth = 332;
constexpr int RackHeight = 62;
constexpr int RackLeft = BoardLeft + (BoardWidth - RackWidth) / 2;
constexpr int RackTop = ClientHeight - (ClientHeight - BoardHeight + RackHeight) / 2;
constexpr int RackSlotLeft(int slot) { return 8 + TilePitch * (slot - 1); }
constexpr int RackSlotTop = 8;
// Slot 1..7 under a pixel, or 0.
constexpr int RackSlotAt(int x, int y) {
  const int slot = (x - 9) / TilePitch + 1;
  return (y - 9) / TilePitch == 0 && slot >= 1 && slot <= 7 ? slot : 0;
}

// --- Blank picker, right of the board under the notebook ---
constexpr int PickerLeft = BoardWidth + 26;
constexpr int PickerTop = 341;
constexpr int PickerWidth = 156;
constexpr int PickerHeight = 77;
constexpr int PickerButtonLeft(int i) { return 3 + 19 * ((i - 1) % 8); }
constexpr int PickerButtonTop(int i) { return 3 + 18 * ((i - 1) / 8); }

}  // namespace vorpane::geometry
