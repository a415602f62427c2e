/*
 * Paints the seat-kind chooser and its drop list into image buffers. TPComboBox writes the shown
 * kind's name and copies the drop button from the small strip into its BufferImage. TPListPanel
 * writes the three kind names in 16-pixel rows, follows the mouse to frame a row, and emits picked
 * with that row on a left press.
 */
#include "views/KindChooser.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/AccessibleNotice.h"
#include "controls/Hint.h"
#include "controls/Canvas.h"
#include "controls/StripButton.h"
#include "views/PageContext.h"

namespace vorpane {

// Any value other than pkOff, pkComputer or pkHuman gives an empty name. The list writes row i as
// KindName(i).
QString KindName(int kind) {
  switch (kind) {
    case pkOff:
      return QStringLiteral("None");
    case pkComputer:
      return QStringLiteral("Computer");
    case pkHuman:
      return QStringLiteral("Person");
    default:
      return {};
  }
}

TPListPanel::TPListPanel(QWidget *parent) : TDropDownPanel(parent) {
  setFocusPolicy(Qt::StrongFocus);
  SetHint(*this, QStringLiteral("Select player type"));
}

void TPListPanel::Prepare(const QColor &colour) {
  // Cleared before the buffer is refilled, so no stale frame is later toggled onto the new text.
  Highlighted = 0;
  QImage &buffer = BackBuffer();
  buffer.fill(colour);
  QPainter painter(&buffer);
  painter.setFont(PageFont(11, true));
  painter.setPen(Qt::white);
  for (int i = 1; i <= 3; ++i)
    painter.drawText(QRect(10, 16 * i - 14, width() - 10, 16), Qt::AlignLeft | Qt::AlignTop, KindName(i));
  update();
}

void TPListPanel::ToggleFrame() {
  if (Highlighted <= 0 || isHidden()) return;
  // Row 2 frames y 17..33 around text written at y 18, because text sits at 16*i-14 and frames
  // start at 16*i-15.
  const QRect frame(1, 16 * Highlighted - 15, 150, 17);
  ToggleFocusFrame(BackBuffer(), frame);
  Invalidate(frame);
}

void TPListPanel::mouseMoveEvent(QMouseEvent *event) {
  // The row is y/18+1, clamped to 1..3. For example, y 20 gives row 2, and y 60 gives row 4,
  // clamped to 3.
  Highlight(qBound(1, PixelUnder(event->position()).y() / 18 + 1, 3));
}

void TPListPanel::PickHighlighted() {
  ToggleFrame();
  emit picked(Highlighted);
}

void TPListPanel::mousePressEvent(QMouseEvent *event) {
  // A press outside closes the list and is consumed. A press inside with another button does
  // nothing.
  if (ClosedByPressOutside(event) || event->button() != Qt::LeftButton) return;
  ToggleFrame();
  emit picked(Highlighted);
}

TPComboBox::TPComboBox(QWidget *parent, TPListPanel *dropDown, const QImage &smallStrip)
    : TKzPanel(parent), DropDown(dropDown), smallStrip_(smallStrip) {
  SetBevelOuter(Bevel::None);
  Image = new BufferImage(this, QRect(0, 0, 152, 21));
  SetHint(*Image, QStringLiteral("Select player type"));
  Image->Buffer().fill(QColor(0xC0, 0xC0, 0xC0));
}

void TPComboBox::DrawKindChooser(int kind) {
  Image->Buffer().fill(FillColour);
  WriteKindName(kind);
  DrawKindButton(false);
}

// ShownKind is set and the accessible value change is sent before painting. The two fills clear
// the name area up to x 133 and leave the button at x 134.
void TPComboBox::WriteKindName(int kind) {
  ShownKind = kind;
  NotifyAccessible(this, QAccessible::ValueChanged);
  QImage &buffer = Image->Buffer();
  FillRect(buffer, 38, 0, 38 + 95, 19, FillColour);
  FillRect(buffer, 0, 0, 38, 19, FillColour);
  QPainter painter(&buffer);
  painter.setFont(PageFont(11, true));
  painter.setPen(Qt::white);
  painter.drawText(QRect(10, 2, 124, 17), Qt::AlignLeft | Qt::AlignTop, KindName(kind));
  // The painter is ended before the update, so the text is in the buffer when the image repaints.
  painter.end();
  Image->update();
}

void TPComboBox::DrawKindButton(bool pressed) {
  CopyFromStrip(Image->Buffer(), QPoint(134, 1), smallStrip_, SmallCellSize,
            QRect(0, CellTop(SmallCellSize, pressed ? SmallRowPressed : SmallRowNormal), SmallCellSize, SmallCellSize));
  Image->update();
}

}  // namespace vorpane
