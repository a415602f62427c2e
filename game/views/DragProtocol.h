// Ends a drag of a tile in hand. The view that saw the press keeps the mouse (Qt's
// implicit grab) and moves the drag tile itself; this application-wide event filter
// sees the left release wherever it goes, hides the tile, finds the drop target under
// the point (walking up from the window's child there) and calls its drop. A tile still
// in hand after that (no target, or refused) goes back where it came from; so does a
// tile in hand when the window loses the focus. It never consumes an event, so the
// views see every release too. Qt's drag-and-drop is not used: tiles must never fall
// into other programs. With nothing in hand, a move off the tile views drops the pick-up
// cursor, so it never lingers over the rest of the window. It owns the window's screen
// cursor: the engine's SetScreenCursor reaches the window through it alone.
#pragma once

#include <QObject>
#include <QPoint>
#include <QCursor>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "engine/Display.h"

namespace vorpane {

class Game;
class TDragTile;

class DragProtocol : public QObject, public Display {
  Q_OBJECT
 public:
  // window holds the drop targets; the protocol filters the application's events while
  // it lives. cursors are the screen cursors 0..3 the window shows.
  DragProtocol(Game &game, TDragTile &dragTile, QWidget &window, std::array<QCursor, 4> cursors = {});
  ~DragProtocol() override;

  // drop receives the point in view's coordinates.
  void AddDropTarget(QWidget *view, std::function<void(const QPoint &)> drop);

  // Shows cursor 0..3 over the window (the arrow for any other).
  void SetScreenCursor(int cursor) override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  struct Target {
    QPointer<QWidget> view;
    std::function<void(const QPoint &)> drop;
  };
  const Target *TargetAt(const QPoint &globalPos) const;
  bool InTarget(const QWidget *widget) const;
  void Release(const QPoint &globalPos);
  void SendHome();

  Game &game_;
  TDragTile &dragTile_;
  QWidget &window_;
  std::vector<Target> targets_;
  std::array<QCursor, 4> cursors_;
  int cursor_ = 0;
};

}  // namespace vorpane
