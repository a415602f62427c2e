// The tile bag view on the notebook's "Tile Bag" page: the 110 slots as small tiles,
// face down during a game. A left press picks a tile up for a drag (or, while a person
// draws by hand, moves it straight into the rack); a right click with no game running
// fills the bag in order for setting up a position. The rules are the engine's
// (engine/BagMoves); this view hit-tests, paints and shows the tile in hand in the
// drag tile, whose release the drag protocol handles.
#pragma once

#include <QImage>
#include <QPoint>

#include "controls/KzImage.h"
#include "engine/Display.h"

namespace vorpane {

class Game;
class DragProtocol;

class TNoteTileBag : public TKzImage, public Display {
  Q_OBJECT
 public:
  // smallStrip is the renderer's small strip; it, the drag tile and the game outlive
  // the view.
  TNoteTileBag(Game &game, const QImage &smallStrip, DragProtocol &drags, QWidget *parent = nullptr);

  // The main window's backdrop and where this view's origin lies on it; repaints.
  void SetBackdrop(const QImage *backdrop, QPoint originOnBackdrop);
  QPoint BackdropOrigin() const { return origin_; }

  // Draws tiles (one character a slot, as GameState::TileBag holds them) in place of
  // the bag until the next PaintBag: the picture shown before the first game.
  void ShowPicture(const std::string &tiles);

  // Display: the bag's slots.
  void PaintBagSlot(int slot) override;
  void PaintBag() override;
  void EnableControl(GameControl control, bool enabled) override;

  static int BagSlotAt(int x, int y);
  // The game whose state the view shows (read by its screen-reader side).
  const Game &ShownGame() const { return game_; }
  // The drop target of the drag protocol; a refusal leaves the tile in hand.
  void DropInBag(const QPoint &point);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;

 private:
  void DrawSlot(int slot, const std::string &tiles);
  void ShowDrawn();
  void DrawSlot(int slot);

  Game &game_;
  const QImage &strip_;
  DragProtocol &drags_;
  QPoint origin_;
};

}  // namespace vorpane
