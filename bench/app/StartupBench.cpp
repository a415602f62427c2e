// The game's start-up work without the splash's minimum time: settings, renderer and
// strips, shared pictures, lexicon, views, then the second half once the event loop
// runs. Target: under 300 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/BoardForm.h"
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
    vorpane::TBoardForm form(game, shell, {folders.Program(), 0});
    while (!form.StartupFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}
BENCHMARK(BM_StartupWithoutSplashWait)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
