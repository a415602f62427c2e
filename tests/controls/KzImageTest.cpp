// Textured views: frames, the backdrop copy, tiled backgrounds with their fallback, and
// the status panel laid out under the game's notebook.
#include <QTemporaryDir>
#include <QtTest>

#include "TestSupport.h"
#include "controls/Canvas.h"
#include "controls/KzImage.h"
#include "views/KzStatusPanel.h"
#include "controls/SharedResources.h"

using vorpane::TKzImage;
using vorpane::TKzStatusPanel;
using namespace testsupport;

namespace {

// A backdrop whose every pixel tells where it came from.
QImage PatternBackdrop(int w, int h) {
  // Red is x mod 256, green y mod 256, and blue is 7 plus 16 per 256-column block plus 64 per
  // 256-row block, so in a 695x529 image each pixel's colour gives its place; (300, 10) reads red
  // 44, green 10, blue 23.
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + (y / 256) * 64 + 7));
  return image;
}

}  // namespace

class KzImageTest : public QObject {
  Q_OBJECT

 private:
  // Built afresh in init for each test at the game window's size, with a matching backdrop, and
  // destroyed in cleanup.
  std::unique_ptr<QWidget> window_;
  QImage backdrop_;

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(695, 529);
    backdrop_ = PatternBackdrop(695, 529);
  }
  void cleanup() { window_.reset(); }

  void bevelledFrameCopiesTheBackdropInside() {
    TKzImage view(window_.get());
    view.SetBounds(30, 40, 100, 60);
    view.SetBackdrop(&backdrop_);
    view.SetFrameStyle(2);
    view.RefreshBackdrop();
    // Style 2 gives an 8-pixel frame, leaving an 84x44 inside (100 - 16 by 60 - 16) copied from
    // the backdrop at the view's origin (30, 40) plus 8, that is (38, 48).
    QCOMPARE(view.FrameWidth(), 8);
    const QImage &b = view.BackBuffer();
    QVERIFY(SamePixels(b.copy(8, 8, 84, 44), backdrop_.copy(38, 48, 84, 44)));
    // The rings outside the copied area, from the outside in.
    const unsigned topLeft[] = {0x000000, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x000000, 0x606060, 0x606060};
    const unsigned bottomRight[] = {0x000000, 0x808080, 0xC0C0C0, 0xC0C0C0, 0xFFFFFF, 0x000000, 0x606060, 0x606060};
    // Ring k is read on the left edge at row 30, the top at column 50, the right at column 99 - k
    // and the bottom at row 59 - k.
    for (int k = 0; k < 8; ++k) {
      QCOMPARE(Rgb(b, k, 30), topLeft[k]);
      QCOMPARE(Rgb(b, 50, k), topLeft[k]);
      QCOMPARE(Rgb(b, 99 - k, 30), bottomRight[k]);
      QCOMPARE(Rgb(b, 50, 59 - k), bottomRight[k]);
    }
    // Each ring's lower-left corner belongs to the left edge, its upper-right to the right.
    QCOMPARE(Rgb(b, 1, 58), 0xFFFFFFu);
    QCOMPARE(Rgb(b, 98, 1), 0x808080u);
  }

  void etchedFrameOverABevelChangesOnlyTheOuterRings() {
    TKzImage view(window_.get());
    view.SetBounds(30, 40, 100, 60);
    view.SetBackdrop(&backdrop_);
    view.SetFrameStyle(2);
    view.RefreshBackdrop();
    view.SetFrameStyle(1);
    // Style 1 narrows the frame to 2: the etched highlight at column 0 and its shadow at column 1,
    // mirrored as white at 98 and grey at 99 on the right.
    QCOMPARE(view.FrameWidth(), 2);
    const QImage &b = view.BackBuffer();
    QCOMPARE(Rgb(b, 0, 30), 0xFFFFFFu);   // highlight frame
    QCOMPARE(Rgb(b, 98, 30), 0xFFFFFFu);
    QCOMPARE(Rgb(b, 99, 30), 0x808080u);  // shadow outside it
    QCOMPARE(Rgb(b, 1, 30), 0x808080u);   // shadow inside it
    QCOMPARE(Rgb(b, 50, 1), 0x808080u);
    // The old bevel's inner rows stay until the next backdrop refresh.
    QCOMPARE(Rgb(b, 2, 30), 0xC0C0C0u);
    QCOMPARE(Rgb(b, 6, 30), 0x606060u);
    // After the refresh the copied inside begins at 2, so 96x56 pixels come from the backdrop at
    // (32, 42).
    view.RefreshBackdrop();
    QVERIFY(SamePixels(view.BackBuffer().copy(2, 2, 96, 56), backdrop_.copy(32, 42, 96, 56)));
  }

  void frameColourRedrawsRingsSixAndSeven() {
    TKzImage view(window_.get());
    view.SetBounds(0, 0, 60, 40);
    view.SetFrameStyle(2);
    view.SetFrameColour(0x0000FF);  // red as 0x00BBGGRR
    const QImage &b = view.BackBuffer();
    // Rings 6 and 7 sit at columns 6 and 7 on the left, column 53 (60 - 1 - 6) on the right and
    // row 33 (40 - 1 - 6) at the bottom.
    QCOMPARE(Rgb(b, 6, 20), 0xFF0000u);
    QCOMPARE(Rgb(b, 7, 20), 0xFF0000u);
    QCOMPARE(Rgb(b, 53, 20), 0xFF0000u);
    QCOMPARE(Rgb(b, 30, 33), 0xFF0000u);
    // Ring 5 and column 8, the first inside the frame, stay black; no backdrop was set.
    QCOMPARE(Rgb(b, 5, 20), 0x000000u);
    QCOMPARE(Rgb(b, 8, 20), 0x000000u);
  }

  void styleZeroRefreshesTheWholeView() {
    TKzImage view(window_.get());
    view.SetBounds(10, 20, 50, 30);
    view.SetBackdrop(&backdrop_);
    view.SetFrameStyle(2);
    // Going from style 2 to style 0 leaves no bevel pixel: the whole 50x30 buffer equals the
    // backdrop at (10, 20), unlike the etched change that keeps inner rings.
    view.SetFrameStyle(0);
    QCOMPARE(view.FrameWidth(), 0);
    QVERIFY(SamePixels(view.BackBuffer(), backdrop_.copy(10, 20, 50, 30)));
  }

  void showsOnlyItsBuffer() {
    TKzImage view(window_.get());
    view.SetBounds(100, 100, 120, 90);
    view.SetBackdrop(&backdrop_);
    view.SetFrameStyle(2);
    view.RefreshBackdrop();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The view paints opaquely, and a grab of it matches its back buffer pixel for pixel.
    QVERIFY(view.testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(SamePixels(Grab(view), view.BackBuffer()));
  }

  void tilesABackgroundPicture() {
    QTemporaryDir folder;
    QImage tile(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) tile.setPixel(x, y, qRgb(x * 8, y * 8, 99));
    const QString path = folder.filePath(QStringLiteral("tile.bmp"));
    QVERIFY(tile.save(path));
    TKzImage back(window_.get());
    back.SetBounds(0, 0, 695, 529);
    back.LoadBackground(path);
    // A loadable file keeps its path as the background name.
    QCOMPARE(back.BackgroundName(), path);
    const QImage &b = back.BackBuffer();
    // 22 columns by 17 rows of the picture; the last ones cut at the edge.
    for (const QPoint p : {QPoint(0, 0), QPoint(31, 31), QPoint(32, 0), QPoint(673, 511), QPoint(694, 528),
                           QPoint(672, 512), QPoint(400, 300)})
      QCOMPARE(Rgb(b, p.x(), p.y()), Rgb(tile, p.x() % 32, p.y() % 32));
  }

  void fallsBackToTheBuiltInPicture_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Default") << "Default";
    QTest::newRow("missing file") << "/no/such/folder/tile.bmp";
    QTest::newRow("not a picture") << "NOT_A_PICTURE";
    QTest::newRow("empty name") << "";
  }
  void fallsBackToTheBuiltInPicture() {
    QFETCH(QString, name);
    QTemporaryDir folder;
    // This row is replaced by a real file that starts with "BM" but holds no valid bitmap.
    if (name == QLatin1String("NOT_A_PICTURE")) {
      name = folder.filePath(QStringLiteral("garbage.bmp"));
      QFile file(name);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("BM this is not a bitmap at all");
    }
    TKzImage back(window_.get());
    back.SetBounds(0, 0, 300, 200);
    back.LoadBackground(name);
    // Every failing name, the empty one included, reports "Default" as the background name.
    QCOMPARE(back.BackgroundName(), QStringLiteral("Default"));
    const QImage builtIn = vorpane::LoadBitmapResource(QStringLiteral("DefaultBackground"));
    QVERIFY(!builtIn.isNull());
    const QImage &b = back.BackBuffer();
    QCOMPARE(Rgb(b, 5, 7), Rgb(builtIn, 5, 7));
    // The far corner is compared modulo the built-in picture's size, so the fallback tiles just as
    // a loaded picture does.
    QCOMPARE(Rgb(b, 299, 199), Rgb(builtIn, 299 % builtIn.width(), 199 % builtIn.height()));
  }

  void statusPanelUnderTheNotebook() {
    TKzImage board(window_.get());
    board.SetBounds(0, 0, 469, 469);
    TKzImage notebook(window_.get());
    notebook.SetBounds(469, 0, 226, 379);
    notebook.SetBackdrop(&backdrop_);
    TKzStatusPanel panel(*window_, notebook, board);
    // The panel sits right under the notebook: x 469 and width 226 from the notebook, y 379 at its
    // bottom, and height 90, the board's 469 minus 379.
    QCOMPARE(panel.geometry(), QRect(469, 379, 226, 90));
    QCOMPARE(panel.FrameWidth(), 8);
    QCOMPARE(panel.MessageStrip->geometry(), QRect(9, 64, 208, 17));
    QVERIFY(panel.MessageStrip->isHidden());
    QCOMPARE(panel.StatusLine->geometry().topLeft(), QPoint(12, 64));
    QCOMPARE(panel.TilesLeftField->geometry(), QRect(97, 10, 75, 15));
    QCOMPARE(panel.ElapsedField->geometry().topLeft(), QPoint(97, 28));
    QCOMPARE(panel.BestMoveField->geometry().topLeft(), QPoint(97, 46));
    const QImage &b = panel.BackBuffer();
    // The separator over the message strip: x 8 up to, not including, 218.
    for (int x = 8; x < 218; ++x) QCOMPARE(Rgb(b, x, 63), 0x000000u);
    QCOMPARE(Rgb(b, 218, 63), 0x606060u);
    QCOMPARE(Rgb(b, 7, 63), 0x606060u);
    // Above and below it, the backdrop under the panel.
    QCOMPARE(Rgb(b, 8, 62), Rgb(backdrop_, 477, 441));
    QCOMPARE(Rgb(b, 100, 64), Rgb(backdrop_, 569, 443));
    QCOMPARE(Rgb(b, 8, 8), Rgb(backdrop_, 477, 387));
  }

  void statusFieldsGrowWithTheirText() {
    TKzImage board(window_.get());
    board.SetBounds(0, 0, 469, 469);
    TKzImage notebook(window_.get());
    notebook.SetBounds(469, 0, 226, 379);
    notebook.SetBackdrop(&backdrop_);
    TKzStatusPanel panel(*window_, notebook, board);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    panel.StatusLine->setText(QStringLiteral(" Player time remaining - 01:59"));
    // The label widens only after events are processed, so the check retries until it is wider
    // than 75 pixels.
    QTRY_VERIFY(panel.StatusLine->width() > 75);
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(KzImageTest)
#include "KzImageTest.moc"
