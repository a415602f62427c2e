// Dragging a tile, from both ends, and the screen cursor. The tile views call the
// source side from their mouse handlers: a press that took a tile into the hand shows
// the tile in hand (TDragTile, owned here) under the mouse, and every move over a view
// moves it along or, with nothing in hand, sets the pick-up cursor. The view that saw
// the press keeps the mouse (Qt's implicit grab); this application-wide event filter
// sees the left release wherever it goes, hides the tile, finds the drop target under
// the point (walking up from the window's child there) and calls its drop. A tile still
// in hand after that (no target, or refused) goes back where it came from; so does a
// tile in hand when the window loses the focus. It never consumes an event, so the
// views see every release too. Qt's drag-and-drop is not used: tiles must never fall
// into other programs. With nothing in hand, a move off the tile views drops the
// pick-up cursor, so it never lingers over the rest of the window. The engine's
// SetScreenCursor reaches the window through this class alone.
#pragma once

#include <QObject>
#include <QPoint>
#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Display.h"

namespace vorpane {

class Game;
class TDragTile;

class DragProtocol : public QObject, public Display {
  Q_OBJECT
 public:
  // window holds the drop targets and the tile in hand, drawn from strip (the board
  // strip, which outlives the protocol); the protocol filters the application's events
  // until Stop. cursors are the screen cursors 0..3 the window shows.
  DragProtocol(Game &game, const QImage &strip, QWidget &window, std::array<QCursor, ScreenCursorCount> cursors = {});
  ~DragProtocol() override;

  // No drop or focus loss is handled after this: the first step of taking the window
  // down, while the views may still see events.
  void Stop();

  // The source side. A view's press took GameState::Hand's tile up.
  void TileTaken(const QPoint &globalPos);
  // A move over a tile view: the tile in hand follows; with nothing in hand, pickable
  // (unset: the mouse is over no place of the view) sets the pick-up cursor or the arrow.
  void MouseOver(const QPoint &globalPos, std::optional<bool> pickable);

  TDragTile &Tile() { return dragTile_; }

  // drop receives the point in view's coordinates.
  void AddDropTarget(QWidget *view, std::function<void(const QPoint &)> drop);

  // Shows cursor 0..3 over the window (the arrow for any other).
  void SetScreenCursor(ScreenCursor cursor) override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  struct Target {
    QPointer<QWidget> view;
    std::function<void(const QPoint &)> drop;
  };
  // Positions between pixels, as zoomed screens report them: never rounded onto the
  // next pixel (and the next square), only floored once in the target's coordinates.
  const Target *TargetAt(const QPointF &globalPos) const;
  bool InTarget(const QWidget *widget) const;
  void Release(const QPointF &globalPos);
  void SendHome();

  Game &game_;
  QWidget &window_;
  // A child window of window_, which owns it.
  TDragTile &dragTile_;
  std::vector<Target> targets_;
  std::array<QCursor, ScreenCursorCount> cursors_;
  ScreenCursor cursor_ = ScreenCursor::Arrow;
};

}  // namespace vorpane
