// Board repaint costs: what a dropped tile or a computer's laid tile costs until it is
// on the widget, and a full redraw after a new or loaded game. views_bench_ratio2 runs
// the same on a screen of device pixel ratio 2 (targets: the board 3 ms, a square 0.2 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "controls/SharedResources.h"
#include "engine/Game.h"
#include "imaging/CellResample.h"
#include "imaging/StripGeometry.h"
#include "imaging/TileMaker.h"
#include "shell/HeadlessShell.h"
#include "views/BoardBack.h"
#include "views/DragProtocol.h"
#include "views/TableArt.h"
#include "views/ViewGeometry.h"

namespace {

using namespace vorpane;

// The strips as the table makes them for the screen's ratio.
struct ScreenStrips {
  ScreenStrips(imaging::TKzTileMaker &maker, const QImage &squares, qreal ratio)
      : board(maker.SetBoardTileSize(ScaledCellSize(BoardCellSize, ratio))),
        small(maker.SetSmallTileSize(ScaledCellSize(SmallCellSize, ratio))),
        empty(ratio == 1.0 ? squares
                           : imaging::ResampleCells(squares, BoardCellSize, 1, 2, ScaledCellSize(BoardCellSize, ratio))) {
    if (ratio == 1.0) return;
    for (QImage *image : {&board, &small, &empty}) {
      *image = image->convertToFormat(QImage::Format_RGB32);
      image->setDevicePixelRatio(ratio);
    }
  }
  QImage board, small, empty;
};

struct BoardBench {
  BoardBench()
      : maker(imaging::TTileMakerVariant::Game, folder.path() + QLatin1Char('/')),
        shared(LoadSharedResources()),
        strips(maker, shared.BoardSquares, QGuiApplication::primaryScreen()->devicePixelRatio()),
        art{strips.board, strips.small, strips.empty,
            imaging::MakeTileFont(maker.Style.ValueFontName, maker.Style.ValueFontStyle, geometry::HeightPixels),
            imaging::ToQColor(maker.Style.ValueFontColor)} {
    window.setFixedSize(geometry::ClientWidth, geometry::ClientHeight);
    drags = std::make_unique<DragProtocol>(game, art.BoardStrip, window);
    board = new TBoardBack(game, art, *drags, &window);
    board->BoardTimer().stop();
    // A busy board: every square holds a stack, some laid this turn.
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c) {
        const auto letter = static_cast<unsigned char>('A' + (r * 7 + c) % 26);
        game.State.BoardLetters[r][c] = (r + c) % 5 == 0 ? static_cast<unsigned char>(letter + 64) : letter;
        game.State.BoardHeights[r][c] = 1 + (r + c) % 4;
      }
    window.show();
    QApplication::processEvents();
    board->PaintBoard();
    board->repaint();
  }

  QTemporaryDir folder;
  imaging::TKzTileMaker maker;
  SharedResources shared;
  ScreenStrips strips;
  TableArt art;
  HeadlessShell shell;
  Game game{shell};
  QWidget window;
  std::unique_ptr<DragProtocol> drags;
  TBoardBack *board = nullptr;
};

// Made after the application object and gone before it.
std::unique_ptr<BoardBench> bench;
BoardBench &Bench() {
  if (!bench) bench = std::make_unique<BoardBench>();
  return *bench;
}

void BM_RepaintOneSquare(benchmark::State &state) {
  BoardBench &b = Bench();
  int i = 0;
  for (auto _ : state) {
    const int r = 1 + i % 10, c = 1 + (i / 10) % 10;
    ++i;
    b.board->PaintSquare(r, c);
  }
}
BENCHMARK(BM_RepaintOneSquare);

void BM_RepaintWholeBoard(benchmark::State &state) {
  BoardBench &b = Bench();
  for (auto _ : state) {
    b.board->PaintBoard();
    b.board->repaint();
  }
}
BENCHMARK(BM_RepaintWholeBoard);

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
  bench.reset();
  return 0;
}
