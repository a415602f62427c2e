// One running game per user. The first start takes a lock file and listens on a local
// socket beside it (both in the user's runtime folder); a later start finds the lock
// taken, asks the first through the socket to come forward, and ends. A lock left by a
// crashed game belongs to a process that no longer runs and is taken over.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace vorpane {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // name: the single-instance name; folder: where the lock and socket live (the runtime
  // folder when empty).
  explicit SingleInstance(const QString &name, QString folder = {});

  // True when this is the only running instance; it then listens for later starts.
  bool BecomeFirst();
  // Asks the running instance to come forward; false when it could not be reached
  // within timeoutMs.
  bool AskFirstToRaise(int timeoutMs = 800) const;

  QString SocketPath() const { return socketPath_; }
  // Stops listening and frees the lock, so a new start of the program becomes first.
  void Release();

 signals:
  void raiseRequested();

 private:
  QString socketPath_;
  QLockFile lock_;
  QLocalServer server_;
};

}  // namespace vorpane
