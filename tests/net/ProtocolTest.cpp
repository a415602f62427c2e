// The protocol as any client meets it: the real server program, spoken to by a
// WebSocket client of our own making. Refused inputs, reconnecting, handing a seat to a
// computer, a server killed and restarted, and the program's start-up failures.
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "net/NetTestSupport.h"
#include "net/RawWebSocket.h"
#include "net/SeatClient.h"

namespace vorpane::testing {
namespace {

// The join request a client sends with a table code and a player name.
QJsonObject Join(const QString &code, const QString &name) { return {{"type", "join"}, {"code", code}, {"name", name}}; }

// A table of two network seats on a running server, both seats joined by raw clients.
struct TwoSeatTable {
  RawWebSocket host, a, b;
  QString code, creator;
  int seatA = 0, seatB = 0;
  QString tokenA, tokenB;
  QJsonObject viewA, viewB;

  // The host creates a table with two network seats. The creator token it gets back is the one an
  // assign request needs later.
  bool Open(quint16 port) {
    if (!host.Open(port)) return false;
    const QJsonObject welcome = host.Next();
    EXPECT_EQ(welcome.value("type").toString(), "welcome");
    EXPECT_EQ(welcome.value("protocol").toInt(), 1);
    host.SendJson({{"type", "create"}, {"seats", QJsonArray{QJsonObject{{"kind", "network"}}, QJsonObject{{"kind", "network"}}}}});
    const QJsonObject created = host.NextOfType("created");
    code = created.value("code").toString();
    creator = created.value("token").toString();
    // At least 64 random bits: 24 hex digits here.
    EXPECT_GE(code.size(), 16);
    // Joins Ann and then Bob, writing each seat number and rejoin token through the tuple's
    // pointers.
    for (auto [socket, seat, token, name] :
         {std::tuple{&a, &seatA, &tokenA, "Ann"}, std::tuple{&b, &seatB, &tokenB, "Bob"}}) {
      if (!socket->Open(port)) return false;
      socket->NextOfType("welcome");
      socket->SendJson(Join(code, name));
      const QJsonObject joined = socket->NextOfType("joined");
      *seat = joined.value("seat").toInt();
      *token = joined.value("token").toString();
    }
    // Read only after both seats have joined, so each view is the latest state with both present.
    viewA = LatestView(a, "playing");
    viewB = LatestView(b, "playing");
    return seatA != 0 && seatB != 0 && !viewA.isEmpty() && !viewB.isEmpty();
  }

