// One display port for many parts: the engine talks to it, and it hands every call on
// to each attached part in the order they were added. A part answers only the calls it
// cares about; the rest do nothing. Which part of the game's window answers which call
// is written once, as a table, where the window's table is wired (app/GameTable.cpp).
// Plain C++: the view tests and the window wire their parts through this same class.
#pragma once

#include <vector>

#include "engine/Display.h"

namespace vorpane {

class DisplayAdapter : public Display {
 public:
  // part must outlive the adapter, or be removed first. Parts are added and removed
  // while the window is built and torn down, never from inside a call.
  void AddPart(Display *part);
  void RemovePart(Display *part);
  const std::vector<Display *> &Parts() const { return parts_; }

  void PaintSquare(int row, int col) override;
  void PaintBoard() override;
  void PaintRackSlot(int slot, unsigned char tile, bool alsoMini) override;
  void PaintRack() override;
  void PaintBagSlot(int slot) override;
  void PaintBag() override;
  void ShowSeatColour(int seat) override;
  void ShowStatus(StatusField field, const std::string &text) override;
  void ShowErrorLine(const std::string &text) override;
  void HideErrorLine() override;
  void ShowGameMessage(const std::string &text, int seat, bool alert) override;
  void SeatSheetChanged(int seat) override;
  void SeatNameChanged(int seat) override;
  void ShowPage(int page) override;
  void SetDictionaryWord(const std::string &word) override;
  void OptionsChanged() override;
  void DictionaryChanged() override;
  void EnableControl(GameControl control, bool enabled) override;
  void ShowControl(GameControl control, bool visible) override;
  void SetStartCaption(const std::string &caption) override;
  void SetScreenCursor(ScreenCursor cursor) override;
  void ShowBlankPicker(bool visible) override;
  void Flush() override;

 private:
  std::vector<Display *> parts_;
};

}  // namespace vorpane
