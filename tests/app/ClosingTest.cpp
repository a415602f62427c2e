// Closing the window: refused with a beep while a game or a solve runs, with the abandon
// question during a game; Yes ends the game and then the program, No lets it go on.
#include <QApplication>
#include <QtTest>
#include <functional>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "engine/Game.h"
#include "engine/TurnLoop.h"

using namespace vorpane;

namespace {

const std::string AbandonQuestion = "Game In Progress\r\rAbandon Game ?";

// Runs action once, as soon as ready() holds; polled from the event loop, which the game
// runs inside its waits.
void WhenReady(QObject &owner, std::function<bool()> ready, std::function<void()> action) {
  auto *poll = new QTimer(&owner);
  QObject::connect(poll, &QTimer::timeout, &owner, [poll, ready = std::move(ready), action = std::move(action)] {
    if (!ready()) return;
    poll->stop();
    poll->deleteLater();
    action();
  });
  poll->start(20);
}

int ScoreSum(const GameState &s) {
  int sum = 0;
  for (int seat = 1; seat <= MaxPlayers; ++seat) sum += s.PlayerScores[seat];
  return sum;
}

}  // namespace

class ClosingTest : public QObject {
  Q_OBJECT
 private slots:
  void altF4WithNoGameEndsTheProgram();
  void closeDuringAComputerGame_data();
  void closeDuringAComputerGame();
  void closeDuringASolveIsRefusedWithoutAQuestion();
};

void ClosingTest::altF4WithNoGameEndsTheProgram() {
  apptest::Window w(QString::fromLatin1(apptest::QuietSettings));
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  QTest::keyClick(&form, Qt::Key_F4, Qt::AltModifier);
  QVERIFY(!form.isVisible());
  QVERIFY(shell.questions.empty());
  QVERIFY(!form.Backdrop().isVisible());
}

void ClosingTest::closeDuringAComputerGame_data() {
  QTest::addColumn<bool>("answer");
  QTest::newRow("Yes ends the game, then the program") << true;
  QTest::newRow("No lets the game go on") << false;
}

void ClosingTest::closeDuringAComputerGame() {
  QFETCH(bool, answer);
  apptest::Window w(QString::fromLatin1(apptest::QuietSettings) +
                           QStringLiteral("[Player1]\nSort=2\n[Player2]\nSort=2\n"));
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  QCOMPARE(game.State.PlayerKinds[1], pkComputer);
  shell.answers = {answer};

  const GameState &s = game.State;
  bool stillRunningAfterNo = false;
  int scoreWhenAsked = 0;
  // Alt+F4 as a person presses it, once the computers have played a word.
  WhenReady(form, [&] { return s.GameInProgress && ScoreSum(s) > 0; }, [&] {
    QTest::keyClick(&form, Qt::Key_F4, Qt::AltModifier);
    scoreWhenAsked = ScoreSum(s);
    if (answer) return;
    // After No the game goes on: another word is played; then ABORT ends it.
    WhenReady(form, [&] { return !s.GameInProgress || ScoreSum(s) > scoreWhenAsked; }, [&] {
      stillRunningAfterNo = s.GameInProgress && form.isVisible();
      game.State.AbortRequested = true;
    });
  });
  // START, as the notebook's button runs it: the whole game inside the handler.
  form.RunCommand([&] { StartOrAbortGame(game); });

  QCOMPARE(shell.questions, std::vector<std::string>{AbandonQuestion});
  QCOMPARE(shell.beeps, 1);
  QVERIFY(!game.State.GameInProgress);
  QCOMPARE(game.State.CloseRequested, answer);
  if (answer) {
    // The window goes once the game's handler has returned, not from inside it.
    QVERIFY(form.isVisible());
    QTRY_VERIFY(!form.isVisible());
  } else {
    QVERIFY(stillRunningAfterNo);
    QTest::qWait(100);
    QVERIFY(form.isVisible());
  }
}

void ClosingTest::closeDuringASolveIsRefusedWithoutAQuestion() {
  apptest::Window w(QString::fromLatin1(apptest::QuietSettings));
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  game.State.SolveRunning = true;
  QTest::keyClick(&form, Qt::Key_F4, Qt::AltModifier);
  QVERIFY(form.isVisible());
  QCOMPARE(shell.beeps, 1);
  QVERIFY(shell.questions.empty());
  QVERIFY(!game.State.CloseRequested);
  game.State.SolveRunning = false;
}

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(ClosingTest)
#include "ClosingTest.moc"
