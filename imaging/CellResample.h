// Pictures laid out like a tile strip (cells sharing their frame lines) redrawn at another
// cell size, for a screen with more pixels than the picture was made for.
#pragma once

#include <QImage>

namespace vorpane::imaging {

// Each cell of columns x rows cells of cellSize (pitch cellSize - 1) shrunk or grown with
// the Mitchell filter to newCellSize, laid out the same way: Format_BGR888.
QImage ResampleCells(const QImage &cells, int cellSize, int columns, int rows, int newCellSize);

}  // namespace vorpane::imaging
