// Shared pieces of the control tests: the tile renderer's real small strip, picture
// comparison, and saving grabbed pictures for a look by eye.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace testsupport {

// The small strip of the game's renderer with the default tile style (497 by 49).
const QImage &SmallStrip();
// 17 by 17 cell of the small strip: cell index (code - 64) and row y (0, 16 or 32).
QImage StripCell(int cell, int rowY, int width = 17, int height = 17);
// Both pictures as 32-bit RGB, compared pixel by pixel.
bool SamePixels(const QImage &a, const QImage &b);
// What the widget shows on screen.
QImage Grab(QWidget &widget);
// Saves picture as <grab folder>/<name>.png and returns the path.
QString SaveGrab(const QImage &picture, const QString &name);
// 0x00RRGGBB of a pixel.
unsigned Rgb(const QImage &image, int x, int y);

}  // namespace testsupport
