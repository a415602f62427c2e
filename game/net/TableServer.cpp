/*
 * Runs the table server. Start checks the data folder and optional TLS files, reads saved tables
 * back, then listens for WebSocket connections and ticks every table on a timer. Each socket gets
 * a Connection, and Receive rate-limits and size-checks its messages before Handle parses them and
 * dispatches to create, join, rejoin, assign, leave or a play at the connection's table. Tables
 * are keyed by the SHA-256 digest of their code, each with a Listener that maps seats to sockets.
 * After any change, Changed saves the table and schedules computer turns one event-loop pass at a
 * time.
 */
#include "net/TableServer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <array>
#include <iostream>
#include <random>

#include "base/FileWrite.h"
#include "net/Secrets.h"

namespace vorpane::net {

// Per-socket state: the table and seat it holds (null and 0 when none), a one-second window for
// the rate limit, and Closing, set once a close has begun so nothing further is handled for it.
struct TableServer::Connection {
  QWebSocket *Socket = nullptr;
  NetTable *Table = nullptr;
  int Seat = 0;
  // WindowStart is in milliseconds since the epoch, and WindowCount counts the messages received
  // since then.
  qint64 WindowStart = 0;
  int WindowCount = 0;
  bool Closing = false;
};

// Hands a table's messages to the connections of its seats.
class TableServer::Listener : public TableListener {
 public:
  explicit Listener(TableServer &server) : server_(server) {}
  // Seats outside 1..MaxPlayers or with no socket are skipped, so a table can address every seat
  // without knowing which are connected.
  void SendToSeat(int seat, const QJsonObject &message) override {
    if (seat >= 1 && seat <= MaxPlayers && sockets[static_cast<size_t>(seat)])
      server_.Send(sockets[static_cast<size_t>(seat)], message);
  }
  // Indexed by seat number, so slot 0 stays unused; a null slot means no connection holds that
  // seat.
  std::array<QWebSocket *, MaxPlayers + 1> sockets{};

