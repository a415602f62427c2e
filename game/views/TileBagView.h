// The tile bag view on the notebook's "Tile Bag" page: the 110 slots as small tiles,
// face down during a game. A left press picks a tile up for a drag (or, while a person
// draws by hand, moves it straight into the rack); a right click with no game running
// fills the bag in order for setting up a position. The rules are the engine's
// (engine/BagMoves); this view hit-tests, paints and reports the pick-up to whatever
// moves the tile in hand.
#pragma once

#include <QImage>
#include <QPoint>

#include "controls/KzImage.h"
#include "engine/Display.h"

namespace vorpane {

class Game;

class TNoteTileBag : public TKzImage, public Display {
  Q_OBJECT
 public:
  // smallStrip is the renderer's small strip; it and the game outlive the view.
  TNoteTileBag(Game &game, const QImage &smallStrip, QWidget *parent = nullptr);

  // The main window's backdrop and where this view's origin lies on it; repaints.
  void SetBackdrop(const QImage *backdrop, QPoint originOnBackdrop);
  QPoint BackdropOrigin() const { return origin_; }

  // Display: the bag's slots.
  void PaintBagSlot(int slot) override;
  void PaintBag() override;
  void EnableControl(GameControl control, bool enabled) override;

  static int BagSlotAt(int x, int y);
  // The drop of the tile in hand at point (view coordinates); false leaves it in hand.
  bool DropInBag(QPoint point, unsigned char handLetter);
  // The tile picked up at pickUpPoint comes back after a refused drop.
  void ReturnToSource(QPoint pickUpPoint, unsigned char handLetter);

 signals:
  // A tile left the bag into the hand: the drag begins at point (view coordinates).
  void tilePickedUp(unsigned char letter, QPoint point);
  // The mouse moved while this view holds the grab of a drag.
  void dragMoved(QPoint globalPosition);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;

 private:
  void DrawSlot(int slot);

  Game &game_;
  const QImage &strip_;
  QPoint origin_;
  bool dragging_ = false;
};

}  // namespace vorpane
