// What the word buttons and the arrows share: a face buffer filled from cells of the tile
// renderer's small strip and shown as it is, the hot face while the mouse is over the
// control (kept until the 100 ms poll finds the cursor outside), and the mouse signals.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "controls/BackBufferWidget.h"
#include "controls/HoverPoll.h"
#include "imaging/StripGeometry.h"

namespace vorpane {

class StripButton : public BackBufferWidget {
  Q_OBJECT
 public:
  // glyphs is the renderer's small strip; it must outlive the control.
  explicit StripButton(const QImage &glyphs, QWidget *parent = nullptr);

  bool Hover() const { return hover_; }
  void SetGlyphs(const QImage &glyphs) { glyphs_ = &glyphs; }

 signals:
  void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);
  void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);

 protected:
  // Draws the face into the buffer for the current state and schedules the repaint.
  virtual void Redraw() = 0;

  void showEvent(QShowEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;

  const QImage *glyphs_;
  bool hover_ = false;

 private:
  void HoverLeft();

  HoverPoll hoverPoll_;
};

}  // namespace vorpane
