// Laying the finder's move on the board as pending tiles.
#include <cstddef>

#include "engine/Game.h"
#include "engine/RackOps.h"
#include "engine/WordFinder.h"
#include "engine/Pacing.h"

namespace vorpane {

// Lays each letter of BestMove along its direction, taking it from the rack and marking its square
// as pending; a lower-case letter is laid as a blank tile.
void AnimateBestMove(Game &game) {
  GameState &s = game.State;
  const TBestMove &move = s.BestMove;
  // A computer seat playing fast lays its tiles without repainting squares or playing sounds.
  const bool quiet = s.GameOptions.PlayFast && s.PlayerKinds[s.CurrentPlayer] == pkComputer;
  for (std::size_t i = 0; i < move.Word.size(); ++i) {
    if (s.Abandoning()) return;
    const int offset = static_cast<int>(i);
    // Direction 1 runs down a column, so the row advances; any other value advances the column.
    const int row = move.Row + (move.Direction == 1 ? offset : 0);
    const int col = move.Col + (move.Direction == 1 ? 0 : offset);
    if (row < 1 || row > BoardSize || col < 1 || col > BoardSize) return;
    const auto letter = static_cast<unsigned char>(move.Word[i]);
    // Both sides are compared in upper case, so a blank's lower-case letter matches the same tile
    // already on the board.
    if (UpperByte(s.BoardLetters[row][col]) == UpperByte(letter)) continue;  // a tile already there
    RemoveFromRack(game, letter);
    const bool blank = letter >= 'a' && letter <= 'z';
    s.BoardLetters[row][col] = static_cast<unsigned char>(blank ? BlankTile + PendingOffset : letter + PendingOffset);
    s.BlankChoices[row][col] = 0;
    if (!quiet) {
      game.display().PaintSquare(row, col);
      PlaySound(game, Sound::TileLaid, false);
    }
  }
}

}  // namespace vorpane
