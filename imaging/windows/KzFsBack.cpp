#include "imaging/windows/KzFsBack.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "imaging/Gradients.h"

namespace vorpane {

namespace {
constexpr int NoticeWidth = 125;
constexpr int NoticeHeight = 16;

QScreen *ScreenOf(const QWidget *widget) {
  QScreen *screen = widget ? widget->screen() : nullptr;
  return screen ? screen : QGuiApplication::primaryScreen();
}
}  // namespace

TKzFsBack::TKzFsBack()
    // Below every other window: X11 window managers honour a transient only for dialogs,
    // and this keeps the game above the backdrop all the same.
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowStaysOnBottomHint) {
  setObjectName(QStringLiteral("FullScreenBackdrop"));
  setWindowTitle(QStringLiteral("Vorpane"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);

  notice_ = new QLabel(QStringLiteral("Plenfor Software"), this);
  notice_->resize(NoticeWidth, NoticeHeight);
  notice_->setAttribute(Qt::WA_TranslucentBackground);
  notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  font.setBold(true);
  notice_->setFont(font);
  notice_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

  connect(qApp, &QGuiApplication::applicationStateChanged, this, &TKzFsBack::ApplicationStateChanged);
}

void TKzFsBack::showEvent(QShowEvent *event) {
  imaging::FillVerticalGradient(imaging::goVertical, {StartColor, EndColor}, gradient_);
  notice_->move(width() - NoticeWidth - 48, height() - NoticeHeight - 3);
  QWidget::showEvent(event);
}

void TKzFsBack::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.drawImage(rect(), gradient_);
}

// The backdrop never becomes the active window, and a click on it does nothing at all.
void TKzFsBack::mousePressEvent(QMouseEvent *event) { event->accept(); }
void TKzFsBack::mouseReleaseEvent(QMouseEvent *event) {
  event->accept();
  if (MainWindow && IsFullScreen) {
    MainWindow->raise();
    MainWindow->activateWindow();
  }
}
void TKzFsBack::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

bool TKzFsBack::event(QEvent *event) {
  // Should the window manager activate it anyway, the activation goes on to the game.
  if (event->type() == QEvent::WindowActivate && MainWindow && IsFullScreen) MainWindow->activateWindow();
  return QWidget::event(event);
}

void TKzFsBack::KeepMainWindowAbove(bool above) {
  if (!MainWindow) return;
  // A transient stays above the window it belongs to; in windowed mode the main window
  // is a free window of its own again.
  winId();
  MainWindow->winId();
  if (QWindow *main = MainWindow->windowHandle()) main->setTransientParent(above ? windowHandle() : nullptr);
}

void TKzFsBack::CentreMainWindow() {
  const QRect screen = ScreenOf(MainWindow)->geometry();
  const QSize size = MainWindow->frameGeometry().size().expandedTo(MainWindow->size());
  MainWindow->move(screen.left() + (screen.width() - size.width()) / 2,
                   screen.top() + (screen.height() - size.height()) / 2);
}

void TKzFsBack::EnterFullScreen() {
  deactivateHooked_ = false;
  IsFullScreen = true;
  if (!MainWindow) return;
  MainWindow->hide();
  setGeometry(ScreenOf(MainWindow)->geometry());
  show();
  KeepMainWindowAbove(true);
  MainWindow->setWindowState(Qt::WindowNoState);
  CentreMainWindow();
  MainWindow->show();
  MainWindow->raise();
  MainWindow->activateWindow();
}

void TKzFsBack::LeaveFullScreen() {
  IsFullScreen = false;
  if (MainWindow) {
    MainWindow->hide();
    KeepMainWindowAbove(false);
    MainWindow->setWindowState(Qt::WindowNoState);
    CentreMainWindow();
    MainWindow->show();
    MainWindow->raise();
    MainWindow->activateWindow();
  }
  hide();
}

void TKzFsBack::AppMinimise() {
  if (!IsFullScreen) return;
  hide();
}

void TKzFsBack::AppRestore() {
  if (IsFullScreen) EnterFullScreen();
  deactivateHooked_ = true;
}

void TKzFsBack::ApplicationStateChanged(Qt::ApplicationState state) {
  if (state == Qt::ApplicationActive) AppActivate();
  else if (state == Qt::ApplicationInactive && deactivateHooked_) AppDeactivate();
}

void TKzFsBack::AppDeactivate() {
  // The game's own windows (help, about, dialogs) never make the application inactive:
  // only switching to another program does, which gives the user the desktop back.
  if (!IsFullScreen) return;
  // Switching to another program gives the user the desktop back.
  if (MainWindow) MainWindow->showMinimized();
  AppMinimise();
}

}  // namespace vorpane