  // The last of the views that come within a short while, once one is in phase.
  static QJsonObject LatestView(RawWebSocket &socket, const QString &phase) {
    QJsonObject view;
    for (;;) {
      const QJsonObject m = socket.Next(view.value("phase").toString() == phase ? 300 : 5000);
      if (m.isEmpty()) return view;
      if (m.value("type").toString() == "table") view = m;
    }
  }
};

// Each tile is given as a row, a column and a one-letter string.
QJsonObject MoveOf(std::initializer_list<std::tuple<int, int, QString>> tiles) {
  QJsonArray list;
  for (const auto &[row, col, tile] : tiles) list.append(QJsonObject{{"row", row}, {"col", col}, {"tile", tile}});
  return {{"type", "move"}, {"tiles", list}};
}

TEST(Protocol, EachSeatSeesOnlyItsOwnRack) {
  QTemporaryDir data;
  ServerProcess server;
  ASSERT_TRUE(server.Start({"--data", data.path(), "--seed", "3"})) << server.output().toStdString();
  TwoSeatTable t;
  ASSERT_TRUE(t.Open(server.port()));
  // The rack string is trimmed before counting, so any spaces at its ends are not counted as
  // tiles.
  EXPECT_EQ(t.viewA.value("rack").toString().trimmed().size(), 7);
  EXPECT_NE(t.viewA.value("rack"), t.viewB.value("rack"));
  for (const QJsonObject &view : {t.viewA, t.viewB}) {
    const QString text = QString::fromUtf8(QJsonDocument(view).toJson());
    // The other seat appears as a count of tiles, and the bag as a count.
    for (const QJsonValue seat : view.value("seats").toArray()) {
      EXPECT_FALSE(seat.toObject().contains("rack"));
      EXPECT_EQ(seat.toObject().value("tiles").toInt(), 7);
    }
    EXPECT_TRUE(view.value("bag").isDouble());
    const QJsonObject other = view.value("seat").toInt() == t.seatA ? t.viewB : t.viewA;
    // Searches the serialized view for the other seat's rack as a quoted string.
    EXPECT_FALSE(text.contains("\"" + other.value("rack").toString() + "\"")) << "a view shows the other rack";
  }
}

TEST(Protocol, RefusedInputsChangeNothingAndDisturbNoOtherSeat) {
  QTemporaryDir data;
  ServerProcess server;
  // The rate limit of 30 is what the 60-message flood below exceeds.
  ASSERT_TRUE(server.Start({"--data", data.path(), "--seed", "5", "--max-rate", "30"})) << server.output().toStdString();
  TwoSeatTable t;
  ASSERT_TRUE(t.Open(server.port()));
  const int current = t.viewA.value("current").toInt();
  // Roles follow whichever seat the game made current under this seed.
  RawWebSocket &mover = current == t.seatA ? t.a : t.b;
  RawWebSocket &waiter = current == t.seatA ? t.b : t.a;
  const QJsonObject before = current == t.seatA ? t.viewA : t.viewB;
  const QString rack = before.value("rack").toString();
  // Finds the first letter from A to Z that the rack does not hold. A rack of seven tiles cannot
  // hold all 26.
  QString missing = "A";
  for (char c = 'A'; c <= 'Z'; ++c)
    if (!rack.contains(QLatin1Char(c))) {
      missing = QString(QLatin1Char(c));
      break;
    }

  enum class From { Mover, Waiter, Stranger };
  struct Case {
    const char *name;
    From from;
    QByteArray text;
    const char *refusal;  // part of the message; nullptr: the connection is closed
  };
  // A chat message of more than 70 KiB, for the case where the server is expected to close the
  // connection instead of refusing.
  const QByteArray oversized = "{\"type\":\"chat\",\"text\":\"" + QByteArray(70 * 1024, 'x') + "\"}";
  const Case cases[] = {
      {"out of turn", From::Waiter, R"({"type":"pass"})", "not your turn"},
      {"tiles not held", From::Mover,
       QJsonDocument(MoveOf({{5, 5, missing}})).toJson(QJsonDocument::Compact), "the rack holds no such tile"},
      {"a square taken twice", From::Mover,
       QJsonDocument(MoveOf({{5, 5, rack.mid(0, 1)}, {5, 5, rack.mid(1, 1)}})).toJson(QJsonDocument::Compact),
       "already laid there"},
      {"not a word", From::Mover,
       QJsonDocument(MoveOf({{1, 1, rack.mid(0, 1)}, {10, 10, rack.mid(1, 1)}})).toJson(QJsonDocument::Compact), ""},
      {"bad JSON", From::Mover, "{\"type\": \"move\", ", "not a JSON object"},
      {"unknown message", From::Mover, R"({"type":"dance"})", "unknown message type"},
      {"a square off the board", From::Mover, R"({"type":"move","tiles":[{"row":11,"col":1,"tile":"A"}]})", "from 1 to 10"},
      {"wrong code", From::Stranger, QJsonDocument(Join("00112233445566778899aabb", "Eve")).toJson(), "no table has this code"},
      {"wrong token", From::Stranger,
       QJsonDocument(QJsonObject{{"type", "rejoin"}, {"code", t.code}, {"token", QString(32, '0')}}).toJson(),
       "not one of this table's"},
      {"a move before joining", From::Stranger, R"({"type":"pass"})", "join a table first"},
      {"the creator's token is needed", From::Stranger,
       QJsonDocument(QJsonObject{{"type", "assign"}, {"code", t.code}, {"token", t.tokenA}, {"seat", 1}}).toJson(),
       "only the table's creator"},
      {"oversized", From::Stranger, oversized, nullptr},
  };
  // Each stranger case uses a fresh connection that has not joined any table.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    RawWebSocket stranger;
    RawWebSocket *from = c.from == From::Mover ? &mover : c.from == From::Waiter ? &waiter : &stranger;
    if (c.from == From::Stranger) {
      ASSERT_TRUE(stranger.Open(server.port()));
      stranger.NextOfType("welcome");
    }
    from->SendText(c.text);
    // A refusal must name the reason and be non-empty. With a null refusal, an error must come and
    // then the connection must close.
    if (c.refusal) {
      const QJsonObject answer = from->Next();
      EXPECT_EQ(answer.value("type").toString(), "refused");
      EXPECT_TRUE(answer.value("message").toString().contains(c.refusal))
          << answer.value("message").toString().toStdString();
      EXPECT_FALSE(answer.value("message").toString().isEmpty());
    } else {
      EXPECT_EQ(from->NextOfType("error").value("type").toString(), "error");
      EXPECT_TRUE(from->WaitClosed());
    }
    // Nothing reached the seat that did not ask.
    RawWebSocket &other = from == &waiter ? mover : waiter;
    EXPECT_TRUE(other.Next(150).isEmpty());
  }

