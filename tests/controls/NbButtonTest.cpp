// Word buttons driven with real mouse events: sizes, faces, the click protocol, toggle,
// lock, busy, other mouse buttons and the hover poll.
#include <QCursor>
#include <QSignalSpy>
#include <QtTest>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "TestSupport.h"
#include "controls/NbButtons.h"

using vorpane::TNbButton;
using namespace testsupport;

namespace {

// Top y of each face row in the small strip. ShowsRow compares the button's letters against these
// rows to tell which face is shown.
constexpr int Normal = vorpane::CellTop(vorpane::SmallCellSize, vorpane::SmallRowNormal);
constexpr int Hot = vorpane::CellTop(vorpane::SmallCellSize, vorpane::SmallRowHot);
constexpr int Pressed = vorpane::CellTop(vorpane::SmallCellSize, vorpane::SmallRowPressed);

// The face a caption character shows in the button's buffer: its 17 by 17 cell, of
// which the last column is shared with the next character.
QImage FaceOf(const TNbButton &button, int i) {
  // The frame adds a 2-pixel border on each side. Letters start every 16 pixels, and each face is
  // 17 wide with its last column shared by the next letter, so only the last letter is compared at
  // its full 17.
  const int inset = button.Framed() ? 2 : 0;
  const bool last = i == button.Caption().size() - 1;
  // For example, letter 3 of a framed DONE is the last one, so the copy starts at x = 48 + 2 = 50
  // and is 17 wide, ending at column 66.
  return button.BackBuffer().copy(16 * i + inset, inset, last ? 17 : 16, 17);
}

bool ShowsRow(const TNbButton &button, int rowY) {
  // With an empty caption the loop does not run, so the answer is true whatever the buffer holds.
  for (int i = 0; i < button.Caption().size(); ++i) {
    const bool last = i == button.Caption().size() - 1;
    if (!SamePixels(FaceOf(button, i), StripCell(TNbButton::CellOf(button.Caption()[i]), rowY, last ? 17 : 16)))
      return false;
  }
  return true;
}

// A left release at a position between pixels, as scaled screens report it.
void ReleaseAt(QWidget *widget, QPointF at) {
  // QTest only takes integer positions, so a fractional one needs a hand-made event. It uses
  // LeftButton as the button that changed and NoButton as the buttons still held. sendEvent
  // delivers it at once, with no event loop.
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

// Moves the mouse onto at with no button held. Qt drops a move to the position the
// mouse already has, so it first steps beside it.
void MoveOnto(QWidget *widget, QPoint at) {
  QTest::mouseMove(widget, at + QPoint(1, 1));
  QTest::mouseMove(widget, at);
}

}  // namespace

class NbButtonTest : public QObject {
  Q_OBJECT

 private:
  // Owns the host, which owns the button through the parent, so resetting it in cleanup deletes
  // both. button_ does not own.
  std::unique_ptr<QWidget> host_;
  TNbButton *button_ = nullptr;
  // The button keeps a reference to this flag, so setting it in a test takes effect at once. It
  // lives as long as the test object, which outlives every host.
  bool busy_ = false;

 private slots:
  // Runs before each test function with a fresh host and button, so Toggle, Locked, AnyMouseButton
  // and pressed state never carry over between tests.
  void init() {
    busy_ = false;
    host_ = std::make_unique<QWidget>();
    host_->resize(240, 80);
    button_ = new TNbButton(SmallStrip(), busy_, host_.get());
    button_->move(20, 20);
    button_->SetCaption(QStringLiteral("DONE"));
    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
  }
  void cleanup() { host_.reset(); }

  void sizes_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QSize>("size");
    // The width is 16 per letter plus one closing column, plus 4 when framed. DONE gives 4 × 16 +
    // 1 = 65, and 69 framed; START gives 81 and 85; an empty caption gives 1 and 5. The height is
    // 17, or 21 framed.
    QTest::newRow("DONE framed") << "DONE" << true << QSize(69, 21);
    QTest::newRow("DONE unframed") << "DONE" << false << QSize(65, 17);
    QTest::newRow("empty framed") << "" << true << QSize(5, 21);
    QTest::newRow("empty unframed") << "" << false << QSize(1, 17);
    QTest::newRow("one letter unframed") << "Q" << false << QSize(17, 17);
    QTest::newRow("START framed") << "START" << true << QSize(85, 21);
  }
  void sizes() {
    QFETCH(QString, caption);
    QFETCH(bool, framed);
    QFETCH(QSize, size);
    button_->SetFramed(framed);
    button_->SetCaption(caption);
    QCOMPARE(button_->size(), size);
  }

