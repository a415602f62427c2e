// Whole games on loopback: a server and headless clients play to the end, every turn
// checked as a self-play turn is, and fixed seeds give the same transcript twice.
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QWebSocket>
#include <gtest/gtest.h>

#include "game/GameTestSupport.h"
#include "net/NetTestSupport.h"
#include "net/SeatClient.h"

namespace vorpane::testing {
namespace {

// Writes one line a turn: the seat, what it did, the board and the scores after it.
class TranscriptRecorder : public TurnObserver {
 public:
  // One line per turn: seat, rack before the turn, the turn kind as a number, word, score and
  // exchanged tiles, then after '|' every board row from 1 to BoardSize and each seat's score from
  // 1 to MaxPlayers. Equal transcripts therefore mean the same moves, boards and scores.
  void TurnEnded(Game &game, const TurnRecord &turn) override {
    const GameState &s = game.State;
    text += std::to_string(turn.Seat) + " " + turn.RackBefore + " " + std::to_string(int(turn.Kind)) + " " +
            turn.Move.Word + " " + std::to_string(turn.Move.Score) + " " + turn.Exchanged + " |";
    for (int r = 1; r <= BoardSize; ++r) text += RowText(s.BoardLetters, r);
    for (int seat = 1; seat <= MaxPlayers; ++seat) text += " " + std::to_string(s.PlayerScores[seat]);
    text += "\n";
  }
  // Marks the end, so a game cut short gives a different transcript.
  void GameFinished(Game &, const PerSeat<int> &) override { text += "end\n"; }
  std::string text;
};

// Passes each turn to both the checker and the recorder.
class BothObservers : public TurnObserver {
 public:
  // Holds references only, so both observers must outlive it; each call goes to a first, then to
  // b.
  BothObservers(TurnObserver &a, TurnObserver &b) : a_(a), b_(b) {}
  void TurnStarting(Game &g) override { a_.TurnStarting(g), b_.TurnStarting(g); }
  void TurnEnded(Game &g, const TurnRecord &t) override { a_.TurnEnded(g, t), b_.TurnEnded(g, t); }
  void GameFinished(Game &g, const PerSeat<int> &c) override { a_.GameFinished(g, c), b_.GameFinished(g, c); }

 private:
  TurnObserver &a_, &b_;
};

// Creates a table through Qt's client and returns its code (and the creator's token).
QString CreateTable(const QUrl &url, const QJsonArray &seats, QString *creatorToken = nullptr,
                    const QString &caCertificate = QString()) {
  // Opens a socket, sends a create request once the server's welcome arrives, and keeps the code
  // and token from the reply; the code stays empty if no reply comes within the 20000 ms wait.
  QWebSocket socket;
  // The given certificate is added to the default authorities so the server's self-signed
  // certificate can be verified.
  if (!caCertificate.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(tls.caCertificates() + QSslCertificate::fromPath(caCertificate));
    socket.setSslConfiguration(tls);
  }
  QString code;
  QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString &text) {
    const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
    if (m.value("type").toString() == "welcome")
      socket.sendTextMessage(QJsonDocument(QJsonObject{{"type", "create"}, {"seats", seats}}).toJson());
    if (m.value("type").toString() == "created") {
      code = m.value("code").toString();
      if (creatorToken) *creatorToken = m.value("token").toString();
    }
  });
  socket.open(url);
  RunUntil([&] { return !code.isEmpty(); }, 20000);
  socket.close();
  return code;
}

struct GameRun {
  std::string transcript;
  int failures = 0;
  int games = 0;
  int turns = 0;
  // One entry per client, -1 until that client finishes.
  std::vector<int> results;
};

