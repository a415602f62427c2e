// The game window played from the keyboard, with real key events on the window: START
// by its key, a whole first move typed (cursor, letters, a refused letter, a blank with
// "?", Backspace) and played with Enter scores as the same tiles laid any other way;
// PASS, HINT and the tabs answer their keys; every hint names its key and the help
// documents every key; a text field keeps the keys typed into it.
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QtTest>
#include <functional>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "app/TableKeys.h"
#include "engine/Game.h"
#include "engine/TurnLoop.h"
#include "views/NotebookPages.h"
#include "views/PlayerPage.h"

using namespace vorpane;

namespace {

const QString OnePerson = QString::fromLatin1(apptest::QuietSettings) +
                          QStringLiteral("AutoTile=1\nHintsOn=1\n[Player1]\nSort=3\n[Player2]\nSort=1\n");

void Press(QWidget &window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(&window, key, mods);
}

void Type(QWidget &window, const QString &text) {
  for (const QChar c : text) {
    if (c == QLatin1Char('?'))
      Press(window, Qt::Key_Question, Qt::ShiftModifier);
    else
      Press(window, static_cast<Qt::Key>(Qt::Key_A + (c.toUpper().unicode() - 'A')));
  }
}

// Runs a game started with Ctrl+N; turn(n) acts in the person's n-th turn (from 1) and
// returns false to abandon the game there.
void PlayByKeys(TBoardForm &form, Game &game, const std::function<bool(int)> &turn) {
  int turns = 0;
  TNbButton &done = form.Button(GameButton::Done);
  std::function<void()> step = [&] {
    const GameState &s = game.State;
    if (!s.GameInProgress || !done.isVisible() || !done.isEnabled() || s.TurnDone) {
      QTimer::singleShot(20, &form, step);
      return;
    }
    if (!turn(++turns)) {
      game.State.AbortRequested = true;
      return;
    }
    QTimer::singleShot(20, &form, step);
  };
  QTimer::singleShot(20, &form, step);
  Press(form, Qt::Key_N, Qt::ControlModifier);
  // START runs its game from a queued call: wait for it to begin and to end.
  QTRY_VERIFY_WITH_TIMEOUT(!game.State.GameInProgress && turns > 0, 20000);
}

}  // namespace

class KeysTest : public QObject {
  Q_OBJECT
 private slots:
  void aWholeFirstMoveTypedAndPlayedWithEnter();
  void passHintAndTabsAnswerTheirKeys();
  void hintsAndHelpNameEveryKey();
  void aTextFieldKeepsItsKeys();
};

void KeysTest::aWholeFirstMoveTypedAndPlayedWithEnter() {
  apptest::Window w(OnePerson);
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  GameState &s = game.State;
  std::string board, rackAfterTyping;
  bool picker = false;
  PlayByKeys(form, game, [&](int turn) {
    if (turn > 1) return false;
    s.PlayerRacks[1] = "CAT@SXE";
    game.display().PaintRack();
    Press(form, Qt::Key_Left);
    Type(form, QStringLiteral("CAQS"));  // Q: not in the rack; S: a slip
    Press(form, Qt::Key_Backspace);
    Type(form, QStringLiteral("?t"));
    for (int c = 4; c <= 6; ++c) board += static_cast<char>(s.BoardLetters[5][c]);
    rackAfterTyping = s.PlayerRacks[1];
    QTimer::singleShot(0, &form, [&] { picker = form.BlankPicker().isVisible(); });
    Press(form, Qt::Key_Return);
    return true;
  });
  QCOMPARE(QByteArray::fromStdString(board), QByteArray("\x83\x81\x80"));
  // The slip went back to the first empty slot, as a tile taken back by the mouse.
  QCOMPARE(QString::fromStdString(rackAfterTyping), QStringLiteral("S T  XE"));
  QVERIFY(!picker);
  // "CAt" across (5,4)..(5,6) on the first move: three squares of height 1, doubled.
  QCOMPARE(s.ScoreSheets[1].Lines.size(), std::size_t(1));
  QCOMPARE(QString::fromStdString(s.ScoreSheets[1].Lines[0]), QStringLiteral("6\tCAT "));
  QCOMPARE(s.PlayerScores[1], 6);
  QCOMPARE(s.BoardLetters[5][6], static_cast<unsigned char>('t'));
}

