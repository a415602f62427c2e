/*
 * Carries a tile drag from its pick-up to its drop. The constructor creates the tile in hand as a
 * child of the window and installs an application-wide event filter. TileTaken shows the hand's
 * letter at the mouse, and MouseOver moves it along. While GameState::DragActive is set, a left
 * release anywhere becomes Release, which finds the registered target under the point, calls its
 * drop and sends any tile still in hand home. Losing the focus also sends it home. Cursor changes
 * go through the game's display back into SetScreenCursor here. Stop and the destructor remove the
 * filter.
 */
#include "views/DragProtocol.h"

#include <QApplication>
#include <QMouseEvent>

#include "controls/Canvas.h"
#include "engine/Game.h"
#include "engine/TableMoves.h"
#include "views/DragTile.h"

namespace vorpane {

DragProtocol::DragProtocol(Game &game, const QImage &strip, QWidget &window, std::array<QCursor, ScreenCursorCount> cursors)
    : game_(game), window_(window), dragTile_(*new TDragTile(strip, &window)), cursors_(std::move(cursors)) {
  qApp->installEventFilter(this);
}

void DragProtocol::Stop() {
  qApp->removeEventFilter(this);
  // With no targets left, nothing can take a drop after Stop.
  targets_.clear();
}

void DragProtocol::TileTaken(const QPoint &globalPos) {
  dragTile_.ShowTile(StripIndexOf(game_.State.Hand.Letter), globalPos);
  game_.display().SetScreenCursor(ScreenCursor::Holding);
}

void DragProtocol::MouseOver(const QPoint &globalPos, std::optional<bool> pickable) {
  if (dragTile_.isVisible()) dragTile_.FollowMouse(globalPos);
  // During a drag the holding cursor stays; an unset pickable leaves the cursor as it is.
  if (game_.State.DragActive || !pickable) return;
  game_.display().SetScreenCursor(*pickable ? ScreenCursor::OverTile : ScreenCursor::Arrow);
}

void DragProtocol::SetScreenCursor(ScreenCursor cursor) {
  cursor_ = cursor;
  window_.setCursor(cursors_[static_cast<std::size_t>(cursor)]);
}

DragProtocol::~DragProtocol() { qApp->removeEventFilter(this); }

void DragProtocol::AddDropTarget(QWidget *view, std::function<void(const QPoint &)> drop) {
  targets_.push_back({view, std::move(drop)});
}

bool DragProtocol::InTarget(const QWidget *widget) const {
  // A widget counts when it or any of its ancestors is registered.
  for (; widget; widget = widget->parentWidget())
    for (const Target &target : targets_)
      if (target.view == widget) return true;
  return false;
}

bool DragProtocol::eventFilter(QObject *watched, QEvent *event) {
  if (!game_.State.DragActive) {
    // Choosing a blank's letter keeps its own cursor.
    if (event->type() == QEvent::MouseMove && (cursor_ == ScreenCursor::OverTile || cursor_ == ScreenCursor::Holding) && watched->isWidgetType()) {
      const auto *widget = static_cast<QWidget *>(watched);
      if (widget->window() == &window_ && !InTarget(widget)) game_.display().SetScreenCursor(ScreenCursor::Arrow);
    }
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseButtonRelease: {
      const auto *mouse = static_cast<QMouseEvent *>(event);
      // Only the left button ends a drag; the position stays fractional until the target floors
      // it.
      if (mouse->button() == Qt::LeftButton) Release(mouse->globalPosition());
      break;
    }
    // Leaving the application, or the window losing activation, sends the tile home.
    case QEvent::ApplicationDeactivate:
      SendHome();
      break;
    case QEvent::WindowDeactivate:
      if (watched == &window_) SendHome();
      break;
    default:
      break;
  }
  // Never consumes the event, so the views still see each release.
  return false;
}

const DragProtocol::Target *DragProtocol::TargetAt(const QPointF &globalPos) const {
  if (!window_.isVisible()) return nullptr;
  // Starts from the deepest child under the point and walks up to the window, so the first
  // registered ancestor wins.
  for (QWidget *w = window_.childAt(PixelUnder(window_.mapFromGlobal(globalPos))); w && w != &window_;
       w = w->parentWidget())
    for (const Target &target : targets_)
      if (target.view == w) return &target;
  return nullptr;
}

void DragProtocol::Release(const QPointF &globalPos) {
  dragTile_.hide();
  if (const Target *target = TargetAt(globalPos)) {
    // The cursor shows the pick-up shape before the drop, as the mouse is over a tile view.
    game_.display().SetScreenCursor(ScreenCursor::OverTile);
    target->drop(PixelUnder(target->view->mapFromGlobal(globalPos)));
  }
  // Still in hand after the drop, or with no target under the point, the tile goes back to its
  // source.
  if (game_.State.DragActive) SendHome();
}

void DragProtocol::SendHome() {
  dragTile_.hide();
  game_.display().SetScreenCursor(ScreenCursor::Arrow);
  ReturnToSource(game_);
}

}  // namespace vorpane
