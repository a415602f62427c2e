/*
 * Sets every seat up for an all-computer game and plays one game through the shared turn loop,
 * telling the caller whether it reached its end. A private observer wraps the caller's observer,
 * forwards each event to it, and notes when GameFinished arrives. If RunGame returns without that
 * event, the game counts as abandoned. SetUpComputerSeats must run before PlayComputerGame, which
 * clears the abort flag and starts the game itself.
 */
#include "engine/SelfPlay.h"

#include "engine/Game.h"
#include "engine/TurnLoop.h"

namespace vorpane {

void SetUpComputerSeats(Game &game, int seats, int level) {
  GameState &s = game.State;
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    s.PlayerKinds[seat] = seat <= seats ? pkComputer : pkOff;
    s.EasyLevel[seat] = level;
    s.LongWeight[seat] = 0;
    s.OpenWeight[seat] = 0;
  }
  TGameOptions &o = s.GameOptions;
  o.PlayFast = true;
  o.SoundEffects = false;
  o.AutoTile = true;
  o.TimeLimit = false;
  // Runs after every seat's kind is set, so it sees the new kinds.
  CountActivePlayers(game);
}

namespace {

// Tells a finished game from an abandoned one, passing every event on.
class FinishWatch : public TurnObserver {
 public:
  explicit FinishWatch(TurnObserver *inner) : inner_(inner) {}
  void TurnStarting(Game &game) override {
    if (inner_) inner_->TurnStarting(game);
  }
  void TurnEnded(Game &game, const TurnRecord &turn) override {
    if (inner_) inner_->TurnEnded(game, turn);
  }
  void GameFinished(Game &game, const PerSeat<int> &charges) override {
    finished = true;
    if (inner_) inner_->GameFinished(game, charges);
  }
  bool finished = false;

 private:
  TurnObserver *inner_;
};

}  // namespace

bool PlayComputerGame(Game &game, TurnObserver *observer) {
  FinishWatch watch(observer);
  // Cleared before starting, so an abort request left over from an earlier game on the same Game
  // does not end this one at once.
  game.State.AbortRequested = false;
  StartGame(game);
  RunGame(game, &watch);
  return watch.finished;
}

}  // namespace vorpane