 private:
  TableServer &server_;
};

namespace {

// What a hard limit lets through before Qt itself closes the connection; our own limit
// below it answers first with a message.
constexpr quint64 HardMessageLimit = 4 * MaxMessageBytes;

// The first draw is shifted up 32 bits and the second is XORed into the low bits.
std::uint64_t RandomSeed() {
  std::random_device source;
  return (static_cast<std::uint64_t>(source()) << 32) ^ source();
}

// Fills config with the PEM certificate chain and private key named in settings, or sets error and
// returns false; config is assigned only once both have been read.
bool ReadTls(const ServerSettings &settings, QSslConfiguration &config, QString &error) {
  const QList<QSslCertificate> chain = QSslCertificate::fromPath(settings.TlsCert, QSsl::Pem);
  if (chain.isEmpty()) {
    error = QStringLiteral("cannot read a certificate from %1").arg(settings.TlsCert);
    return false;
  }
  QFile keyFile(settings.TlsKey);
  if (!keyFile.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot read the key %1").arg(settings.TlsKey);
    return false;
  }
  const QByteArray keyBytes = keyFile.readAll();
  QSslKey key;
  // The key file does not state its algorithm, so each one is tried in turn and the first that
  // yields a non-null key is kept.
  for (QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
    key = QSslKey(keyBytes, algorithm, QSsl::Pem);
    if (!key.isNull()) break;
  }
  if (key.isNull()) {
    error = QStringLiteral("%1 holds no key this server can read").arg(settings.TlsKey);
    return false;
  }
  config = QSslConfiguration::defaultConfiguration();
  config.setLocalCertificateChain(chain);
  config.setPrivateKey(key);
  // The server presents its certificate and does not ask clients for one.
  config.setPeerVerifyMode(QSslSocket::VerifyNone);
  return true;
}

}  // namespace

TableServer::TableServer(ServerSettings settings, QObject *parent) : QObject(parent), settings_(std::move(settings)) {}

// Each socket is detached from this object before abort, so its disconnected signal cannot reach
// Closed, which would erase from connections_ while this loop walks it.
TableServer::~TableServer() {
  for (auto &[socket, connection] : connections_) {
    socket->disconnect(this);
    socket->abort();
    delete socket;
  }
}

// The folder and TLS files are checked first, and the tables are loaded before listening, so no
// client can ask for a table that has not yet been read back.
bool TableServer::Start(QString &error) {
  // FolderWriteProblem gives an empty string when the folder can be written; an empty DataFolder
  // is refused with its own message.
  const std::string problem = FolderWriteProblem(settings_.DataFolder.toStdString());
  if (settings_.DataFolder.isEmpty() || !problem.empty()) {
    error = QStringLiteral("the data folder cannot be written: %1")
                .arg(settings_.DataFolder.isEmpty() ? QStringLiteral("none given") : QString::fromStdString(problem));
    return false;
  }
  const bool secure = !settings_.TlsCert.isEmpty() || !settings_.TlsKey.isEmpty();
  QSslConfiguration tls;
  if (secure) {
    if (settings_.TlsCert.isEmpty() || settings_.TlsKey.isEmpty()) {
      error = QStringLiteral("--tls-cert and --tls-key go together");
      return false;
    }
    if (!ReadTls(settings_, tls, error)) return false;
  }
  if (!LoadTables(error)) return false;
  server_ = std::make_unique<QWebSocketServer>(QStringLiteral("vorpane-server/" VORPANE_VERSION),
                                               secure ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode);
  if (secure) server_->setSslConfiguration(tls);
  if (!server_->listen(settings_.Listen, settings_.Port)) {
    error = QStringLiteral("cannot listen on %1 port %2: %3")
                .arg(settings_.Listen.toString())
                .arg(settings_.Port)
                .arg(server_->errorString());
    return false;
  }
  connect(server_.get(), &QWebSocketServer::newConnection, this, &TableServer::Accept);
  // The board timer of every table: clocks and time limits.
  boardTimer_ = std::make_unique<QTimer>();
  // A table is saved and offered computer turns only when Tick reports a change.
  connect(boardTimer_.get(), &QTimer::timeout, this, [this] {
    for (auto &[digest, table] : tables_)
      if (table->Tick()) Changed(*table);
  });
  boardTimer_->start(settings_.TickMs);
  return true;
}

// Gives 0 while no server has been made.
quint16 TableServer::Port() const { return server_ ? server_->serverPort() : 0; }

std::vector<NetTable *> TableServer::Tables() const {
  std::vector<NetTable *> all;
  for (const auto &[digest, table] : tables_) all.push_back(table.get());
  return all;
}

// nextPendingConnection returns null once the queue is empty, so one signal can accept several
// waiting sockets.
void TableServer::Accept() {
  while (QWebSocket *socket = server_->nextPendingConnection()) {
    socket->setMaxAllowedIncomingMessageSize(HardMessageLimit);
    socket->setMaxAllowedIncomingFrameSize(HardMessageLimit);
    auto connection = std::make_unique<Connection>();
    connection->Socket = socket;
    // The rate window opens at accept time.
    connection->WindowStart = QDateTime::currentMSecsSinceEpoch();
    connections_[socket] = std::move(connection);
    // The lambdas capture the socket rather than the Connection and look it up on each signal,
    // since Closed may already have erased it.
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString &text) { Receive(socket, text); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket](const QByteArray &) {
      auto it = connections_.find(socket);
      // A binary frame is refused with an empty request name, and the connection stays open.
      if (it != connections_.end()) Refuse(*it->second, QString(), QStringLiteral("binary messages are not understood"));
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { Closed(socket); });
    QJsonObject welcome = ServerMessage(QStringLiteral("welcome"));
    welcome.insert(QStringLiteral("protocol"), ProtocolVersion);
    welcome.insert(QStringLiteral("server"), QStringLiteral("vorpane-server " VORPANE_VERSION));
    Send(socket, welcome);
  }
}

void TableServer::Send(QWebSocket *socket, const QJsonObject &message) {
  socket->sendTextMessage(QString::fromUtf8(MessageText(message)));
}

