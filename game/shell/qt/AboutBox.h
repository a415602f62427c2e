// The about box: the "About" picture, the program's version in the caption, closed by
// any key or a click, kept on the screen and above its owner.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

namespace vorpane {

// The version of the program file path as four numbers ("1.0.0.0"); empty for any file
// but the running program, which carries the build's project version.
QString FileVersionText(const QString &path);

// The licence in one line, as the about box's foot and --version show it.
QString LicenceLine();

class TfrmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAbout(QWidget *owner);
  const QImage &Picture() const { return picture_; }

 protected:
  void showEvent(QShowEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  QImage picture_;
  bool versionShown_ = false;
};

// Opens the box over owner with the caption "About Vorpane" and waits until it closes;
// skin is its style sheet.
void ShowAboutBox(QWidget *owner, const QString &skin = {});

}  // namespace vorpane
