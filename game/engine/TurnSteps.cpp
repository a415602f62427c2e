// The steps of a turn, shared by the nested loop of START and the network tables.
#include "engine/TurnSteps.h"

#include <algorithm>

#include "engine/Game.h"
#include "engine/GameMessage.h"
#include "engine/MoveCheck.h"
#include "engine/Pacing.h"
#include "engine/RackOps.h"
#include "engine/ScoreSheet.h"
#include "engine/TableMoves.h"
#include "engine/TileBag.h"
#include "engine/WordFinder.h"

namespace vorpane {

// Steps through the seats in turn and stops at the first one not set to pkOff. If every seat is
// off, the loop stops after one full lap.
void NextPlayer(Game &game) {
  GameState &s = game.State;
  for (int i = 0; i < MaxPlayers; ++i) {
    // With MaxPlayers 4, seat 4 wraps to 1 and seat 2 goes to 3. Any value above MaxPlayers - 1,
    // including one out of range, wraps to 1.
    s.CurrentPlayer = s.CurrentPlayer > MaxPlayers - 1 ? 1 : s.CurrentPlayer + 1;
    if (s.PlayerKinds[s.CurrentPlayer] != pkOff) return;
  }
}

// Walks backward from the current seat over the seats that play, one step per earlier turn. Each
// seat's latest PassCount turns count as wordless. The walk stops at the first turn that laid a
// word, and the last wordless seat reached is the one that began the run. For example, with seats
// 1-3 playing, seat 1 to move, and PassCount 0/1/1, the walk visits 3, then 2, then stops at 1, so
// it returns 2.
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
  // Caps the walk at the sum of the pass counts plus MaxPlayers + 1 steps, so it ends even if
  // every seat keeps counting as wordless.
  for (int seat = 1; seat <= MaxPlayers; ++seat) limit += std::max(0, s.PassCount[seat]);
  PerSeat<long> seen{};
  int first = 0;
  // A current seat out of range starts the walk as if from seat 1.
  int seat = s.CurrentPlayer < 1 || s.CurrentPlayer > MaxPlayers ? 1 : s.CurrentPlayer;
  for (long step = 0; step < limit; ++step) {
    seat = previous(seat);
    if (s.PlayerKinds[seat] == pkOff) break;
    // Each visit to a seat uses up one of its passes. One visit more than its PassCount means that
    // turn laid a word.
    if (++seen[seat] > s.PassCount[seat]) break;  // that turn laid a word
    first = seat;
  }
  return first;
}

