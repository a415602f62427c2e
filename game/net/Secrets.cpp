/*
 * Makes secrets as hex from std::random_device, compares two secrets by folding every byte
 * difference into one value, and hashes a secret with SHA-256 so a map can be keyed by its digest.
 */
#include "net/Secrets.h"

#include <QCryptographicHash>
#include <random>

namespace vorpane::net {

QString RandomSecret(int bytes) {
  // std::random_device reads the kernel's source (getrandom) on Linux.
  std::random_device source;
  QByteArray raw;
  raw.reserve(bytes);
  // Each draw keeps only its low byte, and toHex gives two characters per byte, so 12 bytes make a
  // 24-character code.
  for (int i = 0; i < bytes; ++i) raw.append(static_cast<char>(source() & 0xff));
  return QString::fromLatin1(raw.toHex());
}

bool SecretsEqual(const QString &a, const QString &b) {
  const QByteArray x = a.toUtf8();
  const QByteArray y = b.toUtf8();
  unsigned difference = x.size() == y.size() ? 0u : 1u;
  const qsizetype n = std::max(x.size(), y.size());
  for (qsizetype i = 0; i < n; ++i) {
    const unsigned char cx = i < x.size() ? static_cast<unsigned char>(x[i]) : 0;
    const unsigned char cy = i < y.size() ? static_cast<unsigned char>(y[i]) : 0;
    difference |= static_cast<unsigned>(cx ^ cy);
  }
  return difference == 0;
}

QByteArray SecretDigest(const QString &secret) {
  return QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256);
}

}  // namespace vorpane::net
