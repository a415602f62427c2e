/*
 * Plays one seat over a WebSocket. On "welcome" it checks the protocol version and sends join, or
 * rejoin when a token was given. "joined" records the seat and token, and each "table" view is
 * stored and Play is scheduled after a short pause. Play loads the dictionary the view names,
 * rebuilds a Game from the view with only this seat active as a computer, and sends a move,
 * exchange or pass. It sets awaiting_ until the server answers with "turn" or "refused". Finished
 * is emitted once, guarded by done_: 0 on "over", 1 from Fail.
 */
#include "net/SeatClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSslConfiguration>
#include <QSslCertificate>
#include <QTimer>
#include <QWebSocket>
#include <cctype>

#include "engine/Game.h"
#include "engine/RackOps.h"
#include "engine/WordFinder.h"
#include "net/Protocol.h"
#include "shell/HeadlessShell.h"

namespace vorpane::net {
namespace {
constexpr int ComputerPauseMs = 100;
}  // namespace

// game_ is built on *shell_, so shell_ must be initialized first, as its earlier declaration
// ensures.
SeatClient::SeatClient(SeatClientSettings settings, QObject *parent)
    : QObject(parent),
      settings_(std::move(settings)),
      socket_(std::make_unique<QWebSocket>()),
      shell_(std::make_unique<HeadlessShell>(settings_.Seed)),
      game_(std::make_unique<Game>(*shell_)) {
  connect(socket_.get(), &QWebSocket::textMessageReceived, this, &SeatClient::Received);
  // After "over" the client closes the socket itself, and over_ keeps that expected disconnect
  // from counting as a failure. The close reason is preferred, and the socket's error text is used
  // when the reason is empty.
  connect(socket_.get(), &QWebSocket::disconnected, this, [this] {
    if (!over_) Fail(QStringLiteral("the server closed the connection: %1").arg(socket_->closeReason().isEmpty() ? socket_->errorString() : socket_->closeReason()));
  });
  // The given certificate is added to the default trusted CAs and does not replace them.
  if (!settings_.CaCertificate.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> trusted = tls.caCertificates();
    trusted << QSslCertificate::fromPath(settings_.CaCertificate, QSsl::Pem);
    tls.setCaCertificates(trusted);
    socket_->setSslConfiguration(tls);
  }
}

SeatClient::~SeatClient() {
  // Disconnecting first keeps abort's disconnected signal from reaching the lambda, and so Fail,
  // while this object is being destroyed.
  socket_->disconnect(this);
  socket_->abort();
}

void SeatClient::Start() { socket_->open(settings_.Url); }

void SeatClient::Abort() {
  // done_ makes any later Fail a no-op, so an aborted client never emits Finished.
  done_ = true;
  socket_->disconnect(this);
  socket_->abort();
}

void SeatClient::Fail(const QString &message) {
  if (done_) return;
  done_ = true;
  emit Finished(1, message);
}

void SeatClient::Send(const QJsonObject &message) {
  // The timer restarts at each send, so a round trip is measured from the latest request, such as
  // the pass sent after a refusal.
  sentAt_.start();
  socket_->sendTextMessage(QString::fromUtf8(MessageText(message)));
}

void SeatClient::Received(const QString &text) {
  // A text that is not a JSON object yields an empty object with an empty type. Such a message
  // reaches only onMessage.
  const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
  if (onMessage) onMessage(m);
  const QString type = m.value(QStringLiteral("type")).toString();
  auto tell = [this](const QString &line) {
    if (onLine) onLine(line);
  };
  if (type == QLatin1String("welcome")) {
    if (m.value(QStringLiteral("protocol")).toInt() != ProtocolVersion) {
      Fail(QStringLiteral("the server speaks protocol %1, this client %2")
               .arg(m.value(QStringLiteral("protocol")).toInt())
               .arg(ProtocolVersion));
      return;
    }
    QJsonObject hello = ServerMessage(settings_.Token.isEmpty() ? QStringLiteral("join") : QStringLiteral("rejoin"));
    hello.insert(QStringLiteral("code"), settings_.Code);
    if (settings_.Token.isEmpty())
      hello.insert(QStringLiteral("name"), settings_.Name);
    else
      hello.insert(QStringLiteral("token"), settings_.Token);
    Send(hello);
  } else if (type == QLatin1String("joined")) {
    seat_ = m.value(QStringLiteral("seat")).toInt();
    token_ = m.value(QStringLiteral("token")).toString();
    tell(QStringLiteral("seat %1 token %2").arg(seat_).arg(token_));
  } else if (type == QLatin1String("table")) {
    view_ = m;
    // A bot answers after the pause a computer seat takes at a fast table, so two bots
    // on an idle machine stay well below the server's flood limit.
    QTimer::singleShot(ComputerPauseMs, this, &SeatClient::Play);
  } else if (type == QLatin1String("turn")) {
    // Only an answer to this seat's own pending request counts as a round trip.
    if (awaiting_ && m.value(QStringLiteral("seat")).toInt() == seat_)
      roundTrips_.push_back(static_cast<double>(sentAt_.nsecsElapsed()) / 1e6);
    awaiting_ = false;
    tell(QStringLiteral("seat %1 %2 %3 %4")
             .arg(m.value(QStringLiteral("seat")).toInt())
             .arg(m.value(QStringLiteral("kind")).toString(), m.value(QStringLiteral("word")).toString())
             .arg(m.value(QStringLiteral("score")).toInt()));
  } else if (type == QLatin1String("refused")) {
    // Whether the refusal answers this seat's own move must be read before awaiting_ is cleared.
    const bool mine = awaiting_;
    awaiting_ = false;
    tell(QStringLiteral("refused %1: %2").arg(m.value(QStringLiteral("request")).toString(),
                                             m.value(QStringLiteral("message")).toString()));
    // A request of the join itself cannot be mended by trying again.
    const QString request = m.value(QStringLiteral("request")).toString();
    if (request == QLatin1String("join") || request == QLatin1String("rejoin")) {
      Fail(m.value(QStringLiteral("message")).toString());
      return;
    }
    // A refused move of ours: pass rather than stand still.
    if (mine) {
      // awaiting_ is set again, so the answer to the pass is treated as this seat's own.
      awaiting_ = true;
      Send(ServerMessage(QStringLiteral("pass")));
    }
  } else if (type == QLatin1String("over")) {
    // over_ is set before close() so the disconnected handler does not call Fail.
    over_ = true;
    QStringList scores;
    for (const QJsonValue v : m.value(QStringLiteral("scores")).toArray()) scores << QString::number(v.toInt());
    tell(QStringLiteral("game over, scores %1").arg(scores.join(QLatin1Char(' '))));
    socket_->close();
    if (!done_) {
      done_ = true;
      emit Finished(0, QString());
    }
  } else if (type == QLatin1String("error")) {
    Fail(m.value(QStringLiteral("message")).toString());
  }
}

bool SeatClient::LoadLexicon(const QString &dictionary, QString &error) {
  // A cache keyed by dictionary name. When LexiconPath is set, that one file serves every
  // dictionary name.
  if (dictionary == lexiconName_) return true;
  const QString path =
      settings_.LexiconPath.isEmpty() ? settings_.LexiconFolder + QLatin1Char('/') + dictionary : settings_.LexiconPath;
  const Result<> loaded = game_->Lexicon.LoadLexicon(path.toStdString());
  if (!loaded.ok()) {
    error = QString::fromStdString(loaded.message());
    return false;
  }
  // The name is recorded only after a successful load, so a failed load is tried again on the next
  // turn.
  lexiconName_ = dictionary;
  return true;
}

void SeatClient::Play() {
  const QJsonObject &v = view_;
  // Views also arrive on other seats' turns and before this seat has joined (seat_ still 0), and
  // then Play does nothing. awaiting_ stops a second request while one is pending.
  if (awaiting_ || v.value(QStringLiteral("phase")).toString() != QLatin1String("playing") ||
      v.value(QStringLiteral("current")).toInt() != seat_ || seat_ < 1)
    return;
  QString error;
  if (!LoadLexicon(v.value(QStringLiteral("dictionary")).toString(), error)) {
    Fail(error);
    return;
  }
  // The table as the server shows it, with this seat to move as a computer level.
  Game &game = *game_;
  GameState &s = game.State;
  const QJsonArray board = v.value(QStringLiteral("board")).toArray();
  const QJsonArray heights = v.value(QStringLiteral("heights")).toArray();
  for (int r = 1; r <= BoardSize; ++r) {
    // JSON rows are 0-based and the board is 1-based. Each row is padded with spaces and cut to
    // BoardSize, so a short row such as "AB" fills the rest with spaces.
    SetRowText(s.BoardLetters, r, board.at(r - 1).toString().leftJustified(BoardSize).left(BoardSize).toStdString());
    const QJsonArray row = heights.at(r - 1).toArray();
    for (int c = 1; c <= BoardSize; ++c) s.BoardHeights[r][c] = row.at(c - 1).toInt();
  }
  // With the turn start equal to the board, the only pending squares after the search are the
  // tiles this move places.
  s.TurnStartLetters = s.BoardLetters;
  s.BlankChoices = {};
  s.CurrentPlayer = seat_;
  // Only this seat is active, as a computer at the configured level, matching the level-4 rule for
  // experts.
  for (int seat = 1; seat <= MaxPlayers; ++seat) s.PlayerKinds[seat] = pkOff;
  s.PlayerKinds[seat_] = pkComputer;
  s.EasyLevel[seat_] = settings_.Expert ? 4 : settings_.Level;
  s.Expert[seat_] = settings_.Expert;
  s.LongWeight[seat_] = 0;
  s.OpenWeight[seat_] = 0;
  // The rack is padded with spaces or cut to RackSize.
  s.PlayerRacks[seat_] = v.value(QStringLiteral("rack")).toString().leftJustified(RackSize).left(RackSize).toStdString();
  s.FirstMove = v.value(QStringLiteral("firstMove")).toBool();
  s.BagCount = v.value(QStringLiteral("bag")).toInt();
  s.GameOptions.PlayFast = true;
  s.GameOptions.SoundEffects = false;
  s.GameInProgress = true;
  s.BestMove.Reset();
  PrepareSolverRack(game);
  ComputerSearch(game);

  // awaiting_ is set before any of the three sends, so the next "turn" or "refused" is known to be
  // the answer.
  awaiting_ = true;
  if (s.BestMove.Score > 0) {
    // move keeps the search's word and start square, which are used below to recover each blank's
    // letter.
    const TBestMove move = s.BestMove;
    AnimateBestMove(game);
    QJsonArray tiles;
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c) {
        const unsigned char square = s.BoardLetters[r][c];
        // AnimateBestMove leaves the placed tiles as pending squares, so they are read back from
        // the board in row then column order.
        if (!IsPending(square)) continue;
        QJsonObject t;
        t.insert(QStringLiteral("row"), r);
        t.insert(QStringLiteral("col"), c);
        const auto tile = static_cast<char>(square - PendingOffset);
        t.insert(QStringLiteral("tile"), QString(QLatin1Char(tile)));
        if (static_cast<unsigned char>(tile) == BlankTile) {
          // Direction 1 runs down the rows, so the blank's place in the word is its row offset;
          // otherwise it is the column offset. For example, a move starting at column 5, with its
          // blank in column 7, gives Word[2]. An index beyond the word falls back to 'e'.
          const size_t index = static_cast<size_t>(move.Direction == 1 ? r - move.Row : c - move.Col);
          const char letter = index < move.Word.size() ? move.Word[index] : 'e';
          t.insert(QStringLiteral("letter"), QString(QLatin1Char(static_cast<char>(std::tolower(letter)))));
        }
        tiles.append(t);
      }
    QJsonObject request = ServerMessage(QStringLiteral("move"));
    request.insert(QStringLiteral("tiles"), tiles);
    Send(request);
    return;
  }
  std::string discards;
  // Spaces in the discard list are skipped, and no discards means a pass.
  for (char tile : ComputerDiscards(s.PlayerRacks[seat_], s.BagCount))
    if (tile != ' ') discards += tile;
  if (discards.empty()) {
    Send(ServerMessage(QStringLiteral("pass")));
  } else {
    QJsonObject request = ServerMessage(QStringLiteral("exchange"));
    request.insert(QStringLiteral("tiles"), QString::fromStdString(discards));
    Send(request);
  }
}

}  // namespace vorpane::net