  // The caption change resizes even while hidden: ABORT gives 5 × 16 + 1 + 4 = 85.
  void hiddenButtonStillResizes() {
    button_->hide();
    button_->SetCaption(QStringLiteral("ABORT"));
    QCOMPARE(button_->size(), QSize(85, 21));
    button_->show();
    QVERIFY(ShowsRow(*button_, Normal));
  }

  void frameAndLettersAreDrawn() {
    const QImage &b = button_->BackBuffer();
    QCOMPARE(b.size(), QSize(69, 21));
    QCOMPARE(Rgb(b, 0, 0), 0xFFFFFFu);       // white left and top edges
    QCOMPARE(Rgb(b, 0, 20), 0xFFFFFFu);
    // On row 0 the white top line covers column 68, while the rest of column 68 below it is grey.
    QCOMPARE(Rgb(b, 68, 0), 0xFFFFFFu);      // the top line reaches the last column
    QCOMPARE(Rgb(b, 68, 20), 0x808080u);     // grey right and bottom edges
    QCOMPARE(Rgb(b, 1, 20), 0x808080u);
    QCOMPARE(Rgb(b, 68, 1), 0x808080u);
    QCOMPARE(Rgb(b, 1, 1), 0xC0C0C0u);       // silver ring inside
    QCOMPARE(Rgb(b, 67, 19), 0xC0C0C0u);
    QVERIFY(ShowsRow(*button_, Normal));
    // The screen shows exactly the buffer.
    QVERIFY(SamePixels(Grab(*button_), b));
  }

  void specialCaptions() {
    button_->SetFramed(false);
    button_->SetCaption(QStringLiteral("@"));
    // '@' maps to cell 0 and '\' to cell 28, its distance from '@' in ASCII. '^' likewise gives
    // 30. A character out of range such as 'a' also gives 0.
    QVERIFY(SamePixels(button_->BackBuffer(), StripCell(0, Normal)));
    button_->SetCaption(QStringLiteral("\\"));
    QVERIFY(SamePixels(button_->BackBuffer(), StripCell(28, Normal)));
    // Characters outside '@'..'^' show the empty face.
    QCOMPARE(TNbButton::CellOf(QLatin1Char('a')), 0);
    QCOMPARE(TNbButton::CellOf(QLatin1Char('^')), 30);
  }

  void emptyCaptionShowsNoStrayPixels() {
#ifdef __GLIBC__
    // New memory comes non-zero, so an unpainted pixel cannot pass for black by luck.
    mallopt(M_PERTURB, 0x55);
#endif
    // An empty framed caption gives a 5 by 21 buffer. Column 2 is the one column between the
    // silver rings, so it must be painted black, not left as perturbed memory.
    button_->SetCaption(QString());
    QImage b = button_->BackBuffer();
    // Between the frame's silver ring: the column where a caption cell would close.
    for (int y = 2; y <= 18; ++y) QCOMPARE(Rgb(b, 2, y), 0x000000u);
    button_->SetFramed(false);
    b = button_->BackBuffer();
    QCOMPARE(b.size(), QSize(1, 17));
    for (int y = 0; y < 17; ++y) QCOMPARE(Rgb(b, 0, y), 0x000000u);
#ifdef __GLIBC__
    mallopt(M_PERTURB, 0);
#endif
    // The grab must match the 1 by 17 buffer too, so the screen shows what was painted.
    QVERIFY(SamePixels(Grab(*button_), b));
  }

