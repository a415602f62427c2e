/*
 * Hands the engine's status calls to the panel's labels and to its one message strip, which error
 * lines and game messages share, so each new message replaces the last one's caption and colour.
 */
#include "app/StatusDisplay.h"

#include "controls/KzTabPage.h"
#include "engine/GameState.h"
#include "imaging/WinColor.h"

namespace vorpane {

QColor StatusDisplay::SeatColour(int seat) {
  // A seat outside 1..MaxPlayers, such as 0, gets the neutral colour and never indexes the tab
  // table.
  if (seat < 1 || seat > MaxPlayers) return imaging::ToQColor(NeutralSeatColour);
  // Seat s has notebook page s + 1.
  return imaging::ToQColor(static_cast<imaging::WinColor>(InitialTabTable()[static_cast<std::size_t>(seat + 1)].Colour));
}

void StatusDisplay::ShowStatus(StatusField field, const std::string &text) {
  QLabel *label = nullptr;
  switch (field) {
    case StatusField::TilesLeft: label = panel_.TilesLeftField; break;
    case StatusField::GameClock: label = panel_.ElapsedField; break;
    case StatusField::BestMove: label = panel_.BestMoveField; break;
    case StatusField::StatusText: label = panel_.StatusLine; break;
  }
  // A field with no label in the switch leaves the panel unchanged.
  if (label) label->setText(QString::fromStdString(text));
}

void StatusDisplay::ShowStrip(const QString &caption, const QColor &colour) {
  TKzPanel *strip = panel_.MessageStrip;
  strip->SetColour(colour);
  strip->SetCaption(caption);
  strip->show();
  // Raised so the strip lies above its sibling widgets.
  strip->raise();
}

void StatusDisplay::ShowErrorLine(const std::string &text) {
  // The engine's error texts come with their leading space.
  ShowStrip(QString::fromStdString(text), Qt::red);
}

void StatusDisplay::HideErrorLine() { panel_.MessageStrip->hide(); }

void StatusDisplay::ShowGameMessage(const std::string &text, int seat, bool alert) {
  ShowStrip(QStringLiteral(" ") + QString::fromStdString(text), alert ? QColor(Qt::red) : SeatColour(seat));
}

void StatusDisplay::Flush() {
  // Repaints at once, without waiting for the event loop, so text set before control returns
  // shows; a hidden panel is skipped.
  if (panel_.isVisible()) panel_.repaint();
}

}  // namespace vorpane
