// Every embedded resource of the game and the editor loads by its name and has the
// form its users expect.
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

#include "TestSupport.h"
#include "controls/SharedResources.h"
#include "imaging/JpegPicture.h"
#include "shell/qt/WavePlayer.h"

using namespace vorpane;
using namespace testsupport;

namespace {

// True when the JPEG data is baseline: a SOF0 frame and no progressive or extended one.
bool IsBaselineJpeg(const QByteArray &bytes) {
  // Scans for each 0xFF byte followed by a marker byte, stopping one byte early so bytes[i + 1]
  // stays in range. SOF0 (0xC0) marks baseline. Any other 0xC1 to 0xCF frame marker means another
  // coding and returns false; 0xC4, 0xC8 and 0xCC are skipped because in JPEG they are the Huffman
  // table, reserved and arithmetic conditioning markers, not frame headers.
  bool baseline = false;
  for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
    if (static_cast<unsigned char>(bytes[i]) != 0xFF) continue;
    const unsigned char marker = static_cast<unsigned char>(bytes[i + 1]);
    if (marker == 0xC0) baseline = true;
    if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return false;
    // Start of scan (0xDA): the scan reads no further, so bytes in the coded data cannot be taken
    // for markers.
    if (marker == 0xDA) break;  // image data follows
  }
  return baseline;
}

}  // namespace

class ResourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void soundsAreDistinctPcmWaves() {
    QSet<QByteArray> seen;
    for (int i = 1; i <= 6; ++i) {
      const QString name = QStringLiteral("WAVE%1").arg(i);
      QCOMPARE(ResourcePath(name), QStringLiteral(":/WAVE/") + name);
      const QByteArray bytes = LoadResourceBytes(name);
      // A RIFF wave file has "RIFF" at offset 0 and "WAVE" at offset 8.
      QVERIFY2(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE", qPrintable(name));
      const int ms = WaveDurationMs(bytes);
      QVERIFY2(ms >= 40 && ms <= 400, qPrintable(QStringLiteral("%1 lasts %2 ms").arg(name).arg(ms)));
      seen.insert(bytes);
    }
    // Identical files would collapse into one set entry, so a count of 6 means all six differ.
    QCOMPARE(seen.size(), 6);
  }

