// Where a tile lies in the tile strips: the renderer draws the strips with it, and the
// controls and views cut their cells out with it. Neighbouring cells share their frame
// line, so a cell of size s starts every s - 1 pixels.
#pragma once

#include <cmath>

namespace vorpane {

// The board strip: tiles on the board and in the racks.
inline constexpr int BoardCellSize = 46;
// The small strip: the word buttons, the arrows and the mini racks.
inline constexpr int SmallCellSize = 17;
// Cells in a row: the board strip's space and A..Z; the small strip's also a second
// space, a tick and the up and down chevrons (the last two).
inline constexpr int BoardStripCells = 27;
inline constexpr int SmallStripCells = 31;

constexpr int CellPitch(int cellSize) { return cellSize - 1; }
// The cell size a strip is drawn at for a screen of device pixel ratio r.
inline int ScaledCellSize(int cellSize, double r) { return static_cast<int>(std::lround(cellSize * r)); }
inline constexpr int BoardCellPitch = CellPitch(BoardCellSize);
inline constexpr int SmallCellPitch = CellPitch(SmallCellSize);

// Rows of the board strip.
inline constexpr int BoardRowHot = 0;
inline constexpr int BoardRowBlank = 1;
inline constexpr int BoardRowNormal = 2;
// Rows of the small strip: row 0 is drawn sunken, rows 1 and 2 raised; the buttons show
// them as their pressed, hot and normal faces.
inline constexpr int SmallRowPressed = 0;
inline constexpr int SmallRowHot = 1;
inline constexpr int SmallRowNormal = 2;
inline constexpr int StripRows = 3;

// Cell of a character: its code minus 64 (the blank '@' and the space share cell 0).
// Only meaningful for ' ' and '@' onwards.
constexpr int StripIndex(unsigned char c) { return c == ' ' ? 0 : c - 64; }

// Top-left pixel of the cell at index in row.
constexpr int CellLeft(int cellSize, int index) { return index * CellPitch(cellSize); }
constexpr int CellTop(int cellSize, int row) { return row * CellPitch(cellSize); }

}  // namespace vorpane
