// The main window's start-up as a person sees it: a splash first, the window only once
// the splash has shown long enough, then centred with its title, buttons and focus.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>
#include <functional>
#include <vector>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "app/Startup.h"
#include "engine/Game.h"
#include "engine/GameTables.h"
#include "engine/TurnLoop.h"
#include "views/BagGeometry.h"
#include "shell/qt/AboutBox.h"
#include "shell/qt/HelpViewer.h"

using namespace vorpane;

namespace {

bool CursorHidden() {
  const QCursor *cursor = QGuiApplication::overrideCursor();
  return cursor && cursor->shape() == Qt::BlankCursor;
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT
 private slots:
  void firstHalfBuildsUnseenBehindTheSplash();
  void buttonsAtTheirPlaces();
  void noLexiconEndsWithoutAWindow();
  void bagShowsItsGreetingOverAnEmptyBag();
  void helpFromButtonAndKey();
  void aboutBoxFromTheWindowMenu_data();
  void aboutBoxFromTheWindowMenu();
  void hintsShowInTheStatusLine();
};

void StartupTest::firstHalfBuildsUnseenBehindTheSplash() {
  apptest::Folders folders(QString::fromLatin1(apptest::QuietSettings));
  apptest::ScriptedShell shell;
  Game game(shell);
  QElapsedTimer clock;
  clock.start();
  StartupResult startup = PrepareStartup(game, folders.ProgramFolder());
  QVERIFY(startup.ok);
  TBoardForm form(game, shell, std::move(startup), 3000);
  QSignalSpy finished(&form, &TBoardForm::startupFinished);

  // The constructor has done the work but shown nothing of the window.
  QVERIFY(form.Splash() && form.Splash()->isVisible());
  QVERIFY(CursorHidden());
  QVERIFY(!form.isVisible());
  QCOMPARE(form.windowTitle(), QStringLiteral("Vorpane - English (UK)"));
  QVERIFY(game.Lexicon.LexiconWordCount > 1000);
  QVERIFY(QFile::exists(folders.DataFolder() + QStringLiteral("/English(UK).vr1")));
  QCOMPARE(&game.display(), static_cast<vorpane::Display *>(&form.Adapter()));
  QCOMPARE(form.size(), QSize(695, 529));

  // The second half waits for the event loop and for the splash's time.
  QTest::qWait(150);
  QVERIFY(!form.StartupFinished());
  QVERIFY(!form.isVisible());
  QVERIFY(finished.wait(10000));
  QVERIFY(clock.elapsed() >= 3000);
  QVERIFY(form.isVisible());
  QVERIFY(!form.Splash());
  QVERIFY(!CursorHidden());
  QVERIFY(!form.Backdrop().isVisible());
  const QRect screen = form.screen()->geometry();
  QCOMPARE(form.frameGeometry().center().x(), screen.center().x());
  QTRY_COMPARE(QApplication::activeWindow(), &form);
}

// Each game button answers a click at its place in the window: HELP from the start,
// HINT, PASS and DONE in a person's turn.
void StartupTest::buttonsAtTheirPlaces() {
  apptest::Window w(QString::fromLatin1(apptest::QuietSettings) +
                    QStringLiteral("[Player1]\nSort=3\n[Player2]\nSort=1\n"));
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  GameState &s = game.State;
  // What stands at the place in the window takes the click.
  const auto clickAt = [&form](QPoint topLeft) {
    const QPoint at = topLeft + QPoint(34, 10);
    QWidget *there = form.childAt(at);
    QVERIFY(there);
    QTest::mouseClick(there, Qt::LeftButton, {}, there->mapFrom(&form, at));
    QCoreApplication::processEvents();
  };
  clickAt(QPoint(616, 504));
  QTRY_VERIFY(apptest::VisibleTopLevel(QStringLiteral("HelpWindow")));
  apptest::VisibleTopLevel(QStringLiteral("HelpWindow"))->close();

  const auto pending = [&s] {
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c)
        if (IsPending(s.BoardLetters[r][c])) return true;
    return false;
  };
  bool hinted = false, exchanging = false;
  int turnsSeen = 0;
  std::function<void()> step = [&] {
    if (!form.Button(GameButton::Done).isVisible() || !form.Button(GameButton::Done).isEnabled()) {
      QTimer::singleShot(50, &form, step);
      return;
    }
    if (++turnsSeen == 1) {
      // A rack that surely makes a word: a dealt one may make none, and HINT then lays nothing.
      s.PlayerRacks[s.CurrentPlayer] = "STONEAR";
      game.display().PaintRack();
      clickAt(QPoint(479, 504));  // HINT lays a word
      hinted = pending();
      clickAt(QPoint(616, 473));  // PASS takes it back and asks for tiles to exchange
      exchanging = s.ExchangeMode && !pending();
      clickAt(QPoint(479, 473));  // DONE ends the turn
      QTimer::singleShot(50, &form, step);
    } else {
      s.AbortRequested = true;
    }
  };
  QTimer::singleShot(50, &form, step);
  form.RunCommand([&] { StartOrAbortGame(game); });
  QVERIFY(hinted);
  QVERIFY(exchanging);
  QVERIFY(turnsSeen >= 2);
}

