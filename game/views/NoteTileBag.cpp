/*
 * Paints the bag into the back buffer slot by slot and sends mouse input to the engine's bag
 * functions. DrawSlot picks each slot's picture from BagTileFace (the backdrop for an empty slot,
 * a letter cell, or the face-down cell) and then frames it in black. PaintBag and ShowPicture draw
 * every slot and then show them once, while PaintBagSlot redraws one. A left press picks a tile up
 * and starts a drag. Mouse moves tell the drag protocol whether a tile lies under the pointer, and
 * a right release with no game running fills the bag.
 */
#include "views/NoteTileBag.h"

#include <QMouseEvent>

#include "controls/Hint.h"
#include "controls/Canvas.h"
#include "engine/BagMoves.h"
#include "engine/Game.h"
#include "engine/TableMoves.h"
#include "imaging/StripGeometry.h"
#include "views/BagGeometry.h"
#include "views/DragProtocol.h"
#include "views/DragTile.h"

namespace vorpane {

TNoteTileBag::TNoteTileBag(Game &game, const QImage &smallStrip, DragProtocol &drags, QWidget *parent)
    : TKzImage(parent), game_(game), strip_(smallStrip), drags_(drags) {
  SetBounds(bag::ViewBounds.left(), bag::ViewBounds.top(), bag::ViewBounds.width(), bag::ViewBounds.height());
  SetHint(*this, QStringLiteral("R click - Fill bag"));
  SetFrameStyle(1);
  setMouseTracking(true);
  hide();
}

void TNoteTileBag::SetBackdrop(const QImage *backdrop, QPoint originOnBackdrop) {
  TKzImage::SetBackdrop(backdrop);
  // origin_ locates the backdrop region behind each empty slot, so an empty slot matches the
  // window behind it.
  origin_ = originOnBackdrop;
  PaintBag();
}

int TNoteTileBag::BagSlotAt(int x, int y) { return bag::SlotAt(x, y); }

void TNoteTileBag::DrawSlot(int slot) { DrawSlot(slot, game_.State.TileBag); }

void TNoteTileBag::DrawSlot(int slot, const std::string &tiles) {
  const QRect to = bag::SlotRect(slot);
  QImage &buffer = BackBuffer();
  // Slots are 1-based: slot 1 reads tiles[0]. A string too short for the slot leaves it empty.
  const char tile = tiles.size() < static_cast<size_t>(slot) ? ' ' : tiles[static_cast<size_t>(slot - 1)];
  switch (BagTileFace(game_.State, tile)) {
    case BagFace::Empty:
      if (Backdrop()) CopyBlock(buffer, to.topLeft(), *Backdrop(), to.translated(origin_));
      break;
    case BagFace::FaceUp: {
      // 'A' (65) gives index 1, so each letter's cell is one SlotPitch further along the strip.
      const int index = static_cast<unsigned char>(tile) - 64;
      CopyFromStrip(buffer, to.topLeft(), strip_, SmallCellSize,
                    QRect(bag::SlotPitch * index, bag::LetterRowY, to.width(), to.height()));
      break;
    }
    case BagFace::FaceDown:
      CopyFromStrip(buffer, to.topLeft(), strip_, SmallCellSize, QRect(bag::FaceDownCell, to.size()));
      break;
  }
  // QRect's right() and bottom() are one less than left+width and top+height, so the frame is
  // given one past them.
  FrameRect(buffer, to.left(), to.top(), to.right() + 1, to.bottom() + 1, Qt::black);
}

void TNoteTileBag::PaintBagSlot(int slot) {
  // Ignored while closing and for slots outside 1..SlotsPerRow*11. A visible view repaints the
  // slot at once; a hidden one only queues an update.
  if (game_.State.CloseRequested || slot < 1 || slot > bag::SlotsPerRow * 11) return;
  DrawSlot(slot);
  const QRect r = bag::SlotRect(slot);
  if (isVisible()) {
    repaint(r);
  } else {
    update(r);
  }
}

void TNoteTileBag::PaintBag() {
  if (game_.State.CloseRequested) return;
  // Every slot is drawn as PaintBagSlot draws it; one repaint shows them together.
  for (int slot = 1; slot <= BagCapacity; ++slot) DrawSlot(slot);
  ShowDrawn();
}

// The tiles come from the string, but the face of each tile is still decided from the game state.
void TNoteTileBag::ShowPicture(const std::string &tiles) {
  for (int slot = 1; slot <= BagCapacity; ++slot) DrawSlot(slot, tiles);
  ShowDrawn();
}

void TNoteTileBag::ShowDrawn() {
  if (isVisible()) {
    repaint();
  } else {
    update();
  }
}

void TNoteTileBag::EnableControl(GameControl control, bool enabled) {
  if (control == GameControl::TileBagView) setEnabled(enabled);
}

// The point goes to the slot hit-test as it is given.
void TNoteTileBag::DropInBag(const QPoint &point) { vorpane::DropInBag(game_, BagSlotAt(point.x(), point.y())); }

void TNoteTileBag::mousePressEvent(QMouseEvent *event) {
  TKzImage::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = PixelUnder(event->position());
  // Only a press that actually picks a tile up starts the drag, from the press's global position.
  if (TakeFromBagSlot(game_, BagSlotAt(at.x(), at.y())) == BagPress::PickedUp)
    drags_.TileTaken(event->globalPosition().toPoint());
}

void TNoteTileBag::mouseReleaseEvent(QMouseEvent *event) {
  TKzImage::mouseReleaseEvent(event);
  // The base handler runs first. Only a right release while no game is in progress fills the bag.
  if (event->button() != Qt::RightButton || game_.State.GameInProgress) return;
  FillBag(game_);
}

void TNoteTileBag::mouseMoveEvent(QMouseEvent *event) {
  TKzImage::mouseMoveEvent(event);
  const QPoint at = PixelUnder(event->position());
  const int slot = BagSlotAt(at.x(), at.y());
  drags_.MouseOver(event->globalPosition().toPoint(),
                   slot > 0 && game_.State.TileBag[static_cast<size_t>(slot - 1)] != ' ');
}

}  // namespace vorpane
