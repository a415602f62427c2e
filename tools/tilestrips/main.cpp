// tilestrips: draws the game's tile strips and the editor's preview tiles into PNG
// files, and resamples pictures, so the tile look can be tuned without the programs.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "imaging/Resampler.h"
#include "imaging/TileMaker.h"
#include "imaging/TileStyle.h"

using namespace vorpane;
using namespace vorpane::imaging;

namespace {

// Every failure in this tool exits with this code.
constexpr int kExitBadInput = 2;

const char kUsage[] =
    "usage: tilestrips strips|previews OUTDIR [STYLE.ini] | resample IN OUT WIDTH HEIGHT [FILTER]";

// Prints the message to stderr after the tool's name and returns kExitBadInput, so callers can
// write return Fail(...).
int Fail(const QString &message) {
  std::fprintf(stderr, "tilestrips: %s\n", qPrintable(message));
  return kExitBadInput;
}

// A renderer reading STYLE.ini, or the built-in default style. The renderer reads
// its file from a folder, so the given file is copied into a scratch folder under the
// name the renderer looks for.
struct Renderer {
  // The scratch folder the maker reads its style file from.
  QString folder;
  // Optional, so the maker is built only after the style file is in place and can be released
  // before that folder is removed.
  std::optional<TKzTileMaker> maker;
};

// Any old style file is removed first; with no STYLE.ini the folder holds none, and with one, a
// failed copy stops here before any maker is built.
bool MakeRenderer(Renderer &r, TTileMakerVariant variant, bool forVorpane, const QString &stylePath,
                  const QString &scratch, QString &error) {
  r.folder = scratch;
  QDir().mkpath(scratch);
  const QString target = StyleFilePath(scratch, forVorpane);
  QFile::remove(target);
  if (!stylePath.isEmpty() && !QFile::copy(stylePath, target)) {
    error = QStringLiteral("cannot read style file %1").arg(stylePath);
    return false;
  }
  r.maker.emplace(variant, scratch);
  // SetForVorpane applies only to the editor variant; Strips always asks for the game variant with
  // forVorpane true.
  if (variant == TTileMakerVariant::Editor) r.maker->SetForVorpane(forVorpane);
  r.maker->OnWarning = [](const QString &text) {
    std::fprintf(stderr, "tilestrips: warning: %s\n", qPrintable(text));
  };
  return true;
}

// The format comes from the extension, compared case-insensitively, so "OUT.PNG" is written as
// PNG; any other extension is refused before anything is written.
bool WritePicture(const QImage &image, const QString &path, QString &error) {
  const QString ext = QFileInfo(path).suffix().toLower();
  if (ext != "png" && ext != "ppm") {
    error = QStringLiteral("%1: only .png and .ppm pictures are written").arg(path);
    return false;
  }
  if (!image.save(path, ext == "png" ? "PNG" : "PPM")) {
    error = QStringLiteral("cannot write %1").arg(path);
    return false;
  }
  return true;
}

// Creates OUTDIR and any missing parents; 0 on success lets callers write if (int rc =
// CheckOutDir(dir)) return rc.
int CheckOutDir(const QString &dir) {
  if (!QDir().mkpath(dir)) return Fail(QStringLiteral("cannot create folder %1").arg(dir));
  return 0;
}

int Strips(const QStringList &args) {
  if (args.size() < 1 || args.size() > 2) return Fail("strips needs OUTDIR [STYLE.ini]");
  const QString outDir = args[0];
  const QString style = args.size() > 1 ? args[1] : QString();
  if (int rc = CheckOutDir(outDir)) return rc;
  QString error;
  Renderer r;
  // A private folder of our own, so no folder of the user's is ever removed.
  const QTemporaryDir scratch;
  if (!scratch.isValid()) return Fail(QStringLiteral("cannot create a temporary folder"));
  // The && chain stops at the first failure and leaves error set by that step; board-strip.png is
  // written before small-strip.png, each from the strip the size setter returns.
  const bool ok = MakeRenderer(r, TTileMakerVariant::Game, true, style, scratch.path(), error) &&
                  WritePicture(r.maker->SetBoardTileSize(BoardCellSize),
                               QDir(outDir).filePath("board-strip.png"), error) &&
                  WritePicture(r.maker->SetSmallTileSize(SmallCellSize),
                               QDir(outDir).filePath("small-strip.png"), error);
  return ok ? 0 : Fail(error);
}

int Previews(const QStringList &args) {
  if (args.size() < 1 || args.size() > 2) return Fail("previews needs OUTDIR [STYLE.ini]");
  const QString outDir = args[0];
  const QString style = args.size() > 1 ? args[1] : QString();
  if (int rc = CheckOutDir(outDir)) return rc;
  QString error;
  struct State {
    TTileState state;
    const char *name;
  };
  // Each style, game then sibling, gets its own renderer and scratch folder and writes 3 states ×
  // 2 sizes = 6 files, such as preview-game-hot-actual.png, 12 in all.
  const State states[] = {{TTileState::tsNormal, "normal"}, {TTileState::tsHot, "hot"},
                          {TTileState::tsBlank, "blank"}};
  for (const bool forVorpane : {true, false}) {
    Renderer r;
    const QTemporaryDir scratch;
    if (!scratch.isValid()) return Fail(QStringLiteral("cannot create a temporary folder"));
    bool ok = MakeRenderer(r, TTileMakerVariant::Editor, forVorpane, style, scratch.path(), error);
    for (const State &s : states) {
      for (const bool actual : {false, true}) {
        // After a failure the remaining tiles are skipped: break leaves only the inner loop, so
        // the outer loop goes on but writes nothing.
        if (!ok) break;
        r.maker->TileState = s.state;
        r.maker->ActualSize = actual;
        r.maker->FaceLetter = QStringLiteral("M");
        const QString name = QStringLiteral("preview-%1-%2-%3.png")
                                 .arg(forVorpane ? "game" : "sibling", s.name,
                                      actual ? "actual" : "large");
        ok = WritePicture(r.maker->RenderTile(), QDir(outDir).filePath(name), error);
      }
    }
    // scratch was declared after r, so it would be removed first; releasing the maker here lets it
    // go while its folder still exists.
    r.maker.reset();
    if (!ok) return Fail(error);
  }
  return 0;
}

// Accepts whole numbers 1..20000; toInt fails on text such as "12px", which is refused.
bool ParseSize(const QString &text, int &value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok && value >= 1 && value <= 20000;
}

int Resample(const QStringList &args) {
  if (args.size() < 4 || args.size() > 5) return Fail("resample needs IN OUT WIDTH HEIGHT [FILTER]");
  const QString in = args[0], out = args[1];
  int width = 0, height = 0;
  if (!ParseSize(args[2], width) || !ParseSize(args[3], height))
    return Fail(QStringLiteral("WIDTH and HEIGHT must be whole numbers from 1 to 20000"));
  // Mitchell is the default; FindResampleFilter gives a negative value for an unknown name, and
  // the error lists every name in ResampleFilters.
  int filter = kMitchellFilter;
  if (args.size() == 5) {
    filter = FindResampleFilter(args[4].toStdString());
    if (filter < 0) {
      QStringList names;
      for (const TResampleFilterEntry &e : ResampleFilters) names << e.Name;
      return Fail(QStringLiteral("unknown filter %1 (one of %2)").arg(args[4], names.join(", ")));
    }
  }
  // Input too is limited to .png and .ppm by its extension, and the reader is told the format
  // rather than guessing it from the content.
  const QString inExt = QFileInfo(in).suffix().toLower();
  if (inExt != "png" && inExt != "ppm") return Fail(QStringLiteral("%1: only .png and .ppm pictures are read").arg(in));
  QImageReader reader(in, inExt == "png" ? "PNG" : "PPM");
  QImage source = reader.read();
  if (source.isNull()) return Fail(QStringLiteral("cannot read %1: %2").arg(in, reader.errorString()));
  // The target is made at the requested size in 24-bit BGR, whatever the source format;
  // ResampleBitmap fills it, and a ResampleError becomes the failure message.
  QImage target(width, height, QImage::Format_BGR888);
  try {
    ResampleBitmap(source, target, ResampleFilters[filter].Filter, ResampleFilters[filter].Support);
  } catch (const ResampleError &e) {
    return Fail(QString::fromUtf8(e.what()));
  }
  QString error;
  return WritePicture(target, out, error) ? 0 : Fail(error);
}

}  // namespace

// Sets the Qt environment only where the user has not, then dispatches on the first argument; with
// no argument the usage goes through Fail and the exit code is 2.
int main(int argc, char **argv) {
  // Fonts need a GUI application; the offscreen platform needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt wants a private runtime folder; a throw-away one keeps its complaint off stderr.
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  QGuiApplication app(argc, argv);
  QStringList args = QCoreApplication::arguments();
  // arguments() starts with the program path, which is dropped before the command is taken.
  args.removeFirst();
  if (args.isEmpty()) return Fail(kUsage);
  const QString command = args.takeFirst();
  if (command == "strips") return Strips(args);
  if (command == "previews") return Previews(args);
  if (command == "resample") return Resample(args);
  return Fail(QStringLiteral("unknown command %1; %2").arg(command, kUsage));
}
