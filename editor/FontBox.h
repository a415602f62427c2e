// TFontBox: the editor's font box. It lists the installed scalable faces that write
// Latin text, each family once, without fontconfig's generic names ("Sans Serif") and
// without symbol, dingbat and formula faces; a name too long for
// the closed box ends in an ellipsis there and shows whole in the list and the hint.
#pragma once

#include <QComboBox>
#include <QFont>
#include <QStringList>

namespace gildry {

// The faces a tile letter can be drawn with, sorted, foundry suffixes dropped.
QStringList TextFaceFamilies();

class TFontBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TFontBox(QWidget *parent);

  QFont currentFont() const { return QFont(currentText()); }
  // What the closed box shows of the current face.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent *) override;
  void showPopup() override;

 private:
  QRect TextRect() const;
};

}  // namespace gildry
