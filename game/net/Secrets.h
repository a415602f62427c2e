// Table codes and seat tokens: random from the system's source, never derived from a
// name, and compared in constant time so an answer's timing tells nothing of them.
#pragma once

#include <QString>

namespace vorpane::net {

// bytes random bytes as lower-case hex (a table code takes 12: 96 bits).
QString RandomSecret(int bytes);
// Whether two secrets are equal, in time that depends only on their lengths.
bool SecretsEqual(const QString &a, const QString &b);
// A digest to find a table by its code without comparing the code itself in a map.
QByteArray SecretDigest(const QString &secret);

}  // namespace vorpane::net
