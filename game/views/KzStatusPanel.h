// The panel under the notebook: tiles left, elapsed time, best word, a status line and
// the coloured message strip (also the line where a refused move is explained), and its
// share of the display: the engine writes the fields and the strip through it.
#pragma once

#include <QColor>
#include <QLabel>
#include <string>

#include "controls/KzImage.h"
#include "controls/KzPanel.h"
#include "engine/Display.h"

namespace vorpane {

class TKzStatusPanel : public TKzImage, public Display {
  Q_OBJECT
 public:
  // Fills the space under notebook down to the bottom of board, on window.
  TKzStatusPanel(QWidget &window, const TKzImage &notebook, const TKzImage &board);

  // The backdrop, then the black line just above the message strip.
  void RefreshBackdrop() override;

  // The strip's colour for seat 1..4: its notebook page's colour; grey otherwise.
  static QColor SeatColour(int seat);

  // Display.
  void ShowStatus(StatusField field, const std::string &text) override;
  void ShowErrorLine(const std::string &text) override;
  void HideErrorLine() override;
  void ShowGameMessage(const std::string &text, int seat, bool alert) override;
  void Flush() override;

  // Children owned by the panel; the game writes their texts.
  QLabel *TilesLeftField = nullptr;
  QLabel *ElapsedField = nullptr;
  QLabel *BestMoveField = nullptr;
  QLabel *StatusLine = nullptr;
  TKzPanel *MessageStrip = nullptr;

 protected:
  bool event(QEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  QLabel *AddLabel(int left, int top, const QString &text);
  void ShowStrip(const QString &caption, const QColor &colour);
  void FitLabels();
};

}  // namespace vorpane
