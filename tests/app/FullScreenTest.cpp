// Full-screen mode: the backdrop covers the screen under the main window, which stays
// centred at its own size and keeps the focus; minimising, switching away and restoring
// behave as a person expects, and the user's display mode is never changed.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "engine/Game.h"

using namespace vorpane;

namespace {

// Members are built in declaration order: shell before game, which takes it, and folders and game
// before form, which uses both.
struct Table {
  // "FullScreen=1" appended to the quiet settings makes the window open full screen.
  explicit Table(bool fullScreen)
      : folders(QString::fromLatin1(apptest::QuietSettings) +
                (fullScreen ? QStringLiteral("FullScreen=1\n") : QString())),
        game(shell),
        form(game, shell, apptest::Prepare(game, folders), 0) {}
  bool Started() { return apptest::WaitForStart(form); }
  apptest::Folders folders;
  apptest::ScriptedShell shell;
  Game game;
  TBoardForm form;
};

// Full screen means the backdrop is flagged, shown and exactly covers the screen, the form keeps
// its 695x529 size with its frame centred on the screen, and the form's transient parent is the
// backdrop, which keeps it above.
bool ShowsFullScreen(TBoardForm &form) {
  TKzFsBack &back = form.Backdrop();
  const QRect screen = form.screen()->geometry();
  return back.IsFullScreen && back.isVisible() && back.geometry() == screen && form.isVisible() &&
         form.size() == QSize(695, 529) && form.frameGeometry().center() == screen.center() &&
         form.windowHandle()->transientParent() == back.windowHandle();
}

// Windowed means the backdrop is neither flagged nor shown, the size is unchanged, and the form
// has no transient parent.
bool ShowsWindowed(TBoardForm &form) {
  const TKzFsBack &back = form.Backdrop();
  return !back.IsFullScreen && !back.isVisible() && form.isVisible() && form.size() == QSize(695, 529) &&
         !form.windowHandle()->transientParent();
}

}  // namespace

class FullScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void settingOpensFullScreen();
  void savedModeOpensTheNextStart_data();
  void savedModeOpensTheNextStart();
  void maximiseEntersAndTheMenuLeaves();
  void minimiseAndRestore();
  void helpKeepsItAndSwitchingAwayMinimises();
  void backdropClickLeavesTheGameActive();
  void gradientFromTheStyle();
};

void FullScreenTest::settingOpensFullScreen() {
  Table t(true);
  QVERIFY(t.Started());
  QVERIFY(ShowsFullScreen(t.form));
  // Activation arrives asynchronously, so it is polled with QTRY.
  QTRY_COMPARE(QApplication::activeWindow(), &t.form);
}

// Save preferences keeps the mode the window is in when it is pressed, whichever the
// settings opened it in; the next start opens in that mode.
void FullScreenTest::savedModeOpensTheNextStart_data() {
  QTest::addColumn<bool>("openedFullScreen");
  QTest::newRow("windowed, switched to full screen") << false;
  QTest::newRow("full screen, switched to a window") << true;
}

// The inner block destroys the first window before the second start, so the second start reads
// only what Save preferences wrote.
void FullScreenTest::savedModeOpensTheNextStart() {
  QFETCH(bool, openedFullScreen);
  apptest::Folders folders(QString::fromLatin1(apptest::QuietSettings) +
                           (openedFullScreen ? QStringLiteral("FullScreen=1\n") : QString()));
  {
    apptest::ScriptedShell shell;
    Game game(shell);
    TBoardForm form(game, shell, apptest::Prepare(game, folders), 0);
    QVERIFY(apptest::WaitForStart(form));
    QCOMPARE(form.Backdrop().IsFullScreen, openedFullScreen);
    // The window menu's "Full Screen" switches, as a person would.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 500), form.mapToGlobal(QPoint(20, 500)));
    QApplication::sendEvent(&form.Background(), &rightClick);
    QTRY_VERIFY(form.Menu().isVisible());
    // Two Downs and Return choose the menu's second item, which switches the mode.
    QTest::keyClick(&form.Menu(), Qt::Key_Down);
    QTest::keyClick(&form.Menu(), Qt::Key_Down);
    QTest::keyClick(&form.Menu(), Qt::Key_Return);
    QTRY_COMPARE(form.Backdrop().IsFullScreen, !openedFullScreen);
    // Save preferences is clicked on notebook page 7 after the switch, so the mode saved is the
    // new one.
    apptest::ClickNotebookTab(form, 7);
    apptest::ClickButton(form.Notebook().Options().FileButtonAt(FileButton::SavePreferences));
  }
  apptest::ScriptedShell shell;
  Game game(shell);
  TBoardForm form(game, shell, apptest::Prepare(game, folders), 0);
  QVERIFY(apptest::WaitForStart(form));
  // The second start must open in the opposite mode to the first.
  if (openedFullScreen) QTRY_VERIFY(ShowsWindowed(form));
  else QTRY_VERIFY(ShowsFullScreen(form));
}

