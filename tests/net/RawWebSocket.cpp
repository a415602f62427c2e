/*
 * A blocking WebSocket client over a QTcpSocket. Open performs the HTTP upgrade handshake, and
 * SendText frames and masks each client message. On the read side, bytes are pulled into buffer_
 * and server frames are cut off its front. Next, NextOfType and WaitClosed all read through
 * ReadFrame and Fill, which share buffer_ and the closed_ flag. Bytes that arrive after the
 * handshake header stay in buffer_ as the start of the first frame.
 */
#include "net/RawWebSocket.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace vorpane::testing {

bool RawWebSocket::Open(quint16 port, const QString &host) {
  socket_.connectToHost(host, port);
  if (!socket_.waitForConnected(5000)) {
    error_ = socket_.errorString();
    return false;
  }
  // Sixteen random bytes encode to the 24-character base64 key that the handshake sends.
  QByteArray nonce(16, 0);
  for (char &c : nonce) c = static_cast<char>(QRandomGenerator::global()->bounded(256));
  const QByteArray key = nonce.toBase64();
  socket_.write("GET / HTTP/1.1\r\nHost: " + host.toLatin1() + ":" + QByteArray::number(port) +
                "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + key +
                "\r\nSec-WebSocket-Version: 13\r\n\r\n");
  socket_.flush();
  QDeadlineTimer deadline(5000);
  // Reads until the blank line that ends the response header; any frame bytes that arrived in the
  // same read stay behind in buffer_.
  while (!buffer_.contains("\r\n\r\n")) {
    if (deadline.hasExpired() || !socket_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
      error_ = QStringLiteral("no handshake answer");
      return false;
    }
    buffer_ += socket_.readAll();
  }
  const qsizetype end = buffer_.indexOf("\r\n\r\n") + 4;
  const QByteArray head = buffer_.left(end);
  buffer_.remove(0, end);
  // The expected accept value is the base64 SHA-1 of the key joined to the fixed RFC 6455 GUID. It
  // is compared in lower case, so header-name case does not matter.
  const QByteArray accept =
      QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
  if (!head.startsWith("HTTP/1.1 101") || !head.toLower().contains("sec-websocket-accept: " + accept.toLower())) {
    error_ = QStringLiteral("bad handshake answer: ") + QString::fromLatin1(head);
    return false;
  }
  return true;
}

void RawWebSocket::SendText(const QByteArray &payload) {
  QByteArray frame;
  frame.append(static_cast<char>(0x81));  // FIN, text
  const qsizetype n = payload.size();
  // The length field is chosen by size: under 126 fits in the 7-bit field, 126 marks a 16-bit
  // big-endian length, and 127 marks a 64-bit one. For example, the 70 KiB chat in the tests takes
  // the 64-bit form. The 0x80 bit marks the frame as masked, which client frames must be.
  if (n < 126) {
    frame.append(static_cast<char>(0x80 | n));
  } else if (n < 65536) {
    frame.append(static_cast<char>(0x80 | 126));
    frame.append(static_cast<char>((n >> 8) & 0xff));
    frame.append(static_cast<char>(n & 0xff));
  } else {
    frame.append(static_cast<char>(0x80 | 127));
    for (int shift = 56; shift >= 0; shift -= 8) frame.append(static_cast<char>((static_cast<quint64>(n) >> shift) & 0xff));
  }
  char mask[4];
  for (char &c : mask) c = static_cast<char>(QRandomGenerator::global()->bounded(256));
  frame.append(mask, 4);
  // Payload byte i is XORed with mask byte i % 4.
  for (qsizetype i = 0; i < n; ++i) frame.append(static_cast<char>(payload[i] ^ mask[i % 4]));
  socket_.write(frame);
  socket_.flush();
}

void RawWebSocket::SendJson(const QJsonObject &message) {
  SendText(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

// Returns true once buffer_ holds at least the given number of bytes. When no data comes before
// the deadline, it sets closed_ if the socket is no longer connected, takes a last readAll, and
// reports whether that was enough. The wait is at least 1 ms so a nearly spent deadline still
// polls once.
bool RawWebSocket::Fill(qsizetype bytes, int ms) {
  QDeadlineTimer deadline(ms);
  while (buffer_.size() < bytes) {
    if (socket_.bytesAvailable() == 0 &&
        (deadline.hasExpired() || !socket_.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))))) {
      if (socket_.state() != QAbstractSocket::ConnectedState) closed_ = true;
      buffer_ += socket_.readAll();
      if (buffer_.size() >= bytes) return true;
      return false;
    }
    buffer_ += socket_.readAll();
  }
  return true;
}

// Server frames carry no mask, so the payload follows the header directly. If a frame is only
// partly received when the deadline passes, false is returned and its bytes stay in buffer_ for
// the next call.
bool RawWebSocket::ReadFrame(int ms, int &opcode, QByteArray &payload) {
  if (!Fill(2, ms)) return false;
  const auto b0 = static_cast<unsigned char>(buffer_[0]);
  const auto b1 = static_cast<unsigned char>(buffer_[1]);
  opcode = b0 & 0x0f;
  quint64 length = b1 & 0x7f;
  qsizetype header = 2;
  if (length == 126) {
    if (!Fill(4, ms)) return false;
    // The 16-bit extended length is big-endian: bytes 0x01 0x00 give 256.
    length = (static_cast<quint64>(static_cast<unsigned char>(buffer_[2])) << 8) | static_cast<unsigned char>(buffer_[3]);
    header = 4;
  } else if (length == 127) {
    if (!Fill(10, ms)) return false;
    length = 0;
    for (int i = 2; i < 10; ++i) length = (length << 8) | static_cast<unsigned char>(buffer_[i]);
    header = 10;
  }
  if (!Fill(header + static_cast<qsizetype>(length), ms)) return false;
  payload = buffer_.mid(header, static_cast<qsizetype>(length));
  buffer_.remove(0, header + static_cast<qsizetype>(length));
  return true;
}

QJsonObject RawWebSocket::Next(int ms) {
  QDeadlineTimer deadline(ms);
  for (;;) {
    int opcode = 0;
    QByteArray payload;
    // Each frame read gets only what is left of this call's deadline, so skipped pings cannot
    // stretch the wait.
    if (!ReadFrame(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())), opcode, payload)) return {};
    if (opcode == 0x1) return QJsonDocument::fromJson(payload).object();
    if (opcode == 0x8) {
      closed_ = true;
      if (payload.size() >= 2)
        closeCode_ = (static_cast<unsigned char>(payload[0]) << 8) | static_cast<unsigned char>(payload[1]);
      return {};
    }
    // Pings and others are not part of what the tests look at.
    if (deadline.hasExpired()) return {};
  }
}

QJsonObject RawWebSocket::NextOfType(const QString &type, int ms) {
  QDeadlineTimer deadline(ms);
  // Messages of other types are dropped. The loop also ends once the server has closed, because
  // Next then returns empty at once.
  while (!deadline.hasExpired() && !closed_) {
    const QJsonObject m = Next(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    if (m.value(QStringLiteral("type")).toString() == type) return m;
  }
  return {};
}

bool RawWebSocket::WaitClosed(int ms) {
  QDeadlineTimer deadline(ms);
  while (!closed_ && !deadline.hasExpired()) Next(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
  return closed_;
}

}  // namespace vorpane::testing