  // A flood closes that connection alone.
  RawWebSocket flooder;
  ASSERT_TRUE(flooder.Open(server.port()));
  flooder.NextOfType("welcome");
  // Sixty messages sent at once against a limit of 30 a second.
  for (int i = 0; i < 60; ++i) flooder.SendText(R"({"type":"chat","text":"hi"})");
  EXPECT_TRUE(flooder.NextOfType("error").value("message").toString().contains("messages a second"));
  EXPECT_TRUE(flooder.WaitClosed());

  // The game stands as it was: the mover's pass is the turn that follows, for both.
  mover.SendText(R"({"type":"pass"})");
  for (RawWebSocket *seat : {&mover, &waiter}) {
    const QJsonObject turn = seat->NextOfType("turn");
    EXPECT_EQ(turn.value("seat").toInt(), current);
    EXPECT_EQ(turn.value("kind").toString(), "pass");
  }
  const QJsonObject after = TwoSeatTable::LatestView(mover, "playing");
  // Rack, board, heights and bag must match the view from before the refusals; only the current
  // seat has moved on.
  for (const char *field : {"rack", "board", "heights", "bag"}) EXPECT_EQ(after.value(field), before.value(field)) << field;
  EXPECT_NE(after.value("current"), before.value("current"));
}

TEST(Protocol, AnAbsentSeatComesBackOrIsHandedToTheComputer) {
  QTemporaryDir data;
  ServerProcess server;
  ASSERT_TRUE(server.Start({"--data", data.path(), "--seed", "8"})) << server.output().toStdString();
  TwoSeatTable t;
  ASSERT_TRUE(t.Open(server.port()));
  // Aborting drops the TCP connection without a close handshake, so the server only sees the seat
  // go absent.
  t.a.Abort();
  const QJsonObject seen = TwoSeatTable::LatestView(t.b, "playing");
  EXPECT_EQ(seen.value("waitingFor").toArray(), QJsonArray{t.seatA});

  RawWebSocket back;
  ASSERT_TRUE(back.Open(server.port()));
  back.NextOfType("welcome");
  // A rejoin on a new connection with seat A's token must give back the same seat and the same
  // rack, and clear B's waitingFor list.
  back.SendJson({{"type", "rejoin"}, {"code", t.code}, {"token", t.tokenA}});
  EXPECT_EQ(back.NextOfType("joined").value("seat").toInt(), t.seatA);
  const QJsonObject again = TwoSeatTable::LatestView(back, "playing");
  EXPECT_EQ(again.value("rack"), t.viewA.value("rack"));
  EXPECT_TRUE(TwoSeatTable::LatestView(t.b, "playing").value("waitingFor").toArray().isEmpty());

  // Drops seat A again and drains B's views before the creator hands that seat over.
  back.Abort();
  TwoSeatTable::LatestView(t.b, "playing");
  t.host.SendJson({{"type", "assign"}, {"code", t.code}, {"token", t.creator}, {"seat", t.seatA}, {"level", 1}});
  EXPECT_EQ(t.host.NextOfType("assigned").value("type").toString(), "assigned");
  // The handed-over seat plays: B passes whenever it is B's turn, till the computer answers.
  bool sawComputerSeat = false;
  // Reads up to 50 messages, passing for B whenever B is current. The test succeeds when a turn by
  // seat A arrives after a view has shown seat A as a computer seat.
  for (int i = 0; i < 50; ++i) {
    const QJsonObject m = t.b.Next();
    if (m.isEmpty()) break;
    if (m.value("type").toString() == "turn" && m.value("seat").toInt() == t.seatA) {
      EXPECT_TRUE(sawComputerSeat);
      return;
    }
    if (m.value("type").toString() != "table") continue;
    EXPECT_TRUE(m.value("waitingFor").toArray().isEmpty());
    for (const QJsonValue seat : m.value("seats").toArray())
      if (seat.toObject().value("seat").toInt() == t.seatA)
        sawComputerSeat = seat.toObject().value("kind").toString() == "computer";
    if (m.value("current").toInt() == t.seatB) t.b.SendText(R"({"type":"pass"})");
  }
  ADD_FAILURE() << "the computer never played the handed-over seat";
}

TEST(Protocol, ServerKilledMidGameResumesEveryTable) {
  QTemporaryDir data;
  auto server = std::make_unique<ServerProcess>();
  ASSERT_TRUE(server->Start({"--data", data.path(), "--seed", "13"})) << server->output().toStdString();
  TwoSeatTable first, second;
  ASSERT_TRUE(first.Open(server->port()));
  ASSERT_TRUE(second.Open(server->port()));
  // A few turns on the first table: an exchange and a pass.
  for (const char *request : {R"({"type":"exchange","tiles":"%1"})", R"({"type":"pass"})"}) {
    const int current = first.viewA.value("current").toInt();
    RawWebSocket &mover = current == first.seatA ? first.a : first.b;
    const QJsonObject view = current == first.seatA ? first.viewA : first.viewB;
    const QString text = QString::fromLatin1(request);
    mover.SendText((text.contains("%1") ? text.arg(view.value("rack").toString().left(2)) : text).toUtf8());
    first.viewA = TwoSeatTable::LatestView(first.a, "playing");
    first.viewB = TwoSeatTable::LatestView(first.b, "playing");
  }
  // A kill gives the server no chance to write anything more, so the restart can only use what was
  // already in the data folder.
  server->Kill();

  server = std::make_unique<ServerProcess>();
  // The restart has no seed, so each table must come back from the data folder. The output must
  // report both tables.
  ASSERT_TRUE(server->Start({"--data", data.path()})) << server->output().toStdString();
  EXPECT_TRUE(server->output().contains("2 tables")) << server->output().toStdString();
  for (TwoSeatTable *t : {&first, &second}) {
    // Each seat rejoins with its token and must see its last view unchanged, scores included.
    for (auto [seat, token, view] : {std::tuple{t->seatA, t->tokenA, t->viewA}, std::tuple{t->seatB, t->tokenB, t->viewB}}) {
      RawWebSocket back;
      ASSERT_TRUE(back.Open(server->port()));
      back.NextOfType("welcome");
      back.SendJson({{"type", "rejoin"}, {"code", t->code}, {"token", token}});
      EXPECT_EQ(back.NextOfType("joined").value("seat").toInt(), seat);
      const QJsonObject resumed = TwoSeatTable::LatestView(back, "playing");
      for (const char *field : {"rack", "board", "heights", "bag", "current", "phase"})
        EXPECT_EQ(resumed.value(field), view.value(field)) << field;
      QJsonArray scores, oldScores;
      for (const QJsonValue s : resumed.value("seats").toArray()) scores.append(s.toObject().value("score"));
      for (const QJsonValue s : view.value("seats").toArray()) oldScores.append(s.toObject().value("score"));
      EXPECT_EQ(scores, oldScores);
    }
  }
  // The resumed first table plays on to its end with both seats back.
  std::vector<std::unique_ptr<net::SeatClient>> clients;
  int finished = 0;
  for (const QString &token : {first.tokenA, first.tokenB}) {
    net::SeatClientSettings cs;
    cs.Url = QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server->port()));
    cs.Code = first.code;
    cs.Token = token;
    cs.LexiconFolder = LexiconFolder();
    clients.push_back(std::make_unique<net::SeatClient>(cs));
    QObject::connect(clients.back().get(), &net::SeatClient::Finished, [&](int result, const QString &message) {
      EXPECT_EQ(result, 0) << message.toStdString();
      ++finished;
    });
    clients.back()->Start();
  }
  EXPECT_TRUE(RunUntil([&] { return finished == 2; }, 120000));
}

TEST(Protocol, StartUpFailuresExitWithAMessage) {
  QTcpServer taken;
  ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
  QTemporaryDir data;
  // A plain file, so a data folder path beneath it cannot be created.
  QFile blocker(data.filePath("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  struct Case {
    const char *name;
    QStringList arguments;
    const char *message;
  };
  const Case cases[] = {
      {"port taken", {"--listen", "127.0.0.1", "--port", QString::number(taken.serverPort()), "--data", data.path()},
       "cannot listen"},
      {"data folder under a file", {"--listen", "127.0.0.1", "--port", "0", "--data", data.filePath("file/tables")},
       "data folder cannot be written"},
      {"half a certificate", {"--listen", "127.0.0.1", "--port", "0", "--data", data.path(), "--tls-cert", "x.pem"},
       "go together"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QProcess process;
    process.start(VORPANE_SERVER, c.arguments);
    // Each case must exit on its own within 20 s with a nonzero code and its message on standard
    // error, which is read apart from standard output here.
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(c.message));
  }
}

}  // namespace
}  // namespace vorpane::testing
