// Pixel geometry of the tile bag view and the control notebook, with the bag's hit test.
#pragma once

#include <QPoint>
#include <QRect>

namespace vorpane::bag {

// The bag view inside the notebook background.
constexpr QRect ViewBounds{22, 52, 165, 181};
constexpr int Border = 2;  // the etched frame
constexpr int SlotsPerRow = 10;
constexpr int SlotPitch = 16;
constexpr int SlotSize = 17;  // neighbours share their edge line
// The small strip: the letters' row and the face-down cell.
constexpr int LetterRowY = 32;
constexpr QPoint FaceDownCell{432, 16};

constexpr int Column(int slot) { return (slot - 1) % SlotsPerRow; }
constexpr int Row(int slot) { return (slot - 1) / SlotsPerRow; }
constexpr QRect SlotRect(int slot) {
  return {Border + SlotPitch * Column(slot), Border + SlotPitch * Row(slot), SlotSize, SlotSize};
}

// Slot 1..110 under (x, y) in view coordinates, 0 for the frame and outside.
constexpr int SlotAt(int x, int y) {
  if (x <= Border || y <= Border) return 0;
  const int dx = x - Border, dy = y - Border;
  if (dx > 159 || dy > 175) return 0;
  return (dy / SlotPitch) * SlotsPerRow + dx / SlotPitch + 1;
}

}  // namespace vorpane::bag

namespace vorpane::notebook {

// The notebook background's place beside the board, in the main window.
constexpr int BoardClientWidth = 469;
constexpr QRect BackgroundBounds{BoardClientWidth, 0, 226, 379};
constexpr int TabLeft = 200;
constexpr QRect PageFrame{9, 9, 191, 361};
constexpr QRect Title{48, 19, 112, 25};
constexpr QRect ListFrame{26, 56, 156, 130};
constexpr QRect ValueLabel{25, 196, 96, 13};
constexpr QRect ValuePanel{125, 191, 57, 23};
constexpr QRect OptionsFrame{26, 52, 156, 157};
constexpr QRect FileFrame{26, 219, 156, 97};
constexpr int SwitchLeft = 34;
constexpr int LabelLeft = 56;
constexpr int OptionCount = 7;
constexpr int FileButtonCount = 4;
constexpr QPoint OptionButton(int i) { return {SwitchLeft, 42 + 20 * i}; }
constexpr QPoint OptionLabel(int i) { return {LabelLeft, 45 + 20 * i}; }
constexpr QPoint FileButton(int i) { return {SwitchLeft, 209 + 20 * i}; }
constexpr QPoint FileLabel(int i) { return {LabelLeft, 212 + 20 * i}; }
constexpr QPoint StartButton{62, 304};
constexpr QPoint SolveButton{62, 304};

}  // namespace vorpane::notebook
