/*
 * Parses each input as a client's message; a refusal must carry an error text, and an accepted
 * message must hold every value within the ranges the tables rely on.
 */
#include <string>

#include "FuzzTargets.h"
#include "net/Protocol.h"

namespace vorpane::fuzz {

int FuzzMessage(const std::uint8_t *data, std::size_t size) {
  using namespace vorpane::net;
  ClientMessage m;
  QString error;
  const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  if (!ParseClientMessage(text, m, error)) {
    if (error.isEmpty()) Broken("a refusal without a message");
    return 0;
  }
  // What the tables rely on from an accepted message.
  if (m.Tiles.size() > 7) Broken("more than seven tiles");
  for (const TilePlacement &p : m.Tiles) {
    // Board squares run from 1 to 10 in both directions.
    if (p.Row < 1 || p.Row > 10 || p.Col < 1 || p.Col > 10) Broken("a square off the board");
    // A blank ('@') must carry a lower-case chosen letter; any other tile must be an upper-case
    // letter.
    if (p.Tile == '@' ? p.BlankLetter < 'a' || p.BlankLetter > 'z' : p.Tile < 'A' || p.Tile > 'Z')
      Broken("a tile that is no tile");
  }
  // The seat count is only limited for a create request.
  if (m.Type == Request::Create && (m.Seats.size() < 2 || m.Seats.size() > 4)) Broken("a table of too few or many seats");
  for (const SeatPlan &seat : m.Seats)
    if (seat.Level < 0 || seat.Level > 4) Broken("a level out of range");
  if (m.Name.size() > MaxNameLength) Broken("a name longer than ten characters");
  if (m.Exchange.size() > 7) Broken("an exchange of more than seven tiles");
  if (m.Seat < 0 || m.Seat > 4) Broken("a seat out of range");
  return 0;
}

}  // namespace vorpane::fuzz
