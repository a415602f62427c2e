/*
 * Checks client messages and builds server messages. ParseClientMessage clears the message, checks
 * its size and that it is a JSON object, and matches "type" against the spelling table. It then
 * reads that request's fields with the Read helpers, each of which checks the JSON type and a
 * range or length. The first failing check writes its text into error and stops the parse.
 * RequestName reads the same table the other way, and ServerMessage, Refusal and MessageText build
 * and serialize the objects the server sends.
 */
#include "net/Protocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

namespace vorpane::net {

namespace {

// Pairs each Request with its wire name; both ParseClientMessage and RequestName search this
// table.
struct RequestSpelling {
  Request Type;
  const char *Name;
};

constexpr RequestSpelling kRequests[] = {
    {Request::Create, "create"}, {Request::Join, "join"},   {Request::Rejoin, "rejoin"},
    {Request::Move, "move"},     {Request::Exchange, "exchange"}, {Request::Pass, "pass"},
    {Request::Chat, "chat"},     {Request::Leave, "leave"}, {Request::Assign, "assign"},
};

// Reads a string of at most maxLength QChars. An optional key that is absent returns true and
// leaves out unchanged, so the caller's default stays.
bool ReadString(const QJsonObject &o, const char *key, int maxLength, QString &out, QString &error,
                bool required = true) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (v.isUndefined() && !required) return true;
  if (!v.isString()) {
    error = QStringLiteral("\"%1\" must be a string").arg(QLatin1String(key));
    return false;
  }
  out = v.toString();
  if (out.size() > maxLength) {
    error = QStringLiteral("\"%1\" is longer than %2 characters").arg(QLatin1String(key)).arg(maxLength);
    return false;
  }
  return true;
}

bool ReadInt(const QJsonObject &o, const char *key, int low, int high, int &out, QString &error,
             bool required = true) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (v.isUndefined() && !required) return true;
  const double d = v.toDouble(-1e300);
  // The round trip through long long rejects fractions: 2.5 becomes 2 and no longer equals d,
  // while 3.0 passes. The low/high test then enforces the range.
  if (!v.isDouble() || d != static_cast<double>(static_cast<long long>(d)) || d < low || d > high) {
    error = QStringLiteral("\"%1\" must be a whole number from %2 to %3").arg(QLatin1String(key)).arg(low).arg(high);
    return false;
  }
  out = static_cast<int>(d);
  return true;
}

// An absent key always succeeds and keeps out's default, so every boolean field is optional.
bool ReadBool(const QJsonObject &o, const char *key, bool &out, QString &error) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (v.isUndefined()) return true;
  if (!v.isBool()) {
    error = QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(key));
    return false;
  }
  out = v.toBool();
  return true;
}

// Rejects a name that is empty or all spaces, and any character outside ASCII 32..126, which
// excludes tabs, control characters and non-ASCII letters.
bool PrintableName(const QString &name) {
  if (name.trimmed().isEmpty()) return false;
  for (const QChar c : name)
    if (c.unicode() < 32 || c.unicode() > 126) return false;
  return true;
}

// Fills m.Seats in the order given, from 2 to 4 objects.
bool ReadSeats(const QJsonObject &o, ClientMessage &m, QString &error) {
  const QJsonValue v = o.value(QLatin1String("seats"));
  if (!v.isArray() || v.toArray().size() < 2 || v.toArray().size() > 4) {
    error = QStringLiteral("\"seats\" must be a list of 2 to 4 seats");
    return false;
  }
  int network = 0;
  for (const QJsonValue seat : v.toArray()) {
    if (!seat.isObject()) {
      error = QStringLiteral("each seat must be an object");
      return false;
    }
    const QJsonObject so = seat.toObject();
    SeatPlan plan;
    QString kind;
    if (!ReadString(so, "kind", 16, kind, error)) return false;
    if (kind == QLatin1String("computer")) {
      plan.Computer = true;
      // "level" is optional, so an absent one keeps SeatPlan's default level.
      if (!ReadInt(so, "level", 0, 4, plan.Level, error, false)) return false;
      if (!ReadBool(so, "expert", plan.Expert, error)) return false;
      // An expert seat is always level 4, whatever "level" said.
      if (plan.Expert) plan.Level = 4;
    } else if (kind == QLatin1String("network")) {
      // A network seat keeps a default SeatPlan (Computer false) and is only counted.
      ++network;
    } else {
      error = QStringLiteral("a seat's \"kind\" is \"network\" or \"computer\"");
      return false;
    }
    m.Seats.push_back(plan);
  }
  // A table with no network seat is refused.
  if (network == 0) {
    error = QStringLiteral("a table needs at least one network seat");
    return false;
  }
  return true;
}

