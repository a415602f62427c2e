// The game loop: one turn after another, each played through the turn steps (TurnSteps).
#include "engine/TurnLoop.h"

#include <algorithm>

#include "engine/Game.h"
#include "engine/GameMessage.h"
#include "engine/MoveCheck.h"
#include "engine/RackOps.h"
#include "engine/ScoreSheet.h"
#include "engine/TileBag.h"
#include "engine/TurnSteps.h"
#include "engine/WordFinder.h"
#include "engine/Pacing.h"

namespace vorpane {

void NextPlayer(Game &game) {
  GameState &s = game.State;
  for (int i = 0; i < MaxPlayers; ++i) {
    s.CurrentPlayer = s.CurrentPlayer > MaxPlayers - 1 ? 1 : s.CurrentPlayer + 1;
    if (s.PlayerKinds[s.CurrentPlayer] != pkOff) return;
  }
}

int FirstPasserOf(const GameState &s) {
  auto previous = [&s](int seat) {
    for (int i = 0; i < MaxPlayers; ++i) {
      seat = seat <= 1 ? MaxPlayers : seat - 1;
      if (s.PlayerKinds[seat] != pkOff) break;
    }
    return seat;
  };
  // Walk back over the turns: a seat's latest PassCount turns were without a word.
  long limit = MaxPlayers + 1;
  for (int seat = 1; seat <= MaxPlayers; ++seat) limit += std::max(0, s.PassCount[seat]);
  PerSeat<long> seen{};
  int first = 0;
  int seat = s.CurrentPlayer < 1 || s.CurrentPlayer > MaxPlayers ? 1 : s.CurrentPlayer;
  for (long step = 0; step < limit; ++step) {
    seat = previous(seat);
    if (s.PlayerKinds[seat] == pkOff) break;
    if (++seen[seat] > s.PassCount[seat]) break;  // that turn laid a word
    first = seat;
  }
  return first;
}

void ComputerBlankExchange(Game &game) {
  GameState &s = game.State;
  for (int r = 1; r <= BoardSize; ++r) {
    for (int c = 1; c <= BoardSize; ++c) {
      const unsigned char square = s.BoardLetters[r][c];
      if (square < 'a' || square > 'z') continue;
      const auto letter = static_cast<unsigned char>(square - 32);
      const int slot = FindInRack(game, letter);
      if (slot == 0) continue;
      // The real tile replaces the blank at the same height; the blank goes to the rack.
      s.BoardLetters[r][c] = letter;
      game.display().PaintSquare(r, c);
      PlaySound(game, Sound::TileLaid, false);
      s.PlayerRacks[s.CurrentPlayer][static_cast<size_t>(slot - 1)] = static_cast<char>(BlankTile);
      game.display().PaintRackSlot(slot, BlankTile, true);
      PlaySound(game, Sound::TileToRack, false);
    }
  }
}

PerSeat<int> ChargeRacks(Game &game) {
  GameState &s = game.State;
  PerSeat<int> charges{};
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    if (s.PlayerKinds[seat] == pkOff) continue;
    std::string letters;
    for (char tile : s.PlayerRacks[seat])
      if (tile != ' ' && static_cast<unsigned char>(tile) != BlankTile) letters += tile;
    const int charge = 5 * static_cast<int>(letters.size());
    charges[seat] = charge;
    if (charge <= 0) continue;
    AddSheetLine(game, seat, ChargeSheetLine(charge, letters));
    s.PlayerScores[seat] -= charge;
    // The total shown must follow the charge.
    RefreshSeatTotals(game, seat);
  }
  return charges;
}

void PlayGameLoop(Game &game, TurnObserver *observer) {
  GameState &s = game.State;
  TurnProgress progress;
  BeginPlay(game, progress);
  for (;;) {
    BeginTurn(game, progress, observer);
    const TPlayerKind kind = s.PlayerKinds[s.CurrentPlayer];
    if (kind == pkHuman) {
      HumanTurn(game);
    } else if (kind == pkComputer) {
      ChooseComputerMove(game);
    }
    if (FinishTurn(game, progress, observer) != TurnEnd::NextTurn) break;
  }
}

}  // namespace vorpane
