// The turn loop in steps: one turn's start, a seat's choice, and the end of the turn
// (scoring, refill, the next seat, the end of the game). The nested loop of START
// (PlayGameLoop) and the network tables, which cannot wait inside a call, drive the
// same steps, so each rule of a turn lives here once.
#pragma once

#include <string>
#include <vector>

#include "base/Result.h"
#include "engine/GameState.h"
#include "engine/MoveInput.h"
#include "engine/TurnHistory.h"

namespace vorpane {

class Game;

// Watches a running game; the command-line transcript and the self-play checks use it.
class TurnObserver {
 public:
  virtual ~TurnObserver() = default;
  // After the turn's reset (TurnStartLetters holds the board), before the seat plays.
  virtual void TurnStarting(Game & /*game*/) {}
  // After the refill and the return of exchanged tiles, before play moves on.
  virtual void TurnEnded(Game & /*game*/, const TurnRecord & /*turn*/) {}
  // After the racks are charged at the end of a finished (not abandoned) game.
  virtual void GameFinished(Game & /*game*/, const PerSeat<int> & /*charges*/) {}
};


// What the loop carries from one turn to the next.
struct TurnProgress {
  // The seat that began the current run of turns without a word (0 after a word).
  int FirstPasser = 0;
  bool EndByPasses = false;
  bool WentOut = false;
  // The turn being played and the board it began from.
  TurnRecord Turn;
  LetterGrid BoardBefore{};
  HeightGrid HeightsBefore{};
};

enum class TurnEnd { NextTurn, GameOver, Abandoned };

// --- The seats and the end of a turn ----------------------------------------------
// Counts the seats that play into ActivePlayers.
int CountActivePlayers(Game &game);
// The next seat that plays.
void NextPlayer(Game &game);
// A computer seat with BlankExchange on swaps its real tiles for blanks on the board.
void ComputerBlankExchange(Game &game);
// Charges every playing seat 5 points per tile left on its rack (blanks are free);
// returns the charge of each seat.
PerSeat<int> ChargeRacks(Game &game);
// The seat that began the current run of turns without a word (0 after a word), as the
// pass counts tell it; a resumed game continues its run of passes with it.
int FirstPasserOf(const GameState &state);

// Readies a started or loaded game for its first turn: the controls of a running game,
// the seats that play, the run of passes a resumed game carries on.
void BeginPlay(Game &game, TurnProgress &progress);
// Starts the current seat's turn: no move, no exchange, the board as it stands.
void BeginTurn(Game &game, TurnProgress &progress, TurnObserver *observer);
// Ends the turn with the seat's choice as the state holds it: BestMove for a word;
// ExchangeMode with ExchangeTiles for an exchange; otherwise a pass (or a time-out).
// Scores it, refills the rack, puts exchanged tiles back, records the turn, moves to
// the next seat and charges the racks when the game is over.
TurnEnd FinishTurn(Game &game, TurnProgress &progress, TurnObserver *observer);

// --- A seat's choice from outside the window (the network tables) ---------------------
// A computer seat finds and records its move (or, finding none, its exchange).
void ChooseComputerMove(Game &game);
// Lays the tiles from the current seat's rack and runs the move check. Accepted: BestMove
// recorded. Refused: a failure with the check's own message, and the board
// and rack as they were.
Result<> ChooseSeatMove(Game &game, const std::vector<TilePlacement> &placements);
// Puts tiles ("AB@") of the current seat's rack aside for an exchange. Refused (tiles
// the rack does not hold, more than the bag can give back): a failure, nothing changed.
Result<> ChooseSeatExchange(Game &game, const std::string &tiles);
// A pass: no word and no tile exchanged.
void ChooseSeatPass(Game &game);
// Starts a person's two minutes when the game has a time limit; BoardTimerTick counts them
// down and sets TimeOut at the end, which FinishTurn records as the turn.
void StartTurnClock(Game &game);

}  // namespace vorpane
