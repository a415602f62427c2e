/*
 * Builds the spoken names of board squares, rack slots and bag slots from the game state when a
 * reader asks for them. Board codes separate empty squares, tiles laid this turn (shifted by
 * PendingOffset), blanks stored as lower-case letters, and plain letters. TileWord turns a single
 * tile into a word.
 */
#include "views/AccessibleTiles.h"

#include "engine/BagMoves.h"
#include "engine/GameState.h"
#include "views/ViewGeometry.h"

namespace vorpane {

QString TileWord(unsigned char tile) {
  // Letters are spoken as themselves and BlankTile as "blank"; any other value reads as "empty".
  if (tile >= 'A' && tile <= 'Z') return QString(QLatin1Char(static_cast<char>(tile)));
  if (tile == BlankTile) return QStringLiteral("blank");
  return QStringLiteral("empty");
}

QString SquareName(const GameState &state, int row, int col) {
  const QString where = QStringLiteral("Row %1, column %2: ").arg(row).arg(col);
  const unsigned char code = state.BoardLetters[row][col];
  if (code == ' ')
    return where + (geometry::IsCentreSquare(row, col) ? QStringLiteral("empty, centre") : QStringLiteral("empty"));
  // A tile laid this turn counts one above the stored height, so a pending letter over a height of
  // 2 reads as "height 3".
  const int height = state.BoardHeights[row][col] + (IsPending(code) ? 1 : 0);
  QString tile;
  // A lower-case code is a blank played as that letter, so 'e' reads as "blank E".
  if (code >= 'a' && code <= 'z')
    tile = QStringLiteral("blank ") + QLatin1Char(static_cast<char>(code - 'a' + 'A'));
  else if (IsPending(code))
    tile = TileWord(static_cast<unsigned char>(code - PendingOffset));
  else
    tile = TileWord(code);
  QString name = where + tile + QStringLiteral(", height %1").arg(height);
  if (IsPending(code)) name += QStringLiteral(", laid this turn");
  return name;
}

QString RackSlotName(const GameState &state, int slot, bool faceUp) {
  const auto seat = static_cast<std::size_t>(state.CurrentPlayer);
  const std::string &rack = state.PlayerRacks[seat];
  const auto at = static_cast<std::size_t>(slot - 1);
  // A slot past the end of the rack reads as empty; with five tiles, slot 7 says "empty".
  const unsigned char tile = at < rack.size() ? static_cast<unsigned char>(rack[at]) : ' ';
  QString what = TileWord(tile);
  // A face-down tile hides its letter, but an empty slot still says "empty".
  if (tile != ' ' && !faceUp) what = QStringLiteral("face down");
  const QString seatName = QString::fromStdString(state.PlayerNames[seat]);
  return QStringLiteral("%1, slot %2: %3").arg(seatName).arg(slot).arg(what);
}

QString BagSlotName(const GameState &state, int slot) {
  const QString where = QStringLiteral("Tile %1: ").arg(slot);
  switch (BagSlotFace(state, slot)) {
    case BagFace::Empty: return where + QStringLiteral("empty");
    case BagFace::FaceDown: return where + QStringLiteral("face down");
    case BagFace::FaceUp: break;
  }
  // The slot is numbered from 1, so slot 1 reads TileBag[0].
  return where + TileWord(static_cast<unsigned char>(state.TileBag[static_cast<std::size_t>(slot - 1)]));
}

}  // namespace vorpane
