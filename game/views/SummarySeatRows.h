// The Summary page's four seat rows: name, total, average score and best word.
#pragma once

#include <QLabel>
#include <QObject>
#include <array>

#include "controls/KzPanel.h"
#include "engine/Display.h"
#include "engine/Game.h"

namespace vorpane {

class SummarySeatRows : public QObject, public Display {
  Q_OBJECT
 public:
  SummarySeatRows(QWidget *background, Game &game);

  // The Summary page's show step: rows of seats set to "None" in black, others in white.
  void ShowRows();
  void HideRows();

  void SeatSheetChanged(int seat) override;
  void SeatNameChanged(int seat) override;

  struct Row {
    QLabel *name = nullptr;
    QLabel *average = nullptr;   // "Average score"
    QLabel *bestWord = nullptr;  // "Best word", then the seat's best word
    TKzPanel *total = nullptr;
    TKzPanel *averagePanel = nullptr;
    TKzPanel *bestPanel = nullptr;
  };
  const Row &RowOf(int seat) const { return rows_[static_cast<std::size_t>(seat)]; }

 private:
  Game &game_;
  std::array<Row, MaxPlayers + 1> rows_{};  // [1..4]
};

}  // namespace vorpane
