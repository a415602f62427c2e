// The game's start-up work without the splash's minimum time: settings, renderer and
// strips, shared pictures, lexicon, views, then the second half once the event loop
// runs. Target: under 300 ms; app_bench_ratio2 runs it on a screen of device pixel ratio
// 2, target under 100 ms of CPU time (the CPU column). With damaged, huge (100 MB), looping or folder-shaped
// settings and style files: the same work plus the checks; target under one second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

#include "app/BoardForm.h"
#include "app/Startup.h"
#include "engine/Game.h"
#include "shell/qt/QtShell.h"

namespace {

// A program folder with the UK lexicon and a data folder where it is already installed,
// as on every start but the first.
struct Folders {
  Folders() {
    QDir r(root.path());
    r.mkpath(QStringLiteral("bin"));
    r.mkpath(QStringLiteral("share/Plenfor Software/Vorpane"));
    qputenv("XDG_DATA_HOME", r.filePath(QStringLiteral("share")).toLocal8Bit());
    QFile::copy(QStringLiteral(VORPANE_LEXICON_DIR "/English(UK).vr1"), r.filePath(QStringLiteral("bin/English(UK).vr1")));
  }
  QString Program() const { return root.filePath(QStringLiteral("bin")); }
  QTemporaryDir root;
};

void BM_StartupWithoutSplashWait(benchmark::State &state) {
  Folders folders;
  for (auto _ : state) {
    vorpane::QtShell shell(0);
    vorpane::Game game(shell);
    vorpane::TBoardForm form(game, shell, vorpane::PrepareStartup(game, folders.Program()), 0);
    while (!form.StartupFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}
BENCHMARK(BM_StartupWithoutSplashWait)->Unit(benchmark::kMillisecond)->Iterations(10);

// A shell whose message boxes answer at once, so what start-up tells costs nothing here.
class SilentShell : public vorpane::QtShell {
 public:
  SilentShell() : QtShell(0) {}
  void Inform(const std::string &) override {}
  void ShowError(const std::string &) override {}
};

// Both files of a kind of damage: 0 binary garbage, 1 100 MB (sparse), 2 a folder, 3 a
// symbolic link to itself, 4 values out of range.
void MakeDamaged(const QString &path, int kind) {
  QFile::remove(path);
  QFile file(path);
  switch (kind) {
    case 0:
      if (file.open(QIODevice::WriteOnly)) {
        QByteArray bytes;
        for (int i = 0; i < 65536; ++i) bytes += static_cast<char>((i * 7919 + 13) & 0xFF);
        file.write(bytes);
      }
      break;
    case 1:
      if (file.open(QIODevice::WriteOnly)) file.write("[Tiles]\r\n[Player1]\r\n");
      file.close();
      file.resize(100 << 20);
      break;
    case 2: QDir().mkpath(path); break;
    case 3: (void)::symlink(QFile::encodeName(path).constData(), QFile::encodeName(path).constData()); break;
    default:
      if (file.open(QIODevice::WriteOnly))
        file.write("[Player1]\r\nSort=99\r\n[Options]\r\nDictionary=9\r\n[Tiles]\r\nGradientStart=-1\r\n");
      break;
  }
}

void BM_StartupWithDamagedFiles(benchmark::State &state) {
  Folders folders;
  const QString data = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Plenfor Software/Vorpane");
  MakeDamaged(data + QStringLiteral("/Vorpane.ini"), static_cast<int>(state.range(0)));
  MakeDamaged(folders.Program() + QStringLiteral("/ConfigVorpane.ini"), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SilentShell shell;
    vorpane::Game game(shell);
    vorpane::TBoardForm form(game, shell, vorpane::PrepareStartup(game, folders.Program()), 0);
    while (!form.StartupFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}
BENCHMARK(BM_StartupWithDamagedFiles)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef VORPANE_BENCH_SCALE_FACTOR
  qputenv("QT_SCALE_FACTOR", VORPANE_BENCH_SCALE_FACTOR);
#endif
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
