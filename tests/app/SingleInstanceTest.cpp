// One running game per user: a second start finds the first and asks it forward; a lock
// left by a crashed game does not block a start.
#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QtTest>

#include "app/SingleInstance.h"

using namespace vorpane;

class SingleInstanceTest : public QObject {
  Q_OBJECT
 private slots:
  void secondStartAsksTheFirstForward();
  void lockOfACrashedGameIsTakenOver();
  void unreachableFirstIsReportedInTime();
};

void SingleInstanceTest::secondStartAsksTheFirstForward() {
  QTemporaryDir folder;
  SingleInstance first(QStringLiteral("Vorpane - Plenfor Software"), folder.path());
  QVERIFY(first.BecomeFirst());
  QSignalSpy asked(&first, &SingleInstance::raiseRequested);

  SingleInstance second(QStringLiteral("Vorpane - Plenfor Software"), folder.path());
  QVERIFY(!second.BecomeFirst());
  QVERIFY(second.AskFirstToRaise());
  QVERIFY(asked.wait(2000));
  QCOMPARE(asked.count(), 1);
}

void SingleInstanceTest::lockOfACrashedGameIsTakenOver() {
  QTemporaryDir folder;
  const QString name = QStringLiteral("Vorpane - Plenfor Software");
  // What a game killed mid-run leaves: its lock (naming a process that is gone) and
  // its socket file.
  QFile lock(folder.filePath(name + QStringLiteral(".lock")));
  QVERIFY(lock.open(QIODevice::WriteOnly));
  lock.write("999999\nVorpane\n" + QHostInfo::localHostName().toUtf8() + "\n");
  lock.close();
  QFile socket(folder.filePath(name + QStringLiteral(".socket")));
  QVERIFY(socket.open(QIODevice::WriteOnly));
  socket.close();

  SingleInstance game(name, folder.path());
  QVERIFY(game.BecomeFirst());
  SingleInstance later(name, folder.path());
  QVERIFY(!later.BecomeFirst());
  QVERIFY(later.AskFirstToRaise());
}

void SingleInstanceTest::unreachableFirstIsReportedInTime() {
  QTemporaryDir folder;
  SingleInstance lone(QStringLiteral("nobody listens"), folder.path());
  QElapsedTimer clock;
  clock.start();
  QVERIFY(!lone.AskFirstToRaise(300));
  QVERIFY(clock.elapsed() < 1000);
}

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
