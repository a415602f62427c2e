/*
 * Passes the engine's display calls on as Qt accessibility events for the board, rack, bag and
 * message strip, so that a screen reader reads the changed cells again. Cells are children by
 * zero-based index: board squares row by row, and rack and bag slots numbered from 1 and shifted
 * down by one. The whole-view calls return at once unless accessibility is active.
 */
#include "views/AccessibleNotices.h"

#include "controls/AccessibleNotice.h"
#include "views/KzStatusPanel.h"
#include "engine/GameState.h"
#include "views/BoardBack.h"
#include "views/NoteTileBag.h"
#include "views/RackBack.h"

namespace vorpane {

void AccessibleNotices::PaintSquare(int row, int col) {
  if (row < 1 || row > BoardSize || col < 1 || col > BoardSize) return;
  // Row 2, column 3 becomes child BoardSize + 2. Squares off the board are ignored.
  NotifyAccessible(&board_, QAccessible::NameChanged, (row - 1) * BoardSize + col - 1);
}

void AccessibleNotices::PaintBoard() {
  if (!QAccessible::isActive()) return;
  for (int square = 0; square < BoardSize * BoardSize; ++square)
    NotifyAccessible(&board_, QAccessible::NameChanged, square);
}

void AccessibleNotices::PaintRackSlot(int slot, unsigned char, bool) {
  if (slot >= 1 && slot <= RackSize) NotifyAccessible(&rack_, QAccessible::NameChanged, slot - 1);
}

void AccessibleNotices::PaintRack() {
  if (!QAccessible::isActive()) return;
  for (int slot = 1; slot <= RackSize; ++slot) NotifyAccessible(&rack_, QAccessible::NameChanged, slot - 1);
}

// Another seat to move: the rack is that seat's now.
void AccessibleNotices::ShowSeatColour(int) {
  // The rack as a whole changes its name first, then each slot is notified.
  NotifyAccessible(&rack_, QAccessible::NameChanged);
  PaintRack();
}

void AccessibleNotices::PaintBagSlot(int slot) {
  if (slot < 1 || slot > BagCapacity) return;
  NotifyAccessible(&bag_, QAccessible::NameChanged, slot - 1);
  // Both the slot and the bag as a whole are notified.
  NotifyAccessible(&bag_, QAccessible::NameChanged);
}

void AccessibleNotices::PaintBag() {
  if (!QAccessible::isActive()) return;
  NotifyAccessible(&bag_, QAccessible::NameChanged);
  for (int slot = 1; slot <= BagCapacity; ++slot) NotifyAccessible(&bag_, QAccessible::NameChanged, slot - 1);
}

void AccessibleNotices::ShowErrorLine(const std::string &) {
  // The text is not used; an alert on the message strip makes the reader announce it.
  NotifyAccessible(status_.MessageStrip, QAccessible::Alert);
}

// The strip's new caption has told its change already; an alert is also announced.
void AccessibleNotices::ShowGameMessage(const std::string &, int, bool alert) {
  if (alert) NotifyAccessible(status_.MessageStrip, QAccessible::Alert);
}

}  // namespace vorpane
