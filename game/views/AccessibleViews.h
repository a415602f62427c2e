// What a screen reader hears of the game's views: the board as a table of squares, the
// rack's slots, the bag's tiles, the tile in hand, the choosers and their drop-downs,
// the pages' frames and pictures. The controls they are built of answer for themselves
// (controls/AccessibleControls).
#pragma once

class QAccessibleInterface;
class QObject;

namespace vorpane {

// The interface for one of the views, or null when object is none of them.
QAccessibleInterface *AccessibleView(QObject *object);

}  // namespace vorpane