  void bitmaps_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("BOARDTILES") << "BOARDTILES" << QSize(46, 92);
    QTest::newRow("FLAG0") << "FLAG0" << QSize(20, 13);
    QTest::newRow("FLAG1") << "FLAG1" << QSize(20, 13);
    QTest::newRow("FLAG2") << "FLAG2" << QSize(20, 13);
    QTest::newRow("C1") << "C1" << QSize(32, 32);
    QTest::newRow("C2") << "C2" << QSize(32, 32);
    QTest::newRow("C3") << "C3" << QSize(32, 32);
    QTest::newRow("PICKER") << "PICKER" << QSize(32, 32);
  }
  void bitmaps() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image = LoadBitmapResource(name);
    QCOMPARE(image.size(), size);
  }

  void flagsDiffer() {
    const QImage uk = LoadBitmapResource(QStringLiteral("FLAG0"));
    const QImage us = LoadBitmapResource(QStringLiteral("FLAG1"));
    const QImage list = LoadBitmapResource(QStringLiteral("FLAG2"));
    QVERIFY(!SamePixels(uk, us));
    QVERIFY(!SamePixels(us, list));
    QVERIFY(!SamePixels(uk, list));
  }

  void boardSquaresShareTheirEdgeRow() {
    const QImage squares = LoadBitmapResource(QStringLiteral("BOARDTILES"));
    // Row 45 is the bottom edge of the ordinary square and the top of the centre one.
    for (int x = 0; x < 46; ++x) QCOMPARE(Rgb(squares, x, 45), Rgb(squares, x, 0));
    // The centre square carries a mark the ordinary one does not.
    QVERIFY(!SamePixels(squares.copy(0, 0, 46, 46), squares.copy(0, 45, 46, 46)));
  }

  void backgroundTilesSeamlessly() {
    const QImage tile = LoadBitmapResource(QStringLiteral("DefaultBackground"));
    QVERIFY(tile.width() >= 16 && tile.height() >= 16);
    // Across the wrap the step between neighbours is no larger than inside the tile.
    auto step = [](QRgb a, QRgb b) {
      return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    long inside = 0, across = 0;
    const int w = tile.width(), h = tile.height();
    // Over every row, adds up the step between the middle column and its left neighbour (columns 8
    // and 7 for a 16-wide tile), and the step across the wrap between columns 0 and w - 1. Only
    // the horizontal wrap is checked.
    for (int y = 0; y < h; ++y) {
      inside += step(tile.pixel(w / 2, y), tile.pixel(w / 2 - 1, y));
      across += step(tile.pixel(0, y), tile.pixel(w - 1, y));
    }
    // The steps across the wrap may total at most twice those inside the tile.
    QVERIFY2(across <= inside * 2, qPrintable(QStringLiteral("%1 vs %2").arg(across).arg(inside)));
  }

  void cursorsCarryHotSpots() {
    for (const char *name : {"C1", "C2", "C3", "PICKER"}) {
      const QImage image = LoadBitmapResource(QString::fromLatin1(name));
      bool okX = false, okY = false;
      // The hot spot is stored in the image's text keys. A missing key makes toInt fail and leaves
      // the flag false, so the check fails.
      const int x = image.text(QStringLiteral("HotSpotX")).toInt(&okX);
      const int y = image.text(QStringLiteral("HotSpotY")).toInt(&okY);
      QVERIFY2(okX && okY && image.rect().contains(x, y), name);
      QVERIFY(image.hasAlphaChannel());
    }
  }

  void jpegPictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Splash") << "Splash" << QSize(320, 320);
    QTest::newRow("SplashMask") << "SplashMask" << QSize(320, 320);
    QTest::newRow("About") << "About" << QSize(294, 349);
  }
  void jpegPictures() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QCOMPARE(ResourcePath(name), QStringLiteral(":/JPEG/") + name);
    // Checks the stored bytes for a baseline frame, then decodes them through the game's own
    // reader.
    QVERIFY(IsBaselineJpeg(LoadResourceBytes(name)));
    // The game decodes them with its own libjpeg reader.
    const imaging::JpegPicture picture = imaging::LoadJpegResource(name);
    QVERIFY2(picture.Ok(), qPrintable(picture.Error));
    QCOMPARE(picture.Image.size(), size);
  }

  void splashHasSoftEdgesAndIsBlackOutside() {
    const imaging::JpegPicture mask = imaging::LoadJpegResource(QStringLiteral("SplashMask"));
    const imaging::JpegPicture splash = imaging::LoadJpegResource(QStringLiteral("Splash"));
    QVERIFY(mask.Ok() && splash.Ok());
    // The 320 by 320 mask is near white at its centre (160, 160) and near black at corner (2, 2).
    // The splash is dark there too.
    QVERIFY(qGray(mask.Image.pixel(160, 160)) > 245);
    QVERIFY(qGray(mask.Image.pixel(2, 2)) < 10);
    QVERIFY(qGray(splash.Image.pixel(2, 2)) < 10);
    // Somewhere between the middle and the corner the mask is grey.
    int grey = 0;
    // Walks row 160 from the centre to the right edge. At least 8 pixels between 40 and 214 show
    // the mask fades rather than cutting off.
    for (int x = 160; x < 320; ++x) {
      const int v = qGray(mask.Image.pixel(x, 160));
      if (v > 40 && v < 215) ++grey;
    }
    QVERIFY(grey >= 8);
  }

  void skinIsAStyleSheet() {
    const QByteArray skin = LoadResourceBytes(QStringLiteral("Skin1"));
    QCOMPARE(ResourcePath(QStringLiteral("Skin1")), QStringLiteral(":/Skin/Skin1"));
    QVERIFY(skin.contains("QPushButton"));
    // Equal brace counts are only a rough structure check. Qt's own parsing below does the real
    // test.
    QVERIFY(skin.count('{') == skin.count('}'));
    // Qt accepts it without complaint.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("(?i)style ?sheet")));
    QDialog window;
    auto *button = new QPushButton(QStringLiteral("OK"), &window);
    auto *combo = new QComboBox(&window);
    window.setStyleSheet(QString::fromUtf8(skin));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(button->isVisible() && combo->isVisible());
  }

  void helpPages() {
    for (const char *page : {"index.html", "playing.html", "rules.html", "options.html", "dictionary.html", "keys.html"}) {
      QFile file(QStringLiteral(":/help/") + QString::fromLatin1(page));
      QVERIFY2(file.open(QIODevice::ReadOnly), page);
      const QByteArray html = file.readAll();
      QVERIFY(html.contains("<h1>"));
      // Every link points at a page that is there.
      const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)\""));
      for (auto it = link.globalMatch(QString::fromUtf8(html)); it.hasNext();) {
        const QString target = it.next().captured(1);
        // Each target is looked up relative to :/help/, so links must name pages in the same
        // folder.
        QVERIFY2(QFile::exists(QStringLiteral(":/help/") + target), qPrintable(target));
      }
    }
  }

  void editorInstructions() {
    QCOMPARE(ResourcePath(QStringLiteral("Instructions")), QStringLiteral(":/HTML/Instructions"));
    QTextDocument doc;
    // Converted to plain text first, so markup between words cannot hide a topic.
    doc.setHtml(QString::fromUtf8(LoadResourceBytes(QStringLiteral("Instructions"))));
    const QString text = doc.toPlainText();
    for (const char *topic : {"Vorpane", "Tessalin", "program folder", "Default", "Save", "Background"})
      QVERIFY2(text.contains(QString::fromLatin1(topic)), topic);
  }

  void missingNamesAreReportedEmpty() {
    // WAVE7 and FLAG3 lie past the last sound and flag. A missing name gives empty data or a null
    // image, not an error.
    QVERIFY(!ResourceExists(QStringLiteral("WAVE7")));
    QVERIFY(LoadResourceBytes(QStringLiteral("WAVE7")).isEmpty());
    QVERIFY(LoadBitmapResource(QStringLiteral("FLAG3")).isNull());
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
