/*
 * Helpers for the network tests: a loop that pumps Qt events until a predicate holds or a deadline
 * passes, settings for a loopback server, and a wrapper that runs the server program as a child
 * process. ServerProcess::Start must come before port(), output() or Kill(). It reads the child's
 * merged output until a port line appears, and the destructor stops any child still running.
 */
#include "net/NetTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

namespace vorpane::testing {

QString LexiconFolder() { return QStringLiteral(VORPANE_LEXICON_DIR); }

// The predicate is checked before the deadline, so one that already holds returns true even when
// ms is 0. Each round handles events for up to 20 ms and then sleeps 1 ms, so waiting for a slow
// condition does not spin the CPU.
bool RunUntil(const std::function<bool()> &done, int ms) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return true;
}

net::ServerSettings LoopbackSettings(const QString &dataFolder, std::uint64_t seed) {
  net::ServerSettings s;
  s.Listen = QHostAddress::LocalHost;
  // Port 0 lets the system choose a free port.
  s.Port = 0;
  s.DataFolder = dataFolder;
  s.LexiconFolder = LexiconFolder();
  s.Seed = seed;
  return s;
}

ServerProcess::~ServerProcess() {
  // Terminate first so the server can shut down in order, and kill only if it is still running
  // after 5 s. The second wait lets the killed child finish before the QProcess is destroyed.
  if (process_ && process_->state() != QProcess::NotRunning) {
    process_->terminate();
    if (!process_->waitForFinished(5000)) process_->kill();
    process_->waitForFinished(5000);
  }
}

bool ServerProcess::Start(const QStringList &arguments) {
  process_ = std::make_unique<QProcess>();
  // Merged so the port line and any error text from either stream end up in output_.
  process_->setProcessChannelMode(QProcess::MergedChannels);
  process_->start(QStringLiteral(VORPANE_SERVER),
                  QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                              QStringLiteral("0"), QStringLiteral("--lexicons"), LexiconFolder()} +
                      arguments);
  // The whole accumulated output is matched on each round, so a port line split across two reads
  // still matches. For example, "listening on port 41234" gives port_ 41234.
  QDeadlineTimer deadline(20000);
  const QRegularExpression portLine(QStringLiteral("listening on port (\\d+)"));
  while (!deadline.hasExpired()) {
    process_->waitForReadyRead(100);
    output_ += QString::fromUtf8(process_->readAll());
    const QRegularExpressionMatch match = portLine.match(output_);
    if (match.hasMatch()) {
      port_ = static_cast<quint16>(match.captured(1).toUInt());
      return true;
    }
    // Checked after reading, so whatever the child wrote before it exited stays in output_ for the
    // failure message.
    if (process_->state() == QProcess::NotRunning) return false;
  }
  return false;
}

void ServerProcess::Kill() {
  process_->kill();  // SIGKILL: no chance to write anything more
  process_->waitForFinished(5000);
}

}  // namespace vorpane::testing
