/*
 * Draws an arrow button from a 17 by 11 block of a chevron cell in the small strip and reports
 * left-button presses and releases. The face row follows pressed_ first and then hover_, and
 * SetPressed redraws only when the state changes.
 */
#include "controls/ScrollUpDown.h"

#include <QMouseEvent>

#include "controls/Canvas.h"

namespace vorpane {

namespace {
constexpr int ArrowWidth = 17;
constexpr int ArrowHeight = 11;
}  // namespace

TNUpDown::TNUpDown(const QImage &glyphs, QWidget *parent) : StripButton(glyphs, parent) {
  setGeometry(0, 0, ArrowWidth, ArrowHeight);
  buffer_ = MakeBuffer(QSize(ArrowWidth, ArrowHeight), BufferRatio(), QImage::Format_RGB32);
}

QPoint TNUpDown::SourceCorner() const {
  // Pressed takes precedence over hover.
  const int y = CellTop(SmallCellSize, pressed_ ? SmallRowPressed : hover_ ? SmallRowHot : SmallRowNormal);
  // The last two cells of the small strip hold the up and down chevrons.
  const int x = CellLeft(SmallCellSize, SmallStripCells - (Downward ? 1 : 2));
  return {x, y};
}

void TNUpDown::DrawArrow() {
  // Copies only the 17 by 11 block that starts at the cell's corner.
  CopyFromStrip(buffer_, QPoint(0, 0), *glyphs_, SmallCellSize, QRect(SourceCorner(), QSize(ArrowWidth, ArrowHeight)));
  update();
}

void TNUpDown::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  DrawArrow();
}

void TNUpDown::mousePressEvent(QMouseEvent *event) {
  hover_ = false;
  // Other buttons are ignored completely: no face change and no signal.
  if (event->button() != Qt::LeftButton) return;
  SetPressed(true);
  emit mouseDown(Qt::LeftButton, event->modifiers(), PixelUnder(event->position()));
}

void TNUpDown::mouseReleaseEvent(QMouseEvent *event) {
  hover_ = false;
  if (event->button() != Qt::LeftButton) return;
  SetPressed(false);
  const QPoint at = PixelUnder(event->position());
  // Released outside the arrow, the button is still unpressed but sends no mouseUp.
  if (rect().contains(at)) emit mouseUp(Qt::LeftButton, event->modifiers(), at);
}

}  // namespace vorpane