void TableServer::Refuse(Connection &c, const QString &request, const QString &message) {
  Send(c.Socket, Refusal(request, message));
}

// Only the first Drop sends the error message and starts the close with closeCode; later calls
// return at once.
void TableServer::Drop(Connection &c, const QString &message, int closeCode) {
  if (c.Closing) return;
  c.Closing = true;
  QJsonObject bye = ServerMessage(QStringLiteral("error"));
  bye.insert(QStringLiteral("message"), message);
  Send(c.Socket, bye);
  c.Socket->close(static_cast<QWebSocketProtocol::CloseCode>(closeCode), message);
}

// With MessagesPerSecond at 20, the 21st message within 1000 ms of WindowStart drops the
// connection. A message 1000 ms or more after WindowStart opens a new window at count 0 before it
// counts itself.
void TableServer::Receive(QWebSocket *socket, const QString &text) {
  auto it = connections_.find(socket);
  if (it == connections_.end()) return;
  Connection &c = *it->second;
  // Messages still queued after a close has begun are ignored.
  if (c.Closing) return;
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  if (now - c.WindowStart >= 1000) {
    c.WindowStart = now;
    c.WindowCount = 0;
  }
  if (++c.WindowCount > settings_.MessagesPerSecond) {
    Drop(c, QStringLiteral("more than %1 messages a second").arg(settings_.MessagesPerSecond),
         QWebSocketProtocol::CloseCodePolicyViolated);
    return;
  }
  // The size limit counts UTF-8 bytes, not QString characters.
  const QByteArray bytes = text.toUtf8();
  if (bytes.size() > MaxMessageBytes) {
    Drop(c, QStringLiteral("the message is larger than 64 KB"), QWebSocketProtocol::CloseCodeTooMuchData);
    return;
  }
  Handle(c, bytes);
}

void TableServer::Handle(Connection &c, const QByteArray &text) {
  ClientMessage m;
  QString error;
  // On a parse failure the text is parsed again only to echo its type back, cut to 16 characters;
  // text that is not a JSON object gives an empty type.
  if (!ParseClientMessage(text, m, error)) {
    const QJsonObject o = QJsonDocument::fromJson(text).object();
    Refuse(c, o.value(QStringLiteral("type")).toString().left(16), error);
    return;
  }
  const QString request = RequestName(m.Type);
  // Requests that need no table are handled here; every other type needs the connection to be
  // seated.
  switch (m.Type) {
    case Request::Create:
      Create(c, m);
      return;
    case Request::Join:
      Join(c, m);
      return;
    case Request::Rejoin:
      Rejoin(c, m);
      return;
    case Request::Assign:
      Assign(c, m);
      return;
    case Request::Leave:
      Leave(c);
      return;
    default:
      break;
  }
  if (!c.Table) {
    Refuse(c, request, QStringLiteral("join a table first"));
    return;
  }
  NetTable &table = *c.Table;
  bool done = false;
  switch (m.Type) {
    case Request::Move:
      // Each play sets error when it refuses, and done chooses between a refusal and saving the
      // change.
      done = table.Move(c.Seat, m.Tiles, error);
      break;
    case Request::Exchange:
      done = table.Exchange(c.Seat, m.Exchange, error);
      break;
    case Request::Pass:
      done = table.Pass(c.Seat, error);
      break;
    // Chat goes to every connected seat, the sender included, and is neither saved nor passed to
    // Changed, since the game is unchanged.
    case Request::Chat: {
      QJsonObject line = ServerMessage(QStringLiteral("chat"));
      line.insert(QStringLiteral("seat"), c.Seat);
      line.insert(QStringLiteral("name"), QString::fromStdString(table.game().State.PlayerNames[c.Seat]));
      line.insert(QStringLiteral("text"), m.Text);
      Listener &listener = *listeners_.at(&table);
      for (int seat = 1; seat <= MaxPlayers; ++seat) listener.SendToSeat(seat, line);
      return;
    }
    default:
      return;
  }
  if (!done) {
    Refuse(c, request, error);
    return;
  }
  Changed(table);
}

