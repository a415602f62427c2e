// A WebSocket client of our own minimal making (RFC 6455 over a plain TCP socket): the
// opening handshake, masked text frames, and the server's text and close frames. It
// shares nothing with Qt WebSockets, so what it sees confirms the protocol as any
// other client would meet it. Blocking: the server must run in another process.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QTcpSocket>

namespace vorpane::testing {

class RawWebSocket {
 public:
  // Connects and completes the handshake; false with the reason in error().
  bool Open(quint16 port, const QString &host = QStringLiteral("127.0.0.1"));
  // One masked text frame of the bytes as they are (need not be JSON).
  void SendText(const QByteArray &payload);
  void SendJson(const QJsonObject &message);
  // The next text message within ms; an empty object when none came (closed() tells
  // whether the server closed the connection).
  QJsonObject Next(int ms = 5000);
  // Messages until one of type comes (returned) or ms pass (empty object).
  QJsonObject NextOfType(const QString &type, int ms = 5000);
  // Reads whatever is left within ms; true when the server closed meanwhile.
  bool WaitClosed(int ms = 5000);
  bool closed() const { return closed_; }
  int closeCode() const { return closeCode_; }
  const QString &error() const { return error_; }
  void Abort() { socket_.abort(); }

 private:
  bool ReadFrame(int ms, int &opcode, QByteArray &payload);
  bool Fill(qsizetype bytes, int ms);

  QTcpSocket socket_;
  QByteArray buffer_;
  QString error_;
  bool closed_ = false;
  int closeCode_ = 0;
};

}  // namespace vorpane::testing
