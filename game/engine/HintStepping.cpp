// HINT's steps through the best moves of one search.
#include "engine/HintStepping.h"

#include <utility>

#include "engine/Game.h"
#include "engine/GameMessage.h"
#include "engine/MoveCheck.h"
#include "engine/WordFinder.h"

namespace vorpane {

namespace {

// Records the seat, board and rack as they are now; HintStepReady compares all three with the live
// state, so any change to them ends stepping.
void RememberPosition(Game &game) {
  const GameState &s = game.State;
  HintSteps &h = game.Hints;
  h.Seat = s.CurrentPlayer;
  h.Board = s.BoardLetters;
  h.Rack = s.PlayerRacks[s.CurrentPlayer];
}

}  // namespace

// Builds "rank/count", then two spaces, then the move's own message; rank 2 of 10 gives "2/10  "
// in front.
std::string HintMessageText(const TBestMove &move, std::size_t rank, std::size_t count) {
  return std::to_string(rank) + "/" + std::to_string(count) + "  " + MoveMessageText(move);
}

// Shown starts at 0 because moves[0] is already laid, and the position is remembered after that
// lay.
void KeepHintSteps(Game &game, std::vector<TBestMove> moves) {
  game.Hints.Moves = std::move(moves);
  game.Hints.Shown = 0;
  RememberPosition(game);
}

bool HintStepReady(const Game &game) {
  const GameState &s = game.State;
  const HintSteps &h = game.Hints;
  return !h.Moves.empty() && h.Seat == s.CurrentPlayer && h.Board == s.BoardLetters &&
         h.Rack == s.PlayerRacks[s.CurrentPlayer];
}

// Shown wraps modulo the list size, so with 10 moves, Shown 9 steps to 0 and shows "1/10".
// BestMove is set only for the animation and reset afterwards, and the position is remembered
// again so the next press can step.
void StepHint(Game &game) {
  GameState &s = game.State;
  HintSteps &h = game.Hints;
  if (h.Moves.empty()) return;
  Display &display = game.display();
  display.EnableControl(GameControl::BoardView, false);
  display.EnableControl(GameControl::Rack, false);
  // The previous hint's tiles go back before the next move is laid.
  TakeBackPendingTiles(game);
  h.Shown = (h.Shown + 1) % h.Moves.size();
  const TBestMove &move = h.Moves[h.Shown];
  ShowGameMessage(game, HintMessageText(move, h.Shown + 1, h.Moves.size()));
  s.BestMove = move;
  AnimateBestMove(game);
  s.BestMove.Reset();
  RememberPosition(game);
  display.EnableControl(GameControl::BoardView, true);
  display.EnableControl(GameControl::Rack, true);
}

}  // namespace vorpane
