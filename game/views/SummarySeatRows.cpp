/*
 * Builds, fills and shows the Summary page's per-seat rows. For each seat 1..MaxPlayers the
 * constructor makes three hidden labels (name, "Average score", best word) and three hidden
 * lowered panels (total, average, best score) on the background, then fills the row once through
 * SeatNameChanged and SeatSheetChanged. After that, those two Display calls refresh one seat from
 * the game state. ShowRows and HideRows switch all six widgets of every row together, and ShowRows
 * also picks the label colour.
 */
#include "views/SummarySeatRows.h"

#include "views/PageContext.h"

namespace vorpane {

namespace {

// Labels sit at x 28 and are 80 by 13; bold ones use 13-pixel type and the others 11.
QLabel *MakeLabel(QWidget *parent, int top, Qt::Alignment alignment, bool bold) {
  auto *label = new QLabel(parent);
  label->setGeometry(28, top, 80, 13);
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setFont(PageFont(bold ? 13 : 11, bold));
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->hide();
  return label;
}

// Panels sit at x 116, 57 wide, filled with PageColour(seat + 1); white picks white or black text.
TKzPanel *MakePanel(QWidget *parent, int seat, int top, int height, bool white) {
  auto *panel = new TKzPanel(parent);
  panel->setGeometry(116, top, 57, height);
  panel->SetBevelOuter(TKzPanel::Bevel::Lowered);
  panel->SetColour(PageColour(seat + 1));
  panel->SetFontColour(white ? Qt::white : Qt::black);
  panel->setFont(PageFont(13, true));
  panel->hide();
  return panel;
}

void SetTextColour(QLabel *label, const QColor &colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

// Rows are 60 pixels apart. Seat 2's name sits at 115, its average label at 134 and its best word
// at 149, and its total panel starts 3 pixels above the name at 112. rows_[0] is left empty so
// seats index rows_ directly.
SummarySeatRows::SummarySeatRows(QWidget *background, Game &game) : QObject(background), game_(game) {
  for (int s = 1; s <= MaxPlayers; ++s) {
    Row &row = rows_[static_cast<std::size_t>(s)];
    row.name = MakeLabel(background, 60 * s - 5, Qt::AlignLeft, true);
    row.average = MakeLabel(background, 60 * s + 14, Qt::AlignRight, false);
    row.average->setText(QStringLiteral("Average score"));
    row.bestWord = MakeLabel(background, 60 * s + 29, Qt::AlignRight, false);
    row.total = MakePanel(background, s, 60 * s - 8, 22, true);
    row.averagePanel = MakePanel(background, s, 60 * s + 12, 17, false);
    row.bestPanel = MakePanel(background, s, 60 * s + 27, 17, false);
    SeatNameChanged(s);
    SeatSheetChanged(s);
  }
}

void SummarySeatRows::ShowRows() {
  for (int s = 1; s <= MaxPlayers; ++s) {
    const Row &row = rows_[static_cast<std::size_t>(s)];
    // Seats whose kind is pkOff get black text and all others white. The colour is set again on
    // every show, so a seat switched on or off between shows is drawn right.
    const QColor colour = game_.State.PlayerKinds[s] == pkOff ? Qt::black : Qt::white;
    for (QLabel *label : {row.name, row.average, row.bestWord}) {
      SetTextColour(label, colour);
      label->show();
    }
    for (TKzPanel *panel : {row.total, row.averagePanel, row.bestPanel}) panel->show();
  }
}

void SummarySeatRows::HideRows() {
  for (int s = 1; s <= MaxPlayers; ++s) {
    const Row &row = rows_[static_cast<std::size_t>(s)];
    for (QWidget *w : std::initializer_list<QWidget *>{row.name, row.average, row.bestWord, row.total,
                                                        row.averagePanel, row.bestPanel})
      w->hide();
  }
}

void SummarySeatRows::SeatSheetChanged(int seat) {
  // Seats outside 1..MaxPlayers are ignored, so rows_[0] is never touched.
  if (seat < 1 || seat > MaxPlayers) return;
  const SeatSheet &sheet = game_.State.ScoreSheets[seat];
  const Row &row = rows_[static_cast<std::size_t>(seat)];
  // The sheet already holds these values as text; nothing is computed here.
  row.total->SetTextNow(ToQt(sheet.TotalText));
  row.averagePanel->SetTextNow(ToQt(sheet.AverageText));
  row.bestPanel->SetTextNow(ToQt(sheet.BestScoreText));
  row.bestWord->setText(ToQt(sheet.BestWordText));
}

void SummarySeatRows::SeatNameChanged(int seat) {
  if (seat < 1 || seat > MaxPlayers) return;
  rows_[static_cast<std::size_t>(seat)].name->setText(ToQt(game_.State.PlayerNames[seat]));
}

}  // namespace vorpane