// Lowercase squares on the board are blanks. For each one whose capital letter sits in the current
// rack, the real tile replaces it on the board and a blank takes the tile's rack slot. Each swap
// is repainted and sounded.
void ComputerBlankExchange(Game &game) {
  GameState &s = game.State;
  for (int r = 1; r <= BoardSize; ++r) {
    for (int c = 1; c <= BoardSize; ++c) {
      const unsigned char square = s.BoardLetters[r][c];
      if (square < 'a' || square > 'z') continue;
      // Subtracting 32 turns an ASCII lowercase letter into its capital.
      const auto letter = static_cast<unsigned char>(square - 32);
      const int slot = FindInRack(game, letter);
      // FindInRack gives a 1-based slot, with 0 meaning the letter is absent, so the index below
      // is slot - 1.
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

// Counts a seat's real tiles, skipping spaces and blanks, at 5 points each. For example, three
// letters and a blank cost 15. Off seats and a zero charge write no sheet line.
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

namespace {

// Splits on BestMove.Score. A nonzero score is a word: the sheet line is written, the passes
// reset, the score added, the pending tiles committed, and the seat's best word updated when
// beaten. Zero is a time-out, an exchange or a pass, and bumps PassCount. Either way FirstPasser
// is kept up for the end-by-passes test in FinishTurn.
void ScoreTurn(Game &game, TurnProgress &progress) {
  GameState &s = game.State;
  TurnRecord &turn = progress.Turn;
  const int seat = s.CurrentPlayer;
  const bool computer = s.PlayerKinds[seat] == pkComputer;
  if (s.BestMove.Score != 0) {
    turn.Kind = TurnKind::Move;
    turn.Move = s.BestMove;
    AddSheetLine(game, seat, MoveSheetLine(s.BestMove));
    ShowGameMessage(game, MoveMessageText(s.BestMove));
    s.PassCount[seat] = 0;
    s.PlayerScores[seat] += s.BestMove.Score;
    // The computer's move is animated before its pending tiles are committed.
    if (computer) AnimateBestMove(game);
    CommitPendingTiles(game);
    if (s.BestMove.Score > s.BestMoveScore[seat]) {
      s.BestMoveScore[seat] = s.BestMove.Score;
      ShowBestWord(game, seat, s.BestMove.Score, s.BestMove.Word);
    }
    // A word ends any run of wordless turns.
    progress.FirstPasser = 0;
  } else {
    ++s.PassCount[seat];
    if (s.TimeOut) {
      turn.TimedOut = true;
      AddSheetLine(game, seat, TimeOutSheetLine);
    } else {
      if (computer) {
        // A computer seat that found no word and did not time out exchanges. The result of
        // ExchangeAllTiles becomes the exchange, and the solver rack is read again.
        s.ExchangeTiles = ExchangeAllTiles(game);
        PrepareSolverRack(game);
      }
      // The sheet says "PASSED" for an empty exchange; ExchangeTiles itself stays empty,
      // since the loop puts its tiles back into the bag.
      AddSheetLine(game, seat, ExchangeSheetLine(s.ExchangeTiles));
      turn.Exchanged = s.ExchangeTiles;
      // An empty exchange keeps the TurnRecord default, TurnKind::Pass.
      if (!s.ExchangeTiles.empty()) turn.Kind = TurnKind::Exchange;
    }
    // Only the first seat of a run is kept. Later passers leave it unchanged.
    if (progress.FirstPasser == 0) progress.FirstPasser = seat;
  }
  // While abandoning, the totals refresh, the clock stop and the status clear are skipped.
  if (s.Abandoning()) return;
  RefreshSeatTotals(game, seat);
  s.TurnClockRunning = false;
  game.display().ShowStatus(StatusField::StatusText, "");
}

}  // namespace

// Locks what must not change mid-game: bag view, board, rack, dictionary chooser, notebook, load
// and save. It also shows DONE and PASS disabled, and shows HINT only when hints are on and some
// are left.
void BeginPlay(Game &game, TurnProgress &progress) {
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
  progress.WentOut = false;
  // A new game has no passes yet; a resumed one carries on its run of passes.
  progress.FirstPasser = FirstPasserOf(s);
  progress.EndByPasses = false;
  s.GameClockRunning = true;
  view.ShowStatus(StatusField::StatusText, "");
  // A resumed game has not read its rack into the finder yet.
  PrepareSolverRack(game);
}

// Clears the previous turn's choice and snapshots the board and heights. These go into
// TurnStartLetters and into progress, so the history entry holds the board without this turn's
// tiles.
void BeginTurn(Game &game, TurnProgress &progress, TurnObserver *observer) {
  GameState &s = game.State;
  s.ExchangeMode = false;
  s.ExchangeTiles.clear();
  s.TimeOut = false;
  s.BestMove.Reset();
  s.TurnStartLetters = s.BoardLetters;
  game.Hints.Forget();
  progress.BoardBefore = s.BoardLetters;
  progress.HeightsBefore = s.BoardHeights;
  // The record is rebuilt every turn, and RackBefore copies the rack before any tile leaves it.
  progress.Turn = TurnRecord{};
  progress.Turn.Seat = s.CurrentPlayer;
  progress.Turn.RackBefore = s.PlayerRacks[s.CurrentPlayer];
  if (observer) observer->TurnStarting(game);
}

TurnEnd FinishTurn(Game &game, TurnProgress &progress, TurnObserver *observer) {
  GameState &s = game.State;
  Display &view = game.display();
  // An abandoned turn scores nothing and changes nothing more.
  if (s.Abandoning()) return TurnEnd::Abandoned;
  const bool computer = s.PlayerKinds[s.CurrentPlayer] == pkComputer;
  ScoreTurn(game, progress);
  if (s.Abandoning()) return TurnEnd::Abandoned;

  // FirstMove clears only after a scoring word, so an opening exchange or pass keeps the board's
  // first-move state.
  if (s.FirstMove && s.BestMove.Score > 0) s.FirstMove = false;

  if (computer) Wait(game, 200);
  RefillRack(game, false);
  if (s.Abandoning()) return TurnEnd::Abandoned;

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
  if (s.Abandoning()) return TurnEnd::Abandoned;
  // The turn enters History only after every earlier abandon check has passed, so a turn abandoned
  // before this point leaves no record.
  game.History.Turns.push_back({progress.Turn, progress.BoardBefore, progress.HeightsBefore});
  if (observer) observer->TurnEnded(game, progress.Turn);

  // A rack that still holds tiles moves play on. An empty rack after the refill means the seat
  // went out and the game ends.
  if (RackHoldsTile(s.PlayerRacks[s.CurrentPlayer])) {
    NextPlayer(game);
    // The game ends by passes when play comes back to the seat that began the run, and either the
    // bag is empty or that seat has passed more than once. For example, with three seats all
    // passing and tiles in the bag, the first lap back finds PassCount 1 and play goes on; the
    // second lap finds 2 and the game ends.
    progress.EndByPasses = s.CurrentPlayer == progress.FirstPasser &&
                           (s.BagCount == 0 || s.PassCount[s.CurrentPlayer] > 1);
    view.ShowSeatColour(s.CurrentPlayer);
    if (!s.GameOptions.PlayFast) Wait(game, 200);
    // The blank exchange runs before PrepareSolverRack, so the finder reads the rack after the
    // swap.
    if (s.PlayerKinds[s.CurrentPlayer] == pkComputer && s.GameOptions.BlankExchange)
      ComputerBlankExchange(game);
    PrepareSolverRack(game);
  } else {
    progress.WentOut = true;
  }

  if (s.Abandoning()) return TurnEnd::Abandoned;
  if (progress.EndByPasses || progress.WentOut) {
    // Racks are charged only for a game that finished, never for one abandoned above.
    const PerSeat<int> charges = ChargeRacks(game);
    ShowGameMessage(game, "Game finished");
    if (observer) observer->GameFinished(game, charges);
    return TurnEnd::GameOver;
  }
  return TurnEnd::NextTurn;
}

void ChooseComputerMove(Game &game) {
  GameState &s = game.State;
  // The pause comes first. A game abandoned while it waits skips the search.
  Wait(game, s.GameOptions.PlayFast ? 100 : 400);
  if (!s.Abandoning()) ComputerSearch(game);
}

Result<> ChooseSeatMove(Game &game, const std::vector<TilePlacement> &placements) {
  GameState &s = game.State;
  // An empty placement list fails before the board is touched. A failed LayPendingTiles is passed
  // back as it is.
  if (placements.empty()) return Fail("no tiles laid");
  if (Result<> laid = LayPendingTiles(game, placements); !laid.ok()) return laid;
  // The blanks' letters come with the move, so the check never asks for them.
  for (const TilePlacement &p : placements)
    if (p.Tile == BlankTile) s.BlankChoices[p.Row][p.Col] = p.BlankLetter;
  s.BestMove.Reset();
  // Clears the check's outputs so that only this check decides. Acceptance needs TurnDone set,
  // error code 0 and a positive score.
  s.MoveErrorCode = 0;
  s.TurnDone = false;
  CheckMove(game);
  if (s.TurnDone && s.MoveErrorCode == 0 && s.BestMove.Score > 0) return {};
  std::string error = MoveErrorText(game);
  // A leading space on the check's message is dropped, and an empty message gets a generic text.
  if (!error.empty() && error[0] == ' ') error.erase(0, 1);
  if (error.empty()) error = "the move was not accepted";
  s.BestMove.Reset();
  s.TurnDone = false;
  // On refusal, BestMove and TurnDone are cleared and the pending tiles go back to the rack.
  TakeBackPendingTiles(game);
  return Fail(error);
}

Result<> ChooseSeatExchange(Game &game, const std::string &tiles) {
  GameState &s = game.State;
  if (tiles.empty()) return Fail("no tiles to exchange");
  // The bag must hold at least as many tiles as are exchanged, so it can give replacements.
  if (static_cast<int>(tiles.size()) > s.BagCount)
    return Fail("the bag holds only " + std::to_string(s.BagCount) + " tiles");
  std::string rack = s.PlayerRacks[s.CurrentPlayer];
  // Checks against a copy of the rack first. Each tile must claim its own slot, so "AA" needs two
  // A tiles, and a space never matches. Only after every tile passes is the state changed.
  for (char tile : tiles) {
    const size_t slot = rack.find(tile);
    if (tile == ' ' || slot == std::string::npos) return Fail(std::string("the rack holds no tile ") + tile);
    rack[slot] = ' ';
  }
  s.ExchangeMode = true;
  s.ExchangeTiles.clear();
  // In exchange mode, each tile is taken from the slot FindInRack names, and TakeFromRackSlot must
  // report Discarded for every tile.
  for (char tile : tiles) {
    if (TakeFromRackSlot(game, FindInRack(game, static_cast<unsigned char>(tile))) != RackPress::Discarded)
      return Fail("the exchange was refused");
  }
  return {};
}

// Clears BestMove and any exchange, so FinishTurn finds no word and no tiles to return to the bag.
void ChooseSeatPass(Game &game) {
  GameState &s = game.State;
  s.ExchangeMode = false;
  s.ExchangeTiles.clear();
  s.BestMove.Reset();
}

}  // namespace vorpane
