// The seven tiles of the seat to move, centred under the board. A person picks tiles up
// from it, drops tiles into it (the neighbours slide toward the nearest gap) and, while
// exchanging, clicks tiles away. A computer seat's tiles lie face down during a game
// unless "See player tiles" is on. With the keys in the rack, Left and Right move a
// frame from slot to slot and, while exchanging, Space puts the framed tile aside (on an
// empty slot it brings back the tile put aside last).
#pragma once

#include <QPoint>

#include "controls/KzImage.h"
#include "engine/Display.h"
#include "views/TableArt.h"

namespace vorpane {

class Game;
class DragProtocol;

class TRackBack : public TKzImage, public Display {
  Q_OBJECT
 public:
  // parent is the main window's client area and backdrop its picture in parent's coordinates.
  TRackBack(Game &game, const TableArt &art, DragProtocol &drags, const QImage *backdrop, QWidget *parent);

  // Draws one slot from a code (space: the window background shows) and puts it on screen.
  void PaintRackSlot(int slot, unsigned char code);
  // The drag protocol's drop, at a point in this view's coordinates.
  void DropOnRack(const QPoint &at);

  // What the engine asks of the rack.
  void PaintRackSlot(int slot, unsigned char tile, bool alsoMini) override;
  void PaintRack() override;
  void ShowSeatColour(int seat) override;
  void EnableControl(GameControl control, bool enabled) override;
  // The game whose state the view shows (read by its screen-reader side).
  const Game &ShownGame() const { return game_; }
  // The slot the keys' frame is on (1..7), shown while the rack has the keys.
  int FramedSlot() const { return framedSlot_; }

 protected:
  // Disabled for another seat's turn, the view lets the keys go to nobody rather than on
  // to a button, which a screen reader would read out every turn.
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;

 private:
  bool FaceUp() const;

  Game &game_;
  const TableArt &art_;
  DragProtocol &drags_;
  int framedSlot_ = 1;
};

}  // namespace vorpane
