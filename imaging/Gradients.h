// Gradients of the full-screen backdrop and of the editor's backdrop preview.
#pragma once

#include <QImage>
#include <vector>

#include "imaging/WinColor.h"

namespace vorpane::imaging {

enum TGradientOrientation { goHorizontal = 0, goVertical = 1 };

// Multi-stop gradient: n = colours - 1 bands (at least 1) of totalLength div n pixels;
// horizontal makes the bitmap n*L x 1, vertical 1 x n*L. The game uses 256, the
// editor 128. System colours are allowed.
void FillVerticalGradient(int orientation, const std::vector<WinColor> &colours, QImage &bitmap,
                          int totalLength = 256);

// Positions first..last of row 0 (horizontal) or column 0 (vertical), each channel
// c1 + MulDiv(x - first, c2 - c1, last - first).
void FillGradientBand(QImage &bitmap, int orientation, int first, int last, WinColor c1,
                      WinColor c2);

}  // namespace vorpane::imaging