// Checks the table cap, resolves the dictionary, loads its lexicon, then registers the table and
// its listener before saving; if the save fails, both are removed again and the creator gets no
// code.
void TableServer::Create(Connection &c, const ClientMessage &m) {
  const QString request = QStringLiteral("create");
  if (static_cast<int>(tables_.size()) >= settings_.MaxTables) {
    Refuse(c, request, QStringLiteral("the server holds as many tables as it may"));
    return;
  }
  // An empty dictionary name keeps the server's default index. Otherwise the name must equal a
  // FileName in the default DictionaryTable, and the last match wins.
  int dictionary = settings_.DefaultDictionary;
  if (!m.Dictionary.isEmpty()) {
    dictionary = -1;
    const GameState defaults;
    for (int i = 0; i < DictionaryCount; ++i)
      if (m.Dictionary == QString::fromStdString(defaults.DictionaryTable[static_cast<size_t>(i)].FileName))
        dictionary = i;
    if (dictionary < 0) {
      Refuse(c, request, QStringLiteral("the server has no dictionary \"%1\"").arg(m.Dictionary));
      return;
    }
  }
  QString error;
  const LexiconStore *lexicon = Lexicon(dictionary, error);
  if (!lexicon) {
    Refuse(c, request, error);
    return;
  }
  ++tablesMade_;
  // With Seed set, tables get Seed plus their creation count: with Seed 7, the first table gets 8.
  // With Seed 0 the seed comes from random_device.
  const std::uint64_t seed = settings_.Seed ? settings_.Seed + tablesMade_ : RandomSeed();
  auto table = std::make_unique<NetTable>(m.Seats, dictionary, *lexicon, seed, m.TimeLimit, m.BlankExchange);
  NetTable *t = table.get();
  auto listener = std::make_unique<Listener>(*this);
  t->SetListener(listener.get());
  listeners_[t] = std::move(listener);
  tables_[SecretDigest(t->Code())] = std::move(table);
  // onTable runs before the save and before any reply.
  if (onTable) onTable(*t);
  QString saveError;
  // If the save fails, the erase from tables_ frees t, so nothing after this block may use it.
  if (!t->Save(settings_.DataFolder, saveError)) {
    tables_.erase(SecretDigest(t->Code()));
    listeners_.erase(t);
    Refuse(c, request, QStringLiteral("the table cannot be kept: %1").arg(saveError));
    return;
  }
  QJsonObject created = ServerMessage(QStringLiteral("created"));
  created.insert(QStringLiteral("code"), t->Code());
  created.insert(QStringLiteral("token"), t->CreatorToken());
  created.insert(QStringLiteral("seats"), t->SeatCount());
  Send(c.Socket, created);
}

// The digest finds a candidate, and the constant-time comparison then confirms the code itself
// before the table is returned.
NetTable *TableServer::FindTable(const QString &code) const {
  auto it = tables_.find(SecretDigest(code));
  if (it == tables_.end() || !SecretsEqual(it->second->Code(), code)) return nullptr;
  return it->second.get();
}

// Lexicons are loaded once per dictionary index and cached. A failed load is not cached, so a
// later request reads the file again.
const LexiconStore *TableServer::Lexicon(int dictionary, QString &error) {
  auto it = lexicons_.find(dictionary);
  if (it != lexicons_.end()) return it->second.get();
  const GameState defaults;
  const QString path = settings_.LexiconFolder + QLatin1Char('/') +
                       QString::fromStdString(defaults.DictionaryTable[static_cast<size_t>(dictionary)].FileName);
  auto store = std::make_unique<LexiconStore>();
  const Result<> loaded = store->LoadLexicon(path.toStdString());
  if (!loaded.ok()) {
    error = QString::fromStdString(loaded.message());
    return nullptr;
  }
  return (lexicons_[dictionary] = std::move(store)).get();
}

