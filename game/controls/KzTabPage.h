// The column of nine overlapping index tabs down the right edge of the control notebook.
// It keeps the number of the tab drawn in front and brings a clicked tab forward; the
// owner's mouseDown handler then shows the matching page.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "controls/BackBufferWidget.h"

namespace vorpane {

constexpr int TabCount = 9;
constexpr int TabSpan = 55;
constexpr int TabCaptionMax = 10;

#pragma pack(push, 1)
// One 23-byte row of the tab table: a length-prefixed caption of at most 10 characters
// and 0x00BBGGRR colours (a high byte of 0x02 marks a palette-relative colour).
struct TabRow {
  std::int32_t Top;
  std::uint8_t CaptionLength;
  char CaptionText[TabCaptionMax];
  std::uint32_t Colour;
  std::uint32_t FontColour;

  QString Caption() const;
  void SetCaption(const QString &text);  // keeps the first 10 characters
};
#pragma pack(pop)
static_assert(sizeof(TabRow) == 23, "a tab row is 23 bytes");

// Rows 1..9; row 0 is unused.
using TabTable = std::array<TabRow, TabCount + 1>;
// The tabs as the program starts: "Summary", the four seats, "Dictionary", "Options",
// "Tile Bag" and "Tools". The seat colours of the message strip are read from rows 2..5.
const TabTable &InitialTabTable();

// The seats' palette, shared by their tabs, their racks' frames and their messages:
// seat s (1..4) has tab s + 1; any other seat is the neutral grey.
constexpr std::uint32_t NeutralSeatColour = 0x606060;
std::uint32_t SeatColour(int seat);

class TkzTabPage : public BackBufferWidget {
  Q_OBJECT
 public:
  explicit TkzTabPage(QWidget *parent = nullptr);

  int CurrentTab() const { return currentTab_; }
  const TabTable &Tabs() const { return tabs_; }

  // The program changes the page: the whole column is redrawn.
  void SetCurrentTab(int index);
  // A click chose the tab: only the tabs between the old and new front tab are redrawn.
  void SelectTab(int index);
  // Shows text (cut to 10 characters) on the current tab, or on tab index; empty text
  // changes nothing.
  void SetTabCaption(const QString &text);
  void SetTabCaption(int index, const QString &text);

  void DrawTab(int index);
  void DrawAllTabs();
  // The tab a left click at y selects, or 0 when the click is ignored; the tab drawn in
  // front wins where two tabs overlap.
  int HitTest(int y) const;
  // The y in the middle of the rows that select tab, where a person clicks it; -1 when
  // none does.
  int MiddleOf(int tab) const;
  // How many single tabs have been drawn so far (each DrawTab counts one).
  int TabsDrawn() const { return tabsDrawn_; }

 signals:
  void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);

 protected:
  void mousePressEvent(QMouseEvent *event) override;

 private:
  // Tells a screen reader that the front tab is no longer oldTab.
  void NotifySelection(int oldTab);
  void DrawRotatedText(int x, int y, const QString &text, const QColor &colour);

  TabTable tabs_;
  int currentTab_ = 1;
  int tabsDrawn_ = 0;
  QFont font_;
};

}  // namespace vorpane
