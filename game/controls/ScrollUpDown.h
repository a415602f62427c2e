// The small arrow button beside a stepped number or letter: a chevron cell of the small
// strip, cut to 17 by 11. It works like a word button with a fixed picture, left button
// only, and it releases itself before its owner hears the click.
#pragma once

#include <QImage>
#include <QWidget>

#include "controls/HoverPoll.h"

namespace vorpane {

class TNUpDown : public QWidget {
  Q_OBJECT
 public:
  explicit TNUpDown(const QImage &glyphs, QWidget *parent = nullptr);

  void SetPressed(bool pressed);
  bool Pressed() const { return pressed_; }
  bool Hover() const { return hover_; }
  void SetGlyphs(const QImage &glyphs) { glyphs_ = &glyphs; }
  const QImage &BackBuffer() const { return buffer_; }
  // Top-left of the strip block the arrow shows now.
  QPoint SourceCorner() const;

  // Plain fields the creator sets.
  bool Downward = false;
  int Tag = 0;

  void DrawArrow();

 signals:
  void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);
  void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  void HoverLeft();

  const QImage *glyphs_;
  bool pressed_ = false;
  bool hover_ = false;
  QImage buffer_;
  HoverPoll hoverPoll_;
};

}  // namespace vorpane
