// Turning the pending tiles of a turn into board tiles, or sending them back.
#include "engine/Game.h"
#include "engine/MoveCheck.h"
#include "engine/RackOps.h"
#include "engine/TableMoves.h"
#include "engine/TileBag.h"
#include "engine/Pacing.h"

namespace vorpane {

// Walks the best move's word from its Row and Col, down when Direction is 1 and across otherwise.
// It writes the word's letter over each pending square and raises its height. Squares without a
// pending tile hold tiles the word reuses and are skipped, and the walk stops at the board's edge.
void CommitPendingTiles(Game &game) {
  GameState &s = game.State;
  const TBestMove &move = s.BestMove;
  const bool computer = s.PlayerKinds[s.CurrentPlayer] == pkComputer;
  if (computer && !s.GameOptions.PlayFast) Wait(game, 500);
  for (size_t i = 0; i < move.Word.size(); ++i) {
    const int offset = static_cast<int>(i);
    const int r = move.Direction == 1 ? move.Row + offset : move.Row;
    const int c = move.Direction == 1 ? move.Col : move.Col + offset;
    if (r < 1 || r > BoardSize || c < 1 || c > BoardSize) break;
    if (!IsPending(s.BoardLetters[r][c])) continue;
    s.BoardLetters[r][c] = static_cast<unsigned char>(move.Word[i]);
    ++s.BoardHeights[r][c];
    game.display().PaintSquare(r, c);
  }
  if (computer && s.GameOptions.PlayFast) PlaySound(game, Sound::TileLaid, true);
}

void TakeBackPendingTiles(Game &game) {
  GameState &s = game.State;
  // TakingBack stays set for the whole sweep of every square.
  s.TakingBack = true;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) TakeBackSquare(game, r, c);
  s.TakingBack = false;
}

}  // namespace vorpane
