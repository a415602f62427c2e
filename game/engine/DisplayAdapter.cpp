/*
 * Fans every Display call out to the attached parts. Each override loops over parts_ in the order
 * the parts were added and passes the same arguments, so the part added first is called first.
 * parts_ holds pointers that the adapter does not own, and AddPart and RemovePart are the only
 * ways to change it. The calls return nothing, so nothing from the parts is combined.
 */
#include "engine/DisplayAdapter.h"

#include <algorithm>

namespace vorpane {

// Null pointers and a part that is already attached are ignored, so each part hears each call
// once.
void DisplayAdapter::AddPart(Display *part) {
  if (part && std::find(parts_.begin(), parts_.end(), part) == parts_.end()) parts_.push_back(part);
}

// Erase-remove drops the part and keeps the other parts in their order; removing a part that was
// never added changes nothing.
void DisplayAdapter::RemovePart(Display *part) { parts_.erase(std::remove(parts_.begin(), parts_.end(), part), parts_.end()); }


// Each forwarder walks parts_ directly, so parts_ must not change while a call is being handed on.
// With no parts attached, every call does nothing.
void DisplayAdapter::PaintSquare(int row, int col) {
  for (Display *part : parts_) part->PaintSquare(row, col);
}
void DisplayAdapter::PaintBoard() {
  for (Display *part : parts_) part->PaintBoard();
}
// tile and alsoMini are passed on unchanged; each part decides what it repaints from them.
void DisplayAdapter::PaintRackSlot(int slot, unsigned char tile, bool alsoMini) {
  for (Display *part : parts_) part->PaintRackSlot(slot, tile, alsoMini);
}
void DisplayAdapter::PaintRack() {
  for (Display *part : parts_) part->PaintRack();
}
void DisplayAdapter::PaintBagSlot(int slot) {
  for (Display *part : parts_) part->PaintBagSlot(slot);
}
void DisplayAdapter::PaintBag() {
  for (Display *part : parts_) part->PaintBag();
}
void DisplayAdapter::ShowSeatColour(int seat) {
  for (Display *part : parts_) part->ShowSeatColour(seat);
}
void DisplayAdapter::ShowStatus(StatusField field, const std::string &text) {
  for (Display *part : parts_) part->ShowStatus(field, text);
}
void DisplayAdapter::ShowErrorLine(const std::string &text) {
  for (Display *part : parts_) part->ShowErrorLine(text);
}
void DisplayAdapter::HideErrorLine() {
  for (Display *part : parts_) part->HideErrorLine();
}
void DisplayAdapter::ShowGameMessage(const std::string &text, int seat, bool alert) {
  for (Display *part : parts_) part->ShowGameMessage(text, seat, alert);
}
void DisplayAdapter::SeatSheetChanged(int seat) {
  for (Display *part : parts_) part->SeatSheetChanged(seat);
}
void DisplayAdapter::SeatNameChanged(int seat) {
  for (Display *part : parts_) part->SeatNameChanged(seat);
}
void DisplayAdapter::ShowPage(int page) {
  for (Display *part : parts_) part->ShowPage(page);
}
void DisplayAdapter::SetDictionaryWord(const std::string &word) {
  for (Display *part : parts_) part->SetDictionaryWord(word);
}
void DisplayAdapter::OptionsChanged() {
  for (Display *part : parts_) part->OptionsChanged();
}
void DisplayAdapter::DictionaryChanged() {
  for (Display *part : parts_) part->DictionaryChanged();
}
void DisplayAdapter::EnableControl(GameControl control, bool enabled) {
  for (Display *part : parts_) part->EnableControl(control, enabled);
}
void DisplayAdapter::ShowControl(GameControl control, bool visible) {
  for (Display *part : parts_) part->ShowControl(control, visible);
}
void DisplayAdapter::SetStartCaption(const std::string &caption) {
  for (Display *part : parts_) part->SetStartCaption(caption);
}
void DisplayAdapter::SetScreenCursor(ScreenCursor cursor) {
  for (Display *part : parts_) part->SetScreenCursor(cursor);
}
void DisplayAdapter::ShowBlankPicker(bool visible) {
  for (Display *part : parts_) part->ShowBlankPicker(visible);
}
void DisplayAdapter::Flush() {
  for (Display *part : parts_) part->Flush();
}

}  // namespace vorpane
