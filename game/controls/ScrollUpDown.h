// The small arrow button beside a stepped number or letter: a chevron cell of the small
// strip, cut to 17 by 11. It works like a word button with a fixed picture, left button
// only, and it releases itself before its owner hears the click.
#pragma once

#include "controls/StripButton.h"

namespace vorpane {

class TNUpDown : public StripButton {
  Q_OBJECT
 public:
  explicit TNUpDown(const QImage &glyphs, QWidget *parent = nullptr);

  void SetPressed(bool pressed);
  bool Pressed() const { return pressed_; }
  // Top-left of the strip block the arrow shows now.
  QPoint SourceCorner() const;

  // Plain fields the creator sets.
  bool Downward = false;
  int Tag = 0;

  void DrawArrow();

 protected:
  void Redraw() override { DrawArrow(); }
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  bool pressed_ = false;
};

}  // namespace vorpane
