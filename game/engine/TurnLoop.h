// The turn controller: starting a game, choosing who starts, dealing, the game loop
// with its human and computer turns, the game buttons, the end of a turn and of the
// game, and the board timer. The loop runs inside the START handler and reaches the
// window only through the waits of the shell (every wait processes messages), so the
// buttons and views act on the game state while it waits.
#pragma once

#include <string>

#include "engine/GameState.h"
#include "engine/TurnHistory.h"
#include "engine/TurnSteps.h"

namespace vorpane {

class Game;

// --- Game flow -------------------------------------------------------------------
// START / ABORT button. With no game running: starts one and plays it to its end
// (StartGame, RunGame). While one runs: asks to abandon it. After it returns with
// CloseRequested set, the caller ends the program.
void StartOrAbortGame(Game &game);
// Seeds the random source, picks the starter, deals, and readies the first turn.
void StartGame(Game &game);
// Chooses CurrentPlayer: at random (AutoTile, or one seat), else by a starting draw.
void PickStarter(Game &game);
// The game loop, then the epilogue that hands the window back. A loaded game enters here.
void RunGame(Game &game, TurnObserver *observer = nullptr);
// The game loop alone: turn after turn until the game ends or is abandoned.
void PlayGameLoop(Game &game, TurnObserver *observer = nullptr);

// --- Turns ------------------------------------------------------------------------
// Waits for the person's DONE, PASS, a time-out, abort or close.
void HumanTurn(Game &game);

// --- Commands of a human turn (the game buttons, their keys, the tools) ----------
// PASS: passes at once with an empty bag, else enters exchange mode.
void PassOrExchange(Game &game);
// DONE: ends an exchange, else checks the laid move (ctrlHeld only shows it).
void PlayPendingMove(Game &game, bool ctrlHeld = false);
// HINT: one hint, laid on the board as pending tiles; pressed again with the board and
// rack as it left them, the next of the same search's best ten (HintSteps.h).
void GiveHint(Game &game);

// --- Board timer ------------------------------------------------------------------
// One 500 ms tick: message timeout, game clock, the human turn countdown.
void BoardTimerTick(Game &game);
// "hh:mm:ss" of a time span in days.
std::string FormatClock(double days);

}  // namespace vorpane
