// The controls on a screen of device pixel ratio 2 (the test runs with QT_SCALE_FACTOR=2):
// their buffers hold the screen's pixels, the paint copies them one for one, and a word
// button shows the cells of a strip drawn at the shown size.
#include <QtTest>

#include "TestSupport.h"
#include "controls/Canvas.h"
#include "controls/KzImage.h"
#include "controls/NbButtons.h"
#include "imaging/StripGeometry.h"
#include "imaging/TileMaker.h"

using namespace vorpane;
using namespace testsupport;

class ScaledWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCOMPARE(QWidget().devicePixelRatioF(), 2.0); }

  void aViewsBufferHoldsTheScreensPixels() {
    QWidget window;
    window.resize(300, 200);
    TKzImage view(&window);
    view.SetBounds(10, 20, 100, 60);
    view.SetFrameStyle(2);
    const QImage &b = view.BackBuffer();
    QCOMPARE(b.size(), QSize(200, 120));
    QCOMPARE(LogicalSize(b), QSize(100, 60));
    // Each ring of the bevel is two device pixels: black, then white, then silver.
    const unsigned rings[] = {0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0};
    for (int x = 0; x < 5; ++x) QCOMPARE(Rgb(b, x, 60), rings[x]);
    // What the screen shows is the buffer, pixel for pixel.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), b.size());
    QVERIFY(SamePixels(shown, b));
  }

  void aWordButtonShowsTheStripDrawnAtItsSize() {
    QTemporaryDir folder;
    imaging::TKzTileMaker maker(imaging::TTileMakerVariant::Game, folder.path() + QLatin1Char('/'));
    const int size = ScaledCellSize(SmallCellSize, 2.0);
    QCOMPARE(size, 34);
    QImage strip = maker.SetSmallTileSize(size);
    strip.setDevicePixelRatio(2.0);
    const bool busy = false;
    QWidget window;
    window.resize(200, 100);
    TNbButton button(strip, busy, &window);
    button.SetFramed(false);
    button.SetCaption(QStringLiteral("GO"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button.DrawButton();
    const QImage &b = button.BackBuffer();
    QCOMPARE(LogicalSize(b), QSize(33, 17));
    // 'O' is the second cell: at logical 16, device 32, the 34-pixel cell of the strip.
    QImage cell = b.copy(32, 0, 34, 34);
    cell.setDevicePixelRatio(1.0);
    QImage expected = strip.copy(('O' - 64) * 33, 2 * 33, 34, 34);
    expected.setDevicePixelRatio(1.0);
    QVERIFY(SamePixels(cell, expected));
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(ScaledWidgetsTest)
#include "ScaledWidgetsTest.moc"