void TableServer::Seat(Connection &c, NetTable *table, int seat) {
  Listener &listener = *listeners_.at(table);
  // A seat has one connection: a newer one replaces an older one.
  if (QWebSocket *old = listener.sockets[static_cast<size_t>(seat)]; old && old != c.Socket) {
    auto it = connections_.find(old);
    if (it != connections_.end()) {
      it->second->Table = nullptr;
      it->second->Seat = 0;
      Drop(*it->second, QStringLiteral("the seat was taken up by another connection"),
           QWebSocketProtocol::CloseCodeNormal);
    }
  }
  // A connection holds one seat, so moving, even within the same table, first leaves the old seat.
  if (c.Table) Leave(c);
  c.Table = table;
  c.Seat = seat;
  listener.sockets[static_cast<size_t>(seat)] = c.Socket;
}

void TableServer::Join(Connection &c, const ClientMessage &m) {
  const QString request = QStringLiteral("join");
  NetTable *table = FindTable(m.Code);
  if (!table) {
    Refuse(c, request, QStringLiteral("no table has this code"));
    return;
  }
  QString error;
  // Join gives the new seat number, or 0 with error set.
  const int seat = table->Join(m.Name, error);
  if (seat == 0) {
    Refuse(c, request, error);
    return;
  }
  Seat(c, table, seat);
  QJsonObject joined = ServerMessage(QStringLiteral("joined"));
  joined.insert(QStringLiteral("seat"), seat);
  joined.insert(QStringLiteral("token"), table->Seat(seat).Token);
  Send(c.Socket, joined);
  // Every seat is sent its view before the table is saved and computer turns are checked.
  table->SendViews();
  Changed(*table);
}

// A rejoin needs the seat's token, and a seat handed to a computer cannot be reclaimed. Unlike
// Join, it does not save; it only marks the seat present.
void TableServer::Rejoin(Connection &c, const ClientMessage &m) {
  const QString request = QStringLiteral("rejoin");
  NetTable *table = FindTable(m.Code);
  if (!table) {
    Refuse(c, request, QStringLiteral("no table has this code"));
    return;
  }
  const int seat = table->SeatOfToken(m.Token);
  if (seat == 0) {
    Refuse(c, request, QStringLiteral("the token is not one of this table's"));
    return;
  }
  if (table->Seat(seat).HandedOver) {
    Refuse(c, request, QStringLiteral("the seat was handed to a computer player"));
    return;
  }
  Seat(c, table, seat);
  QJsonObject joined = ServerMessage(QStringLiteral("joined"));
  joined.insert(QStringLiteral("seat"), seat);
  joined.insert(QStringLiteral("token"), m.Token);
  Send(c.Socket, joined);
  table->SetPresent(seat, true);
}

void TableServer::Assign(Connection &c, const ClientMessage &m) {
  const QString request = QStringLiteral("assign");
  NetTable *table = FindTable(m.Code);
  if (!table) {
    Refuse(c, request, QStringLiteral("no table has this code"));
    return;
  }
  // Only the creator's token, compared in constant time, may hand a seat to a computer.
  if (!SecretsEqual(table->CreatorToken(), m.Token)) {
    Refuse(c, request, QStringLiteral("only the table's creator may hand a seat over"));
    return;
  }
  QString error;
  if (!table->HandOver(m.Seat, m.Level, m.Expert, error)) {
    Refuse(c, request, error);
    return;
  }
  Send(c.Socket, ServerMessage(QStringLiteral("assigned")));
  Changed(*table);
}

void TableServer::Leave(Connection &c) {
  if (!c.Table) return;
  NetTable *table = c.Table;
  const int seat = c.Seat;
  Listener &listener = *listeners_.at(table);
  // The slot is cleared only if it still points at c, since Seat may already have given it to a
  // newer connection.
  if (listener.sockets[static_cast<size_t>(seat)] == c.Socket) listener.sockets[static_cast<size_t>(seat)] = nullptr;
  c.Table = nullptr;
  c.Seat = 0;
  // A connection that is closing gets no "left" message.
  if (!c.Closing) Send(c.Socket, ServerMessage(QStringLiteral("left")));
  table->SetPresent(seat, false);
  // Retire runs on a later pass of the event loop, so the table is not freed while the current
  // call still holds it.
  if (table->Phase() == TablePhase::Over) QTimer::singleShot(0, this, [this, table] { Retire(table); });
}

