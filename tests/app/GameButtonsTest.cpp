// The game buttons during a person's turn, clicked as a person clicks them: they show
// when the game starts, PASS enters exchange mode with its message in the seat's
// colour, DONE then ends the turn, and each button comes back up after its action.
#include <QApplication>
#include <QtTest>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "views/KzStatusPanel.h"
#include "engine/Game.h"
#include "engine/TurnLoop.h"

using namespace vorpane;

namespace {

void Click(TNbButton &button) {
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
}

}  // namespace

class GameButtonsTest : public QObject {
  Q_OBJECT
 private slots:
  void passThenDoneInAPersonsTurn();
};

void GameButtonsTest::passThenDoneInAPersonsTurn() {
  apptest::Window w(QString::fromLatin1(apptest::QuietSettings) +
                           QStringLiteral("[Player1]\nSort=3\n[Player2]\nSort=1\n"));
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  GameState &s = game.State;
  TNbButton &done = form.Button(GameButton::Done);
  TNbButton &pass = form.Button(GameButton::Pass);

  bool hiddenBefore = !done.isVisible() && !pass.isVisible();
  bool exchangeAsked = false, doneUp = false, passUp = false;
  QString message;
  QColor messageColour;
  int turnsSeen = 0;
  std::function<void()> step = [&] {
    // The person acts once DONE shows and takes clicks.
    if (!done.isVisible() || !done.isEnabled()) {
      QTimer::singleShot(50, &form, step);
      return;
    }
    ++turnsSeen;
    if (turnsSeen == 1) {
      Click(pass);
      passUp = pass.Up();
      exchangeAsked = s.ExchangeMode;
      TKzPanel *strip = form.StatusPanel().MessageStrip;
      message = strip->isVisible() ? strip->Caption() : QString();
      messageColour = strip->Colour();
      Click(done);
      doneUp = done.Up();
      QTimer::singleShot(50, &form, step);
    } else {
      s.AbortRequested = true;
    }
  };
  QTimer::singleShot(50, &form, step);
  form.RunCommand([&] { StartOrAbortGame(game); });

  QVERIFY(hiddenBefore);
  QVERIFY(exchangeAsked);
  QCOMPARE(message, QStringLiteral(" Click on rack tiles to discard"));
  QVERIFY(passUp && doneUp);
  QVERIFY(turnsSeen >= 2);  // DONE ended the first turn
  QVERIFY(!s.GameInProgress);
  QVERIFY(!done.isVisible() && !pass.isVisible());
  QCOMPARE(messageColour, TKzStatusPanel::SeatColour(1));
  QVERIFY(messageColour != QColor(Qt::red));
}

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(GameButtonsTest)
#include "GameButtonsTest.moc"
