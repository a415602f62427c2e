/*
 * Builds the start-up splash window from two JPEG resources and, when possible, a grab of the
 * primary screen. The constructor does all image work: with a usable grab it blends the picture
 * into that grab and covers the whole screen, otherwise it gives the picture the mask as alpha in
 * a translucent, picture-sized window. PaintNow must follow construction; it shows the window,
 * pumps events until a paint and an exposure have both happened, then starts the single-shot timer
 * whose timeout sets timerDone_ and emits shownLongEnough. The destructor undoes the cursor
 * override made by the constructor.
 */
#include "imaging/windows/KzSplash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <stdexcept>

#include "imaging/JpegPicture.h"

namespace vorpane {

namespace {

// A resource that fails to load throws std::runtime_error carrying both the resource name and the
// loader's error text.
QImage LoadPicture(const char *name) {
  imaging::JpegPicture picture = imaging::LoadJpegResource(QString::fromLatin1(name));
  if (!picture.Ok())
    throw std::runtime_error("The picture resource \"" + std::string(name) +
                             "\" cannot be read: " + picture.Error.toStdString());
  return picture.Image;
}

}  // namespace

// Alpha is masked off, so only colour counts; the first non-black pixel returns true, and a null
// image or one whose every pixel is black returns false.
bool DesktopPhotoUsable(const QImage &photo) {
  if (photo.isNull()) return false;
  const QImage rgb = photo.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x)
      if ((line[x] & 0xFFFFFF) != 0) return true;
  }
  return false;
}

QImage BlendIntoDesktop(const QImage &desktop, QImage picture, QImage mask) {
  QImage screen = desktop.convertToFormat(QImage::Format_BGR888);
  // Centring offsets, e.g. a 1920 x 1080 screen and a 320 x 320 picture give x = 800, y = 380.
  const int x = (screen.width() - picture.width()) / 2;
  const int y = (screen.height() - picture.height()) / 2;
  // A picture larger than the screen gives a negative offset, and the converted screen comes back
  // without the picture.
  if (x < 0 || y < 0) return screen;
  QImage patch = screen.copy(x, y, picture.width(), picture.height());
  // Only the picture-sized patch is handed to the compositor; when it reports failure the screen
  // comes back without the picture.
  if (!imaging::CompositeThroughMask(picture, patch, mask)) return screen;
  QPainter painter(&screen);
  painter.drawImage(x, y, patch);
  return screen;
}

QImage PictureWithMaskAlpha(const QImage &picture, const QImage &mask) {
  QImage out(picture.size(), QImage::Format_ARGB32_Premultiplied);
  const QImage p = picture.convertToFormat(QImage::Format_RGB32);
  const QImage m = mask.convertToFormat(QImage::Format_RGB32).scaled(picture.size());
  for (int y = 0; y < out.height(); ++y) {
    const auto *pl = reinterpret_cast<const QRgb *>(p.constScanLine(y));
    const auto *ml = reinterpret_cast<const QRgb *>(m.constScanLine(y));
    auto *ol = reinterpret_cast<QRgb *>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // The picture is black where it is transparent: it is already premultiplied.
      const int a = qGray(ml[x]);
      // Each channel is capped at the alpha so that no colour exceeds its alpha, as premultiplied
      // pixels require; e.g. mask grey 128 over picture red 200 gives red 128, alpha 128.
      ol[x] = qRgba(std::min(qRed(pl[x]), a), std::min(qGreen(pl[x]), a), std::min(qBlue(pl[x]), a), a);
    }
  }
  return out;
}

TfrmKzSplash::TfrmKzSplash(int minimumMs)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
  setObjectName(QStringLiteral("Splash"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_OpaquePaintEvent);

  const QImage picture = LoadPicture("Splash");
  const QImage mask = LoadPicture("SplashMask");
  QScreen *screen = QGuiApplication::primaryScreen();
  // Without a primary screen the area is picture-sized at the origin, and the grab stays null, so
  // the translucent branch is taken.
  const QRect area = screen ? screen->geometry() : QRect(0, 0, picture.width(), picture.height());
  QImage desktop;
  if (screen) desktop = screen->grabWindow(0).toImage();
  // A grab whose size differs from the screen geometry is scaled to it, so the centring in
  // BlendIntoDesktop matches window coordinates.
  if (!desktop.isNull() && desktop.size() != area.size()) desktop = desktop.scaled(area.size());
  overDesktop_ = DesktopPhotoUsable(desktop);
  if (overDesktop_) {
    setGeometry(area);
    screenImage_ = BlendIntoDesktop(desktop, picture, mask);
  } else {
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(QRect(area.left() + (area.width() - picture.width()) / 2,
                      area.top() + (area.height() - picture.height()) / 2, picture.width(), picture.height()));
    screenImage_ = PictureWithMaskAlpha(picture, mask);
  }

  timer_.setSingleShot(true);
  // A coarse timer may fire up to 5% early: the splash would leave before its time.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] {
    timerDone_ = true;
    emit shownLongEnough();
  });
  // A negative minimum counts as zero; with zero, timerDone_ starts true, PaintNow never starts
  // the timer and shownLongEnough is never emitted.
  minimumMs_ = std::max(0, minimumMs);
  timerDone_ = minimumMs_ == 0;
}

void TfrmKzSplash::PaintNow() {
  show();
  // Painted into the window's buffer is not yet on the screen: that takes the window
  // system's exposure too (a window manager maps the window when it gets to it).
  const auto onScreen = [this] { return painted_ && windowHandle() && windowHandle()->isExposed(); };
  QElapsedTimer waited;
  waited.start();
  // Waits at most about a second, handling only non-input events, and sleeps 5 ms between checks
  // only while the window is still not on screen.
  while (!onScreen() && waited.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!onScreen()) QThread::msleep(5);
  }
  // Counted from now; also when the desktop never showed it, rather than wait for ever.
  if (!timerDone_) timer_.start(minimumMs_);
}

TfrmKzSplash::~TfrmKzSplash() {
  timer_.stop();
  QGuiApplication::restoreOverrideCursor();
}

void TfrmKzSplash::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  // Source mode replaces the buffer's pixels, alpha included, instead of blending over the old
  // contents, so the translucent window takes exactly the mask's alpha.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, screenImage_);
  painted_ = true;
}

}  // namespace vorpane
