// A widget that shows nothing but its back buffer: all drawing goes into the buffer,
// and a paint event only copies the damaged part of it to the screen. The textured
// views, the tab column and the strip buttons are all of this kind.
#pragma once

#include <QImage>
#include <QWidget>

namespace vorpane {

class BackBufferWidget : public QWidget {
  Q_OBJECT
 public:
  explicit BackBufferWidget(QWidget *parent = nullptr) : QWidget(parent) {}

  const QImage &BackBuffer() const { return buffer_; }
  // The device pixel ratio a buffer is made for: the window's screen's.
  qreal BufferRatio() const;

 protected:
  // Runs before each copy; a widget whose buffer may lag its size fits it here.
  virtual void BeforePaint() {}
  void paintEvent(QPaintEvent *event) override;

  QImage buffer_;
};

}  // namespace vorpane
