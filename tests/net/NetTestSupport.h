// Shared pieces of the network tests: a server held in this process (its tables
// watched), the real server program in a process of its own, and an event loop that
// runs until a condition holds or a deadline passes.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "net/TableServer.h"

namespace vorpane::testing {

// The folder of the built dictionaries.
QString LexiconFolder();
// Runs the event loop until done() or ms pass; returns done().
bool RunUntil(const std::function<bool()> &done, int ms);

// The settings of a loopback server on a free port, data in folder.
net::ServerSettings LoopbackSettings(const QString &dataFolder, std::uint64_t seed);

// vorpane-server started as a program; SIGKILL on Kill, terminated when destroyed.
class ServerProcess {
 public:
  ~ServerProcess();
  // Starts it with the arguments (--listen 127.0.0.1 --port 0 and --lexicons added) and
  // waits for its line with the port; false with the program's output in output().
  bool Start(const QStringList &arguments);
  void Kill();
  quint16 port() const { return port_; }
  QString output() const { return output_; }

 private:
  std::unique_ptr<QProcess> process_;
  quint16 port_ = 0;
  QString output_;
};

}  // namespace vorpane::testing
