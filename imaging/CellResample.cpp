/*
 * Redraws a strip of cells that share frame lines at a new size. Each cell is cut at pitch
 * cellSize - 1, run through a Mitchell resampler to newCellSize, then blitted at pitch newCellSize
 * - 1. Neighbours therefore overlap by one pixel again: three 46-pixel columns grown to 92 make a
 * result 3 x 91 + 1 = 274 wide.
 */
#include "imaging/CellResample.h"

#include "imaging/Resampler.h"
#include "imaging/StripPainter.h"

namespace vorpane::imaging {

QImage ResampleCells(const QImage &cells, int cellSize, int columns, int rows, int newCellSize) {
  const int pitch = newCellSize - 1;
  QImage result(columns * pitch + 1, rows * pitch + 1, QImage::Format_BGR888);
  result.fill(Qt::black);
  // A null source or a newCellSize below 1 returns the black canvas without resampling.
  if (cells.isNull() || newCellSize < 1) return result;
  const QImage source = cells.convertToFormat(QImage::Format_BGR888);
  const TResampler resampler(QSize(cellSize, cellSize), QSize(newCellSize, newCellSize), FilterMitchell,
                             ResampleFilters[kMitchellFilter].Support);
  QImage target(newCellSize, newCellSize, QImage::Format_BGR888);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      resampler.Run(source.copy(column * (cellSize - 1), row * (cellSize - 1), cellSize, cellSize), target);
      BlitBgr(target, result, column * pitch, row * pitch);
    }
  return result;
}

}  // namespace vorpane::imaging
