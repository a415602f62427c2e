/*
 * Small widgets and helpers for the notebook pages. BufferImage paints from an offscreen image set
 * to its bounds and reports presses and releases with the pixel under the mouse; ClickLabel
 * reports presses and double-clicks. TabbedLineDelegate draws list rows with tab stops, and
 * StylePageList installs it along with the page colour and white text. ToggleFocusFrame inverts a
 * dotted rectangle in an image, so calling it twice restores the image.
 */
#include "views/PageWidgets.h"

#include <QApplication>
#include <QFrame>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

#include "controls/Canvas.h"
#include "views/PageContext.h"

namespace vorpane {

BufferImage::BufferImage(QWidget *parent, const QRect &bounds)
    : QWidget(parent) {
  setGeometry(bounds);
  // The buffer covers every pixel of the widget, so Qt need not clear the background before
  // painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  buffer_ = MakeBuffer(bounds.size(), devicePixelRatioF(), QImage::Format_RGB32);
}

void BufferImage::paintEvent(QPaintEvent *event) {
  QPainter painter(this);
  // At ratio 1 only the damaged rect is copied; otherwise the whole buffer is drawn at the origin
  // and the painter's clip limits it to the event's region, so the rect never has to be mapped to
  // device pixels.
  if (buffer_.devicePixelRatio() == 1.0)
    painter.drawImage(event->rect(), buffer_, event->rect());
  else
    painter.drawImage(QPoint(0, 0), buffer_);  // device pixels one for one, clipped to the event
}

void BufferImage::mousePressEvent(QMouseEvent *event) { emit pressed(event->button(), PixelUnder(event->position())); }

void BufferImage::mouseReleaseEvent(QMouseEvent *event) {
  emit released(event->button(), PixelUnder(event->position()));
}

void ClickLabel::mousePressEvent(QMouseEvent *event) { emit pressed(event->button()); }

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event) { emit doubleClicked(event->button()); }

void TabbedLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const {
  QStyleOptionViewItem plain = option;
  initStyleOption(&plain, index);
  const QString text = plain.text;
  plain.text.clear();
  // The row's background and selection only; the text follows with its tab stops.
  const QWidget *view = option.widget;
  QStyle *style = view ? view->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, view);
  // Tab characters in the row become columns tabStop_ pixels apart; with no wrapping, an overlong
  // row stays on one line.
  QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
  layout.setTabStopDistance(tabStop_);
  layout.setWrapMode(QTextOption::NoWrap);
  painter->save();
  painter->setFont(option.font);
  // Selected rows use the highlighted text colour so the text stays readable on the selection.
  painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
  // The text starts 2 pixels in from the row's left edge.
  painter->drawText(QRectF(option.rect.adjusted(2, 0, 0, 0)), text, layout);
  painter->restore();
}

void ToggleFocusFrame(QImage &image, const QRect &r) {
  const qreal ratio = image.devicePixelRatio();
  auto invert = [&](int x, int y) {
    // Only pixels with x + y even are inverted, giving a dotted outline: along a top edge at y =
    // 0, x = 0 and 2 flip while 1 and 3 stay.
    if ((x + y) % 2 != 0) return;
    // A logical pixel covers several device pixels on a scaled image; each of them flips, clipped
    // to the image, so the dots keep their logical size.
    const QRect device = DeviceRect(QRect(x, y, 1, 1), ratio).intersected(image.rect());
    for (int dy = device.top(); dy <= device.bottom(); ++dy)
      for (int dx = device.left(); dx <= device.right(); ++dx) image.setPixel(dx, dy, image.pixel(dx, dy) ^ 0x00FFFFFFu);
  };
  // The top and bottom rows take the corners and the sides skip them, so no corner is inverted
  // twice and undone.
  for (int x = r.left(); x <= r.right(); ++x) {
    invert(x, r.top());
    invert(x, r.bottom());
  }
  for (int y = r.top() + 1; y < r.bottom(); ++y) {
    invert(r.left(), y);
    invert(r.right(), y);
  }
}

void StylePageList(QAbstractItemView &list, const QColor &colour) {
  list.setFont(PageFont(11, false));
  QPalette palette = list.palette();
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Text, Qt::white);
  list.setPalette(palette);
  list.setFrameShape(QFrame::NoFrame);
  // Rows cannot be edited, and there is no horizontal scroll bar, so overlong lines are cut off.
  list.setEditTriggers(QAbstractItemView::NoEditTriggers);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Uniform item sizes let a QListView skip measuring each row.
  if (auto *view = qobject_cast<QListView *>(&list)) view->setUniformItemSizes(true);
  // A dialog unit across is a quarter of the average character width.
  const int tabStop = 20 * QFontMetrics(list.font()).averageCharWidth() / 4;
  list.setItemDelegate(new TabbedLineDelegate(&list, tabStop));
}

}  // namespace vorpane
