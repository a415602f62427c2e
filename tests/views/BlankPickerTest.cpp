// Choosing a blank's letter with the picker: the engine's question shows it, a click on
// a letter answers, and nothing but a press and release on one letter answers.
#include <QtTest>
#include <memory>

#include "BoardTableSupport.h"
#include "controls/StripButton.h"
#include "engine/MoveCheck.h"
#include "views/ViewGeometry.h"

using namespace vorpane;
using namespace vorpane::geometry;
using boardtest::SamePixels;
using boardtest::Table;

// Each slot works on a fresh Table made by init. After each test, cleanup saves a picture of the
// window if the test failed or VORPANE_KEEP_GRABS is set, then destroys the table.
class BlankPickerTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Table> t;

  // Runs the engine's question while script plays the person; returns its answer.
  unsigned char Ask(const std::function<void(int)> &script) {
    // script is given the value of calls, which starts at 0 and rises by one each time onMessages
    // fires, so a test can act at a chosen wait inside AskBlankLetter.
    int calls = 0;
    t->shell.onMessages = [&] { script(calls++); };
    const unsigned char letter = AskBlankLetter(t->game);
    // The hook captures the local calls by reference, so it is cleared before Ask returns and no
    // later wait can reach a dead counter.
    t->shell.onMessages = nullptr;
    return letter;
  }
  void Click(int i) {
    TNbButton &b = t->picker->Button(i);
    // Press and release both land at (8,8) inside the button, which makes a full left click on one
    // letter.
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
  }

 private slots:
  void init() { t = std::make_unique<Table>(); }
  void cleanup() {
    boardtest::KeepGrabOfFailure(*t);
    t.reset();
  }

  void lettersSitInFourRowsOfEight() {
    QCOMPARE(t->picker->geometry(), QRect(495, 341, 156, 77));
    QVERIFY(!t->picker->isVisible());
    for (int i : {1, 8, 9, 26}) {
      TNbButton &b = t->picker->Button(i);
      QCOMPARE(b.pos(), QPoint(PickerButtonLeft(i), PickerButtonTop(i)));
      QCOMPARE(b.Caption(), QString(QChar('A' + i - 1)));
    }
    // These are fixed numbers, so a mistake shared by PickerButtonLeft/PickerButtonTop and the
    // picker would still fail here.
    QCOMPARE(t->picker->Button(26).pos(), QPoint(3 + 19, 3 + 54));
  }

  void aClickOnALetterAnswers() {
    bool shownWhileAsking = false;
    const unsigned char letter = Ask([&](int call) {
      // The test acts only on the fourth wait (call 3), when the question should already be
      // showing the picker.
      if (call != 3) return;
      // The cursor value 3 is what CursorRecord stores for ScreenCursor::ChoosingBlank.
      shownWhileAsking = t->picker->isVisible() && t->display.cursor == 3;
      if (qEnvironmentVariableIsSet("VORPANE_KEEP_GRABS"))
        boardtest::SaveGrab(t->window->grab().toImage(), QStringLiteral("pickerShown"));
      // Button 17 is Q ('A' + 16), and the answer comes back as lowercase 'q'.
      Click(17);
    });
    QVERIFY(shownWhileAsking);
    QCOMPARE(letter, static_cast<unsigned char>('q'));
    QVERIFY(!t->picker->isVisible());
    QCOMPARE(t->display.cursor, 0);
    QVERIFY(t->picker->Button(17).Up());
    QCOMPARE(t->s.PickedLetter, static_cast<unsigned char>('q'));
  }

  void onlyAPressAndReleaseOnOneLetterAnswers() {
    const unsigned char letter = Ask([&](int call) {
      TNbButton &a = t->picker->Button(1);
      // The steps at calls 2, 4 and 6 leave a wait between each gesture and the next.
      if (call == 2) {
        // Pressed on A, let go beside it: no answer, A springs back up.
        QTest::mousePress(&a, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        QTest::mouseRelease(&a, Qt::LeftButton, Qt::NoModifier, QPoint(40, 8));
      } else if (call == 4) {
        QVERIFY(a.Up());
        // A right click is no answer either.
        QTest::mousePress(&a, Qt::RightButton, Qt::NoModifier, QPoint(8, 8));
        QTest::mouseRelease(&a, Qt::RightButton, Qt::NoModifier, QPoint(8, 8));
      } else if (call == 6) {
        // A picked value still at 0 shows that neither the slipped press nor the right click
        // reported a letter.
        QCOMPARE(t->shell.picked, static_cast<unsigned char>(0));
        Click(26);
      }
    });
    QCOMPARE(letter, static_cast<unsigned char>('z'));
  }

  void closingTheWindowWhileAskingAnswersNothing() {
    const unsigned char letter = Ask([&](int call) {
      // A close request made during the wait ends the question with no letter (0).
      if (call == 3) t->s.CloseRequested = true;
    });
    QCOMPARE(letter, static_cast<unsigned char>(0));
    QVERIFY(!t->picker->isVisible());
  }

  void aClickWhileHiddenAnswersNothing() {
    // No question is running, so the picker is hidden and this click reports nothing.
    Click(5);
    QCOMPARE(t->shell.picked, static_cast<unsigned char>(0));
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(BlankPickerTest)
#include "BlankPickerTest.moc"
