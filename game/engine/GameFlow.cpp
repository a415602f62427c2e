// Starting a game and handing the window back when it is over.
#include "engine/Game.h"
#include "engine/GameMessage.h"
#include "engine/OperationGuard.h"
#include "engine/RackOps.h"
#include "engine/TileBag.h"
#include "engine/TurnLoop.h"
#include "engine/WordFinder.h"
#include "engine/Pacing.h"

namespace vorpane {

namespace {

// The views a person may not touch while the game runs.
void EnableGameControls(Game &game, bool enabled) {
  Display &view = game.display();
  view.EnableControl(GameControl::BoardView, enabled);
  view.EnableControl(GameControl::Rack, enabled);
  view.EnableControl(GameControl::DictionaryChooser, enabled);
  view.EnableControl(GameControl::TileBagView, enabled);
  view.EnableControl(GameControl::Notebook, enabled);
}

void SetRackSlot(Game &game, int slot, unsigned char code) {
  GameState &s = game.State;
  s.PlayerRacks[s.CurrentPlayer][static_cast<size_t>(slot - 1)] = static_cast<char>(code);
  game.display().PaintRackSlot(slot, code, true);
}

// One round of the starting draw; the winner, or 0 when it must be drawn again (a tie
// for the lowest tile) or was cut off. restart is set when AutoTile came on meanwhile.
int DrawForStart(Game &game, bool &restart) {
  GameState &s = game.State;
  NewGame(game);
  // The picks are shown in rack slots 1, 3, 5 and 7, one per seat.
  for (int slot : {2, 4, 6}) SetRackSlot(game, slot, '.');
  unsigned char best = 255;
  bool tie = false;
  int winner = 0;
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    const int pickSlot = 2 * seat - 1;
    const TPlayerKind kind = s.PlayerKinds[seat];
    if (kind == pkOff) {
      SetRackSlot(game, pickSlot, '.');
      continue;
    }
    ShowSeatMessage(game, seat, s.PlayerNames[seat] + " pick a tile");
    if (kind == pkComputer) {
      Wait(game, 500);
      if (s.BagCount > 0) SetRackSlot(game, pickSlot, DrawTile(game));
      PlaySound(game, Sound::TileToRack, false);
      Wait(game, 200);
    } else {
      // The person drags a tile from the bag view into the pick slot.
      game.display().EnableControl(GameControl::TileBagView, true);
      const std::string &rack = s.PlayerRacks[s.CurrentPlayer];
      WaitUntil(game, [&] { return rack[static_cast<size_t>(pickSlot - 1)] != ' ' || s.GameOptions.AutoTile; });
      game.display().EnableControl(GameControl::TileBagView, false);
      game.display().SetScreenCursor(ScreenCursor::Arrow);
      if (s.GameOptions.AutoTile) {
        restart = true;
        return 0;
      }
    }
    if (s.Abandoning()) return 0;
    const auto picked = static_cast<unsigned char>(s.PlayerRacks[s.CurrentPlayer][static_cast<size_t>(pickSlot - 1)]);
    // The lowest tile wins, the blank below 'A'; only a tie for the lowest counts.
    if (picked == best) {
      tie = true;
    } else if (picked < best) {
      winner = seat;
      best = picked;
      tie = false;
    }
  }
  return tie ? 0 : winner;
}

}  // namespace

int CountActivePlayers(Game &game) {
  GameState &s = game.State;
  s.ActivePlayers = 0;
  for (int seat = 1; seat <= MaxPlayers; ++seat)
    if (s.PlayerKinds[seat] != pkOff) ++s.ActivePlayers;
  return s.ActivePlayers;
}

void StartOrAbortGame(Game &game) {
  GameState &s = game.State;
  if (s.GameInProgress) {
    game.shell().Beep();
    s.AbortRequested = game.shell().Confirm("Game in progress\r\rAbandon game ?");
    return;
  }
  // Held before the first sound: a second START inside it must not start a nested game.
  const OperationGuard starting(game, Operation::Start);
  if (!starting) return;
  if (CountActivePlayers(game) == 0) {
    PlaySound(game, Sound::ButtonUp, false);
    ShowGameMessage(game, "No players selected", true);
    return;
  }
  s.AbortRequested = false;
  game.display().SetStartCaption("ABORT");
  PlaySound(game, Sound::ButtonUp, false);
  StartGame(game);
  RunGame(game);
}

