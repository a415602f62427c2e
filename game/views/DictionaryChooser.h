// The dictionary chooser at the bottom of the Dictionary page: the selected dictionary's
// flag and caption with a drop button, and the three-row drop-down of all dictionaries.
#pragma once

#include <QColor>
#include <QImage>
#include <array>

#include "controls/KzImage.h"
#include "controls/KzPanel.h"
#include "views/DropDownPanel.h"
#include "engine/GameState.h"
#include "views/PageWidgets.h"

namespace vorpane {

class TDListPanel : public TDropDownPanel {
  Q_OBJECT
 public:
  explicit TDListPanel(QWidget *parent);

  // Fills it with colour and draws each dictionary's flag and caption.
  void Prepare(const QColor &colour, const std::array<TDictionaryEntry, DictionaryCount> &table);
  void ToggleFrame() override;
  std::array<QString, DictionaryCount> RowCaptions;

 signals:
  // A left press: the dictionary under the mouse (0..2), or -1 when the mouse never
  // moved over a row.
  void picked(int index);

 protected:
  int Rows() const override { return DictionaryCount; }
  void PickHighlighted() override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
};

class TDComboBox : public TKzPanel {
  Q_OBJECT
 public:
  TDComboBox(QWidget *parent, TDListPanel *dropDown, const QImage &smallStrip);

  void DrawChooser(int index, const QString &caption);
  void DrawChooserButton(bool pressed);

  TDListPanel *DropDown;
  BufferImage *Image;
  bool DropPressed = false;
  QString ShownCaption;  // the dictionary drawn last

 private:
  const QImage &smallStrip_;
};

}  // namespace vorpane