// One table of the given seats ("network" or a computer level) played to its end by
// headless clients of the given levels.
GameRun PlayTable(const QJsonArray &seats, const std::vector<int> &clientLevels, std::uint64_t seed,
                  const QString &cert = QString(), const QString &key = QString()) {
  // A fresh data folder per table, removed when the run returns.
  QTemporaryDir data;
  net::ServerSettings settings = LoopbackSettings(data.path(), seed);
  settings.TlsCert = cert;
  settings.TlsKey = key;
  net::TableServer server(settings);
  // The lexicon is loaded once into a function-local static and shared by every later run; a
  // Count() of 0 marks it as not yet loaded.
  SelfplayChecker checker(*[] {
    static LexiconStore store;
    if (store.Count() == 0) store.LoadLexicon((LexiconFolder() + "/OSPD.vr1").toStdString());
    return &store;
  }());
  checker.recheckEverySeat = true;
  TranscriptRecorder recorder;
  BothObservers both(checker, recorder);
  // Every table the server creates reports to both observers.
  server.onTable = [&](net::NetTable &table) { table.SetObserver(&both); };
  QString error;
  EXPECT_TRUE(server.Start(error)) << error.toStdString();
  // wss when a certificate is given, ws otherwise.
  const QString scheme = cert.isEmpty() ? "ws" : "wss";
  const QUrl url(QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(server.Port()));
  const QString code = CreateTable(url, seats, nullptr, cert);
  EXPECT_FALSE(code.isEmpty());

  GameRun run;
  std::vector<std::unique_ptr<net::SeatClient>> clients;
  run.results.assign(clientLevels.size(), -1);
  for (size_t i = 0; i < clientLevels.size(); ++i) {
    net::SeatClientSettings cs;
    cs.Url = url;
    cs.Code = code;
    cs.Name = QStringLiteral("Bot%1").arg(i + 1);
    cs.Level = clientLevels[i];
    cs.LexiconFolder = LexiconFolder();
    cs.CaCertificate = cert;
    // Each client's seed differs by its index yet repeats from run to run, which keeps transcripts
    // comparable.
    cs.Seed = seed + i;
    clients.push_back(std::make_unique<net::SeatClient>(cs));
    // A client's result is stored by its index; a non-zero result fails the test with its message.
    QObject::connect(clients.back().get(), &net::SeatClient::Finished, [&run, i](int result, const QString &message) {
      run.results[i] = result;
      if (result != 0) ADD_FAILURE() << "client " << i + 1 << ": " << message.toStdString();
    });
    // One after the other, so the seats are taken in a fixed order.
    clients.back()->Start();
    RunUntil([&] { return clients.back()->SeatNumber() != 0; }, 20000);
  }
  // Waits up to 120000 ms for every client to report a result.
  EXPECT_TRUE(RunUntil([&] { return std::count(run.results.begin(), run.results.end(), -1) == 0; }, 120000))
      << "the game did not end";
  run.transcript = recorder.text;
  run.failures = checker.failures;
  run.games = checker.games;
  run.turns = checker.turns;
  return run;
}

QJsonObject NetworkSeat() { return {{"kind", "network"}}; }
QJsonObject ComputerSeat(int level) { return {{"kind", "computer"}, {"level", level}}; }

TEST(NetworkGames, ClientsPlayToTheEndAndFixedSeedsRepeat) {
  struct Case {
    const char *name;
    QJsonArray seats;
    std::vector<int> levels;
  };
  const Case cases[] = {
      {"two clients", {NetworkSeat(), NetworkSeat()}, {2, 1}},
      {"three clients and a computer", {NetworkSeat(), ComputerSeat(3), NetworkSeat(), NetworkSeat()}, {0, 2, 4}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Both runs use seed 41, so the second must replay the first turn by turn.
    const GameRun first = PlayTable(c.seats, c.levels, 41);
    EXPECT_EQ(first.games, 1);
    EXPECT_GT(first.turns, 4);
    EXPECT_EQ(first.failures, 0);
    for (int result : first.results) EXPECT_EQ(result, 0);
    const GameRun second = PlayTable(c.seats, c.levels, 41);
    EXPECT_EQ(first.transcript, second.transcript);
  }
}

TEST(NetworkGames, SecureConnectionsWithTheServersCertificate) {
  QTemporaryDir keys;
  const QString cert = keys.filePath("cert.pem"), key = keys.filePath("key.pem");
  QProcess openssl;
  openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                            "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
  ASSERT_TRUE(openssl.waitForFinished(60000));
  ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
  // The same kind of game over wss, with the certificate both served and trusted by each client.
  const GameRun run = PlayTable({NetworkSeat(), NetworkSeat()}, {1, 1}, 5, cert, key);
  EXPECT_EQ(run.games, 1);
  EXPECT_EQ(run.failures, 0);
}

// A seat that does not move within its time limit loses its turn, as at the window.
TEST(NetworkGames, TimeLimitEndsASilentSeatsTurn) {
  QTemporaryDir data;
  net::ServerSettings settings = LoopbackSettings(data.path(), 17);
  settings.TickMs = 2;  // two minutes of ticks pass in about half a second
  net::TableServer server(settings);
  QString error;
  ASSERT_TRUE(server.Start(error)) << error.toStdString();
  const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(server.Port()));
  QWebSocket creator;
  QString code;
  // The creator only makes the table: the time limit on, one network seat and a level-1 computer
  // seat.
  QObject::connect(&creator, &QWebSocket::textMessageReceived, [&](const QString &text) {
    const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
    if (m.value("type").toString() == "welcome")
      creator.sendTextMessage(QJsonDocument(QJsonObject{{"type", "create"},
                                                        {"seats", QJsonArray{NetworkSeat(), ComputerSeat(1)}},
                                                        {"timeLimit", true}})
                                  .toJson());
    if (m.value("type").toString() == "created") code = m.value("code").toString();
  });
  creator.open(url);
  ASSERT_TRUE(RunUntil([&] { return !code.isEmpty(); }, 20000));
  QWebSocket silent;
  int seat = 0;
  QJsonObject timedOut;
  // The silent client joins, notes its seat and never moves; it keeps the turn message saying its
  // own turn timed out.
  QObject::connect(&silent, &QWebSocket::textMessageReceived, [&](const QString &text) {
    const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString type = m.value("type").toString();
    if (type == "welcome")
      silent.sendTextMessage(QJsonDocument(QJsonObject{{"type", "join"}, {"code", code}, {"name", "Silent"}}).toJson());
    if (type == "joined") seat = m.value("seat").toInt();
    if (type == "turn" && m.value("seat").toInt() == seat && m.value("timedOut").toBool()) timedOut = m;
  });
  silent.open(url);
  ASSERT_TRUE(RunUntil([&] { return !timedOut.isEmpty(); }, 30000));
  // A timed-out turn counts as a pass.
  EXPECT_EQ(timedOut.value("kind").toString(), "pass");
}

