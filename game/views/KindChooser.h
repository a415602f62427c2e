// The seat-kind chooser of a player page: a box showing the kind ("None", "Computer",
// "Person") with a drop button, and its three-row drop-down.
#pragma once

#include <QColor>
#include <QImage>

#include "controls/KzImage.h"
#include "controls/KzPanel.h"
#include "views/DropDownPanel.h"
#include "engine/GameState.h"
#include "views/PageWidgets.h"

namespace vorpane {

// Kind names by TPlayerKind (1..3).
QString KindName(int kind);

// The drop-down list of the three kinds.
class TPListPanel : public TDropDownPanel {
  Q_OBJECT
 public:
  explicit TPListPanel(QWidget *parent);

  // Fills it with colour and writes the three kind names; no row highlighted.
  void Prepare(const QColor &colour);
  // Draws or erases the focus frame of the highlighted row.
  void ToggleFrame() override;

 signals:
  // A left press: the highlighted row, 0 when the mouse never moved over a row.
  void picked(int row);

 protected:
  int Rows() const override { return 3; }
  void PickHighlighted() override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
};

class TPComboBox : public TKzPanel {
  Q_OBJECT
 public:
  TPComboBox(QWidget *parent, TPListPanel *dropDown, const QImage &smallStrip);

  // Fills the image with FillColour, writes the kind name and draws the button released.
  void DrawKindChooser(int kind);
  // The small strip's plain cell, sunken or raised, at (134, 1).
  void DrawKindButton(bool pressed);
  // Clears the name area and writes the kind's name.
  void WriteKindName(int kind);

  TPListPanel *DropDown;
  BufferImage *Image;
  QColor FillColour{0xC0, 0xC0, 0xC0};
  bool DropPressed = false;
  int ShownKind = 0;  // the kind written last

 private:
  const QImage &smallStrip_;
};

}  // namespace vorpane
