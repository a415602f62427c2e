// A blank laid this turn whose letter was typed with it: the face of a tile laid this
// turn carrying the letter as a blank shows it, so the player sees both that it is
// still pending and which letter it stands for.
#pragma once

#include <QImage>

#include "views/TableArt.h"

namespace vorpane {

// Into image at square (row, col): the face of letter 'a'..'z'; the board draws the stack
// height's numeral over it.
void DrawTypedBlank(QImage &image, const TableArt &art, int row, int col, unsigned char letter);

}  // namespace vorpane
