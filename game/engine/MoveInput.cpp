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

bool ParseTilePlacement(const std::string &text, TilePlacement &placement, std::string &error) {
  const size_t first = text.find(',');
  const size_t second = first == std::string::npos ? first : text.find(',', first + 1);
  if (second == std::string::npos) {
    error = "\"" + text + "\": expected ROW,COLUMN,TILE";
    return false;
  }
  TilePlacement p;
  if (!ParseCoordinate(text.substr(0, first), p.Row) ||
      !ParseCoordinate(text.substr(first + 1, second - first - 1), p.Col)) {
    error = "\"" + text + "\": row and column must be 1 to 10";
    return false;
  }
  const std::string tile = text.substr(second + 1);
  if (tile.size() == 1 && tile[0] >= 'A' && tile[0] <= 'Z') {
    p.Tile = static_cast<unsigned char>(tile[0]);
  } else if (tile.size() == 2 && tile[0] == '@' && std::isalpha(static_cast<unsigned char>(tile[1]))) {
    p.Tile = BlankTile;
    p.BlankLetter = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(tile[1])));
  } else {
    error = "\"" + text + "\": the tile must be a letter A-Z or @ followed by the blank's letter";
    return false;
  }
  placement = p;
  return true;
}

bool ParseTilePlacements(const std::vector<std::string> &items, std::vector<TilePlacement> &placements,
                         std::string &error) {
  std::vector<TilePlacement> parsed;
  for (const std::string &item : items) {
    TilePlacement p;
    if (!ParseTilePlacement(item, p, error)) return false;
    parsed.push_back(p);
  }
  placements = std::move(parsed);
  return true;
}

bool LayPendingTiles(Game &game, const std::vector<TilePlacement> &placements, std::string &error) {
  GameState &s = game.State;
  LetterGrid board = s.BoardLetters;
  std::string rack = s.PlayerRacks[s.CurrentPlayer];
  for (const TilePlacement &p : placements) {
    switch (BoardDropRefusal(board, s.BoardHeights, p.Row, p.Col, p.Tile)) {
      case DropRefusal::None:
        break;
      case DropRefusal::OffBoard:
        error = Describe(p) + ": the square is off the board";
        return false;
      case DropRefusal::PendingTile:
        error = Describe(p) + ": a tile is already laid there this turn";
        return false;
      case DropRefusal::StackFull:
        error = Describe(p) + ": the stack is already five high";
        return false;
      case DropRefusal::SameLetter:
        error = Describe(p) + ": the top tile there is the same letter";
        return false;
    }
    const size_t slot = rack.find(static_cast<char>(p.Tile));
    if (slot == std::string::npos) {
      error = Describe(p) + ": the rack holds no such tile";
      return false;
    }
    rack[slot] = ' ';
    board[p.Row][p.Col] = static_cast<unsigned char>(p.Tile + PendingOffset);
  }

  s.BoardLetters = board;
  for (const TilePlacement &p : placements) s.BlankChoices[p.Row][p.Col] = 0;
  const std::string before = s.PlayerRacks[s.CurrentPlayer];
  s.PlayerRacks[s.CurrentPlayer] = rack;
  for (const TilePlacement &p : placements) game.display().PaintSquare(p.Row, p.Col);
  for (size_t i = 0; i < rack.size(); ++i)
    if (rack[i] != before[i]) game.display().PaintRackSlot(static_cast<int>(i) + 1, ' ', true);
  return true;
}

std::string BlankLettersInAskOrder(std::vector<TilePlacement> placements) {
  std::stable_sort(placements.begin(), placements.end(), [](const TilePlacement &a, const TilePlacement &b) {
    return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col;
  });
  std::string letters;
  for (const TilePlacement &p : placements)
    if (p.Tile == BlankTile) letters += static_cast<char>(p.BlankLetter);
  return letters;
}

}  // namespace vorpane