void StartGame(Game &game) {
  GameState &s = game.State;
  Display &view = game.display();
  s.GameInProgress = true;
  view.EnableControl(GameControl::LoadGame, false);
  EnableGameControls(game, false);
  view.ShowControl(GameControl::Solve, false);
  view.ShowStatus(StatusField::StatusText, "");
  view.HideErrorLine();
  game.shell().Randomize();
  game.History.StartAgain();
  s.KeepBagOrder = false;
  CountActivePlayers(game);

  PickStarter(game);
  // Tiles drawn for the start go back, and the bag is shuffled afresh.
  NewGame(game);

  const int starter = s.CurrentPlayer;
  do {
    if (s.Abandoning()) break;
    view.ShowSeatColour(s.CurrentPlayer);
    Wait(game, 400);
    const bool finalSound =
        s.GameOptions.PlayFast && (s.PlayerKinds[s.CurrentPlayer] == pkComputer || s.GameOptions.AutoTile);
    RefillRack(game, finalSound);
    Wait(game, 400);
    NextPlayer(game);
  } while (s.CurrentPlayer != starter);
  s.CurrentPlayer = starter;

  if (!s.GameOptions.PlayFast && s.ActivePlayers > 1) {
    for (int slot = 1; slot <= RackSize; ++slot) view.PaintRackSlot(slot, ' ', false);
    Wait(game, 400);
  }
  view.ShowSeatColour(s.CurrentPlayer);

  s.FirstMove = true;
  PrepareSolverRack(game);
  s.GameStartTime = game.shell().Now();
  s.HintsLeft = 4;
}

void PickStarter(Game &game) {
  GameState &s = game.State;
  CountActivePlayers(game);
  int winner = 0;
  bool drawn = false;
  while (!drawn) {
    if (s.GameOptions.AutoTile || s.ActivePlayers <= 1) {
      do {
        winner = game.shell().Random(MaxPlayers) + 1;
      } while (s.PlayerKinds[winner] == pkOff && s.ActivePlayers > 0);
      drawn = true;
      break;
    }
    game.display().ShowPage(TileBagPage);
    bool restart = false;
    while (winner == 0 && !restart && !s.Abandoning()) winner = DrawForStart(game, restart);
    if (restart) continue;  // AutoTile came on: pick at random instead
    if (winner == 0) return;  // abandoned
    drawn = true;
  }
  s.CurrentPlayer = winner;
  if (s.ActivePlayers > 1) {
    ShowGameMessage(game, s.PlayerNames[winner] + " starts");
    Wait(game, 1000);
  }
}

void RunGame(Game &game, TurnObserver *observer) {
  GameState &s = game.State;
  Display &view = game.display();
  PlayGameLoop(game, observer);

  // An abandoned game leaves the START button pressed; a finished one releases it.
  const bool abandoned = s.Abandoning();
  if (abandoned) ShowGameMessage(game, "Game abandoned", true);
  s.GameClockRunning = false;
  s.TurnClockRunning = false;
  view.ShowStatus(StatusField::StatusText, "");
  s.GameInProgress = false;
  view.EnableControl(GameControl::LoadGame, true);
  view.EnableControl(GameControl::SavePreferences, true);
  view.EnableControl(GameControl::SaveGame, false);
  view.ShowControl(GameControl::Done, false);
  view.ShowControl(GameControl::Pass, false);
  view.ShowControl(GameControl::Hint, false);
  s.AbortRequested = false;
  view.SetStartCaption("START");
  if (!abandoned) PlaySound(game, Sound::ButtonUp, false);
  EnableGameControls(game, true);
  s.ExchangeMode = false;
  view.EnableControl(GameControl::TileBagView, true);
  s.KeepBagOrder = true;

  // The racks of computer seats become visible again.
  if (!s.GameOptions.SeeTiles) {
    view.ShowSeatColour(s.CurrentPlayer);
    view.PaintRack();
    view.SeatSheetChanged(s.CurrentPlayer);
  }
  view.PaintBag();
}

}  // namespace vorpane
