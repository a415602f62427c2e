// The status panel's share of the display: the three fields and the status line, the
// message strip for game messages (in the seat's colour, red for alerts) and for a
// refused move's explanation.
#pragma once

#include "controls/KzStatusPanel.h"
#include "engine/Display.h"

namespace vorpane {

class StatusDisplay : public Display {
 public:
  explicit StatusDisplay(TKzStatusPanel &panel) : panel_(panel) {}

  void ShowStatus(StatusField field, const std::string &text) override;
  void ShowErrorLine(const std::string &text) override;
  void HideErrorLine() override;
  void ShowGameMessage(const std::string &text, int seat, bool alert) override;
  void Flush() override;

  // The strip's colour for seat 1..4: its notebook page's colour; grey otherwise.
  static QColor SeatColour(int seat);

 private:
  void ShowStrip(const QString &caption, const QColor &colour);

  TKzStatusPanel &panel_;
};

}  // namespace vorpane
