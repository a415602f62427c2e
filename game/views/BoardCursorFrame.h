// The keyboard's cursor as the board shows it: a two-tone frame just inside one square
// with an arrowhead pointing the way typing runs, and a question mark while a blank's
// letter is awaited. Drawn over the square into the board's back buffer.
#pragma once

#include <QImage>

namespace vorpane {

struct CursorFrame {
  int Row = 0;
  int Col = 0;
  bool Down = false;
  bool BlankAwaited = false;

  bool operator==(const CursorFrame &o) const {
    return Row == o.Row && Col == o.Col && Down == o.Down && BlankAwaited == o.BlankAwaited;
  }
  bool operator!=(const CursorFrame &o) const { return !(*this == o); }
};

void DrawCursorFrame(QImage &image, const CursorFrame &frame);

}  // namespace vorpane
