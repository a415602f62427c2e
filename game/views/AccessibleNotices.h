// The display calls that change what a screen reader reads of the board, the rack, the
// bag and the message strip, passed on as accessibility events. Only while a reader
// listens is anything sent; the names themselves are read from the game when asked.
#pragma once

#include "engine/Display.h"

namespace vorpane {

class TBoardBack;
class TRackBack;
class TNoteTileBag;
class TKzStatusPanel;

class AccessibleNotices : public Display {
 public:
  AccessibleNotices(TBoardBack &board, TRackBack &rack, TNoteTileBag &bag, TKzStatusPanel &status)
      : board_(board), rack_(rack), bag_(bag), status_(status) {}

  void PaintSquare(int row, int col) override;
  void PaintBoard() override;
  void PaintRackSlot(int slot, unsigned char tile, bool alsoMini) override;
  void PaintRack() override;
  void ShowSeatColour(int seat) override;
  void PaintBagSlot(int slot) override;
  void PaintBag() override;
  void ShowErrorLine(const std::string &text) override;
  void ShowGameMessage(const std::string &text, int seat, bool alert) override;

 private:
  TBoardBack &board_;
  TRackBack &rack_;
  TNoteTileBag &bag_;
  TKzStatusPanel &status_;
};

}  // namespace vorpane
