#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace vorpane {

namespace {

QString FolderOrRuntime(QString folder) {
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  QDir().mkpath(folder);
  return folder;
}

}  // namespace

SingleInstance::SingleInstance(const QString &name, QString folder)
    : socketPath_(FolderOrRuntime(folder) + QLatin1Char('/') + name + QStringLiteral(".socket")),
      lock_(FolderOrRuntime(folder) + QLatin1Char('/') + name + QStringLiteral(".lock")) {
  // A lock only goes stale when its process is gone, however long the game has run.
  lock_.setStaleLockTime(0);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket *peer = server_.nextPendingConnection()) {
      connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      peer->disconnectFromServer();
      emit raiseRequested();
    }
  });
}

bool SingleInstance::BecomeFirst() {
  if (!lock_.tryLock(0)) return false;
  // A socket file left by a crashed game would refuse the new listener.
  QLocalServer::removeServer(socketPath_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  server_.listen(socketPath_);
  return true;
}

bool SingleInstance::AskFirstToRaise(int timeoutMs) const {
  // The first game may still be starting: it takes the lock before it listens.
  QDeadlineTimer deadline(timeoutMs);
  while (true) {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (socket.waitForConnected(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())))) {
      socket.write("raise\n");
      socket.waitForBytesWritten(100);
      socket.disconnectFromServer();
      return true;
    }
    if (deadline.hasExpired()) return false;
    QThread::msleep(50);
  }
}

void SingleInstance::Release() {
  server_.close();
  lock_.unlock();
}

}  // namespace vorpane