void FullScreenTest::maximiseEntersAndTheMenuLeaves() {
  Table t(false);
  QVERIFY(t.Started());
  QVERIFY(ShowsWindowed(t.form));
  t.form.showMaximized();
  QTRY_VERIFY(ShowsFullScreen(t.form));
  // Maximising turns into full screen, and the window must not stay in the maximised state.
  QVERIFY(!(t.form.windowState() & Qt::WindowMaximized));

  QMenu &menu = t.form.Menu();
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 500), t.form.mapToGlobal(QPoint(20, 500)));
  QApplication::sendEvent(&t.form.Background(), &rightClick);
  QTRY_VERIFY(menu.isVisible());
  QTest::keyClick(&menu, Qt::Key_Down);
  QTest::keyClick(&menu, Qt::Key_Down);
  QTest::keyClick(&menu, Qt::Key_Return);
  QTRY_VERIFY(ShowsWindowed(t.form));
  const QRect screen = t.form.screen()->geometry();
  // After leaving full screen, the window's frame is centred on the screen again.
  QCOMPARE(t.form.frameGeometry().center(), screen.center());
}

void FullScreenTest::minimiseAndRestore() {
  Table t(true);
  QVERIFY(t.Started());
  t.form.showMinimized();
  QTRY_VERIFY(!t.form.Backdrop().isVisible());
  QVERIFY(t.form.Backdrop().IsFullScreen);
  t.form.showNormal();
  QTRY_VERIFY(ShowsFullScreen(t.form));
}

void FullScreenTest::helpKeepsItAndSwitchingAwayMinimises() {
  Table t(true);
  QVERIFY(t.Started());
  QTRY_COMPARE(QApplication::activeWindow(), &t.form);
  TKzFsBack &back = t.form.Backdrop();
  // HELP opens a window of the game itself: the game stays in full screen under it.
  apptest::ClickButton(t.form.Button(GameButton::Help));
  QWidget *help = nullptr;
  QTRY_VERIFY((help = apptest::VisibleTopLevel(QStringLiteral("HelpWindow"))) != nullptr);
  // The help window takes activation, yet the form stays in full screen beneath it.
  QTRY_COMPARE(QApplication::activeWindow(), help);
  QVERIFY(ShowsFullScreen(t.form));
  help->close();

  // Switching to another program gives the desktop back.
  emit qApp->applicationStateChanged(Qt::ApplicationActive);
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  QTRY_VERIFY(t.form.windowState() & Qt::WindowMinimized);
  QVERIFY(!back.isVisible());
  QVERIFY(back.IsFullScreen);
  t.form.showNormal();
  QTRY_VERIFY(ShowsFullScreen(t.form));
}

void FullScreenTest::backdropClickLeavesTheGameActive() {
  Table t(true);
  QVERIFY(t.Started());
  TKzFsBack &back = t.form.Backdrop();
  // The backdrop refuses focus; the 50 ms wait after the click lets any activation change arrive
  // before activeWindow is compared.
  QVERIFY(back.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  QTRY_COMPARE(QApplication::activeWindow(), &t.form);
  QTest::mouseClick(&back, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::qWait(50);
  QCOMPARE(QApplication::activeWindow(), &t.form);
  QVERIFY(ShowsFullScreen(t.form));
}

void FullScreenTest::gradientFromTheStyle() {
  Table t(true);
  QVERIFY(t.Started());
  const QImage &gradient = t.form.Backdrop().GradientBitmap();
  // The gradient is a single 256-row column: row 0 holds the style's start colour and row 255 its
  // end colour.
  QCOMPARE(gradient.size(), QSize(1, 256));
  const imaging::TTileStyle &style = t.form.Renderer().Style;
  QCOMPARE(gradient.pixelColor(0, 0), imaging::ToQColor(style.FullScreenStartColor));
  QCOMPARE(gradient.pixelColor(0, 255), imaging::ToQColor(style.FullScreenEndColor));
  // What the screen shows: the gradient's top row at the top of the backdrop.
  const QImage shown = t.form.Backdrop().grab().toImage();
  QCOMPARE(shown.pixelColor(0, 0), gradient.pixelColor(0, 0));
}

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(FullScreenTest)
#include "FullScreenTest.moc"
