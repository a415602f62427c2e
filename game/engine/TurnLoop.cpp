// The game loop: one turn after another, the end of a turn, and the end of the game.
#include "engine/TurnLoop.h"

#include <algorithm>

#include "engine/Game.h"
#include "engine/GameMessage.h"
#include "engine/MoveCheck.h"
#include "engine/RackOps.h"
#include "engine/ScoreSheet.h"
#include "engine/TileBag.h"
#include "engine/WordFinder.h"
#include "engine/Pacing.h"

namespace vorpane {

namespace {

// How the current run of turns without a word stands.
struct PassRun {
  int FirstPasser = 0;
  bool EndByPasses = false;
  bool WentOut = false;
};

void EndOfTurn(Game &game, PassRun &run, TurnRecord &turn) {
  GameState &s = game.State;
  const int seat = s.CurrentPlayer;
  const bool computer = s.PlayerKinds[seat] == pkComputer;
  if (s.BestMove.Score != 0) {
    turn.Kind = TurnKind::Move;
    turn.Move = s.BestMove;
    AddSheetLine(game, seat, MoveSheetLine(s.BestMove));
    ShowGameMessage(game, MoveMessageText(s.BestMove));
    s.PassCount[seat] = 0;
    s.PlayerScores[seat] += s.BestMove.Score;
    if (computer) AnimateBestMove(game);
    CommitPendingTiles(game);
    if (s.BestMove.Score > s.BestMoveScore[seat]) {
      s.BestMoveScore[seat] = s.BestMove.Score;
      ShowBestWord(game, seat, s.BestMove.Score, s.BestMove.Word);
    }
    run.FirstPasser = 0;
  } else {
    ++s.PassCount[seat];
    if (s.TimeOut) {
      turn.TimedOut = true;
      AddSheetLine(game, seat, TimeOutSheetLine);
    } else {
      if (computer) {
        s.ExchangeTiles = ExchangeAllTiles(game);
        PrepareSolverRack(game);
      }
      // The sheet says "PASSED" for an empty exchange; ExchangeTiles itself stays empty,
      // since the loop puts its tiles back into the bag.
      AddSheetLine(game, seat, ExchangeSheetLine(s.ExchangeTiles));
      turn.Exchanged = s.ExchangeTiles;
      if (!s.ExchangeTiles.empty()) turn.Kind = TurnKind::Exchange;
    }
    if (run.FirstPasser == 0) run.FirstPasser = seat;
  }
  if (s.Abandoning()) return;
  RefreshSeatTotals(game, seat);
  s.TurnClockRunning = false;
  game.display().ShowStatus(StatusField::StatusText, "");
}

void PrepareLoop(Game &game, PassRun &run) {
  GameState &s = game.State;
  Display &view = game.display();
  s.KeepBagOrder = false;
  view.EnableControl(GameControl::TileBagView, false);
  s.ExchangeMode = false;
  s.ExchangeTiles.clear();
  view.EnableControl(GameControl::Done, false);
  view.EnableControl(GameControl::Pass, false);
  view.EnableControl(GameControl::Hint, false);
  view.ShowControl(GameControl::Done, true);
  view.ShowControl(GameControl::Pass, true);
  view.ShowControl(GameControl::Hint, s.GameOptions.HintsOn && s.HintsLeft > 0);
  view.EnableControl(GameControl::LoadGame, false);
  view.EnableControl(GameControl::SaveGame, false);
  s.GameInProgress = true;
  view.EnableControl(GameControl::BoardView, false);
  view.EnableControl(GameControl::Rack, false);
  view.EnableControl(GameControl::DictionaryChooser, false);
  view.EnableControl(GameControl::Notebook, false);
  CountActivePlayers(game);
  run.WentOut = false;
  // A new game has no passes yet; a resumed one carries on its run of passes.
  run.FirstPasser = FirstPasserOf(s);
  run.EndByPasses = false;
  s.GameClockRunning = true;
  view.ShowStatus(StatusField::StatusText, "");
  // A resumed game has not read its rack into the finder yet.
  PrepareSolverRack(game);
}

}  // namespace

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
  Display &view = game.display();
  PassRun run;
  PrepareLoop(game, run);

  for (;;) {
    s.ExchangeMode = false;
    s.ExchangeTiles.clear();
    s.TimeOut = false;
    s.BestMove.Reset();
    s.TurnStartLetters = s.BoardLetters;
    game.Hints.Forget();
    const LetterGrid boardBefore = s.BoardLetters;
    const HeightGrid heightsBefore = s.BoardHeights;

    TurnRecord turn;
    turn.Seat = s.CurrentPlayer;
    turn.RackBefore = s.PlayerRacks[s.CurrentPlayer];
    if (observer) observer->TurnStarting(game);

    const TPlayerKind kind = s.PlayerKinds[s.CurrentPlayer];
    if (kind == pkHuman) {
      HumanTurn(game);
    } else if (kind == pkComputer) {
      Wait(game, s.GameOptions.PlayFast ? 100 : 400);
      if (!s.Abandoning()) ComputerSearch(game);
    }
    // An abandoned turn scores nothing and changes nothing more.
    if (s.Abandoning()) break;
    EndOfTurn(game, run, turn);
    if (s.Abandoning()) break;

    if (s.FirstMove && s.BestMove.Score > 0) s.FirstMove = false;

    if (kind == pkComputer) Wait(game, 200);
    RefillRack(game, false);
    if (s.Abandoning()) break;

    if (s.ExchangeMode) {
      // The replacements are drawn already, so a discarded tile never comes straight back.
      if (!s.ExchangeTiles.empty()) {
        for (char tile : s.ExchangeTiles) ReturnTile(game, static_cast<unsigned char>(tile));
        PlaySound(game, Sound::TileToBag, false);
        ShuffleBag(game);
        view.PaintBag();
      }
      s.ExchangeMode = false;
    }
    if (s.Abandoning()) break;
    game.History.Turns.push_back({turn, boardBefore, heightsBefore});
    if (observer) observer->TurnEnded(game, turn);

    if (RackHoldsTile(s.PlayerRacks[s.CurrentPlayer])) {
      NextPlayer(game);
      run.EndByPasses = s.CurrentPlayer == run.FirstPasser &&
                        (s.BagCount == 0 || s.PassCount[s.CurrentPlayer] > 1);
      view.ShowSeatColour(s.CurrentPlayer);
      if (!s.GameOptions.PlayFast) Wait(game, 200);
      if (s.PlayerKinds[s.CurrentPlayer] == pkComputer && s.GameOptions.BlankExchange)
        ComputerBlankExchange(game);
      PrepareSolverRack(game);
    } else {
      run.WentOut = true;
    }

    if (s.Abandoning()) break;
    if (run.EndByPasses || run.WentOut) {
      const PerSeat<int> charges = ChargeRacks(game);
      ShowGameMessage(game, "Game finished");
      if (observer) observer->GameFinished(game, charges);
      break;
    }
  }
}

}  // namespace vorpane
