// Draws a tile strip from its plan: every face is one of a few large backgrounds with a
// mark and some text drawn on it, shrunk into its cell. The faces share most of their
// work, and the painter does that work once: each background is converted once, each
// text is drawn by the raster engine once per font and place and then blended onto
// every face that shows it, and the shrink's weights are worked out once per size.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "imaging/WinColor.h"

class QPainter;

namespace vorpane::imaging {

// Text centred on both axes in Rect, one line, allowed to spill over it.
struct TFaceText {
  int Font = 0;  // index into TStripPlan::Fonts
  QColor Color;
  QRect Rect;
  QString Text;
};

struct TStripFace {
  int Background = 0;  // index into TStripPlan::Backgrounds
  // A mark (tick or chevron) drawn as a thick polyline under the texts; empty: none.
  QPolygon Mark;
  QColor MarkColor;
  std::vector<TFaceText> Texts;  // drawn over the mark, in order
  // Where the shrunk face lands in the strip; framed one pixel around. Empty when the
  // face is too small to draw: only the frame is drawn then.
  QRect Cell;
};

struct TStripPlan {
  QSize Size;  // empty: no strip
  WinColor Frame = 0;
  std::vector<QImage> Backgrounds;  // the large faces, Format_RGB32, all of one size
  std::vector<QFont> Fonts;
  std::vector<TStripFace> Faces;
};

// The strip filled with the frame colour, then each face drawn, shrunk with the
// Mitchell filter into its cell and framed, in plan order.
QImage DrawStrip(const TStripPlan &plan);

// A face's mark: the polyline in a round 15-pixel pen.
void DrawMark(QPainter &painter, const QPolygon &mark, const QColor &color);

// Copies src into dst at (x, y), clipped to dst; both 24-bit.
void BlitBgr(const QImage &src, QImage &dst, int x, int y);
// One-pixel frame just inside rect, clipped to the 24-bit image.
void FrameRect(QImage &image, const QRect &rect, WinColor color);

}  // namespace vorpane::imaging
