// The board on a zoomed screen (the test runs with QT_SCALE_FACTOR=1.5): the table's tile
// strips are drawn at the size shown and copied one device pixel for one. (A drop between
// two pixels needs the window system's own events, which keep the fraction: the real-X
// test x11_scaled_screen drops there.)
#include <QtTest>
#include <algorithm>
#include <memory>

#include "BoardTableSupport.h"
#include "QtTestMain.h"
#include "controls/Canvas.h"
#include "imaging/StripGeometry.h"
#include "views/TypedBlank.h"
#include "views/ViewGeometry.h"

using namespace vorpane;
using namespace vorpane::geometry;
using boardtest::SamePixels;
using boardtest::Table;

class ScaledBoardTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Table> t;

 private slots:
  void initTestCase() { QCOMPARE(QWidget().devicePixelRatioF(), 1.5); }
  void init() { t = std::make_unique<Table>(); }
  void cleanup() { t.reset(); }

  void aSquareShowsTheStripDrawnAtItsSize() {
    const QImage &strip = t->art->BoardStrip;
    const int size = ScaledCellSize(BoardCellSize, 1.5);
    QCOMPARE(size, 69);
    QCOMPARE(strip.devicePixelRatio(), 1.5);
    QCOMPARE(strip.width(), BoardStripCells * (size - 1) + 1);
    QCOMPARE(t->board->BackBuffer().size(), QSize(704, 704));
    t->SetTop(3, 8, 'K', 0);
    // Square (3, 8) starts at logical (324, 99): device (486, 148).
    QImage shown = t->board->BackBuffer().copy(486, 148, size, size);
    shown.setDevicePixelRatio(1.0);
    QImage cell = strip.copy(('K' - 64) * (size - 1), BoardRowNormal * (size - 1), size, size);
    cell.setDevicePixelRatio(1.0);
    QVERIFY(SamePixels(shown, cell));
  }

  // A typed blank's face is worked out pixel by pixel from three strip cells: at 1.5 it
  // must read them, and write the square, in device pixels.
  void aTypedBlankFillsItsSquareFromTheScaledStrip() {
    const QImage &strip = t->art->BoardStrip;
    const int size = ScaledCellSize(BoardCellSize, 1.5);
    QImage image = MakeBuffer(QSize(470, 470), 1.5, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    DrawTypedBlank(image, *t->art, 3, 8, 'e');
    const QPoint square(486, 148);
    const QPoint letter(('e' - 'a' + 1) * (size - 1), BoardRowBlank * (size - 1));
    const QPoint plain(0, BoardRowBlank * (size - 1));
    const QPoint hot(0, BoardRowHot * (size - 1));
    // Away from the stack numeral in the bottom-right corner.
    for (int y = 0; y < size * 2 / 3; ++y)
      for (int x = 0; x < size * 2 / 3; ++x) {
        const QPoint in(x, y);
        const auto channel = [&](int (*part)(QRgb)) {
          return std::clamp(part(strip.pixel(hot + in)) + part(strip.pixel(letter + in)) - part(strip.pixel(plain + in)), 0, 255);
        };
        const QRgb want = qRgb(channel(qRed), channel(qGreen), channel(qBlue));
        QCOMPARE(image.pixel(square + in) & 0xFFFFFF, want & 0xFFFFFF);
      }
    // Nothing beyond the square.
    QCOMPARE(image.pixel(square + QPoint(size + 1, size / 2)) & 0xFFFFFF, QColor(Qt::magenta).rgb() & 0xFFFFFF);
  }
};

VORPANE_QTEST_MAIN(ScaledBoardTest)
#include "ScaledBoardTest.moc"
