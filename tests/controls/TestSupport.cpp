/*
 * Shared helpers for the control tests. The small strip is built once, on first use, and then held
 * for the whole test process by function-local statics. Cells are cut from that one strip.
 * Pictures are compared after both are converted to 32-bit RGB, and pixel reads drop alpha, so
 * tests can compare against plain 0xRRGGBB constants.
 */
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "imaging/TileMaker.h"

namespace testsupport {

const QImage &SmallStrip() {
  // The maker is declared after the folder and so is destroyed first; the folder it was given
  // stays in place while the maker lives.
  static QTemporaryDir folder;
  static std::unique_ptr<vorpane::imaging::TKzTileMaker> maker;
  if (!maker) {
    maker = std::make_unique<vorpane::imaging::TKzTileMaker>(vorpane::imaging::TTileMakerVariant::Game,
                                                             folder.path() + QLatin1Char('/'));
  }
  return maker->SmallTiles();
}

QImage StripCell(int cell, int rowY, int width, int height) {
  // Cells step by 16 but are 17 wide, so neighbours share their edge column; cell 5 starts at x 80
  // and ends at x 96.
  return SmallStrip().copy(16 * cell, rowY, width, height);
}

bool SamePixels(const QImage &a, const QImage &b) {
  return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

QImage Grab(QWidget &widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QString SaveGrab(const QImage &picture, const QString &name) {
  const QString path = QDir(QStringLiteral(VORPANE_GRAB_DIR)).filePath(name + QStringLiteral(".png"));
  picture.save(path);
  return path;
}

// The alpha byte is masked off, so 0xFFFFFF matches opaque white whatever the format keeps in the
// top byte.
unsigned Rgb(const QImage &image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

}  // namespace testsupport
