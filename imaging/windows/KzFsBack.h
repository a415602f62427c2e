// The full-screen backdrop: a frameless window over the whole screen painted with the
// style's vertical gradient and a small notice, under the game's main window. It never
// takes the focus: clicks on it are discarded. It also reacts to the application being
// switched away from or minimised while in full-screen mode. It never changes the
// display mode: Linux desktops offer no mode change that they undo when the program dies,
// so full screen covers the user's own mode, whatever it is.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "imaging/WinColor.h"

class QLabel;

namespace vorpane {

class TKzFsBack : public QWidget {
  Q_OBJECT
 public:
  TKzFsBack();

  bool IsFullScreen = false;
  // Set by the main window after it creates the backdrop; not owned.
  QPointer<QWidget> MainWindow;
  imaging::WinColor StartColor = 8388608;
  imaging::WinColor EndColor = 0;

  void EnterFullScreen();
  void LeaveFullScreen();

  // The main window reports its minimise and its restore from minimised.
  void AppMinimise();
  void AppRestore();
  // The application or its main window became active again.
  void AppActivate() { deactivateHooked_ = true; }

  const QImage &GradientBitmap() const { return gradient_; }
  QLabel *Notice() const { return notice_; }

 protected:
  void showEvent(QShowEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  bool event(QEvent *event) override;

 private:
  void ApplicationStateChanged(Qt::ApplicationState state);
  void AppDeactivate();
  void KeepMainWindowAbove(bool above);
  void CentreMainWindow();

  QImage gradient_;
  QLabel *notice_ = nullptr;
  // Cleared by EnterFullScreen, set again when the application becomes active: the
  // switch into full screen itself must not count as switching away.
  bool deactivateHooked_ = true;
};

}  // namespace vorpane
