// Drawing into buffers made for scaled screens: which device pixels a logical pixel
// covers, lines and bevels that stay whole device pixels wide with no gap or overlap,
// buffer sizes, and strip cells copied from a strip drawn at the shown size.
#include <QtTest>

#include "TestSupport.h"
#include "controls/Canvas.h"
#include "imaging/StripGeometry.h"
#include "imaging/TileMaker.h"

using namespace vorpane;
using namespace testsupport;

namespace {

QImage Blank(QSize logical, qreal ratio) {
  QImage image = MakeBuffer(logical, ratio, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Every device pixel of one row as a character: '#' red, '.' white, '?' anything else.
QString RowOf(const QImage &image, int y) {
  QString row;
  for (int x = 0; x < image.width(); ++x) {
    const unsigned c = Rgb(image, x, y);
    row += c == 0xFF0000u ? QLatin1Char('#') : c == 0xFFFFFFu ? QLatin1Char('.') : QLatin1Char('?');
  }
  return row;
}

}  // namespace

class ScaledCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void logicalPixelsCoverWholeDevicePixels_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("logical");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("width");
    QTest::newRow("1: pixel 7") << 1.0 << 7 << 7 << 1;
    QTest::newRow("1.25: pixel 0") << 1.25 << 0 << 0 << 1;
    QTest::newRow("1.25: pixel 3") << 1.25 << 3 << 3 << 2;
    QTest::newRow("1.5: pixel 0") << 1.5 << 0 << 0 << 1;
    QTest::newRow("1.5: pixel 1") << 1.5 << 1 << 1 << 2;
    QTest::newRow("1.5: pixel 469") << 1.5 << 469 << 703 << 2;
    QTest::newRow("2: pixel 45") << 2.0 << 45 << 90 << 2;
    QTest::newRow("1.1: pixel 10") << 1.1 << 10 << 11 << 1;
  }
  void logicalPixelsCoverWholeDevicePixels() {
    QFETCH(qreal, ratio);
    QFETCH(int, logical);
    QFETCH(int, first);
    QFETCH(int, width);
    const QRect device = DeviceRect(QRect(logical, 0, 1, 1), ratio);
    QCOMPARE(device.left(), first);
    QCOMPARE(device.width(), width);
  }

  void neighbouringFillsNeitherOverlapNorLeaveAGap() {
    // At 1.5 the logical pixels are 1, 2, 1, 2 ... device pixels wide.
    QImage image = Blank(QSize(6, 1), 1.5);
    QCOMPARE(image.width(), 9);
    for (int x = 0; x < 6; x += 2) FillRect(image, x, 0, x + 1, 1, Qt::red);
    QCOMPARE(RowOf(image, 0), QStringLiteral("#..#..#.."));
  }

  void theLastLogicalPixelTakesThePartPixel() {
    // 5 logical pixels at 1.5 are 7.5 device pixels: the buffer has 8, the last pixel 2.
    QImage image = Blank(QSize(5, 3), 1.5);
    QCOMPARE(image.size(), QSize(8, 5));
    FillRect(image, 4, 0, 5, 1, Qt::red);
    QCOMPARE(RowOf(image, 0), QStringLiteral("......##"));
    // A frame round the whole buffer leaves no unpainted edge.
    FrameRect(image, 0, 0, 5, 3, Qt::red);
    QCOMPARE(RowOf(image, 4), QStringLiteral("########"));
    QCOMPARE(RowOf(image, 3), QStringLiteral("########"));
    QCOMPARE(RowOf(image, 2), QStringLiteral("#.....##"));
  }

  void aFrameAtOneAndAHalfIsWholeDevicePixels() {
    QImage image = Blank(QSize(4, 4), 1.5);
    FrameRect(image, 0, 0, 4, 4, Qt::red);
    // Logical 0 is device 0; logical 3 is device 4 and 5.
    QCOMPARE(RowOf(image, 0), QStringLiteral("######"));
    QCOMPARE(RowOf(image, 1), QStringLiteral("#...##"));
    QCOMPARE(RowOf(image, 3), QStringLiteral("#...##"));
    QCOMPARE(RowOf(image, 4), QStringLiteral("######"));
    QCOMPARE(RowOf(image, 5), QStringLiteral("######"));
  }

