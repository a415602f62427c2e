// The splash: the 320 x 320 "Splash" picture with soft edges in the middle of the
// screen while the game starts, for at least a given time, with the mouse cursor hidden
// exactly while the window exists. Where the desktop can be photographed (X11) the
// picture is blended into that photograph through "SplashMask" and the window covers the
// screen; where it cannot (a null or black photograph, Wayland) the picture shows in a
// translucent frameless window whose alpha is the mask.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace vorpane {

class TfrmKzSplash : public QWidget {
  Q_OBJECT
 public:
  // Hides the mouse cursor and prepares the picture; PaintNow shows it. Throws
  // std::runtime_error when a picture is missing.
  explicit TfrmKzSplash(int minimumMs = 3000);
  ~TfrmKzSplash() override;

  // Shows the splash and lets the window system map and paint it before start-up goes
  // on without events; gives up waiting after a second (a desktop that never exposes
  // it). The minimum time counts from the first paint.
  void PaintNow();
  bool Painted() const { return painted_; }
  // The minimum time has passed since PaintNow saw it on the screen.
  bool TimerDone() const { return timerDone_; }
  // The picture was blended into a photograph of the desktop.
  bool OverDesktop() const { return overDesktop_; }
  // What the window shows.
  const QImage &ScreenImage() const { return screenImage_; }

 signals:
  void shownLongEnough();

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  QImage screenImage_;
  QTimer timer_;
  int minimumMs_ = 0;
  bool painted_ = false;
  bool timerDone_ = false;
  bool overDesktop_ = false;
};

// A photograph worth blending into: not null and not entirely black.
bool DesktopPhotoUsable(const QImage &photo);
// The photograph with picture blended in at its centre through mask (all three made
// 24-bit); the photograph unchanged when the picture does not fit.
QImage BlendIntoDesktop(const QImage &desktop, QImage picture, QImage mask);
// The picture with the mask as its alpha, for a translucent window.
QImage PictureWithMaskAlpha(const QImage &picture, const QImage &mask);

}  // namespace vorpane