void KeysTest::passHintAndTabsAnswerTheirKeys() {
  apptest::Window w(OnePerson);
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  Press(form, Qt::Key_7, Qt::AltModifier);
  QCOMPARE(form.Notebook().NotebookPage(), 7);
  Press(form, Qt::Key_1, Qt::AltModifier);
  QCOMPARE(form.Notebook().NotebookPage(), 1);
  // With a chooser's list open the keys reach the list first: a tab's key closes it and
  // still shows the tab.
  Press(form, Qt::Key_3, Qt::AltModifier);
  TPListPanel &kinds = form.Pages().Players()->KindDropDown();
  QTest::mouseClick(form.Pages().Players()->KindChooser().Image, Qt::LeftButton, {}, QPoint(140, 8));
  QVERIFY(kinds.isVisible());
  QTest::keyClick(&kinds, Qt::Key_Alt);
  QVERIFY(kinds.isVisible());
  QTest::keyClick(&kinds, Qt::Key_6, Qt::AltModifier);
  QVERIFY(!kinds.isVisible());
  QCOMPARE(form.Notebook().NotebookPage(), 6);
  GameState &s = game.State;
  int hintsBefore = -1, hintsAfter = -1;
  bool exchanging = false;
  std::string laidByHint;
  PlayByKeys(form, game, [&](int turn) {
    if (turn > 1) return false;
    hintsBefore = s.HintsLeft;
    Press(form, Qt::Key_H, Qt::ControlModifier);
    hintsAfter = s.HintsLeft;
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c)
        if (IsPending(s.BoardLetters[r][c])) laidByHint += static_cast<char>(s.BoardLetters[r][c]);
    Press(form, Qt::Key_P, Qt::ControlModifier);
    exchanging = s.ExchangeMode;
    // Enter is DONE: the exchange of nothing ends the turn.
    Press(form, Qt::Key_Return);
    return true;
  });
  QCOMPARE(hintsAfter, hintsBefore - 1);
  QVERIFY(!laidByHint.empty());
  QVERIFY(exchanging);
  QCOMPARE(s.ScoreSheets[1].Lines.size(), std::size_t(1));
  QCOMPARE(QString::fromStdString(s.ScoreSheets[1].Lines[0]), QStringLiteral("0\t=> PASSED"));
}

void KeysTest::hintsAndHelpNameEveryKey() {
  apptest::Window w;
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  QFile help(QStringLiteral(":/help/keys.html"));
  QVERIFY(help.open(QIODevice::ReadOnly));
  const QString page = QString::fromUtf8(help.readAll());
  const std::pair<QWidget *, QString> controls[] = {
      {&form.Button(GameButton::Done), TableKeys::DoneKey},  {&form.Button(GameButton::Pass), TableKeys::PassKey},
      {&form.Button(GameButton::Hint), TableKeys::HintKey},  {&form.Button(GameButton::Help), TableKeys::HelpKey},
      {&form.Notebook().StartButton(), TableKeys::StartKey},
  };
  for (const auto &[control, key] : controls) {
    QVERIFY2(control->toolTip().endsWith(QStringLiteral(" (") + key + QStringLiteral(")")), qPrintable(control->toolTip()));
    QVERIFY2(control->statusTip() == control->toolTip(), qPrintable(key));
    QVERIFY2(page.contains(key), qPrintable(key));
  }
  for (const char *key : {"Arrow keys", "A letter", "<b>?</b> then a letter", "Space", "Backspace", "Escape",
                          "Ctrl+Enter", "Alt+1 to Alt+9", "Alt+F4"})
    QVERIFY2(page.contains(QString::fromLatin1(key)), key);
  // Each tab tells its key when the mouse rests on it.
  TkzTabPage &tabs = form.Notebook().Tabs();
  form.show();
  for (int page = 1; page <= TabCount; ++page) {
    int y = 0;
    while (y < tabs.height() && tabs.HitTest(y) != page) ++y;
    y += 10;
    QHelpEvent tip(QEvent::ToolTip, QPoint(9, y), tabs.mapToGlobal(QPoint(9, y)));
    QApplication::sendEvent(&tabs, &tip);
    const QString caption = tabs.Tabs()[static_cast<size_t>(page)].Caption();
    QTRY_COMPARE(QToolTip::text(), caption + QStringLiteral(" (Alt+") + QString::number(page) + ")");
  }
  QToolTip::hideText();
}

void KeysTest::aTextFieldKeepsItsKeys() {
  apptest::Window w(OnePerson);
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  GameState &s = game.State;
  QString typed;
  bool turnDone = true, laid = true;
  PlayByKeys(form, game, [&](int turn) {
    if (turn > 1) return false;
    s.PlayerRacks[1] = "CAT@SXE";
    // A field of the window has the focus (as a page's edit field when clicked).
    QLineEdit field(&form);
    field.show();
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("cat"));
    QTest::keyClick(&field, Qt::Key_Return);
    QTest::keyClick(&field, Qt::Key_Left);
    typed = field.text();
    turnDone = s.TurnDone;
    laid = false;
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c) laid = laid || IsPending(s.BoardLetters[r][c]);
    return false;
  });
  QCOMPARE(typed, QStringLiteral("cat"));
  QVERIFY(!turnDone);
  QVERIFY(!laid);
}

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(KeysTest)
#include "KeysTest.moc"
