// The open list of a chooser. It is a popup window over the page: Qt closes it on a press
// anywhere else and hands that press on to what lies under it, so nothing has to watch
// the whole application's clicks while it is open.
#pragma once

#include <QRect>

#include "controls/KzImage.h"

namespace vorpane {

class TDropDownPanel : public TKzImage {
  Q_OBJECT
 public:
  // anchor places the list (its coordinates) and owns it.
  explicit TDropDownPanel(QWidget *anchor);

  // Where the list shows, in the anchor's coordinates.
  void Place(const QRect &inAnchor);
  // A press on the chooser only closes the list, so that the chooser does not open it
  // again at once.
  void SetChooser(QWidget *chooser) { chooser_ = chooser; }
  // Shows the list at its place over the anchor and takes the mouse and keys.
  void Open();

  int Highlighted = 0;  // the framed row, 1..Rows(); 0 while none is
  // Draws or erases the frame of the highlighted row.
  virtual void ToggleFrame() = 0;

 signals:
  // The button of a press that opened the list came up while the list was open.
  void released(Qt::MouseButton button);
  // The list went away, picked from or closed.
  void closed();

 protected:
  // True when the press lay outside the list: the list is closed and the press taken.
  bool ClosedByPressOutside(QMouseEvent *event);
  // Frames row instead of the framed one (1..Rows()).
  void Highlight(int row);
  virtual int Rows() const = 0;
  // What a press on the highlighted row does.
  virtual void PickHighlighted() = 0;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  QRect place_;
  QWidget *chooser_ = nullptr;
};

}  // namespace vorpane
