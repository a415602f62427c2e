/*
 * Draws and runs the notebook's column of nine overlapping tabs in an 18 by 378 transparent back
 * buffer. Each widget works on its own copy of the initial tab table, so its captions can change
 * without touching other widgets. Neighbouring tabs share rows, so the drawing order decides which
 * tab shows, and the front tab (currentTab_) is always drawn last. HitTest follows the same order
 * to map a clicked row to a tab. A left press selects through SelectTab, which redraws only the
 * tabs between the old and the new front tab, and then mouseDown is emitted.
 */
#include "controls/KzTabPage.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "controls/AccessibleNotice.h"
#include "controls/Canvas.h"
#include "imaging/WinColor.h"

namespace vorpane {

namespace {

TabRow MakeRow(std::int32_t top, const char *caption, std::uint32_t colour, std::uint32_t fontColour) {
  TabRow row{};
  row.Top = top;
  row.SetCaption(QString::fromLatin1(caption));
  row.Colour = colour;
  row.FontColour = fontColour;
  return row;
}

TabTable BuildInitialTable() {
  TabTable t{};
  // Tops are 38 rows apart (39 before Tools) while each tab spans 55, so neighbours overlap by 16
  // or 17 rows; row 0 stays zeroed.
  t[1] = MakeRow(9, "Summary", 0x00000000, 0x00FFFFFF);
  t[2] = MakeRow(47, "Player 1", 0x025058B0, 0x00FFFFFF);
  t[3] = MakeRow(85, "Player 2", 0x0258B060, 0x00FFFFFF);
  t[4] = MakeRow(123, "Player 3", 0x02A8B058, 0x00FFFFFF);
  t[5] = MakeRow(161, "Player 4", 0x02B06458, 0x00FFFFFF);
  t[6] = MakeRow(199, "Dictionary", 0x00808080, 0x00FFFFFF);
  t[7] = MakeRow(237, "Options", 0x02A858B0, 0x00FFFFFF);
  t[8] = MakeRow(275, "Tile Bag", 0x00C0C0C0, 0x00000000);
  t[9] = MakeRow(314, "Tools", 0x0258B0B0, 0x00FFFFFF);
  return t;
}

}  // namespace

QString TabRow::Caption() const { return QString::fromLatin1(CaptionText, CaptionLength); }

void TabRow::SetCaption(const QString &text) {
  // Cutting before toLatin1 keeps at most 10 bytes, which the length byte and CaptionText always
  // hold; the memset clears bytes left from a longer earlier caption.
  const QByteArray bytes = text.left(TabCaptionMax).toLatin1();
  CaptionLength = static_cast<std::uint8_t>(bytes.size());
  std::memset(CaptionText, 0, sizeof CaptionText);
  std::memcpy(CaptionText, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

const TabTable &InitialTabTable() {
  // Built once, on the first call, and shared by every widget and by SeatColour.
  static const TabTable table = BuildInitialTable();
  return table;
}

std::uint32_t SeatColour(int seat) {
  // Seat s reads row s + 1: seat 1 gives 0x025058B0 & 0xFFFFFF = 0x5058B0.
  if (seat < 1 || seat > 4) return NeutralSeatColour;
  // Without the palette flag of the tab table.
  return InitialTabTable()[static_cast<std::size_t>(seat + 1)].Colour & 0xFFFFFFu;
}

TkzTabPage::TkzTabPage(QWidget *parent)
    : BackBufferWidget(parent), tabs_(InitialTabTable()) {
  // Buffer and widget are both 18 by 378, which leaves room for tab 9, whose rows run from 314 to
  // 370.
  buffer_ = MakeBuffer(QSize(18, 378), BufferRatio(), QImage::Format_ARGB32_Premultiplied);
  // Like a windowless control, the parent shows wherever no tab is drawn.
  buffer_.fill(Qt::transparent);
  setGeometry(0, 0, 18, 378);
  font_ = QFont(QStringLiteral("Arial"));
  font_.setPixelSize(11);
  setContextMenuPolicy(Qt::PreventContextMenu);
  DrawAllTabs();
}

void TkzTabPage::DrawRotatedText(int x, int y, const QString &text, const QColor &colour) {
  // The text runs downward: its baseline points down the column and its top faces right.
  QPainter painter(&buffer_);
  painter.setFont(font_);
  painter.setPen(colour);
  painter.translate(x, y);
  painter.rotate(90);
  // After the 90 degree turn the painter's y axis points left, so a baseline at y = ascent lies
  // ascent pixels left of x and the glyph tops reach column x, the tab's right edge.
  painter.drawText(0, QFontMetrics(font_).ascent(), text);
}

// Paints tab a over whatever the buffer holds, so it covers the overlapping parts of tabs drawn
// before it.
void TkzTabPage::DrawTab(int a) {
  if (a < 1 || a > TabCount) return;
  ++tabsDrawn_;
  const TabRow &row = tabs_[static_cast<std::size_t>(a)];
  const int t = row.Top;
  const QColor colour = imaging::ToQColor(row.Colour);
  const QColor white = imaging::ToQColor(0xFFFFFF), black = imaging::ToQColor(0x000000);
  const QColor silver = imaging::ToQColor(0xC0C0C0), grey = imaging::ToQColor(0x808080);

  FillRect(buffer_, 0, t + 2, 16, t + 55, colour);
  const QString caption = row.Caption();
  const int w = QFontMetrics(font_).horizontalAdvance(caption);
  // Centres the caption along the 55-row span: a caption 41 pixels long gives d = 7 and starts at
  // row t + 9.
  const int d = (TabSpan - w) / 2;
  DrawRotatedText(16, t + d + 2, caption, imaging::ToQColor(row.FontColour));
  Line(buffer_, {0, t}, {16, t}, white);
  Line(buffer_, {17, t + 2}, {17, t + 55}, black);
  Line(buffer_, {0, t + 56}, {16, t + 56}, black);
  Polyline(buffer_, {{0, t + 1}, {16, t + 1}, {16, t + 55}}, silver);
  // Only the front tab gets the silver edge at column 0.
  if (a == currentTab_) Line(buffer_, {0, t}, {0, t + 55}, silver);
  Line(buffer_, {0, t + 55}, {16, t + 55}, grey);
  // The corner pixels are set after the lines so that they replace the lines' end pixels.
  SetPixel(buffer_, 16, t + 1, white);
  SetPixel(buffer_, 16, t + 55, black);
  // Repaints this tab's 57 rows, t to t + 56.
  update(QRect(0, t, 18, 57));
}

void TkzTabPage::DrawAllTabs() {
  // Tabs above the front tab are drawn downward and tabs below it upward, so each overlap shows
  // the tab nearer the front, and the front tab comes last (it is drawn twice). With tab 3 in
  // front the order is 1, 2, 3, 9, 8, 7, 6, 5, 4, 3.
  for (int a = 1; a <= currentTab_; ++a) DrawTab(a);
  for (int a = TabCount; a >= currentTab_; --a) DrawTab(a);
}

void TkzTabPage::SetCurrentTab(int index) {
  const int o = currentTab_;
  // Clamped, so 0 selects tab 1 and 12 selects tab 9.
  currentTab_ = std::clamp(index, 1, TabCount);
  NotifySelection(o);
  DrawAllTabs();
}

void TkzTabPage::NotifySelection(int oldTab) {
  if (oldTab == currentTab_) return;
  QAccessible::State changed;
  changed.selected = true;
  // Both the old and the new tab get a selected-state notice, each numbered as tab - 1.
  NotifyAccessibleState(this, changed, oldTab - 1);
  NotifyAccessibleState(this, changed, currentTab_ - 1);
}

void TkzTabPage::SelectTab(int index) {
  const int n = std::clamp(index, 1, TabCount);
  const int o = currentTab_;
  currentTab_ = n;
  NotifySelection(o);
  // Drawing from the old front tab towards the new one leaves the new tab last and on top: from 2
  // to 5 the order is 2, 3, 4, 5. With no change, only that tab is drawn again.
  if (n > o) {
    for (int a = o; a <= n; ++a) DrawTab(a);
  } else {
    for (int a = o; a >= n; --a) DrawTab(a);
  }
}

void TkzTabPage::SetTabCaption(const QString &text) { SetTabCaption(currentTab_, text); }

void TkzTabPage::SetTabCaption(int index, const QString &text) {
  if (text.isEmpty() || index < 1 || index > TabCount) return;
  TabRow &tab = tabs_[static_cast<std::size_t>(index)];
  const QString was = tab.Caption();
  tab.SetCaption(text);
  // The comparison is made after truncation, so text that differs only past the tenth character
  // changes nothing and sends no notice.
  if (tab.Caption() == was) return;
  NotifyAccessible(this, QAccessible::NameChanged, index - 1);
  // A tab behind others is drawn again with those in front of it.
  if (index == currentTab_) {
    DrawTab(index);
  } else {
    DrawAllTabs();
  }
}

int TkzTabPage::MiddleOf(int tab) const {
  int first = -1, last = -1;
  // Asks HitTest for every row of the widget and keeps the first and last row that select tab; the
  // midpoint rounds down.
  for (int y = 0; y < height(); ++y) {
    if (HitTest(y) != tab) continue;
    if (first < 0) first = y;
    last = y;
  }
  return first < 0 ? -1 : (first + last) / 2;
}

int TkzTabPage::HitTest(int y) const {
  const auto inside = [&](int a) {
    const int top = tabs_[static_cast<std::size_t>(a)].Top;
    // The test is strict on both sides, so a tab's top row and row top + 55 are not inside it.
    return top < y && y < top + TabSpan;
  };
  // Rows at or above tab 1's top, or at or past tab 9's bottom line, select nothing.
  if (y <= tabs_[1].Top || y >= tabs_[TabCount].Top + TabSpan) return 0;
  // First finds the lowest-numbered tab that holds y; that tab wins below the front tab, because
  // the tabs there were drawn from 9 upward.
  int a = 1;
  while (!inside(a) && a < TabCount) ++a;
  // Above the front tab, higher numbers were drawn later, so the search restarts from tab 9 to
  // find the highest-numbered tab that holds y. With tab 2 in front, y = 60 first finds tab 1,
  // then tab 2 (47 < 60 < 102), which is returned.
  if (a < currentTab_) {
    a = TabCount;
    while (!inside(a) && a > 1) --a;
  }
  // A row inside no tab counts as the front tab.
  return inside(a) ? a : currentTab_;
}

void TkzTabPage::mousePressEvent(QMouseEvent *event) {
  const QPoint at = PixelUnder(event->position());
  // Other buttons pass straight to mouseDown. A left press outside the tabs emits nothing, and a
  // left press on the front tab emits without redrawing.
  if (event->button() == Qt::LeftButton) {
    const int a = HitTest(at.y());
    if (a == 0) return;
    if (a != currentTab_) SelectTab(a);
  }
  emit mouseDown(event->button(), event->modifiers(), at);
}

}  // namespace vorpane
