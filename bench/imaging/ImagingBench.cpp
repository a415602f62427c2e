// Start-up cost of the tiles: both strips (174 resampled faces) at ratio 1 and at ratio 2,
// each strip alone, and the shrink of one face to the board's and the small strip's cell.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "imaging/CellResample.h"
#include "imaging/Resampler.h"
#include "imaging/StripGeometry.h"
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

// The strips a screen of device pixel ratio 2 shows (cells of 92 and 34 pixels), with the
// empty board squares resampled beside them, as the table builds them. Target: 40 ms.
static void BM_BuildBothStripsAtRatio2(benchmark::State &state) {
  QTemporaryDir dir;
  TKzTileMaker maker(TTileMakerVariant::Game, dir.path());
  maker.BoardTileSize = vorpane::ScaledCellSize(vorpane::BoardCellSize, 2.0);
  maker.SmallTileSize = vorpane::ScaledCellSize(vorpane::SmallCellSize, 2.0);
  QImage squares(vorpane::BoardCellSize, 2 * vorpane::BoardCellSize - 1, QImage::Format_BGR888);
  squares.fill(Qt::darkCyan);
  for (auto _ : state) {
    QImage board = maker.BuildStrip(TStrip::Board);
    QImage small = maker.BuildStrip(TStrip::Small);
    QImage empty = ResampleCells(squares, vorpane::BoardCellSize, 1, 2, maker.BoardTileSize);
    benchmark::DoNotOptimize(board.constBits());
    benchmark::DoNotOptimize(small.constBits());
    benchmark::DoNotOptimize(empty.constBits());
  }
}
BENCHMARK(BM_BuildBothStripsAtRatio2)->Unit(benchmark::kMillisecond);

// Arg 0: the board strip (81 faces of 148 x 128 to 44 x 44); 1: the small strip (93
// faces of 128 x 128 to 15 x 15 or 15 x 9).
static void BM_BuildOneStrip(benchmark::State &state) {
  QTemporaryDir dir;
  TKzTileMaker maker(TTileMakerVariant::Game, dir.path());
  const TStrip strip = state.range(0) == 0 ? TStrip::Board : TStrip::Small;
  for (auto _ : state) {
    QImage image = maker.BuildStrip(strip);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_BuildOneStrip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One face through ResampleBitmap, as the editor's previews use it.
static void ResampleFace(benchmark::State &state, QSize face, QSize cell) {
  QImage source(face, QImage::Format_BGR888);
  FillDiagonalGradient(source, 15724527, 11579568);
  QImage target(cell, QImage::Format_BGR888);
  for (auto _ : state) {
    ResampleBitmap(source, target, FilterMitchell, 2.0f);
    benchmark::DoNotOptimize(target.constBits());
  }
}

static void BM_ResampleFaceTo44(benchmark::State &state) { ResampleFace(state, {148, 128}, {44, 44}); }
BENCHMARK(BM_ResampleFaceTo44)->Unit(benchmark::kMicrosecond);

static void BM_ResampleSquareTo15(benchmark::State &state) { ResampleFace(state, {128, 128}, {15, 15}); }
BENCHMARK(BM_ResampleSquareTo15)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
