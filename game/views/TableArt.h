// The pictures the table views draw from, made once by the main window and never
// rebuilt while it lives: the views keep these references.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

namespace vorpane {

// Each picture carries the device pixel ratio it was drawn for; the sizes below are its
// logical ones (the cells are drawn at round(size x ratio): see CopyFromStrip).
struct TableArt {
  const QImage &BoardStrip;    // 46x46 cells at a pitch of 45: rows hot, blank, normal
  const QImage &SmallStrip;    // 17x17 cells at a pitch of 16
  const QImage &BoardSquares;  // the empty square at (0,0), the empty centre square at (0,45)
  QFont ValueFont;             // the stack numerals: the tile style's value font, 11 pixels
  QColor ValueColour;
};

}  // namespace vorpane