// A client that drops on its own turn comes back with its token and plays on.
TEST(NetworkGames, ClientKilledMidTurnComesBackWithItsToken) {
  QTemporaryDir data;
  net::TableServer server(LoopbackSettings(data.path(), 9));
  QString error;
  ASSERT_TRUE(server.Start(error)) << error.toStdString();
  const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(server.Port()));
  const QString code = CreateTable(url, {NetworkSeat(), NetworkSeat()});

  // The first seat: Qt's client that joins and dies once it is its turn.
  QWebSocket doomed;
  int seat = 0;
  QString token;
  QJsonObject lastView;
  bool died = false;
  // On each table view in play where it is current, doomed keeps that view and marks itself dead;
  // it sends no move.
  QObject::connect(&doomed, &QWebSocket::textMessageReceived, [&](const QString &text) {
    const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString type = m.value("type").toString();
    if (type == "welcome")
      doomed.sendTextMessage(QJsonDocument(QJsonObject{{"type", "join"}, {"code", code}, {"name", "Doomed"}}).toJson());
    if (type == "joined") seat = m.value("seat").toInt(), token = m.value("token").toString();
    if (type == "table" && m.value("phase").toString() == "playing" && m.value("current").toInt() == seat) {
      lastView = m;
      died = true;
    }
  });
  doomed.open(url);
  ASSERT_TRUE(RunUntil([&] { return seat != 0; }, 20000));

  // steady is a full headless client that plays the other seat throughout.
  net::SeatClientSettings cs;
  cs.Url = url;
  cs.Code = code;
  cs.Name = "Steady";
  cs.LexiconFolder = LexiconFolder();
  net::SeatClient steady(cs);
  int steadyResult = -1;
  QJsonObject steadySaw;
  steady.onMessage = [&](const QJsonObject &m) {
    if (m.value("type").toString() == "table") steadySaw = m;
  };
  QObject::connect(&steady, &net::SeatClient::Finished, [&](int r, const QString &) { steadyResult = r; });
  steady.Start();
  ASSERT_TRUE(RunUntil([&] { return died; }, 30000));
  // abort drops the connection at once, with no close handshake.
  doomed.abort();
  // The other seat learns whom the table waits for.
  ASSERT_TRUE(RunUntil([&] { return steadySaw.value("waitingFor").toArray().contains(seat); }, 10000));

  // With no name and the saved token, the new client is expected to get back the old seat rather
  // than a new one.
  cs.Name.clear();
  cs.Token = token;
  net::SeatClient back(cs);
  QJsonObject backFirstView;
  back.onMessage = [&](const QJsonObject &m) {
    // Only the first table view is kept: the state found on return.
    if (m.value("type").toString() == "table" && backFirstView.isEmpty()) backFirstView = m;
  };
  int backResult = -1;
  QObject::connect(&back, &net::SeatClient::Finished, [&](int r, const QString &) { backResult = r; });
  back.Start();
  ASSERT_TRUE(RunUntil([&] { return !backFirstView.isEmpty(); }, 10000));
  EXPECT_EQ(back.SeatNumber(), seat);
  // Its seat, rack and the game as they were.
  for (const char *field : {"rack", "board", "heights", "bag", "current"})
    EXPECT_EQ(backFirstView.value(field), lastView.value(field)) << field;
  // Both seats must then finish the game, each with result 0.
  EXPECT_TRUE(RunUntil([&] { return backResult != -1 && steadyResult != -1; }, 120000));
  EXPECT_EQ(backResult, 0);
  EXPECT_EQ(steadyResult, 0);
}

}  // namespace
}  // namespace vorpane::testing
