/*
 * Turns typed placements such as "3,4,E" or "3,4,@e" into TilePlacement values and lays them as
 * pending tiles of the seat to move. ParseTilePlacements stops at the first bad item.
 * LayPendingTiles works on copies of the board and rack, so a refusal part way through leaves the
 * game untouched. BlankLettersInAskOrder lists the blanks' letters in the order the move check
 * asks for them.
 */
#include "engine/MoveInput.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/Game.h"
#include "engine/TableMoves.h"
#include "lexicon/LexiconStore.h"
#include "base/Text.h"

namespace vorpane {

namespace {

bool ParseCoordinate(const std::string &text, int &value) {
  long long parsed = 0;
  // Both bounds are checked on the wide value before narrowing, so a huge number is refused rather
  // than wrapped.
  if (!ParseInteger(text, parsed) || parsed < 1 || parsed > BoardSize) return false;
  value = static_cast<int>(parsed);
  return true;
}

std::string Describe(const TilePlacement &p) {
  std::string tile(1, static_cast<char>(p.Tile));
  if (p.Tile == BlankTile) tile += static_cast<char>(p.BlankLetter);
  return std::to_string(p.Row) + "," + std::to_string(p.Col) + "," + tile;
}

}  // namespace

Result<TilePlacement> ParseTilePlacement(const std::string &text) {
  const size_t first = text.find(',');
  // With no first comma the search for the second is skipped, so one test covers both missing
  // commas; everything after the second comma is the tile, so "1,2,A,B" fails the tile test.
  const size_t second = first == std::string::npos ? first : text.find(',', first + 1);
  if (second == std::string::npos) {
    return Fail("\"" + text + "\": expected ROW,COLUMN,TILE");
  }
  TilePlacement p;
  if (!ParseCoordinate(text.substr(0, first), p.Row) ||
      !ParseCoordinate(text.substr(first + 1, second - first - 1), p.Col)) {
    return Fail("\"" + text + "\": row and column must be 1 to 10");
  }
  const std::string tile = text.substr(second + 1);
  if (tile.size() == 1 && tile[0] >= 'A' && tile[0] <= 'Z') {
    p.Tile = static_cast<unsigned char>(tile[0]);
  } else if (tile.size() == 2 && tile[0] == '@' && std::isalpha(static_cast<unsigned char>(tile[1]))) {
    p.Tile = BlankTile;
    // The blank's letter is kept in lower case whatever case was typed.
    p.BlankLetter = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(tile[1])));
  } else {
    return Fail("\"" + text + "\": the tile must be a letter A-Z or @ followed by the blank's letter");
  }
  return p;
}

Result<std::vector<TilePlacement>> ParseTilePlacements(const std::vector<std::string> &items) {
  std::vector<TilePlacement> parsed;
  for (const std::string &item : items) {
    Result<TilePlacement> p = ParseTilePlacement(item);
    if (!p.ok()) return Fail(p.message());
    parsed.push_back(p.value());
  }
  return parsed;
}

Result<> LayPendingTiles(Game &game, const std::vector<TilePlacement> &placements) {
  GameState &s = game.State;
  LetterGrid board = s.BoardLetters;
  std::string rack = s.PlayerRacks[s.CurrentPlayer];
  for (const TilePlacement &p : placements) {
    // Each check runs against the copy, so a second placement on a square laid earlier in the same
    // list is refused as a pending tile.
    switch (BoardDropRefusal(board, s.BoardHeights, p.Row, p.Col, p.Tile)) {
      case DropRefusal::None:
        break;
      case DropRefusal::OffBoard:
        return Fail(Describe(p) + ": the square is off the board");
      case DropRefusal::PendingTile:
        return Fail(Describe(p) + ": a tile is already laid there this turn");
      case DropRefusal::StackFull:
        return Fail(Describe(p) + ": the stack is already five high");
      case DropRefusal::SameLetter:
        return Fail(Describe(p) + ": the top tile there is the same letter");
    }
    const size_t slot = rack.find(static_cast<char>(p.Tile));
    if (slot == std::string::npos) {
      return Fail(Describe(p) + ": the rack holds no such tile");
    }
    // Blanking the used slot stops one rack tile from serving two placements; a blank is found by
    // its tile code, and its letter is not laid on the board here.
    rack[slot] = ' ';
    board[p.Row][p.Col] = static_cast<unsigned char>(p.Tile + PendingOffset);
  }

  s.BoardLetters = board;
  for (const TilePlacement &p : placements) s.BlankChoices[p.Row][p.Col] = 0;
  const std::string before = s.PlayerRacks[s.CurrentPlayer];
  s.PlayerRacks[s.CurrentPlayer] = rack;
  for (const TilePlacement &p : placements) game.display().PaintSquare(p.Row, p.Col);
  // Only the slots whose tile was used are repainted, numbered from 1.
  for (size_t i = 0; i < rack.size(); ++i)
    if (rack[i] != before[i]) game.display().PaintRackSlot(static_cast<int>(i) + 1, ' ', true);
  return {};
}

std::string BlankLettersInAskOrder(std::vector<TilePlacement> placements) {
  // Sorts by row first, then column, on a copy, so the caller's list keeps its order.
  std::stable_sort(placements.begin(), placements.end(), [](const TilePlacement &a, const TilePlacement &b) {
    return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col;
  });
  std::string letters;
  for (const TilePlacement &p : placements)
    if (p.Tile == BlankTile) letters += static_cast<char>(p.BlankLetter);
  return letters;
}

}  // namespace vorpane
