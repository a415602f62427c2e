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

struct Table {
  explicit Table(bool fullScreen)
      : folders(QString::fromLatin1(apptest::QuietSettings) +
                (fullScreen ? QStringLiteral("FullScreen=1\n") : QString())),
        game(shell),
        form(game, shell, {folders.ProgramFolder(), 0}) {}
  bool Started() { return apptest::WaitForStart(form); }
  apptest::Folders folders;
  apptest::ScriptedShell shell;
  Game game;
  TBoardForm form;
};

bool ShowsFullScreen(TBoardForm &form) {
  TKzFsBack &back = form.Backdrop();
  const QRect screen = form.screen()->geometry();
  return back.IsFullScreen && back.isVisible() && back.geometry() == screen && form.isVisible() &&
         form.size() == QSize(695, 529) && form.frameGeometry().center() == screen.center() &&
         form.windowHandle()->transientParent() == back.windowHandle();
}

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
  void maximiseEntersAndTheMenuLeaves();
  void minimiseAndRestore();
  void switchingAwayMinimisesUnlessIgnored();
  void backdropClickLeavesTheGameActive();
  void gradientFromTheStyle();
};

void FullScreenTest::settingOpensFullScreen() {
  Table t(true);
  QVERIFY(t.Started());
  QVERIFY(ShowsFullScreen(t.form));
  QTRY_COMPARE(QApplication::activeWindow(), &t.form);
  // The user's own display mode stays.
  QCOMPARE(t.form.Backdrop().DisplayMode().Requested(), QSize(800, 600));
  QCOMPARE(t.form.screen()->size(), QSize(t.form.Backdrop().SavedWidth, t.form.Backdrop().SavedHeight));
}

void FullScreenTest::maximiseEntersAndTheMenuLeaves() {
  Table t(false);
  QVERIFY(t.Started());
  QVERIFY(ShowsWindowed(t.form));
  t.form.showMaximized();
  QTRY_VERIFY(ShowsFullScreen(t.form));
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
  QCOMPARE(t.form.frameGeometry().center(), screen.center());
  QCOMPARE(t.form.Backdrop().DisplayMode().Requested(),
           QSize(t.form.Backdrop().SavedWidth, t.form.Backdrop().SavedHeight));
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

void FullScreenTest::switchingAwayMinimisesUnlessIgnored() {
  Table t(true);
  QVERIFY(t.Started());
  QTRY_COMPARE(QApplication::activeWindow(), &t.form);
  TKzFsBack &back = t.form.Backdrop();
  // Help and other windows of the game set this first: the game stays.
  back.IgnoreNextDeactivate = true;
  emit qApp->applicationStateChanged(Qt::ApplicationInactive);
  QVERIFY(ShowsFullScreen(t.form));
  QVERIFY(!back.IgnoreNextDeactivate);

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
  QCOMPARE(gradient.size(), QSize(1, 256));
  const imaging::TTileStyle &style = t.form.Renderer().Style;
  QCOMPARE(gradient.pixelColor(0, 0), imaging::ToQColor(style.FullScreenStartColor));
  QCOMPARE(gradient.pixelColor(0, 255), imaging::ToQColor(style.FullScreenEndColor));
  // What the screen shows: the gradient's top row at the top of the backdrop.
  const QImage shown = t.form.Backdrop().grab().toImage();
  QCOMPARE(shown.pixelColor(0, 0), gradient.pixelColor(0, 0));
}

QTEST_MAIN(FullScreenTest)
#include "FullScreenTest.moc"
