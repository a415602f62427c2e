// Text in an opaque colour as the raster engine draws it onto an RGB32 picture, split in
// two: the coverage of each pixel, drawn once, and the blend of the colour by that
// coverage, done per picture. One drawing then serves every face that shows the same
// text in the same place, with the bytes QPainter::drawText would give.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <vector>

namespace vorpane::imaging {

// Text centred on both axes in rect, one line, allowed to spill over the rectangle.
void DrawCentredText(QPainter &painter, const QRect &rect, const QString &text);

struct TTextCoverage {
  QRect Bounds;               // the pixels the text touches; empty for no text
  std::vector<uchar> Levels;  // 0..255 per pixel of Bounds, row by row
};

// Whether a font's text is one filled shape. Underlines and strike-outs are filled on
// their own, blending twice where they cross the letters, which one coverage cannot
// repeat: such text must be drawn directly.
bool CoverageRepeatsText(const QFont &font);

// The coverage of DrawCentredText(rect, text) in font on a picture of pictureSize.
TTextCoverage MeasureText(QSize pictureSize, const QFont &font, const QRect &rect, const QString &text);

// Lays color onto picture (Format_RGB32) by coverage, as the raster engine blends an
// opaque pen: full coverage takes the colour, partial coverage mixes it per channel.
void PaintText(QImage &picture, const TTextCoverage &coverage, QColor color);

}  // namespace vorpane::imaging