  // A press inside emits mouseDown and shows the pressed face. The release inside emits mouseUp
  // with the button as argument 0 and the position as argument 2, but the button stays down until
  // SetUp(true).
  void pressThenReleaseInside() {
    QSignalSpy downs(button_, &TNbButton::mouseDown);
    QSignalSpy ups(button_, &TNbButton::mouseUp);
    QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(downs.count(), 1);
    QVERIFY(!button_->Up());
    QVERIFY(ShowsRow(*button_, Pressed));
    QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(30, 12));
    QCOMPARE(ups.count(), 1);
    QCOMPARE(ups.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    QCOMPARE(ups.at(0).at(2).toPoint(), QPoint(30, 12));
    // The button stays pressed until its owner releases it.
    QVERIFY(!button_->Up());
    QVERIFY(ShowsRow(*button_, Pressed));
    button_->SetUp(true);
    QVERIFY(ShowsRow(*button_, Normal));
  }

  void ownerReleasesFromItsHandler() {
    // Using button_ as the context drops this connection when the button is deleted after the
    // test.
    connect(button_, &TNbButton::mouseUp, button_, [this] { button_->SetUp(true); });
    QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(button_->Up());
    QVERIFY(ShowsRow(*button_, Normal));
  }

  void releaseOutsideCancels_data() {
    QTest::addColumn<QPoint>("at");
    // The button covers x 0 to 68 and y 0 to 20, so x = 69 and y = 21 are the first pixels
    // outside, and a negative y lies above it.
    QTest::newRow("right of it") << QPoint(80, 10);
    QTest::newRow("on the right edge") << QPoint(69, 10);
    QTest::newRow("on the bottom edge") << QPoint(10, 21);
    QTest::newRow("above it") << QPoint(10, -3);
  }
  void releaseOutsideCancels() {
    QFETCH(QPoint, at);
    QSignalSpy downs(button_, &TNbButton::mouseDown);
    QSignalSpy ups(button_, &TNbButton::mouseUp);
    QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(button_, Qt::LeftButton, {}, at);
    QCOMPARE(downs.count(), 1);
    QCOMPARE(ups.count(), 0);
    QVERIFY(button_->Up());
    QVERIFY(ShowsRow(*button_, Normal));
  }