// Reads a move: 1 to 7 objects, each with row and col in 1..10 and a one-character "tile".
bool ReadTiles(const QJsonObject &o, ClientMessage &m, QString &error) {
  const QJsonValue v = o.value(QLatin1String("tiles"));
  if (!v.isArray() || v.toArray().isEmpty() || v.toArray().size() > 7) {
    error = QStringLiteral("\"tiles\" must be a list of 1 to 7 tiles");
    return false;
  }
  for (const QJsonValue item : v.toArray()) {
    if (!item.isObject()) {
      error = QStringLiteral("each tile must be an object");
      return false;
    }
    const QJsonObject t = item.toObject();
    TilePlacement p;
    QString tile, letter;
    if (!ReadInt(t, "row", 1, 10, p.Row, error) || !ReadInt(t, "col", 1, 10, p.Col, error) ||
        !ReadString(t, "tile", 1, tile, error) || !ReadString(t, "letter", 1, letter, error, false))
      return false;
    // ReadString lets an empty "tile" through (length 0 is at most 1), so an empty one becomes a
    // null QChar and falls to the error branch below.
    const QChar c = tile.isEmpty() ? QChar() : tile.at(0);
    if (c == QLatin1Char('@')) {
      // The blank's letter is lower-cased, so "Q" and "q" both give 'q'. A missing or empty
      // "letter" gives a null QChar and is refused.
      const QChar l = letter.isEmpty() ? QChar() : letter.at(0).toLower();
      if (l < QLatin1Char('a') || l > QLatin1Char('z')) {
        error = QStringLiteral("a blank needs its \"letter\", a to z");
        return false;
      }
      p.Tile = '@';
      p.BlankLetter = static_cast<unsigned char>(l.unicode());
    } else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
      p.Tile = static_cast<unsigned char>(c.unicode());
    } else {
      error = QStringLiteral("a \"tile\" is a letter A to Z, or @ for a blank");
      return false;
    }
    m.Tiles.push_back(p);
  }
  return true;
}

}  // namespace

// Returns an empty string for a type not in the table.
QString RequestName(Request type) {
  for (const RequestSpelling &r : kRequests)
    if (r.Type == type) return QLatin1String(r.Name);
  return {};
}

bool ParseClientMessage(const QByteArray &text, ClientMessage &m, QString &error) {
  // Clearing m first keeps fields of an earlier message from surviving into this one.
  m = ClientMessage{};
  // The size check comes before the JSON parse, so an oversized text is never parsed.
  if (text.size() > MaxMessageBytes) {
    error = QStringLiteral("the message is larger than 64 KB");
    return false;
  }
  QJsonParseError parseError;
  const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
  if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
    error = QStringLiteral("the message is not a JSON object");
    return false;
  }
  const QJsonObject o = doc.object();
  QString type;
  if (!ReadString(o, "type", 16, type, error)) return false;
  bool known = false;
  // No break is needed, since the names are distinct and at most one entry matches.
  for (const RequestSpelling &r : kRequests)
    if (type == QLatin1String(r.Name)) {
      m.Type = r.Type;
      known = true;
    }
  if (!known) {
    error = QStringLiteral("unknown message type \"%1\"").arg(type);
    return false;
  }
  switch (m.Type) {
    case Request::Create:
      // The && chain stops at the first failing reader, so error holds only that reader's message.
      // An absent "dictionary" stays empty.
      return ReadSeats(o, m, error) && ReadString(o, "dictionary", 15, m.Dictionary, error, false) &&
             ReadBool(o, "timeLimit", m.TimeLimit, error) && ReadBool(o, "blankExchange", m.BlankExchange, error);
    case Request::Join:
      if (!ReadString(o, "code", 64, m.Code, error) || !ReadString(o, "name", MaxNameLength, m.Name, error))
        return false;
      if (!PrintableName(m.Name)) {
        error = QStringLiteral("a name is 1 to 10 printable characters");
        return false;
      }
      return true;
    case Request::Rejoin:
      return ReadString(o, "code", 64, m.Code, error) && ReadString(o, "token", 64, m.Token, error);
    case Request::Move:
      return ReadTiles(o, m, error);
    case Request::Exchange: {
      // Here "tiles" is a string of up to 7 tile letters, unlike the list a move sends.
      if (!ReadString(o, "tiles", 7, m.Exchange, error)) return false;
      for (const QChar c : m.Exchange)
        if (c != QLatin1Char('@') && (c < QLatin1Char('A') || c > QLatin1Char('Z'))) {
          error = QStringLiteral("exchanged tiles are letters A to Z and @");
          return false;
        }
      // An empty string passes the character loop, so it is refused here.
      if (m.Exchange.isEmpty()) {
        error = QStringLiteral("no tiles to exchange");
        return false;
      }
      return true;
    }
    case Request::Pass:
    case Request::Leave:
      return true;
    case Request::Chat:
      return ReadString(o, "text", MaxChatLength, m.Text, error);
    case Request::Assign:
      if (!ReadString(o, "code", 64, m.Code, error) || !ReadString(o, "token", 64, m.Token, error) ||
          !ReadInt(o, "seat", 1, 4, m.Seat, error) || !ReadInt(o, "level", 0, 4, m.Level, error, false) ||
          !ReadBool(o, "expert", m.Expert, error))
        return false;
      // As with a created seat, expert forces level 4.
      if (m.Expert) m.Level = 4;
      return true;
  }
  return false;
}

QJsonObject ServerMessage(const QString &type) {
  QJsonObject o;
  o.insert(QStringLiteral("type"), type);
  return o;
}

// For example Refusal("move", "not your turn") gives
// {"type":"refused","request":"move","message":"not your turn"}.
QJsonObject Refusal(const QString &request, const QString &message) {
  QJsonObject o = ServerMessage(QStringLiteral("refused"));
  o.insert(QStringLiteral("request"), request);
  o.insert(QStringLiteral("message"), message);
  return o;
}

QByteArray MessageText(const QJsonObject &message) {
  return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

}  // namespace vorpane::net
