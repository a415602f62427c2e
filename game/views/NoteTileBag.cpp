#include "views/NoteTileBag.h"

#include <QMouseEvent>

#include "controls/Hint.h"
#include "controls/Canvas.h"
#include "engine/BagMoves.h"
#include "engine/Game.h"
#include "engine/TableMoves.h"
#include "views/BagGeometry.h"
#include "views/DragTile.h"

namespace vorpane {

TNoteTileBag::TNoteTileBag(Game &game, const QImage &smallStrip, TDragTile &dragTile, QWidget *parent)
    : TKzImage(parent), game_(game), strip_(smallStrip), dragTile_(dragTile) {
  SetBounds(bag::ViewBounds.left(), bag::ViewBounds.top(), bag::ViewBounds.width(), bag::ViewBounds.height());
  SetHint(*this, QStringLiteral("R click - Fill bag"));
  SetFrameStyle(1);
  setMouseTracking(true);
  hide();
}

void TNoteTileBag::SetBackdrop(const QImage *backdrop, QPoint originOnBackdrop) {
  TKzImage::SetBackdrop(backdrop);
  origin_ = originOnBackdrop;
  PaintBag();
}

int TNoteTileBag::BagSlotAt(int x, int y) { return bag::SlotAt(x, y); }

void TNoteTileBag::DrawSlot(int slot) {
  const QRect to = bag::SlotRect(slot);
  QImage &buffer = BackBuffer();
  switch (BagSlotFace(game_.State, slot)) {
    case BagFace::Empty:
      if (Backdrop()) CopyBlock(buffer, to.topLeft(), *Backdrop(), to.translated(origin_));
      break;
    case BagFace::FaceUp: {
      const int index = static_cast<unsigned char>(game_.State.TileBag[static_cast<size_t>(slot - 1)]) - 64;
      CopyBlock(buffer, to.topLeft(), strip_, QRect(bag::SlotPitch * index, bag::LetterRowY, to.width(), to.height()));
      break;
    }
    case BagFace::FaceDown:
      CopyBlock(buffer, to.topLeft(), strip_, QRect(bag::FaceDownCell, to.size()));
      break;
  }
  FrameRect(buffer, to.left(), to.top(), to.right() + 1, to.bottom() + 1, Qt::black);
}

void TNoteTileBag::PaintBagSlot(int slot) {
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
  if (isVisible()) {
    repaint();
  } else {
    update();
  }
}

void TNoteTileBag::EnableControl(GameControl control, bool enabled) {
  if (control == GameControl::TileBagView) setEnabled(enabled);
}

void TNoteTileBag::DropInBag(const QPoint &point) { vorpane::DropInBag(game_, BagSlotAt(point.x(), point.y())); }

void TNoteTileBag::mousePressEvent(QMouseEvent *event) {
  TKzImage::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = PixelUnder(event->position());
  if (PressBagSlot(game_, BagSlotAt(at.x(), at.y())) != BagPress::PickedUp) return;
  dragTile_.ShowTile(StripIndexOf(game_.State.Hand.Letter), event->globalPosition().toPoint());
  game_.display().SetScreenCursor(2);
}

void TNoteTileBag::mouseReleaseEvent(QMouseEvent *event) {
  TKzImage::mouseReleaseEvent(event);
  if (event->button() != Qt::RightButton || game_.State.GameInProgress) return;
  FillBag(game_);
}

void TNoteTileBag::mouseMoveEvent(QMouseEvent *event) {
  TKzImage::mouseMoveEvent(event);
  if (dragTile_.isVisible()) dragTile_.FollowMouse(event->globalPosition().toPoint());
  if (game_.State.DragActive) return;
  const QPoint at = PixelUnder(event->position());
  const int slot = BagSlotAt(at.x(), at.y());
  const bool filled = slot > 0 && game_.State.TileBag[static_cast<size_t>(slot - 1)] != ' ';
  game_.display().SetScreenCursor(filled ? 1 : 0);
}

}  // namespace vorpane