  void lastPixelInsideCounts() {
    QSignalSpy ups(button_, &TNbButton::mouseUp);
    QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(10, 10));
    // (68, 20) is the bottom-right pixel of the 69 by 21 button, so it still counts as inside.
    QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(68, 20));
    QCOMPARE(ups.count(), 1);
  }

  void theReleasePixelDecidesBetweenPixels() {
    QSignalSpy ups(button_, &TNbButton::mouseUp);
    QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(10, 10));
    // The reported (68, 20) shows the fraction is dropped toward the pixel it lies in. Rounding
    // 68.6 would give 69, which is outside.
    ReleaseAt(button_, QPointF(68.6, 20.5));  // inside the last column and row
    QCOMPARE(ups.count(), 1);
    QCOMPARE(ups.at(0).at(2).toPoint(), QPoint(68, 20));
    // The first click left the button down, since nobody released it, so it is put back up before
    // the second try.
    button_->SetUp(true);
    QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(10, 10));
    // -0.4 lies in pixel -1, outside the button. Rounding would have given 0, inside.
    ReleaseAt(button_, QPointF(-0.4, 10));  // just left of the button
    QCOMPARE(ups.count(), 1);
    QVERIFY(button_->Up());
  }

  // With Toggle each press flips Up and each release inside still emits mouseUp. After two clicks
  // the button is up again, so the third press puts it down. The release outside adds no mouseUp,
  // which is why the count stays at 2.
  void toggleFlipsOnEachPress() {
    button_->Toggle = true;
    QSignalSpy ups(button_, &TNbButton::mouseUp);
    QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!button_->Up());
    QCOMPARE(ups.count(), 1);
    QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(button_->Up());
    QVERIFY(ShowsRow(*button_, Normal));
    // A release outside keeps what the press gave.
    QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(100, 10));
    QVERIFY(!button_->Up());
    QVERIFY(ShowsRow(*button_, Pressed));
    QCOMPARE(ups.count(), 2);
  }

  void ignoredWhileLockedOrBusy_data() {
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("busy");
    QTest::newRow("locked") << true << false;
    QTest::newRow("buttons busy") << false << true;
  }
  void ignoredWhileLockedOrBusy() {
    QFETCH(bool, locked);
    QFETCH(bool, busy);
    // Lit first, so the test can see that the press clears Hover without repainting the face.
    MoveOnto(button_, QPoint(10, 10));
    QVERIFY(button_->Hover());
    QVERIFY(ShowsRow(*button_, Hot));
    button_->Locked = locked;
    // Written through the member the button references. The button sees the change without being
    // told.
    busy_ = busy;
    QSignalSpy downs(button_, &TNbButton::mouseDown);
    QSignalSpy ups(button_, &TNbButton::mouseUp);
    QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(10, 10));
    // Hover is cleared without a redraw; nothing else happens.
    QVERIFY(!button_->Hover());
    QVERIFY(ShowsRow(*button_, Hot));
    QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(downs.count(), 0);
    QCOMPARE(ups.count(), 0);
    QVERIFY(button_->Up());
    // The switch belongs to the owner: clearing it brings the button back.
    button_->Locked = false;
    busy_ = false;
    QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(ups.count(), 1);
  }

  void busySwitchIsShared() {
    // A stack widget with host_ as parent. Its destructor removes it from the host at the end of
    // this function, before cleanup deletes the host, so it is not deleted twice.
    TNbButton other(SmallStrip(), busy_, host_.get());
    other.SetCaption(QStringLiteral("PASS"));
    other.move(120, 20);
    other.show();
    busy_ = true;
    QSignalSpy downs(button_, &TNbButton::mouseDown);
    QSignalSpy otherDowns(&other, &TNbButton::mouseDown);
    QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mousePress(&other, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(downs.count() + otherDowns.count(), 0);
  }

  // Without AnyMouseButton a right click is ignored entirely. With it, both signals carry
  // RightButton, and the button stays down just as after a left click.
  void rightButtonNeedsAnyMouseButton() {
    QSignalSpy downs(button_, &TNbButton::mouseDown);
    QSignalSpy ups(button_, &TNbButton::mouseUp);
    QTest::mouseClick(button_, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(downs.count(), 0);
    QCOMPARE(ups.count(), 0);
    QVERIFY(button_->Up());

    button_->AnyMouseButton = true;
    QTest::mouseClick(button_, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(downs.count(), 1);
    QCOMPARE(ups.count(), 1);
    QCOMPARE(downs.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(ups.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    QVERIFY(!button_->Up());
  }

  void disabledButtonGetsNoMouse() {
    // Qt delivers no mouse events to a disabled widget, so the face stays normal.
    button_->setEnabled(false);
    QSignalSpy downs(button_, &TNbButton::mouseDown);
    QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(downs.count(), 0);
    QVERIFY(ShowsRow(*button_, Normal));
  }

  void hoverShowsHotFaceUntilThePollFindsTheCursorOutside() {
    MoveOnto(button_, QPoint(10, 10));
    QVERIFY(button_->Hover());
    QVERIFY(ShowsRow(*button_, Hot));
    // The poll keeps the hot face while the cursor stays over the button.
    QTest::qWait(250);
    QVERIFY(button_->Hover());
    // Moves the real cursor, not a synthetic event, because the poll reads where the cursor
    // actually is. QTRY_VERIFY then retries for up to five seconds.
    QCursor::setPos(button_->mapToGlobal(QPoint(150, 60)));
    QTRY_VERIFY(!button_->Hover());
    QVERIFY(ShowsRow(*button_, Normal));
  }

  void movingWithAButtonHeldDoesNotLightTheButton() {
    MoveOnto(button_, QPoint(10, 10));
    QVERIFY(button_->Hover());
    QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(10, 10));
    // The press clears Hover, and moves while the button is held do not set it again.
    QVERIFY(!button_->Hover());
    QTest::mouseMove(button_, QPoint(12, 10));
    QVERIFY(!button_->Hover());
    QVERIFY(ShowsRow(*button_, Pressed));
  }

  void hotFaceOnlyWhileUp() {
    QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(10, 10));
    // After this release inside the button stays down, since no owner calls SetUp, so hovering
    // sets Hover but the face stays pressed.
    QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(button_, QPoint(11, 10));
    QVERIFY(button_->Hover());
    QVERIFY(ShowsRow(*button_, Pressed));
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(NbButtonTest)
#include "NbButtonTest.moc"
