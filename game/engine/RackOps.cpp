// The rack of the seat to move: filling, searching, emptying and the computer's exchange.
#include "engine/RackOps.h"

#include "engine/Game.h"
#include "engine/TileBag.h"
#include "engine/Pacing.h"
#include "base/Text.h"

namespace vorpane {

namespace {

std::string &CurrentRack(Game &game) { return game.State.PlayerRacks[game.State.CurrentPlayer]; }

// The person drags tiles from the bag view onto the rack while this waits.
void WaitForHandDrawing(Game &game) {
  GameState &s = game.State;
  Display &view = game.display();
  view.EnableControl(GameControl::TileBagView, true);
  // The bag page comes up only when the rack has an empty slot and the bag still has tiles.
  if (FindInRack(game, ' ') > 0 && s.BagCount > 0) view.ShowPage(TileBagPage);
  // The wait also ends if AutoTile is switched on meanwhile, and WaitUntil gives up when the game
  // is abandoned.
  WaitUntil(game, [&] { return FindInRack(game, ' ') == 0 || s.BagCount < 1 || s.GameOptions.AutoTile; });
  view.EnableControl(GameControl::TileBagView, false);
  view.SetScreenCursor(ScreenCursor::Arrow);
}

}  // namespace

void RefillRack(Game &game, bool playSound) {
  GameState &s = game.State;
  // A person without AutoTile draws by hand first; any slots still empty afterwards, and every
  // empty slot for other seats, are filled from the bag in slot order.
  if (!s.GameOptions.AutoTile && s.PlayerKinds[s.CurrentPlayer] == pkHuman) WaitForHandDrawing(game);

  for (int slot = 1; slot <= RackSize; ++slot) {
    if (s.Abandoning()) break;
    std::string &rack = CurrentRack(game);
    if (rack[static_cast<size_t>(slot - 1)] != ' ' || s.BagCount <= 0) continue;
    const unsigned char tile = DrawTile(game);
    rack[static_cast<size_t>(slot - 1)] = static_cast<char>(tile);
    game.display().PaintRackSlot(slot, tile, true);
    if (!s.GameOptions.PlayFast) PlaySound(game, Sound::TileToRack, false);
  }
  game.display().ShowStatus(StatusField::TilesLeft, IntToText(s.BagCount));
  // An abandoned game skips the closing sound and pause; the tile count is still shown.
  if (s.Abandoning()) return;
  if (playSound) PlaySound(game, Sound::TileToRack, false);
  Wait(game, s.GameOptions.PlayFast ? 400 : 200);
}

// Returns the 1-based slot of the first tile equal to code, or 0 when none.
int FindInRack(const Game &game, unsigned char code) {
  const std::string &rack = game.State.PlayerRacks[game.State.CurrentPlayer];
  for (int slot = 1; slot <= RackSize && slot <= static_cast<int>(rack.size()); ++slot)
    if (static_cast<unsigned char>(rack[static_cast<size_t>(slot - 1)]) == code) return slot;
  return 0;
}

void RemoveFromRack(Game &game, unsigned char letter) {
  // A lower-case letter is a blank played as that letter, so the blank tile is what leaves the
  // rack.
  const unsigned char code = letter >= 'a' && letter <= 'z' ? BlankTile : letter;
  const int slot = FindInRack(game, code);
  if (slot == 0) return;
  CurrentRack(game)[static_cast<size_t>(slot - 1)] = ' ';
  game.display().PaintRackSlot(slot, ' ', true);
}

std::string ComputerDiscards(const std::string &rack, int bagCount) {
  // Blanks and S stay; no more tiles leave than the bag can replace.
  std::string putBack = rack;
  // counted caps the discards at bagCount: with 2 tiles in the bag, a rack of A, S, blank, E, B
  // puts back only A and E, keeping S and the blank, while B stays because the bag is spent.
  int counted = 0;
  for (size_t i = 0; i < putBack.size(); ++i) {
    const auto tile = static_cast<unsigned char>(putBack[i]);
    if (i < static_cast<size_t>(RackSize) && counted < bagCount && tile != BlankTile && tile != 'S' && tile != ' ') {
      ++counted;
    } else {
      putBack[i] = ' ';
    }
  }
  return putBack;
}

std::string ExchangeAllTiles(Game &game) {
  GameState &s = game.State;
  std::string text;
  // With an empty bag nothing is exchanged and the text is empty.
  if (s.BagCount <= 0) return text;

  const std::string putBack = ComputerDiscards(CurrentRack(game), s.BagCount);
  for (char tile : putBack)
    if (tile != ' ') RemoveFromRack(game, static_cast<unsigned char>(tile));
  // Draw first, so the seat never draws back its own discards.
  RefillRack(game, false);
  for (char tile : putBack) {
    if (tile == ' ') continue;
    ReturnTile(game, static_cast<unsigned char>(tile));
    text += tile;
  }
  PlaySound(game, Sound::TileToBag, false);
  ShuffleBag(game);
  game.display().PaintBag();
  return text;
}

}  // namespace vorpane
