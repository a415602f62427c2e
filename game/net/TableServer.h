// The server of tables: a WebSocket listener (ws:// or, with a certificate and key,
// wss://), the connections and their seats, the limits that keep one bad client from
// disturbing another, and the data folder where every table is kept after each step.
#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "lexicon/LexiconStore.h"
#include "net/NetTable.h"

class QTimer;
class QWebSocket;
class QWebSocketServer;

namespace vorpane::net {

struct ServerSettings {
  QHostAddress Listen = QHostAddress::Any;
  quint16 Port = 7634;
  QString TlsCert;            // both set: wss://
  QString TlsKey;
  QString DataFolder;         // tables are kept here
  QString LexiconFolder;      // the dictionaries' files
  int MaxTables = 1000;
  int MessagesPerSecond = 20; // more from one connection is a flood
  int DefaultDictionary = 2;  // OSPD
  // 0: every table draws its own random seed. Otherwise table n gets seed + n, so a
  // test's games repeat.
  std::uint64_t Seed = 0;
  // The board timer's tick; tests shorten it to run out a time limit quickly.
  int TickMs = 500;
};

class TableServer : public QObject {
  Q_OBJECT
 public:
  explicit TableServer(ServerSettings settings, QObject *parent = nullptr);
  ~TableServer() override;

  // Reads the tables of the data folder and starts listening. False with the reason
  // (the folder cannot be written, a certificate cannot be read, the port is taken).
  bool Start(QString &error);
  quint16 Port() const;
  int TableCount() const { return static_cast<int>(tables_.size()); }
  // Tables read back at start that failed, with the reasons (they stay on disk).
  const QStringList &LoadProblems() const { return loadProblems_; }
  // Every table, for tests that watch the games.
  std::vector<NetTable *> Tables() const;
  // Called with each table made or read back, before any of its turns.
  std::function<void(NetTable &)> onTable;

 private:
  struct Connection;
  class Listener;

  void Accept();
  void Receive(QWebSocket *socket, const QString &text);
  void Handle(Connection &c, const QByteArray &text);
  void Closed(QWebSocket *socket);
  void Send(QWebSocket *socket, const QJsonObject &message);
  void Refuse(Connection &c, const QString &request, const QString &message);
  void Drop(Connection &c, const QString &message, int closeCode);

  void Create(Connection &c, const ClientMessage &m);
  void Join(Connection &c, const ClientMessage &m);
  void Rejoin(Connection &c, const ClientMessage &m);
  void Assign(Connection &c, const ClientMessage &m);
  void Leave(Connection &c);
  void Retire(NetTable *table);
  NetTable *FindTable(const QString &code) const;
  const LexiconStore *Lexicon(int dictionary, QString &error);
  void Seat(Connection &c, NetTable *table, int seat);
  void Changed(NetTable &table);
  void RunComputers(NetTable *table);
  bool LoadTables(QString &error);

  ServerSettings settings_;
  std::unique_ptr<QWebSocketServer> server_;
  std::unique_ptr<QTimer> boardTimer_;
  std::map<QWebSocket *, std::unique_ptr<Connection>> connections_;
  // Found by the digest of their code; the code itself is then compared in constant time.
  std::map<QByteArray, std::unique_ptr<NetTable>> tables_;
  std::map<NetTable *, std::unique_ptr<Listener>> listeners_;
  std::map<int, std::unique_ptr<LexiconStore>> lexicons_;
  QStringList loadProblems_;
  std::uint64_t tablesMade_ = 0;
};

}  // namespace vorpane::net
