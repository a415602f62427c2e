/*
 * Draws the rack of the seat to move into the back buffer of its TKzImage, one slot at a time from
 * the board strip. It passes mouse presses and moves to the engine and the drag protocol, and keys
 * move a framed slot. Display calls from the engine repaint single slots, the whole rack or the
 * frame colour, and enable or disable the view.
 */
#include "views/RackBack.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <optional>

#include "controls/AccessibleNotice.h"
#include "controls/Canvas.h"
#include "controls/KzTabPage.h"
#include "engine/Game.h"
#include "engine/TableMoves.h"
#include "engine/TableSetup.h"
#include "views/DragProtocol.h"
#include "views/DragTile.h"
#include "views/ViewGeometry.h"

namespace vorpane {

using namespace geometry;

TRackBack::TRackBack(Game &game, const TableArt &art, DragProtocol &drags, const QImage *backdrop,
                     QWidget *parent)
    : TKzImage(parent), game_(game), art_(art), drags_(drags) {
  SetBounds(RackLeft, RackTop, RackWidth, RackHeight);
  SetBackdrop(backdrop);
  SetFrameStyle(2);
  // Tracking lets moves with no button held reach mouseMoveEvent, so the drag protocol learns
  // whether the slot under the pointer holds a tile.
  setMouseTracking(true);
}

bool TRackBack::FaceUp() const { return TilesFaceUp(game_.State, game_.State.CurrentPlayer); }

void TRackBack::PaintRackSlot(int slot, unsigned char code) {
  if (code == '.' || slot < 1 || slot > RackSize) return;
  const QPoint at(RackSlotLeft(slot), RackSlotTop);
  QImage &buffer = BackBuffer();
  if (code == ' ') {
    // A space copies the backdrop from the same spot in the parent's coordinates (at + pos()).
    // With no backdrop the old pixels remain.
    if (Backdrop()) CopyBlock(buffer, at, *Backdrop(), QRect(at + pos(), QSize(TileSize, TileSize)));
  } else if (FaceUp()) {
    // Column code − 64, so 'B' (66) is strip column 2.
    CopyFromStrip(buffer, at, art_.BoardStrip, TileSize,
                  QRect(TilePitch * (code - 64), StripRowTop(BoardRowNormal), TileSize, TileSize));
  } else {
    CopyFromStrip(buffer, at, art_.BoardStrip, TileSize, QRect(0, StripRowTop(BoardRowBlank), TileSize, TileSize));
  }
  // The keys' frame in the board cursor's yellow; a mouse player never sees it.
  const bool framed = slot == framedSlot_ && hasFocus();
  FrameRect(buffer, at.x(), at.y(), at.x() + TileSize, at.y() + TileSize, framed ? QColor(255, 214, 0) : Qt::black);
  repaint(QRect(at, QSize(TileSize, TileSize)));
}

void TRackBack::PaintRackSlot(int slot, unsigned char tile, bool) { PaintRackSlot(slot, tile); }

void TRackBack::PaintRack() {
  const std::string &rack = game_.State.PlayerRacks[game_.State.CurrentPlayer];
  // Slots past the rack's length are not redrawn.
  for (int slot = 1; slot <= RackSize && slot <= static_cast<int>(rack.size()); ++slot)
    PaintRackSlot(slot, static_cast<unsigned char>(rack[static_cast<size_t>(slot - 1)]));
  update();
}

// The seat to move changed: its colour and its tiles come up together.
void TRackBack::ShowSeatColour(int seat) {
  SetFrameColour(SeatColour(seat));
  PaintRack();
}

void TRackBack::EnableControl(GameControl control, bool enabled) {
  if (control == GameControl::Rack) setEnabled(enabled);
}

void TRackBack::DropOnRack(const QPoint &at) {
  const int slot = RackSlotAt(at.x(), at.y());
  if (slot > 0) vorpane::DropOnRack(game_, slot);
}

void TRackBack::mousePressEvent(QMouseEvent *event) {
  // No new pick-up while a drag is under way.
  if (event->button() != Qt::LeftButton || game_.State.DragActive) return;
  const QPoint at = PixelUnder(event->position());
  // The drag starts only when the engine reports a tile picked up.
  if (TakeFromRackSlot(game_, RackSlotAt(at.x(), at.y())) == RackPress::PickedUp)
    drags_.TileTaken(event->globalPosition().toPoint());
}

void TRackBack::keyPressEvent(QKeyEvent *event) {
  const GameState &s = game_.State;
  const std::string &rack = s.PlayerRacks[s.CurrentPlayer];
  const int was = framedSlot_;
  switch (event->key()) {
    case Qt::Key_Left:
      // The frame is clamped to 1..RackSize.
      framedSlot_ = std::max(1, framedSlot_ - 1);
      break;
    case Qt::Key_Right:
      framedSlot_ = std::min(RackSize, framedSlot_ + 1);
      break;
    case Qt::Key_Space:
      // Outside an exchange, or while disabled, Space does nothing.
      if (!s.ExchangeMode || !isEnabled()) return;
      // A framed tile is put aside. An empty slot, or one past the rack's end, brings a tile back
      // instead.
      if (static_cast<std::size_t>(framedSlot_) <= rack.size() && rack[static_cast<std::size_t>(framedSlot_ - 1)] != ' ')
        TakeFromRackSlot(game_, framedSlot_);
      else
        ReturnDiscard(game_, framedSlot_);
      return;
    default:
      // Other keys go on to the parent.
      event->ignore();
      return;
  }
  if (was != framedSlot_) {
    // The old and new slots are redrawn to move the frame. The screen reader gets a 0-based index.
    PaintRackSlot(was, static_cast<unsigned char>(static_cast<std::size_t>(was) <= rack.size() ? rack[static_cast<std::size_t>(was - 1)] : ' '));
    PaintRackSlot(framedSlot_, static_cast<unsigned char>(static_cast<std::size_t>(framedSlot_) <= rack.size() ? rack[static_cast<std::size_t>(framedSlot_ - 1)] : ' '));
    NotifyAccessible(this, QAccessible::Focus, framedSlot_ - 1);
  }
}

void TRackBack::focusInEvent(QFocusEvent *) {
  PaintRack();
  NotifyAccessible(this, QAccessible::Focus, framedSlot_ - 1);
}

void TRackBack::focusOutEvent(QFocusEvent *) { PaintRack(); }

void TRackBack::mouseMoveEvent(QMouseEvent *event) {
  const QPoint at = PixelUnder(event->position());
  const int slot = RackSlotAt(at.x(), at.y());
  std::optional<bool> pickable;
  // Unset off the slots, true over a tile, false over an empty slot.
  if (slot > 0) pickable = game_.State.PlayerRacks[game_.State.CurrentPlayer][static_cast<size_t>(slot - 1)] != ' ';
  drags_.MouseOver(event->globalPosition().toPoint(), pickable);
}

bool TRackBack::focusNextPrevChild(bool next) {
  // Returning false while disabled keeps the keys from moving on to another widget.
  if (!isEnabled()) return false;
  return TKzImage::focusNextPrevChild(next);
}

}  // namespace vorpane
