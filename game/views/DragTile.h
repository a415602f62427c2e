// The tile in hand as a small frameless window that follows the mouse over the whole
// screen: the normal face of the tile, slightly see-through where the window system
// composites, corners cut. It never takes the focus and never receives the mouse, so
// the view that saw the press keeps the mouse until the release. One lives as long as
// the main window.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace vorpane {

class TDragTile : public QWidget {
  Q_OBJECT
 public:
  // strip: the board strip, which must outlive the tile. owner: the main window.
  TDragTile(const QImage &strip, QWidget *owner);

  // Shows strip column index ('@' 0, 'A'..'Z' 1..26) centred on the global position.
  void ShowTile(int index, const QPoint &globalPos);
  void FollowMouse(const QPoint &globalPos);
  int TileIndex() const { return tileIndex_; }

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  const QImage &strip_;
  int tileIndex_ = 0;
};

}  // namespace vorpane
