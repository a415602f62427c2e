/*
 * Draws the dictionary chooser and its drop-down list. TDListPanel paints one row per dictionary
 * (flag, then caption) into its back buffer. It keeps the row under the mouse in Highlighted,
 * which counts from 1, with 0 meaning no row, and reports a pick as a 0-based index. TDComboBox
 * paints the selected dictionary's flag and caption into its BufferImage left of x 134, and the
 * drop button from the small strip at x 134. Prepare must run before each opening, because it
 * repaints the rows and resets Highlighted.
 */
#include "views/DictionaryChooser.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/AccessibleNotice.h"
#include "controls/Hint.h"
#include "controls/Canvas.h"
#include "controls/SharedResources.h"
#include "controls/StripButton.h"
#include "views/PageContext.h"
#include "views/PageNumbers.h"

namespace vorpane {

namespace {

constexpr int kPage = DictionaryPageNumber;

// Loads the resource named FLAG followed by the index, so dictionary 0 shows FLAG0.
QImage Flag(int index) { return LoadBitmapResource(QStringLiteral("FLAG%1").arg(index)); }

}  // namespace

TDListPanel::TDListPanel(QWidget *parent) : TDropDownPanel(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void TDListPanel::Prepare(const QColor &colour, const std::array<TDictionaryEntry, DictionaryCount> &table) {
  // With no row highlighted, no frame is drawn, and a press before any move reports -1.
  Highlighted = 0;
  SetFrameStyle(1);
  QImage &buffer = BackBuffer();
  const int frame = FrameWidth();
  FillRect(buffer, frame, frame, LogicalSize(buffer).width() - frame, LogicalSize(buffer).height() - frame, colour);
  QPainter painter(&buffer);
  painter.setFont(PageFont(11, false));
  painter.setPen(Qt::white);
  for (int i = 0; i < DictionaryCount; ++i) {
    RowCaptions[static_cast<std::size_t>(i)] = ToQt(table[static_cast<std::size_t>(i)].Caption);
    // Rows are drawn 16 pixels apart: row i's flag is at y 16*i+4 and its caption at 16*i+3, so
    // row 2 is at 36 and 35.
    painter.drawImage(QPoint(8, 16 * i + 4), Flag(i));
    painter.drawText(QRect(36, 16 * i + 3, width() - 40, 16), Qt::AlignLeft | Qt::AlignTop,
                     ToQt(table[static_cast<std::size_t>(i)].Caption));
  }
  update();
}

void TDListPanel::ToggleFrame() {
  // The frame is an on/off toggle, so it is only toggled for a real row of a visible panel.
  if (Highlighted <= 0 || isHidden()) return;
  // Row 1's frame starts at y 2 and row 3's at y 34, each 17 high.
  const QRect frame(2, 16 * Highlighted - 14, 151, 17);
  ToggleFocusFrame(BackBuffer(), frame);
  Invalidate(frame);
}

void TDListPanel::mouseMoveEvent(QMouseEvent *event) {
  // The mouse row is (y-2)/17+1, clamped to 1..DictionaryCount; y 40 gives 38/17 = 2, so row 3.
  Highlight(qBound(1, (PixelUnder(event->position()).y() - 2) / 17 + 1, DictionaryCount));
}

void TDListPanel::PickHighlighted() {
  // Takes the frame off before reporting the 1-based highlight as a 0-based index.
  ToggleFrame();
  emit picked(Highlighted - 1);
}

void TDListPanel::mousePressEvent(QMouseEvent *event) {
  if (ClosedByPressOutside(event) || event->button() != Qt::LeftButton) return;
  ToggleFrame();
  // The press position maps to 0..DictionaryCount-1, but a press with nothing highlighted reports
  // -1.
  const int index = qBound(0, (PixelUnder(event->position()).y() - 2) / 17, DictionaryCount - 1);
  emit picked(Highlighted == 0 ? -1 : index);
}

TDComboBox::TDComboBox(QWidget *parent, TDListPanel *dropDown, const QImage &smallStrip)
    : TKzPanel(parent), DropDown(dropDown), smallStrip_(smallStrip) {
  SetBevelOuter(Bevel::Lowered);
  SetColour(PageColour(kPage));
  // The image sits inside the bevel: the caption occupies x 0..133, and the drop button occupies x
  // 134 to the end.
  Image = new BufferImage(this, QRect(2, 2, 152, 17));
  SetHint(*Image, QStringLiteral("Select language dictionary"));
  Image->Buffer().fill(PageColour(kPage));
}

void TDComboBox::DrawChooser(int index, const QString &caption) {
  ShownCaption = caption;
  NotifyAccessible(this, QAccessible::ValueChanged);
  QImage &buffer = Image->Buffer();
  // Clears only the caption part, so the drop button drawn there stays.
  FillRect(buffer, 0, 0, 134, 17, PageColour(kPage));
  QPainter painter(&buffer);
  painter.drawImage(QPoint(6, 2), Flag(index));
  painter.setFont(PageFont(11, false));
  painter.setPen(Qt::white);
  painter.drawText(QRect(34, 1, 100, 16), Qt::AlignLeft | Qt::AlignTop, caption);
  painter.end();
  Image->update();
}

void TDComboBox::DrawChooserButton(bool pressed) {
  // Copies one small-strip cell to x 134, from the pressed or the normal row.
  CopyFromStrip(Image->Buffer(), QPoint(134, 0), smallStrip_, SmallCellSize,
            QRect(0, CellTop(SmallCellSize, pressed ? SmallRowPressed : SmallRowNormal), SmallCellSize, SmallCellSize));
  Image->update();
}

}  // namespace vorpane
