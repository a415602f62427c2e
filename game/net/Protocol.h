// The network protocol's messages: JSON objects in WebSocket text frames, each with a
// "type". Parsing a client's message checks everything the tables rely on (types,
// ranges, sizes), so a table only ever sees a well-formed request. docs/protocol.md
// describes every message for the writers of other clients.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <vector>

#include "engine/MoveInput.h"

namespace vorpane::net {

constexpr int ProtocolVersion = 1;
// A larger message is refused and its connection closed.
constexpr qint64 MaxMessageBytes = 64 * 1024;
constexpr int MaxNameLength = 10;
constexpr int MaxChatLength = 500;

enum class Request { Create, Join, Rejoin, Move, Exchange, Pass, Chat, Leave, Assign };

// One seat of a table to be created.
struct SeatPlan {
  bool Computer = false;
  int Level = 2;        // 0..4, for a computer seat
  bool Expert = false;  // a level-4 computer seat that plays as the expert
};

struct ClientMessage {
  Request Type = Request::Pass;
  // create
  std::vector<SeatPlan> Seats;
  QString Dictionary;  // a dictionary file name such as "OSPD.vr1"; empty: the server's own
  bool TimeLimit = false;
  bool BlankExchange = false;
  // join, rejoin, assign
  QString Code;
  QString Name;
  QString Token;
  int Seat = 0;
  int Level = 2;
  bool Expert = false;
  // move, exchange
  std::vector<TilePlacement> Tiles;
  QString Exchange;
  // chat
  QString Text;
};

// Parses one text message. On failure returns false with a message for the client.
bool ParseClientMessage(const QByteArray &text, ClientMessage &message, QString &error);

// The name of a request as the protocol spells it ("move").
QString RequestName(Request type);

// A server message of the given type.
QJsonObject ServerMessage(const QString &type);
// The refusal of a request: {"type":"refused","request":..,"message":..}.
QJsonObject Refusal(const QString &request, const QString &message);
// Compact JSON text of a message.
QByteArray MessageText(const QJsonObject &message);

}  // namespace vorpane::net
