/*
 * Checks one transcript turn against the engine's own rules by replaying it in a private Game.
 * TilesBetween compares the board before the turn with the board after, square by square, and
 * turns each square that rose by exactly one tile into a placement. Refusal then judges passes and
 * exchanges by the rack alone. For a move it loads the before position into the game's state, lays
 * those placements from the seat's rack, runs CheckMove and compares the word, place and score it
 * finds with the ones the transcript records. An empty string means the turn could have been
 * played.
 */
#include "TranscriptCheck.h"

#include <vector>

#include "engine/GameScratch.h"
#include "engine/GameTables.h"
#include "engine/MoveCheck.h"
#include "engine/MoveInput.h"
#include "lexicon/LexiconWords.h"
#include "base/Text.h"

namespace vorpane::cli {

namespace {

// Formats a square as "row,col" in the board's 1-based numbering, so row 3, column 7 gives "3,7".
std::string Square(int r, int c) { return std::to_string(r) + "," + std::to_string(c); }

std::string MoveName(const TBestMove &move) {
  // Direction 1 reads as down and any other value as across; the word is upper-cased and passed
  // through ExpandQu before it is shown.
  return ExpandQu(UpperWord(move.Word)) + " at " + Square(move.Row, move.Col) + (move.Direction == 1 ? " down" : " across");
}

// The tiles that lead from one board to the next, or why none can.
bool TilesBetween(const PlayedTurn &played, const LetterGrid &after, const HeightGrid &afterHeights,
                  std::vector<TilePlacement> &tiles, std::string &why) {
  // Both grids are indexed 1..BoardSize and every square is visited, so placements come out in
  // row-major order and one bad square refuses the whole turn.
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      const int below = played.Heights[r][c];
      const int now = afterHeights[r][c];
      const unsigned char letter = after[r][c];
      // An unchanged height must keep its letter; 'A' becoming 'B' at the same height 2 is
      // refused, because no tile was laid there.
      if (now == below) {
        if (letter == played.Board[r][c]) continue;
        why = "square " + Square(r, c) + " changes its letter with no tile laid on it";
        return false;
      }
      // A turn lays at most one tile on a square, so height+1 is the only other change allowed; 2
      // to 4, or any drop such as 3 to 2, is refused.
      if (now != below + 1) {
        why = "square " + Square(r, c) + " goes from height " + std::to_string(below) + " to " + std::to_string(now);
        return false;
      }
      TilePlacement tile;
      tile.Row = r;
      tile.Col = c;
      // A lower-case letter marks a blank: 'e' gives Tile=BlankTile and BlankLetter='e', while an
      // upper-case letter is laid as itself with BlankLetter 0.
      const bool blank = letter >= 'a' && letter <= 'z';
      tile.Tile = blank ? BlankTile : letter;
      tile.BlankLetter = blank ? letter : 0;
      tiles.push_back(tile);
    }
  return true;
}

}  // namespace

// shell_ is declared before game_, so it is already built when game_ is bound to it; copying is
// deleted because game_ is tied to this shell_.
TurnChecker::TurnChecker() : shell_(1), game_(shell_) {}

std::string TurnChecker::Refusal(const PlayedTurn &played, const LetterGrid &after, const HeightGrid &afterHeights) {
  const TurnRecord &turn = played.Turn;
  std::vector<TilePlacement> tiles;
  std::string why;
  // The board is checked first for every kind of turn, so a pass whose board changes is refused
  // for its board, not for its rack.
  if (!TilesBetween(played, after, afterHeights, tiles, why)) return "the board does not follow: " + why;
  if (turn.Kind != TurnKind::Move) {
    const char *kind = turn.Kind == TurnKind::Pass ? "a pass" : "an exchange";
    if (!tiles.empty()) return std::string("the board does not follow: ") + kind + " lays no tile";
    std::string rack = turn.RackBefore;
    // Each exchanged tile is looked for in a copy of the rack and then overwritten with a space,
    // so duplicates need duplicates: "EE" from rack "ERT" finds the first E, marks it ' ', and
    // fails on the second. A space in Exchanged is refused because spaces mark used slots.
    for (const char tile : turn.Exchanged) {
      const size_t slot = rack.find(tile);
      if (tile == ' ' || slot == std::string::npos)
        return "the rack \"" + turn.RackBefore + "\" holds no " + std::string(1, tile) + " to exchange";
      rack[slot] = ' ';
    }
    return "";
  }
  if (tiles.empty()) return "the board does not follow: the move lays no tile";

  // The before position overwrites the shared game state on each call, so one checker serves every
  // turn; the seat is made a human player holding the recorded rack.
  GameState &s = game_.State;
  const int seat = turn.Seat;
  s.BoardLetters = played.Board;
  s.TurnStartLetters = played.Board;
  s.BoardHeights = played.Heights;
  s.CurrentPlayer = seat;
  s.PlayerKinds[seat] = pkHuman;
  s.PlayerRacks[seat] = turn.RackBefore;
  // FirstMove is true only when every height before the turn is zero, that is, on an empty board.
  bool empty = true;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) empty = empty && played.Heights[r][c] == 0;
  s.FirstMove = empty;
  s.TimeOut = false;
  s.MoveErrorCode = 0;
  s.BestMove.Reset();
  // LayPendingTiles fails when the rack cannot supply the tiles; its message is shown after the
  // rack it was given.
  if (const Result<> laid = LayPendingTiles(game_, tiles); !laid.ok())
    return "the rack \"" + turn.RackBefore + "\": " + laid.message();
  // The shell's queue is cleared first, so only this turn's blank letters are handed out during
  // CheckMove.
  shell_.blankLetters.clear();
  for (const char letter : BlankLettersInAskOrder(tiles)) shell_.blankLetters.push_back(static_cast<unsigned char>(letter));
  CheckMove(game_);
  const int code = s.MoveErrorCode;
  // A nonzero code becomes text: code 3 puts the offending word before its message, other codes
  // inside MoveMessages use their message, and anything else is shown as "error N".
  if (code != 0) {
    const std::string message = code == 3 ? ExpandQu(UpperWord(game_.Check.BadWord)) + MoveMessages[3]
                                : code > 0 && code < static_cast<int>(MoveMessages.size()) ? MoveMessages[static_cast<size_t>(code)]
                                                                                            : "error " + std::to_string(code);
    return "the move check refuses the tiles laid: " + message;
  }
  const TBestMove &found = s.BestMove;
  const TBestMove &line = turn.Move;
  // Word, row, column and direction are compared before the score, so a misplaced move is reported
  // as such rather than as a score mismatch.
  if (found.Word != line.Word || found.Row != line.Row || found.Col != line.Col || found.Direction != line.Direction)
    return "the tiles laid make " + MoveName(found) + ", not " + MoveName(line);
  if (found.Score != line.Score)
    return "the score is " + std::to_string(line.Score) + "; the move check scores " + std::to_string(found.Score);
  return "";
}

}  // namespace vorpane::cli