void StartupTest::noLexiconEndsWithoutAWindow() {
  apptest::Folders folders({}, false);
  apptest::ScriptedShell shell;
  Game game(shell);
  QVERIFY(!PrepareStartup(game, folders.ProgramFolder()).ok);
  QCOMPARE(shell.errors.size(), std::size_t(1));
  // Neither the splash nor the window.
  QTest::qWait(50);
  for (QWidget *window : QApplication::topLevelWidgets()) QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
  QVERIFY(!CursorHidden());
}

// Before the first game the bag view shows the start-up letters (face down), while the
// game's own bag stays empty: nothing can be drawn from the greeting.
void StartupTest::bagShowsItsGreetingOverAnEmptyBag() {
  apptest::Window w(QString::fromLatin1(apptest::QuietSettings));
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  QCOMPARE(game.State.TileBag, std::string(BagCapacity, ' '));
  QCOMPARE(game.State.BagCount, 0);
  TNoteTileBag &bag = form.Notebook().TileBag();
  const auto inside = [&bag](int slot) { return bag.BackBuffer().copy(bag::SlotRect(slot).adjusted(1, 1, -1, -1)); };
  const QImage down = form.Table().Art().SmallStrip.copy(QRect(bag::FaceDownCell, QSize(17, 17))).copy(1, 1, 15, 15);
  const std::string greeting = StartupBag();
  for (int slot = 1; slot <= BagCapacity; ++slot) {
    const bool tile = greeting[static_cast<std::size_t>(slot - 1)] != ' ';
    QVERIFY2((inside(slot).convertToFormat(QImage::Format_RGB32) == down.convertToFormat(QImage::Format_RGB32)) == tile,
             qPrintable(QString::number(slot)));
  }
}

void StartupTest::helpFromButtonAndKey() {
  apptest::Window w;
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));

  TNbButton &help = form.Button(GameButton::Help);
  QTest::mousePress(&help, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(&help, Qt::LeftButton, {}, QPoint(10, 10));
  auto *window = form.findChild<THelpWindow *>();
  QVERIFY(window);
  QTRY_VERIFY(window->isVisible());
  QVERIFY(window->Browser()->toPlainText().contains(QStringLiteral("Contents")));
  QVERIFY(help.Up());
  window->close();

  QTest::keyClick(&form, Qt::Key_F1);
  QTRY_VERIFY(window->isVisible());
  QCOMPARE(form.findChildren<THelpWindow *>().size(), 1);
  QCOMPARE(ShowHelp(&form, QStringLiteral("Vorpane.hlp"), HelpDefaultTopic, 0), 0);
}

void StartupTest::aboutBoxFromTheWindowMenu_data() {
  QTest::addColumn<bool>("byKey");
  QTest::newRow("a key closes it") << true;
  QTest::newRow("a click closes it") << false;
}

