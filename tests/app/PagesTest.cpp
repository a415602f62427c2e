// The seat, dictionary and tools pages inside the real window: the tabs show them, the
// engine's display calls reach them, and a dictionary chosen on its page retitles the
// window.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "engine/Game.h"
#include "views/BagGeometry.h"
#include "views/DictionaryPage.h"
#include "views/PlayerPage.h"
#include "views/SummarySeatRows.h"
#include "views/ToolsPage.h"

using namespace vorpane;

namespace {

// A window past its start-up, with the UK and US lexicons shipped beside it.
struct Window {
  // Settings carry only the quiet base, so each test starts from the game's own defaults.
  apptest::Folders folders{QString::fromLatin1(apptest::QuietSettings)};
  apptest::ScriptedShell shell;
  Game game{shell};
  // Held by pointer so the form can be built in the constructor body, after the US lexicon has
  // been copied; shell and game are declared first because game is built from shell.
  std::unique_ptr<TBoardForm> form;

  Window() {
    // The copy comes before the form is made, so the US file is already in the program folder when
    // the form starts up and the chooser has a second lexicon to offer.
    QFile::copy(QStringLiteral(VORPANE_LEXICON_DIR "/English(US).vr1"),
                folders.ProgramFolder() + QStringLiteral("/English(US).vr1"));
    form = std::make_unique<TBoardForm>(game, shell, apptest::Prepare(game, folders), 0);
    // The result is not checked here; tabsShowThePages checks StartupFinished itself.
    apptest::WaitForStart(*form);
  }

  void ClickTab(int page) { apptest::ClickNotebookTab(*form, page); }

  NotebookPages &Pages() { return form->Pages(); }
};

}  // namespace

class PagesTest : public QObject {
  Q_OBJECT
 private slots:
  void tabsShowThePages();
  void displayCallsReachThePages();
  void chosenDictionaryRetitlesTheWindow();
  void backgroundFromTheProgramFolderAndBackToDefault();
  void bagFillsAndATileDragsToTheBoard();
};

void PagesTest::tabsShowThePages() {
  Window w;
  QVERIFY(w.form->StartupFinished());
  // The summary page is the one showing once start-up ends, before any tab is clicked.
  QVERIFY(w.Pages().Summary()->RowOf(1).total->isVisible());
  w.ClickTab(3);
  QVERIFY(w.Pages().Players()->SettingsPanel().isVisible());
  QVERIFY(w.Pages().Players()->ScoreSheet(2).isVisible());
  w.ClickTab(6);
  QVERIFY(w.Pages().Dictionary()->WordList().isVisible());
  // The notebook's value panel shows the shown dictionary's word count as plain digits.
  QCOMPARE(w.form->Notebook().ValuePanel().Caption(), QString::number(w.Pages().Dictionary()->NumberOfWords()));
  w.ClickTab(9);
  QVERIFY(w.Pages().Tools()->MatchList().isVisible());
  // Only one page shows at a time: choosing tab 9 hides the dictionary page.
  QVERIFY(!w.Pages().Dictionary()->WordList().isVisible());
}

void PagesTest::displayCallsReachThePages() {
  Window w;
  w.ClickTab(6);
  w.game.display().SetDictionaryWord("CAT");
  QCOMPARE(w.Pages().Dictionary()->TypedWord(), std::string("CAT"));
  w.game.State.PlayerNames[2] = "Ada";
  // The summary row is refreshed only through this display call, after the name has been changed
  // in the state.
  w.game.display().SeatNameChanged(2);
  QCOMPARE(w.Pages().Summary()->RowOf(2).name->text(), QStringLiteral("Ada"));
}

void PagesTest::chosenDictionaryRetitlesTheWindow() {
  Window w;
  QCOMPARE(w.form->windowTitle(), QStringLiteral("Vorpane - English (UK)"));
  w.ClickTab(6);
  DictionaryPage &page = *w.Pages().Dictionary();
  const int ukWords = page.NumberOfWords();
  // A click at (140, 8) on the chooser's image opens its drop-down list.
  QTest::mouseClick(page.Chooser().Image, Qt::LeftButton, {}, QPoint(140, 8));
  TDListPanel &drop = page.ChooserDropDown();
  QVERIFY(drop.isVisible());
  // Row 1 of the list: y = 17 * 1 + 10 = 27. The moves run from 3 pixels above down to it, so the
  // row is under the pointer before the click.
  const QPoint us(60, 17 + 10);
  for (int step = 3; step >= 0; --step) QTest::mouseMove(&drop, us + QPoint(0, -step));
  QTest::mouseClick(&drop, Qt::LeftButton, {}, us);
  QCOMPARE(w.game.State.SelectedDictionary, 1);
  QCOMPARE(w.form->windowTitle(), QStringLiteral("Vorpane - English (US)"));
  QVERIFY(page.NumberOfWords() != ukWords);
  QCOMPARE(w.form->Notebook().ValuePanel().Caption(), QString::number(page.NumberOfWords()));
  QVERIFY(w.shell.errors.empty());
}

