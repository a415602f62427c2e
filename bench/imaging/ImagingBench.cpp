// Start-up cost of the tiles: both strips (174 resampled faces) and one face shrink.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "imaging/Resampler.h"
#include "imaging/TileMaker.h"

using namespace vorpane::imaging;

static void BM_BuildBothStrips(benchmark::State &state) {
  QTemporaryDir dir;
  TKzTileMaker maker(TTileMakerVariant::Game, dir.path());
  for (auto _ : state) {
    QImage board = maker.BuildStrip(TStrip::Board);
    QImage small = maker.BuildStrip(TStrip::Small);
    benchmark::DoNotOptimize(board.constBits());
    benchmark::DoNotOptimize(small.constBits());
  }
}
BENCHMARK(BM_BuildBothStrips)->Unit(benchmark::kMillisecond);

static void BM_ResampleFaceTo44(benchmark::State &state) {
  QImage face(148, 128, QImage::Format_BGR888);
  FillDiagonalGradient(face, 15724527, 11579568);
  QImage target(44, 44, QImage::Format_BGR888);
  for (auto _ : state) {
    ResampleBitmap(face, target, FilterMitchell, 2.0f);
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BM_ResampleFaceTo44)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
