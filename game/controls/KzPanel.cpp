/*
 * Stores a panel's caption, colours, alignment and bevel, with each setter asking for a repaint,
 * and paints every pixel of the panel itself. Caption changes also tell a screen reader that the
 * name changed. SetTextNow differs from SetCaption in two ways: it paints before returning, and it
 * notifies even when the text is the same.
 */
#include "controls/KzPanel.h"

#include <QPainter>

#include "controls/AccessibleNotice.h"

namespace vorpane {

TKzPanel::TKzPanel(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void TKzPanel::SetCaption(const QString &text) {
  if (text == caption_) return;
  caption_ = text;
  NotifyAccessible(this, QAccessible::NameChanged);
  update();
}

void TKzPanel::SetTextNow(const QString &text) {
  caption_ = text;
  NotifyAccessible(this, QAccessible::NameChanged);
  repaint();
}

void TKzPanel::SetColour(const QColor &colour) {
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

void TKzPanel::SetFontColour(const QColor &colour) {
  if (colour == fontColour_) return;
  fontColour_ = colour;
  update();
}

void TKzPanel::SetAlignment(Qt::Alignment alignment) {
  // Vertical bits are dropped, because paint always centres the caption vertically.
  alignment_ = alignment & Qt::AlignHorizontal_Mask;
  update();
}

void TKzPanel::SetBevelOuter(Bevel bevel) {
  bevel_ = bevel;
  update();
}

void TKzPanel::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  const QRect all = rect();
  painter.fillRect(all, colour_);
  QRect inner = all;
  if (bevel_ != Bevel::None) {
    const QColor light(Qt::white), dark(0x80, 0x80, 0x80);
    const QColor topLeft = bevel_ == Bevel::Raised ? light : dark;
    const QColor bottomRight = bevel_ == Bevel::Raised ? dark : light;
    painter.setPen(topLeft);
    // The top and left lines come first. The bottom and right lines start one pixel in, so the
    // top-right and bottom-left corners keep the first colour.
    painter.drawLine(all.left(), all.bottom(), all.left(), all.top());
    painter.drawLine(all.left(), all.top(), all.right(), all.top());
    painter.setPen(bottomRight);
    painter.drawLine(all.right(), all.top() + 1, all.right(), all.bottom());
    painter.drawLine(all.left() + 1, all.bottom(), all.right(), all.bottom());
    // Keeps the caption off the one-pixel bevel.
    inner.adjust(1, 1, -1, -1);
  }
  painter.setPen(fontColour_);
  painter.setFont(font());
  painter.drawText(inner, static_cast<int>(alignment_ | Qt::AlignVCenter | Qt::TextSingleLine), caption_);
}

}  // namespace vorpane
