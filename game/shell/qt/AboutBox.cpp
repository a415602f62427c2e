/*
 * Builds the about dialog: a fixed-size window painted with an embedded picture under a shaded
 * licence band, centred on its owner when built and pulled back onto the screen's free area each
 * time it is shown. The first show adds the version to whatever caption is set by then, which is
 * why ShowAboutBox sets the caption before exec. Any key press or mouse release accepts the
 * dialog, which ends exec in ShowAboutBox.
 */
#include "shell/qt/AboutBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStringList>

#include "imaging/JpegPicture.h"

#ifndef VORPANE_VERSION
// A build without a version define shows four zeros.
#define VORPANE_VERSION "0.0.0.0"
#endif
#ifndef VORPANE_LICENSE_LINE
// With no licence define the foot band is still drawn, only with no text.
#define VORPANE_LICENSE_LINE ""
#endif

namespace vorpane {

namespace {
constexpr int AboutWidth = 294;
constexpr int AboutHeight = 349;
}  // namespace

QString FileVersionText(const QString &path) {
  if (QFileInfo(path).canonicalFilePath() != QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
    return {};
  QStringList parts = QString::fromLatin1(VORPANE_VERSION).split(QLatin1Char('.'));
  while (parts.size() < 4) parts << QStringLiteral("0");
  return parts.mid(0, 4).join(QLatin1Char('.'));
}

QString LicenceLine() { return QStringLiteral(VORPANE_LICENSE_LINE); }

TfrmAbout::TfrmAbout(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setFixedSize(AboutWidth, AboutHeight);
  QFont boxFont(QStringLiteral("Arial"));
  boxFont.setPixelSize(12);
  setFont(boxFont);
  setAttribute(Qt::WA_OpaquePaintEvent);
  picture_ = imaging::LoadJpegResource(QStringLiteral("About")).Image;
  setAccessibleDescription(LicenceLine());
  if (owner) {
    const QRect o = owner->frameGeometry();
    // Centres the dialog on the owner's frame. For an 800 by 600 owner at (100, 50), the box goes
    // to (100 + 253, 50 + 125), which is (353, 175).
    move(o.left() + (o.width() - AboutWidth) / 2, o.top() + (o.height() - AboutHeight) / 2);
  }
}

void TfrmAbout::showEvent(QShowEvent *event) {
  // Kept wholly on the screen, whatever its owner's position.
  if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
    const QRect s = screen->availableGeometry();
    QRect r = frameGeometry();
    // If the box sticks out on the right, that edge is fixed first and the left edge is then not
    // checked. For a screen whose right edge is 1919 and a frame ending at 2000, the box moves 81
    // pixels left.
    if (r.right() > s.right()) r.moveRight(s.right());
    else if (r.left() < s.left()) r.moveLeft(s.left());
    if (r.bottom() > s.bottom()) r.moveBottom(s.bottom());
    else if (r.top() < s.top()) r.moveTop(s.top());
    if (r.topLeft() != frameGeometry().topLeft()) move(r.topLeft());
  }
  // The flag stops " - v…" being added again every time the dialog is shown.
  if (!versionShown_) {
    versionShown_ = true;
    setWindowTitle(windowTitle() + QStringLiteral(" - v") + FileVersionText(QCoreApplication::applicationFilePath()));
  }
  QDialog::showEvent(event);
}

void TfrmAbout::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  // If the "About" resource fails to load, the dialog is filled with black instead.
  if (picture_.isNull()) painter.fillRect(rect(), Qt::black);
  else painter.drawImage(rect(), picture_);
  // The licence along the foot, on a shaded band so any picture leaves it readable.
  const QRect band(0, height() - 18, width(), 18);
  // A band of the bottom 18 pixels at alpha 160 of 255 darkens the picture under the white text.
  painter.fillRect(band, QColor(0, 0, 0, 160));
  QFont small = font();
  small.setPixelSize(10);
  painter.setFont(small);
  painter.setPen(Qt::white);
  painter.drawText(band, Qt::AlignCenter, LicenceLine());
}

void TfrmAbout::keyPressEvent(QKeyEvent *event) {
  // The key event is accepted so that it does not also reach the owner.
  event->accept();
  accept();
}

void TfrmAbout::mouseReleaseEvent(QMouseEvent *) { accept(); }

void ShowAboutBox(QWidget *owner, const QString &skin) {
  TfrmAbout box(owner);
  box.setStyleSheet(skin);
  box.setWindowTitle(QStringLiteral("About Vorpane"));
  box.exec();
}

}  // namespace vorpane
