/*
 * Shows the tile in hand as a see-through tool window, TileSize pixels square with its corners
 * cut. It paints one strip cell and moves so its centre stays on the mouse.
 */
#include "views/DragTile.h"

#include <QPainter>
#include <QRegion>

#include "controls/Canvas.h"
#include "views/ViewGeometry.h"

namespace vorpane {

using namespace geometry;

TDragTile::TDragTile(const QImage &strip, QWidget *owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                         Qt::WindowStaysOnTopHint),
      strip_(strip) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  // The mouse passes through it to the view that saw the press.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  resize(TileSize, TileSize);
  // 200 of 255, so about 78% opaque.
  setWindowOpacity(200.0 / 255.0);
  // Two overlapping rectangles, one a pixel narrower and one a pixel shorter, cut one pixel from
  // each corner.
  setMask(QRegion(1, 0, TileSize - 2, TileSize) | QRegion(0, 1, TileSize, TileSize - 2));
}

void TDragTile::ShowTile(int index, const QPoint &globalPos) {
  tileIndex_ = index;
  FollowMouse(globalPos);
  update();
  show();
}

// With a TileSize of 30, the window's top left sits 15 pixels up and left of the mouse.
void TDragTile::FollowMouse(const QPoint &globalPos) { move(globalPos - QPoint(TileSize / 2, TileSize / 2)); }

void TDragTile::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  // The column is the strip index times TilePitch, taken from the normal board row.
  const QRect cell(TilePitch * tileIndex_, StripRowTop(BoardRowNormal), TileSize, TileSize);
  // A strip made for this screen's ratio lands one device pixel for one.
  painter.drawImage(QRectF(0, 0, TileSize, TileSize), strip_, StripSourceRect(strip_, TileSize, cell));
}

}  // namespace vorpane
