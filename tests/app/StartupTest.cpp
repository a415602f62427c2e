// The main window's start-up as a person sees it: a splash first, the window only once
// the splash has shown long enough, then centred with its title, buttons and focus.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "engine/Game.h"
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
  void buttonsAtTheirPlaces_data();
  void buttonsAtTheirPlaces();
  void noLexiconEndsWithoutAWindow();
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
  TBoardForm form(game, shell, {folders.ProgramFolder(), 3000});
  QSignalSpy finished(&form, &TBoardForm::startupFinished);

  // The constructor has done the work but shown nothing of the window.
  QVERIFY(!form.StartupFailed());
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

void StartupTest::buttonsAtTheirPlaces_data() {
  QTest::addColumn<int>("which");
  QTest::addColumn<QPoint>("topLeft");
  QTest::addColumn<QString>("hint");
  QTest::addColumn<bool>("visible");
  QTest::newRow("DONE") << int(GameButton::Done) << QPoint(479, 473) << "Player turn done" << false;
  QTest::newRow("PASS") << int(GameButton::Pass) << QPoint(616, 473) << "Exchange tiles or pass" << false;
  QTest::newRow("HINT") << int(GameButton::Hint) << QPoint(479, 504) << "Suggest a word" << false;
  QTest::newRow("HELP") << int(GameButton::Help) << QPoint(616, 504) << "Display help file" << true;
}

void StartupTest::buttonsAtTheirPlaces() {
  QFETCH(int, which);
  QFETCH(QPoint, topLeft);
  QFETCH(QString, hint);
  QFETCH(bool, visible);
  apptest::Window w;
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  TNbButton &button = form.Button(static_cast<GameButton>(which));
  QCOMPARE(button.pos(), topLeft);
  QCOMPARE(button.size(), QSize(69, 21));
  QCOMPARE(button.toolTip(), hint);
  QCOMPARE(button.isVisible(), visible);
  // The turn loop shows them through the display port.
  game.display().ShowControl(GameControl::Done, true);
  QVERIFY(form.Button(GameButton::Done).isVisible());
}

void StartupTest::noLexiconEndsWithoutAWindow() {
  apptest::Folders folders({}, false);
  apptest::ScriptedShell shell;
  Game game(shell);
  TBoardForm form(game, shell, {folders.ProgramFolder(), 0});
  QVERIFY(form.StartupFailed());
  QCOMPARE(shell.errors.size(), std::size_t(1));
  QVERIFY(!form.Splash());
  QTest::qWait(50);
  QVERIFY(!form.isVisible());
  QVERIFY(!CursorHidden());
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
  bool closed = false;
  QTimer::singleShot(100, [&] {
    auto *box = qobject_cast<TfrmAbout *>(QApplication::activeModalWidget());
    if (!box) return;
    caption = box->windowTitle();
    size = box->size();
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
}

void StartupTest::hintsShowInTheStatusLine() {
  apptest::Window w;
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  TNbButton &help = form.Button(GameButton::Help);
  QTest::mouseMove(&help, QPoint(5, 5));
  QTRY_COMPARE(form.StatusPanel().StatusLine->text(), QStringLiteral("Display help file"));
}

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
