// Small widgets the pages are made of: a picture shown as it is (the old image control),
// a label that reports presses and double-clicks, and the look of the page lists (lines
// with tab stops, uniform rows).
#pragma once

#include <QAbstractItemView>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QStyledItemDelegate>
#include <QWidget>

namespace vorpane {

// An opaque picture control: shows its buffer, which has the control's size.
class BufferImage : public QWidget {
  Q_OBJECT
 public:
  BufferImage(QWidget *parent, const QRect &bounds);
  QImage &Buffer() { return buffer_; }
  const QImage &Buffer() const { return buffer_; }
  // Shows the buffer's changes before returning.
  void RepaintNow() { repaint(); }

 signals:
  void pressed(Qt::MouseButton button, QPoint at);
  void released(Qt::MouseButton button, QPoint at);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  QImage buffer_;
};

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void pressed(Qt::MouseButton button);
  void doubleClicked(Qt::MouseButton button);

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// Draws a list line with its tabs expanded to fixed stops, as the old list boxes did.
class TabbedLineDelegate : public QStyledItemDelegate {
 public:
  TabbedLineDelegate(QObject *parent, int tabStopPixels) : QStyledItemDelegate(parent), tabStop_(tabStopPixels) {}
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

 private:
  int tabStop_;
};

// Inverts every other pixel of the rectangle's outline, like a focus rectangle: drawing
// it twice leaves the picture as it was.
void ToggleFocusFrame(QImage &image, const QRect &r);

// A page list: page colour, white "Arial" 11 pixels, no frame, uniform rows, tab stops of
// 20 dialog units.
void StylePageList(QAbstractItemView &list, const QColor &colour);

}  // namespace vorpane