  void aPolylineLeavesOutItsEndPointAtEveryRatio_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("row");
    QTest::newRow("1") << 1.0 << QStringLiteral("####.");
    QTest::newRow("1.5") << 1.5 << QStringLiteral("######..");
    QTest::newRow("2") << 2.0 << QStringLiteral("########..");
  }
  void aPolylineLeavesOutItsEndPointAtEveryRatio() {
    QFETCH(qreal, ratio);
    QFETCH(QString, row);
    QImage image = Blank(QSize(5, 2), ratio);
    Polyline(image, {{0, 0}, {4, 0}}, Qt::red);
    QCOMPARE(RowOf(image, 0), row);
    // A single pixel fills its whole device block.
    SetPixel(image, 4, 1, Qt::red);
    const QRect block = DeviceRect(QRect(4, 1, 1, 1), ratio);
    QCOMPARE(Rgb(image, block.right(), block.bottom()), 0xFF0000u);
    QCOMPARE(Rgb(image, block.left() - 1, block.top()), 0xFFFFFFu);
  }

  void aBufferAtRatioTwoIsTwiceTheSize_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<QSize>("device");
    QTest::newRow("1: the board") << 1.0 << QSize(469, 469) << QSize(469, 469);
    QTest::newRow("2: the board") << 2.0 << QSize(469, 469) << QSize(938, 938);
    // A part pixel counts whole, as Qt rounds the window's own size: 1042.5 is 1043.
    QTest::newRow("1.5: the window") << 1.5 << QSize(695, 529) << QSize(1043, 794);
    QTest::newRow("1.25: the rack") << 1.25 << QSize(332, 62) << QSize(415, 78);
  }
  void aBufferAtRatioTwoIsTwiceTheSize() {
    QFETCH(qreal, ratio);
    QFETCH(QSize, logical);
    QFETCH(QSize, device);
    const QImage image = MakeBuffer(logical, ratio, QImage::Format_RGB32);
    QCOMPARE(image.size(), device);
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(LogicalSize(image), logical);
  }

  void atRatioOneACopyIsThePlainCopy() {
    const QImage &strip = SmallStrip();
    QImage viaStrip = Blank(QSize(17, 17), 1.0);
    QImage viaBlock = Blank(QSize(17, 17), 1.0);
    CopyFromStrip(viaStrip, QPoint(0, 0), strip, SmallCellSize, QRect(16 * 5, 32, 17, 17));
    CopyBlock(viaBlock, QPoint(0, 0), strip, QRect(16 * 5, 32, 17, 17));
    QVERIFY(SamePixels(viaStrip, viaBlock));
    QVERIFY(SamePixels(viaStrip, StripCell(5, 32)));
  }

  void aCellComesFromTheStripDrawnAtTheShownSize_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
  }
  void aCellComesFromTheStripDrawnAtTheShownSize() {
    QFETCH(qreal, ratio);
    QTemporaryDir folder;
    imaging::TKzTileMaker maker(imaging::TTileMakerVariant::Game, folder.path() + QLatin1Char('/'));
    const int size = ScaledCellSize(SmallCellSize, ratio);
    QImage strip = maker.SetSmallTileSize(size);
    QCOMPARE(strip.width(), SmallStripCells * (size - 1) + 1);
    strip.setDevicePixelRatio(ratio);
    // Cell 'E' (5) of the normal row, and the down chevron, the strip's last cell.
    for (const int cell : {5, SmallStripCells - 1}) {
      const QRect source = StripSourceRect(strip, SmallCellSize, QRect(16 * cell, 32, 17, 17));
      QCOMPARE(source, QRect(cell * (size - 1), 2 * (size - 1), size, size));
      QImage target = Blank(QSize(40, 20), ratio);
      CopyFromStrip(target, QPoint(3, 1), strip, SmallCellSize, QRect(16 * cell, 32, 17, 17));
      QImage shown = target.copy(DevicePixel(3, ratio), DevicePixel(1, ratio), size, size);
      shown.setDevicePixelRatio(1.0);
      QImage expected = strip.copy(source);
      expected.setDevicePixelRatio(1.0);
      QVERIFY2(SamePixels(shown, expected), "the cell is not the strip's own pixels");
    }
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(ScaledCanvasTest)
#include "ScaledCanvasTest.moc"
