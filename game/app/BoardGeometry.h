// Where the main window's areas lie, in its client area of 695 x 529 pixels.
#pragma once

#include <QRect>

namespace vorpane {

constexpr int ClientWidth = 695;
constexpr int ClientHeight = 529;
constexpr QRect BoardArea(0, 0, 469, 469);
constexpr QRect NotebookArea(469, 0, 226, 379);
// Centred in the band below the board.
constexpr QRect RackArea(68, 468, 332, 62);

}  // namespace vorpane
