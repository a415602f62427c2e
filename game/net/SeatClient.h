// A client without a window that plays one seat as a computer level would: it joins a
// table (or comes back with its token), and on each of its turns finds a move with the
// engine's word finder on the table as the server shows it, and sends it. The CLI's
// join, the tests and the load benchmark use it.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QElapsedTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

class QWebSocket;

namespace vorpane {
class Game;
class HeadlessShell;
}  // namespace vorpane

namespace vorpane::net {

struct SeatClientSettings {
  QUrl Url;
  QString Code;
  QString Name;
  QString Token;          // set: come back to that seat instead of joining
  int Level = 2;          // 0..4
  bool Expert = false;
  QString LexiconPath;    // empty: LexiconFolder + the table's dictionary
  QString LexiconFolder;
  QString CaCertificate;  // a certificate to trust for wss:// besides the system's
  std::uint64_t Seed = 1;
};

class SeatClient : public QObject {
  Q_OBJECT
 public:
  explicit SeatClient(SeatClientSettings settings, QObject *parent = nullptr);
  ~SeatClient() override;

  void Start();
  // Closes the connection at once, as a client that dies would.
  void Abort();

  int SeatNumber() const { return seat_; }
  const QString &Token() const { return token_; }
  const QJsonObject &LastView() const { return view_; }
  bool GameOver() const { return over_; }
  // For each of this seat's turns, ms from sending its request to the server's "turn".
  const std::vector<double> &RoundTrips() const { return roundTrips_; }

  // Every message from the server, as it comes.
  std::function<void(const QJsonObject &)> onMessage;
  // Lines worth telling a person ("seat 2, token ...", the turns, the end).
  std::function<void(const QString &)> onLine;

 signals:
  // The game ended (0) or the client gave up with a message (1).
  void Finished(int code, const QString &message);

 private:
  void Received(const QString &text);
  void Send(const QJsonObject &message);
  void Play();
  bool LoadLexicon(const QString &dictionary, QString &error);
  void Fail(const QString &message);

  SeatClientSettings settings_;
  std::unique_ptr<QWebSocket> socket_;
  std::unique_ptr<HeadlessShell> shell_;
  std::unique_ptr<Game> game_;
  QString lexiconName_;
  QJsonObject view_;
  std::vector<double> roundTrips_;
  QElapsedTimer sentAt_;
  QString token_;
  int seat_ = 0;
  bool awaiting_ = false;
  bool over_ = false;
  bool done_ = false;
};

}  // namespace vorpane::net
