// The game's and the editor's pictures, drawn with QPainter from nothing but code.
#pragma once

#include <QImage>
#include <QString>

namespace artwork {

// 46 by 92: the ordinary empty board square at (0,0), the centre square at (0,45).
QImage BoardSquares();
// A small seamless texture for the window background.
QImage DefaultBackground();
// 20 by 13: 0 English (UK), 1 English (US), 2 the word-game list.
QImage Flag(int index);
// 32 by 32 cursor pictures with their hot spot in the "HotSpotX"/"HotSpotY" texts:
// "C1" over a tile to pick up, "C2" a tile in hand, "C3" choosing a blank's letter,
// "PICKER" the colour picker's eyedropper.
QImage Cursor(const QString &name);
// 320 by 320: the splash picture (black where the desktop is to show) and its mask.
QImage SplashMask();
QImage Splash();
// 294 by 349: the about box.
QImage About();
// 9 by 6: the skin's drop-down arrow.
QImage SkinArrow();
QImage SkinTick();
QImage SkinDot();

}  // namespace artwork