void StartupTest::aboutBoxFromTheWindowMenu() {
  QFETCH(bool, byKey);
  apptest::Window w;
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));

  QString caption;
  QSize size;
  QString licence;
  QImage foot;
  bool closed = false;
  QTimer::singleShot(100, [&] {
    auto *box = qobject_cast<TfrmAbout *>(QApplication::activeModalWidget());
    if (!box) return;
    caption = box->windowTitle();
    size = box->size();
    licence = box->accessibleDescription();
    foot = box->grab().toImage().copy(0, box->height() - 18, box->width(), 18);
    if (byKey) QTest::keyClick(box, Qt::Key_Space);
    else QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(100, 100));
    closed = !box->isVisible();
  });
  // A right click on the bare background opens the window menu: the platform turns the
  // click into this event.
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 500), form.mapToGlobal(QPoint(20, 500)));
  QApplication::sendEvent(&form.Background(), &rightClick);
  QMenu &menu = form.Menu();
  QTRY_VERIFY(menu.isVisible());
  QTest::keyClick(&menu, Qt::Key_Down);
  QTest::keyClick(&menu, Qt::Key_Return);
  QTRY_VERIFY(closed);
  QCOMPARE(caption, QStringLiteral("About Vorpane - v") + FileVersionText(QCoreApplication::applicationFilePath()));
  QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"))
              .match(FileVersionText(QCoreApplication::applicationFilePath())).hasMatch());
  QCOMPARE(size, QSize(294, 349));
  // The licence in one line along the foot: white letters on the shaded band, and the
  // same words for a screen reader.
  QCOMPARE(licence, QStringLiteral("Licence: GNU GPL version 3 or later (GPL-3.0-or-later)"));
  int white = 0;
  for (int y = 0; y < foot.height(); ++y)
    for (int x = 0; x < foot.width(); ++x) white += qGray(foot.pixel(x, y)) > 200;
  QVERIFY2(white > 100, qPrintable(QString::number(white)));
}

// Every control with a hint shows it in the status line while the mouse is over it and
// no game runs, on whichever page it stands.
void StartupTest::hintsShowInTheStatusLine() {
  apptest::Window w;
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  const std::vector<std::pair<int, QString>> rows = {
      {1, QStringLiteral("Start new game (Ctrl+N)")},
      {1, QStringLiteral("Display help file (F1)")},
      {3, QStringLiteral("Select player type")},
      {3, QStringLiteral("Set long or short words bias")},
      {3, QStringLiteral("Set open or closed game bias")},
      {3, QStringLiteral("Set level of difficulty")},
      {3, QStringLiteral("L click - Edit player name")},
      {6, QStringLiteral("L click - Add letter : R click - List")},
      {6, QStringLiteral("Select language dictionary")},
      {6, QStringLiteral("D L click - Delete word")},
      {6, QStringLiteral("D L click - Add word : R click - Delete")},
      {7, QStringLiteral("Sound effects on or off")},
      {7, QStringLiteral("Hints enabled on or off")},
      {7, QStringLiteral("Load game (Ctrl+O)")},
      {7, QStringLiteral("Change background")},
      {8, QStringLiteral("R click - Fill bag")},
      {8, QStringLiteral("Solve for best word score")},
      {9, QStringLiteral("L click - Add letter")},
      {9, QStringLiteral("R click - Delete")},
  };
  QLabel &statusLine = *form.StatusPanel().StatusLine;
  for (const auto &[page, hint] : rows) {
    apptest::ClickNotebookTab(form, page);
    QWidget *control = nullptr;
    for (QWidget *candidate : form.findChildren<QWidget *>())
      if (candidate->toolTip() == hint && candidate->isVisible()) {
        control = candidate;
        break;
      }
    QVERIFY2(control, qPrintable(hint));
    // From the bare background onto the control, as the mouse goes.
    QTest::mouseMove(&form, QPoint(20, 500));
    QTest::mouseMove(control, control->rect().center());
    QTRY_COMPARE(statusLine.text(), hint);
  }
}

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
