/*
 * Draws a word button whose face is one small-strip cell per caption character, inside an optional
 * bevel frame, and tracks its up, framed and hover state. Each setter returns early when nothing
 * changes; otherwise it redraws through DrawButton, which also resizes the widget to fit the
 * caption. A press pushes the button down or flips a toggle and emits mouseDown; a release emits
 * mouseUp only when it is over the button.
 */
#include "controls/NbButtons.h"

#include <QMouseEvent>

#include "controls/AccessibleNotice.h"
#include "controls/Canvas.h"
#include "imaging/WinColor.h"

namespace vorpane {

TNbButton::TNbButton(const QImage &glyphs, const bool &buttonsBusy, QWidget *parent)
    : StripButton(glyphs, parent), buttonsBusy_(buttonsBusy) {
  DrawButton();
}

int TNbButton::CellOf(QChar c) {
  const int code = c.unicode();
  return code >= '@' && code <= '^' ? StripIndex(static_cast<unsigned char>(code)) : 0;
}

void TNbButton::SetCaption(const QString &text) {
  if (text == caption_) return;
  caption_ = text;
  NotifyAccessible(this, QAccessible::NameChanged);
  DrawButton();
}

void TNbButton::SetFramed(bool framed) {
  if (framed == framed_) return;
  framed_ = framed;
  DrawButton();
}

void TNbButton::SetUp(bool up) {
  if (up == up_) return;
  up_ = up;
  NotifyUpChanged();
  DrawButton();
}

void TNbButton::DrawButton() {
  const int length = static_cast<int>(caption_.size());
  const int inset = framed_ ? 2 : 0;
  // When framed, each cell is shifted by a 2-pixel inset and the width gains 5. An empty caption
  // gives 5 by 21 framed and 1 by 17 unframed.
  const int w = SmallCellPitch * length + (framed_ ? 5 : 1);
  const int h = framed_ ? 21 : 17;
  resize(w, h);
  // The size is set even while the button is hidden; the drawing waits, because showEvent calls
  // Redraw.
  if (isHidden()) return;

  // A new buffer is made only when the size or the device pixel ratio has changed.
  if (buffer_.isNull() || LogicalSize(buffer_) != QSize(w, h) || buffer_.devicePixelRatio() != BufferRatio()) {
    // An empty caption leaves a column that no cell covers: it shows the strip's black
    // cell line, never whatever the new memory held.
    buffer_ = MakeBuffer(QSize(w, h), BufferRatio(), QImage::Format_RGB32);
  }
  if (framed_) {
    FrameRect(buffer_, 1, 1, w - 1, h - 1, imaging::ToQColor(0xC0C0C0));
    Polyline(buffer_, {{0, h - 1}, {0, 0}, {w, 0}}, imaging::ToQColor(0xFFFFFF));
    Polyline(buffer_, {{1, h - 1}, {w - 1, h - 1}, {w - 1, 0}}, imaging::ToQColor(0x808080));
  }
  // The hot face needs the button to be up; a pressed button shows the pressed face even with the
  // mouse over it.
  const int row = CellTop(SmallCellSize, hover_ && up_ ? SmallRowHot : up_ ? SmallRowNormal : SmallRowPressed);
  for (int i = 0; i < length; ++i) {
    const QRect cell(CellLeft(SmallCellSize, CellOf(caption_[i])), row, SmallCellSize, SmallCellSize);
    CopyFromStrip(buffer_, QPoint(SmallCellPitch * i + inset, inset), *glyphs_, SmallCellSize, cell);
  }
  update();
}

void TNbButton::NotifyUpChanged() {
  QAccessible::State changed;
  (Toggle ? changed.checked : changed.pressed) = true;
  NotifyAccessibleState(this, changed);
}

bool TNbButton::Ignores(Qt::MouseButton button) const {
  // Locked or buttonsBusy_ blocks every button; a button other than the left passes only with
  // AnyMouseButton.
  return (button != Qt::LeftButton && !AnyMouseButton) || Locked || buttonsBusy_;
}

void TNbButton::mousePressEvent(QMouseEvent *event) {
  // Hover is cleared first, so a toggle flipped back up redraws with the normal face, not the hot
  // one.
  hover_ = false;
  if (Ignores(event->button())) return;
  SetUp(Toggle ? !up_ : false);
  emit mouseDown(event->button(), event->modifiers(), PixelUnder(event->position()));
}

void TNbButton::mouseReleaseEvent(QMouseEvent *event) {
  hover_ = false;
  if (Ignores(event->button())) return;
  const QPoint at = PixelUnder(event->position());
  // Released outside the button, a plain button pops back up with no signal, while a toggle keeps
  // its new state.
  if (rect().contains(at)) {
    emit mouseUp(event->button(), event->modifiers(), at);
  } else if (!Toggle) {
    SetUp(true);
  }
}

}  // namespace vorpane
