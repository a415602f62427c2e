// The splash: on the screen for at least its time, the mouse cursor hidden exactly while
// it exists, and the picture blended into the desktop through the mask.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>
#include <QtTest>

#include "imaging/JpegPicture.h"
#include "imaging/windows/KzSplash.h"

using namespace vorpane;

namespace {

// True only while an override cursor is set and its shape is blank; with no override cursor at all
// it is false, so a leftover arrow override also counts as shown.
bool CursorHidden() {
  const QCursor *cursor = QGuiApplication::overrideCursor();
  return cursor && cursor->shape() == Qt::BlankCursor;
}

// A one-colour picture in 24-bit BGR, used as desktop, picture and mask in the blend rows and as
// the photo in the usability rows.
QImage Filled(QSize size, QColor colour) {
  QImage image(size, QImage::Format_BGR888);
  image.fill(colour);
  return image;
}

}  // namespace

class SplashTest : public QObject {
  Q_OBJECT
 private slots:
  void staysAtLeastItsTime();
  void countsFromItsFirstPaint();
  void cursorHiddenExactlyWhileItExists();
  void blendThroughTheMask_data();
  void blendThroughTheMask();
  void photoUsable_data();
  void photoUsable();
  void translucentWhereTheDesktopIsDark();
};

// The clock starts before the splash is built, so the check against 400 ms covers construction
// plus the time after PaintNow; TimerDone must be false right after the paint and true once
// shownLongEnough has fired.
void SplashTest::staysAtLeastItsTime() {
  QElapsedTimer clock;
  clock.start();
  TfrmKzSplash splash(400);
  QSignalSpy done(&splash, &TfrmKzSplash::shownLongEnough);
  splash.PaintNow();
  QVERIFY(splash.isVisible());
  QVERIFY(!splash.TimerDone());
  QVERIFY(done.wait(3000));
  QVERIFY(clock.elapsed() >= 400);
  QVERIFY(splash.TimerDone());
}

// Start-up builds the table without events: time spent before the first paint must not
// come off the splash's time on the screen.
void SplashTest::countsFromItsFirstPaint() {
  TfrmKzSplash splash(400);
  QSignalSpy done(&splash, &TfrmKzSplash::shownLongEnough);
  // Sleeping 300 ms before the first paint: if the timer counted from construction, only about 100
  // ms would be left after PaintNow and the check below would fail.
  QThread::msleep(300);
  QVERIFY(!splash.Painted());
  splash.PaintNow();
  QVERIFY(splash.Painted());
  QElapsedTimer sincePaint;
  sincePaint.start();
  QVERIFY(done.wait(3000));
  // The bound is 390, 10 ms under the splash's 400, measured from just after PaintNow; the message
  // prints the actual elapsed milliseconds.
  QVERIFY2(sincePaint.elapsed() >= 390, qPrintable(QString::number(sincePaint.elapsed())));
}

void SplashTest::cursorHiddenExactlyWhileItExists() {
  QVERIFY(!CursorHidden());
  {
    // With a time of 0 the timer ends almost at once, yet the cursor stays hidden until the splash
    // is destroyed at the closing brace.
    TfrmKzSplash splash(0);
    QVERIFY(CursorHidden());
    QTRY_VERIFY(splash.TimerDone());
    QVERIFY(CursorHidden());
  }
  QVERIFY(!CursorHidden());
  // The override cursor stack must be empty afterwards, not merely holding a non-blank cursor.
  QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void SplashTest::blendThroughTheMask_data() {
  QTest::addColumn<QColor>("desktop");
  QTest::addColumn<QColor>("picture");
  QTest::addColumn<QColor>("mask");
  QTest::addColumn<QColor>("shown");
  QTest::newRow("black mask: desktop unchanged") << QColor(10, 200, 30) << QColor(Qt::black) << QColor(Qt::black)
                                                 << QColor(10, 200, 30);
  QTest::newRow("white mask: picture unchanged") << QColor(10, 200, 30) << QColor(90, 80, 70) << QColor(Qt::white)
                                                 << QColor(90, 80, 70);
  // The mask grey of 128 is about half of full white, so about half of the desktop's 200 remains;
  // the black picture adds nothing, giving 100.
  QTest::newRow("grey 128 over 200 leaves 100") << QColor(200, 200, 200) << QColor(Qt::black)
                                                << QColor(128, 128, 128) << QColor(100, 100, 100);
}

void SplashTest::blendThroughTheMask() {
  QFETCH(QColor, desktop);
  QFETCH(QColor, picture);
  QFETCH(QColor, mask);
  QFETCH(QColor, shown);
  const QImage screen = BlendIntoDesktop(Filled({640, 480}, desktop), Filled({320, 320}, picture),
                                         Filled({320, 320}, mask));
  QCOMPARE(screen.size(), QSize(640, 480));
  // The 320x320 picture must cover the centre point (320, 240) of the 640x480 desktop for the
  // blended colour to show there.
  QCOMPARE(screen.pixelColor(320, 240), shown);
  // Outside the picture the desktop shows as it is.
  QCOMPARE(screen.pixelColor(10, 10), desktop);
}

void SplashTest::photoUsable_data() {
  QTest::addColumn<QImage>("photo");
  QTest::addColumn<bool>("usable");
  QTest::newRow("null") << QImage() << false;
  // An all-black photo counts as unusable; in the next row one pixel with blue 1 at the last
  // position (63, 47) is enough to make it usable.
  QTest::newRow("black") << Filled({64, 48}, Qt::black) << false;
  QImage one = Filled({64, 48}, Qt::black);
  one.setPixelColor(63, 47, QColor(0, 0, 1));
  QTest::newRow("one lit pixel") << one << true;
}

void SplashTest::photoUsable() {
  QFETCH(QImage, photo);
  QFETCH(bool, usable);
  QCOMPARE(DesktopPhotoUsable(photo), usable);
}

void SplashTest::translucentWhereTheDesktopIsDark() {
  TfrmKzSplash splash(0);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The expected layout depends on whether a desktop photo was taken: with one, the splash covers
  // the whole primary screen and its image matches that size.
  if (splash.OverDesktop()) {
    QCOMPARE(splash.geometry(), screen);
    QCOMPARE(splash.ScreenImage().size(), screen.size());
  } else {
    // The offscreen platform photographs nothing: the picture shows on its own, its
    // mask as its alpha, in the middle of the screen.
    QCOMPARE(splash.geometry().size(), QSize(320, 320));
    QCOMPARE(splash.geometry().center(), screen.center());
    QVERIFY(splash.testAttribute(Qt::WA_TranslucentBackground));
    const QImage mask = imaging::LoadJpegResource(QStringLiteral("SplashMask")).Image;
    // The splash image's alpha equals the mask's grey level, checked at the corner and at the
    // centre (160, 160) of the 320x320 picture.
    QCOMPARE(qAlpha(splash.ScreenImage().pixel(0, 0)), qGray(mask.pixel(0, 0)));
    QCOMPARE(qAlpha(splash.ScreenImage().pixel(160, 160)), qGray(mask.pixel(160, 160)));
  }
}

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(SplashTest)
#include "SplashTest.moc"