void TableServer::Retire(NetTable *table) {
  // Returns at once if the table is already gone, so a second deferred call for the same table
  // does nothing.
  if (listeners_.find(table) == listeners_.end()) return;
  for (int seat = 1; seat <= MaxPlayers; ++seat)
    if (table->Seat(seat).Network && table->Seat(seat).Present) return;
  // A finished game whose players have all gone frees its place and its files.
  QFile::remove(TableGamePath(settings_.DataFolder, table->Id()));
  QFile::remove(TableSeatsPath(settings_.DataFolder, table->Id()));
  listeners_.erase(table);
  // The digest is taken from the table before the erase frees it.
  tables_.erase(SecretDigest(table->Code()));
}

void TableServer::Closed(QWebSocket *socket) {
  auto it = connections_.find(socket);
  if (it == connections_.end()) return;
  // The Connection is moved out of the map before Leave, and Closing keeps Leave from sending
  // "left" to the closed socket; deleteLater waits until the signal has been handled.
  std::unique_ptr<Connection> c = std::move(it->second);
  connections_.erase(it);
  c->Closing = true;
  if (c->Table) Leave(*c);
  socket->deleteLater();
}

void TableServer::Changed(NetTable &table) {
  QString error;
  // A failed save is only logged: the change stands in memory and computers still play.
  if (!table.Save(settings_.DataFolder, error))
    std::cerr << "vorpane-server: table " << table.Id().toStdString() << " not kept: " << error.toStdString() << "\n";
  RunComputers(&table);
}

void TableServer::RunComputers(NetTable *table) {
  if (!table->ComputerToMove()) return;
  // One computer turn per pass of the event loop, so other tables and clients are served
  // between them.
  QTimer::singleShot(0, this, [this, table] {
    // Checked again because other events may run before this one. Each turn ends in Changed, which
    // schedules the next, so a run of computer seats plays one turn per pass.
    if (!table->ComputerToMove()) return;
    table->PlayComputerTurn();
    Changed(*table);
  });
}

// Reads every *.seats file in name order. A table that fails is noted in loadProblems_ and skipped
// with its files left in place, so this always returns true.
bool TableServer::LoadTables(QString &error) {
  (void)error;
  const QDir folder(settings_.DataFolder);
  for (const QString &name : folder.entryList({QStringLiteral("*.seats")}, QDir::Files, QDir::Name)) {
    // Uses the same tablesMade_ count as Create: with Seed 7 and two saved tables, the loads get 8
    // and 9, and the next created table gets 10.
    auto table = std::make_unique<NetTable>(settings_.Seed ? settings_.Seed + ++tablesMade_ : RandomSeed());
    QString problem;
    // chopped(6) removes ".seats", leaving the table's id, which also names its game file.
    const QString id = name.chopped(6);
    if (!table->LoadSeats(folder.filePath(name), problem)) {
      loadProblems_ << problem;
      continue;
    }
    // A finished game is not kept: both of its files are removed.
    if (table->Phase() == TablePhase::Over) {
      // Its players had gone already, or will find the result gone: nothing to play.
      QFile::remove(TableGamePath(settings_.DataFolder, id));
      QFile::remove(folder.filePath(name));
      continue;
    }
    const LexiconStore *lexicon = Lexicon(table->Dictionary(), problem);
    if (!lexicon || !table->LoadGame(TableGamePath(settings_.DataFolder, id), *lexicon, problem)) {
      loadProblems_ << QStringLiteral("%1: %2").arg(name, problem);
      continue;
    }
    NetTable *t = table.get();
    auto listener = std::make_unique<Listener>(*this);
    t->SetListener(listener.get());
    listeners_[t] = std::move(listener);
    tables_[SecretDigest(t->Code())] = std::move(table);
    if (onTable) onTable(*t);
    // A loaded table whose turn belongs to a computer starts playing right away.
    RunComputers(t);
  }
  return true;
}

}  // namespace vorpane::net
