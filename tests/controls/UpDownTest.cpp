// The small arrow buttons: faces from the chevron cells, the left-button click that
// releases itself, and the release-outside rule.
#include <QSignalSpy>
#include <QtTest>

#include "TestSupport.h"
#include "controls/ScrollUpDown.h"

using vorpane::TNUpDown;
using namespace testsupport;

// Each test gets a fresh host with an up arrow at (20, 10) tagged 1 and a down arrow at (20, 22)
// tagged 2. Cleanup destroys the host and with it both arrows, which are its children.
class UpDownTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QWidget> host_;
  TNUpDown *up_ = nullptr;
  TNUpDown *down_ = nullptr;

  // Passes only if the back buffer equals the 17 by 11 area of the strip at (x, y) and the
  // on-screen grab equals that buffer. In these tests x 464 is the up chevron and 480 the down
  // one, and y 32, 16 and 0 are the normal, hover and pressed faces.
  bool Shows(const TNUpDown &arrow, int x, int y) {
    // Grab takes a non-const widget, hence the const_cast; grabbing only reads the widget.
    return SamePixels(arrow.BackBuffer(), SmallStrip().copy(x, y, 17, 11)) &&
           SamePixels(Grab(const_cast<TNUpDown &>(arrow)), arrow.BackBuffer());
  }

 private slots:
  void init() {
    host_ = std::make_unique<QWidget>();
    host_->resize(100, 60);
    up_ = new TNUpDown(SmallStrip(), host_.get());
    up_->move(20, 10);
    up_->Tag = 1;
    down_ = new TNUpDown(SmallStrip(), host_.get());
    down_->Downward = true;
    down_->move(20, 22);
    down_->Tag = 2;
    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
  }
  void cleanup() { host_.reset(); }

  void facesComeFromTheChevronCells() {
    QCOMPARE(SmallStrip().width(), 497);
    QCOMPARE(up_->size(), QSize(17, 11));
    QVERIFY(Shows(*up_, 464, 32));
    QVERIFY(Shows(*down_, 480, 32));
    up_->SetPressed(true);
    QVERIFY(Shows(*up_, 464, 0));
  }

  void clickReleasesItselfAndReports() {
    QSignalSpy downs(up_, &TNUpDown::mouseDown);
    QSignalSpy ups(up_, &TNUpDown::mouseUp);
    QTest::mousePress(up_, Qt::LeftButton, {}, QPoint(8, 5));
    QVERIFY(up_->Pressed());
    QVERIFY(Shows(*up_, 464, 0));
    QCOMPARE(downs.count(), 1);
    // The owner hears the click with the arrow already raised.
    bool raisedWhenHeard = false;
    // The lambda runs while mouseUp is being emitted, so it records the pressed state at that
    // moment, not after the slot returns.
    connect(up_, &TNUpDown::mouseUp, this, [&] { raisedWhenHeard = !up_->Pressed(); });
    QTest::mouseRelease(up_, Qt::LeftButton, {}, QPoint(8, 5));
    QCOMPARE(ups.count(), 1);
    QVERIFY(raisedWhenHeard);
    QVERIFY(Shows(*up_, 464, 32));
  }

  void releaseOutsideRaisesWithoutAClick_data() {
    QTest::addColumn<QPoint>("at");
    // The arrow is 17 by 11, so x 17 and y 11 are the first points just outside it; a release
    // there must count as outside.
    QTest::newRow("right edge") << QPoint(17, 5);
    QTest::newRow("bottom edge") << QPoint(5, 11);
    QTest::newRow("far away") << QPoint(60, 40);
  }
  void releaseOutsideRaisesWithoutAClick() {
    QFETCH(QPoint, at);
    QSignalSpy ups(down_, &TNUpDown::mouseUp);
    QTest::mousePress(down_, Qt::LeftButton, {}, QPoint(8, 5));
    QVERIFY(Shows(*down_, 480, 0));
    QTest::mouseRelease(down_, Qt::LeftButton, {}, at);
    QCOMPARE(ups.count(), 0);
    QVERIFY(!down_->Pressed());
    QVERIFY(Shows(*down_, 480, 32));
  }

  void otherButtonsDoNothing() {
    QSignalSpy downs(up_, &TNUpDown::mouseDown);
    QSignalSpy ups(up_, &TNUpDown::mouseUp);
    QTest::mouseClick(up_, Qt::RightButton, {}, QPoint(8, 5));
    QTest::mouseClick(up_, Qt::MiddleButton, {}, QPoint(8, 5));
    QCOMPARE(downs.count(), 0);
    QCOMPARE(ups.count(), 0);
    QVERIFY(Shows(*up_, 464, 32));
  }

  void hoverPoll() {
    QTest::mouseMove(up_, QPoint(9, 6));
    QTest::mouseMove(up_, QPoint(8, 5));
    QVERIFY(up_->Hover());
    QVERIFY(Shows(*up_, 464, 16));
    // The cursor moves without any event sent to the arrow, so QTRY_VERIFY retries until the arrow
    // notices it has left by itself.
    QCursor::setPos(host_->mapToGlobal(QPoint(90, 50)));
    QTRY_VERIFY(!up_->Hover());
    QVERIFY(Shows(*up_, 464, 32));
  }

  // Qt delivers no mouse events to a disabled widget, so no click is reported, and the face stays
  // the normal cell rather than a greyed one.
  void disabledArrowKeepsItsLook() {
    down_->setEnabled(false);
    QSignalSpy ups(down_, &TNUpDown::mouseUp);
    QTest::mouseClick(down_, Qt::LeftButton, {}, QPoint(8, 5));
    QCOMPARE(ups.count(), 0);
    QVERIFY(Shows(*down_, 480, 32));
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(UpDownTest)
#include "UpDownTest.moc"
