// The panel under the notebook: tiles left, elapsed time, best word, a status line and
// the coloured message strip (also the line where a refused move is explained).
#pragma once

#include <QLabel>

#include "controls/KzImage.h"
#include "controls/KzPanel.h"

namespace vorpane {

class TKzStatusPanel : public TKzImage {
  Q_OBJECT
 public:
  // Fills the space under notebook down to the bottom of board, on window.
  TKzStatusPanel(QWidget &window, const TKzImage &notebook, const TKzImage &board);

  // The backdrop, then the black line just above the message strip.
  void RefreshBackdrop() override;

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
  void FitLabels();
};

}  // namespace vorpane