// "Change background" asks in the program's folder, tiles a chosen picture, and "Default"
// brings the built-in picture back.
void PagesTest::backgroundFromTheProgramFolderAndBackToDefault() {
  Window w;
  const QString picturePath = w.folders.ProgramFolder() + QStringLiteral("/green.bmp");
  QImage green(8, 8, QImage::Format_RGB888);
  green.fill(QColor(0, 200, 0));
  QVERIFY(green.save(picturePath));
  const QImage builtIn = w.form->Background().BackBuffer().copy();
  // The scripted shell answers the two open dialogs in turn: first the green picture, then
  // "Default".
  w.shell.openAnswers = {picturePath.toStdString(), "Default"};

  w.ClickTab(7);
  TNbButton &change = w.form->Notebook().Options().FileButtonAt(FileButton::ChangeBackground);
  apptest::ClickButton(change);
  // Exactly one dialog was opened, and it started in the program folder.
  QCOMPARE(w.shell.openFolders.size(), std::size_t(1));
  QCOMPARE(QDir(QString::fromStdString(w.shell.openFolders[0])), QDir(w.folders.ProgramFolder()));
  QCOMPARE(w.form->Background().BackgroundName(), picturePath);
  // Pixel (3, 3) falls inside the first 8 by 8 copy of the tiled picture, so it is plain green.
  QCOMPARE(w.form->Background().BackBuffer().pixelColor(3, 3), QColor(0, 200, 0));
  QCOMPARE(QString::fromStdString(w.form->Preferences().Background), picturePath);

  apptest::ClickButton(change);
  QCOMPARE(w.form->Background().BackgroundName(), QStringLiteral("Default"));
  // Going back to "Default" must rebuild the very image that was there before any change.
  QCOMPARE(w.form->Background().BackBuffer(), builtIn);
  QCOMPARE(w.form->Preferences().Background, std::string("Default"));
}

// The Tile Bag page: a right click fills the bag, and a tile dragged from it lands on the
// board, through the window's own drop wiring.
void PagesTest::bagFillsAndATileDragsToTheBoard() {
  Window w;
  w.ClickTab(8);
  TNoteTileBag &bag = w.form->Notebook().TileBag();
  QVERIFY(bag.isVisible());
  // The bag holds 102 tiles once filled; the drag below takes one, leaving 101.
  QTest::mouseClick(&bag, Qt::RightButton, {}, QPoint(50, 50));
  QCOMPARE(w.game.State.BagCount, 102);
  QVERIFY(w.form->Notebook().SolveButton().isVisible());

  // Slot 12 holds a B; square (5, 5) lies at 189..234 on the board.
  const QPoint from = bag::SlotRect(12).center();
  TBoardBack &board = w.form->BoardView();
  // (200, 200) lies inside 189..234 on both axes, so it falls on square (5, 5).
  const QPoint square(200, 200);
  QTest::mousePress(&bag, Qt::LeftButton, {}, from);
  // The drag's events all go to the bag, so the board point is turned into bag coordinates through
  // global ones.
  const QPoint target = bag.mapFromGlobal(board.mapToGlobal(square));
  // Four moves, the last landing on the target: step 4 gives from + (target - from).
  for (int step = 1; step <= 4; ++step) QTest::mouseMove(&bag, from + (target - from) * step / 4);
  QTest::mouseRelease(&bag, Qt::LeftButton, {}, target);
  // Lets the window's drop wiring handle the release before the state is checked.
  QCoreApplication::processEvents();
  QCOMPARE(w.game.State.BagCount, 101);
  // The B is laid as pending, marked by PendingOffset, not yet played.
  QCOMPARE(w.game.State.BoardLetters[5][5], static_cast<unsigned char>('B' + PendingOffset));
}

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(PagesTest)
#include "PagesTest.moc"
