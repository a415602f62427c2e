// Writes every embedded picture and sound of the game and the editor into one folder.
// Run at build time; the output is the same on every run.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

#include "Pictures.h"
#include "Synth.h"

namespace {

// Returns false, after naming the path on stderr, when the file cannot be opened or fewer bytes
// are written than given.
bool WriteBytes(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

// A negative quality leaves the writer's default; only the JPEG pictures pass one.
bool WriteImage(const QString &path, const QImage &image, const char *format, int quality = -1) {
  QImageWriter writer(path, format);
  if (quality >= 0) writer.setQuality(quality);
  // Pictures must decode with a plain baseline decoder.
  writer.setOptimizedWrite(false);
  writer.setProgressiveScanWrite(false);
  if (!writer.write(image)) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  // Text is drawn into some pictures, which needs a GUI application but no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  // Creates the folder and any missing parents; an existing folder also succeeds.
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  const auto at = [&](const char *name) { return out.filePath(QString::fromLatin1(name)); };
  // Failures are collected with &= instead of returning early, so every remaining file is still
  // attempted and each failure is reported before exit code 1.
  bool ok = true;
  ok &= WriteBytes(at("WAVE1.wav"), artwork::TileOnBoard());
  ok &= WriteBytes(at("WAVE2.wav"), artwork::TileAside());
  ok &= WriteBytes(at("WAVE3.wav"), artwork::TileOnRack());
  ok &= WriteBytes(at("WAVE4.wav"), artwork::BagRattle());
  ok &= WriteBytes(at("WAVE5.wav"), artwork::Refusal());
  ok &= WriteBytes(at("WAVE6.wav"), artwork::ButtonClick());
  ok &= WriteImage(at("BOARDTILES.png"), artwork::BoardSquares(), "png");
  ok &= WriteImage(at("DefaultBackground.png"), artwork::DefaultBackground(), "png");
  // Writes FLAG0.png, FLAG1.png and FLAG2.png from Flag(0), Flag(1) and Flag(2).
  for (int i = 0; i < 3; ++i)
    ok &= WriteImage(out.filePath(QStringLiteral("FLAG%1.png").arg(i)), artwork::Flag(i), "png");
  // Each name doubles as file name and cursor key; "PICKER" reaches Cursor's fallback branch.
  for (const char *name : {"C1", "C2", "C3", "PICKER"})
    ok &= WriteImage(out.filePath(QString::fromLatin1(name) + QStringLiteral(".png")),
                     artwork::Cursor(QString::fromLatin1(name)), "png");
  // Splash.jpg and SplashMask.jpg are the two pictures the splash window loads under the names
  // "Splash" and "SplashMask".
  ok &= WriteImage(at("Splash.jpg"), artwork::Splash(), "jpeg", 95);
  ok &= WriteImage(at("SplashMask.jpg"), artwork::SplashMask(), "jpeg", 95);
  ok &= WriteImage(at("About.jpg"), artwork::About(), "jpeg", 92);
  ok &= WriteImage(at("SkinArrow.png"), artwork::SkinArrow(), "png");
  ok &= WriteImage(at("SkinTick.png"), artwork::SkinTick(), "png");
  ok &= WriteImage(at("SkinDot.png"), artwork::SkinDot(), "png");
  return ok ? 0 : 1;
}
