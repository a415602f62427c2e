/*
 * Keeps the tile bag, a string of BagCapacity places where a space is an empty place and BagCount
 * counts the filled ones, and resets the table for a new game. Draws and returns pick random
 * places through the shell's generator, so a seeded shell repeats them. NewGame fills the bag from
 * the selected dictionary's tile set, pads it with spaces, and shuffles it unless KeepBagOrder is
 * set. It then clears the board, scores, racks and sheets, repainting each part as it goes.
 */
#include "engine/TileBag.h"

#include <utility>

#include "engine/Game.h"
#include "engine/GameTables.h"
#include "base/Text.h"

namespace vorpane {

void ShuffleBag(Game &game) {
  std::string &bag = game.State.TileBag;
  // 500 swaps of two random places, which may be the same place; the padding spaces get shuffled
  // in among the tiles too.
  for (int i = 0; i < 500; ++i) {
    const int a = game.shell().Random(BagCapacity);
    const int b = game.shell().Random(BagCapacity);
    std::swap(bag[static_cast<size_t>(a)], bag[static_cast<size_t>(b)]);
  }
}

unsigned char DrawTile(Game &game) {
  GameState &s = game.State;
  int slot;
  // Retries random places until one holds a tile. The caller must make sure the bag is not empty,
  // or this loop never ends.
  do {
    slot = game.shell().Random(BagCapacity);
  } while (s.TileBag[static_cast<size_t>(slot)] == ' ');
  const auto tile = static_cast<unsigned char>(s.TileBag[static_cast<size_t>(slot)]);
  s.TileBag[static_cast<size_t>(slot)] = ' ';
  // Bag places are painted 1-based, hence slot + 1.
  game.display().PaintBagSlot(slot + 1);
  --s.BagCount;
  return tile;
}

void ReturnTile(Game &game, unsigned char tile) {
  GameState &s = game.State;
  int slot;
  // Retries random places until one is empty; the bag must have room for the tile.
  do {
    slot = game.shell().Random(BagCapacity);
  } while (s.TileBag[static_cast<size_t>(slot)] != ' ');
  s.TileBag[static_cast<size_t>(slot)] = static_cast<char>(tile);
  game.display().PaintBagSlot(slot + 1);
  ++s.BagCount;
  game.display().ShowStatus(StatusField::TilesLeft, IntToText(s.BagCount));
}

namespace {
template <typename GridT>
void Transpose(GridT &grid) {
  // Only pairs above the diagonal are swapped, so each pair swaps once; swapping the whole grid
  // would restore it.
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = r + 1; c <= BoardSize; ++c) std::swap(grid[r][c], grid[c][r]);
}
}  // namespace

void TransposeBoard(Game &game) {
  Transpose(game.State.BoardLetters);
  Transpose(game.State.TurnStartLetters);
  // All three grids are transposed together so letters, turn-start letters and heights stay
  // aligned.
  Transpose(game.State.BoardHeights);
}

void NewGame(Game &game) {
  GameState &s = game.State;
  Display &view = game.display();
  const std::string &set = TileDistributions[static_cast<size_t>(s.SelectedDictionary)];
  s.TileBag = set;
  // The total is taken from the tile set before padding, so the spaces are not counted.
  s.TotalTiles = static_cast<std::int32_t>(set.size());
  s.BagCount = s.TotalTiles;
  // Padding to BagCapacity gives every place an index that DrawTile and ReturnTile can pick.
  s.TileBag.resize(BagCapacity, ' ');
  if (!s.KeepBagOrder) ShuffleBag(game);
  view.PaintBag();

  for (int r = 1; r <= BoardSize; ++r) {
    SetRowText(s.BoardLetters, r, EmptyRow);
    for (int c = 1; c <= BoardSize; ++c) s.BoardHeights[r][c] = 0;
  }
  // The board view's full repaint must not be what resets the turn's start position.
  s.TurnStartLetters = s.BoardLetters;
  view.ShowStatus(StatusField::TilesLeft, IntToText(s.TotalTiles));
  view.ShowStatus(StatusField::GameClock, "00:00:00");
  s.BestMoveText.clear();
  view.ShowStatus(StatusField::BestMove, "");
  view.PaintBoard();

  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    // Each seat's passes, score, best move, rack and sheet are reset, and every rack becomes
    // RackSize gaps.
    s.PassCount[seat] = 0;
    s.PlayerScores[seat] = 0;
    s.BestMoveScore[seat] = 0;
    s.PlayerRacks[seat] = std::string(RackSize, ' ');
    s.ScoreSheets[seat] = SeatSheet{};
    view.SeatSheetChanged(seat);
  }
  view.ShowSeatColour(0);
  view.PaintRack();
  s.BestMove.Reset();
}

}  // namespace vorpane
