// The seat pages and the Summary rows, driven with the mouse and the keyboard.
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QTest>
#include <memory>

#include "PageTestSupport.h"
#include "TestSupport.h"
#include "engine/ScoreSheet.h"
#include "engine/TileBag.h"
#include "views/PlayerPage.h"
#include "views/SummarySeatRows.h"

using namespace vorpane;
using namespace pagetest;

namespace {

// Both the Summary rows and the player page sit on one background and both receive the display
// calls, so one change can be checked on the seat page, its tab, the title and the summary row at
// once.
struct Pages {
  Harness h;
  SummarySeatRows summary{&h.background, h.game};
  PlayerPage players{&h.background, h.game, h.resources, h.Captions()};

  Pages() {
    h.display.parts = {&summary, &players};
    h.background.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.background));
  }
  // What the notebook does on a tab press.
  void Show(int page) {
    players.HidePlayerPage(page);
    h.tabs->SetCurrentTab(page);
    h.title->SetCaption(h.tabs->Tabs()[static_cast<std::size_t>(page)].Caption());
    players.ShowPlayerPage(page);
  }
  // A click on the title opens the name editor; select-all followed by Backspace clears the name
  // already there before typing. A finishKey of 0 leaves the editor open, so a test can end the
  // edit some other way.
  void TypeName(const QString &typed, int finishKey) {
    Click(h.title, QPoint(90, 12));
    QVERIFY(players.NameEditor().isVisible());
    QTest::keyClick(&players.NameEditor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&players.NameEditor(), Qt::Key_Backspace);
    QTest::keyClicks(&players.NameEditor(), typed);
    if (finishKey) QTest::keyClick(&players.NameEditor(), static_cast<Qt::Key>(finishKey));
  }
  // Opens the kind drop-down with a press on the drop button, points at a row, presses.
  void ChooseKind(int row, bool moveFirst = true) {
    QWidget *image = players.KindChooser().Image;
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(140, 8));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(140, 8));
    QVERIFY(players.KindDropDown().isVisible());
    const QPoint at(60, 18 * (row - 1) + 8);
    if (moveFirst) MoveOver(&players.KindDropDown(), at);
    QTest::mousePress(&players.KindDropDown(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(&players.KindDropDown(), Qt::LeftButton, {}, at);
  }
};

}  // namespace

class PlayerPageTest : public QObject {
  Q_OBJECT

 private slots:
  // Each case builds fresh Pages, so no earlier name carries over; a blank name falls back to the
  // seat's default, "Player 3" for page 4.
  void nameIsTrimmedCasedAndFitted() {
    struct Case {
      int page;
      QString typed;
      QString expected;  // empty: check the width rule only
    } cases[] = {
        {2, QStringLiteral("  bOB  "), QStringLiteral("Bob")},
        {3, QStringLiteral("mArY ann"), QString()},
        {4, QStringLiteral("   "), QStringLiteral("Player 3")},
        {5, QStringLiteral("WWWWWWWW"), QString()},
    };
    for (const Case &c : cases) {
      Pages p;
      p.Show(c.page);
      const int seat = c.page - 1;
      p.TypeName(c.typed, Qt::Key_Return);
      QVERIFY(!p.players.NameEditor().isVisible());
      const QString name = QString::fromStdString(p.h.game.State.PlayerNames[seat]);
      if (!c.expected.isEmpty()) {
        QCOMPARE(name, c.expected);
      } else {
        // Rebuilds the rule: trim, keep 8 characters, lower-case them, then upper-case the first,
        // so "mArY ann" becomes "Mary ann". The stored name must be a prefix of that, fit within
        // 55 pixels in the background's font, and either one more character would pass 55 or
        // nothing was cut.
        const QString cased = c.typed.trimmed().left(8).toLower().replace(0, 1, c.typed.trimmed().left(1).toUpper());
        QVERIFY2(cased.startsWith(name), qPrintable(name));
        QVERIFY(QFontMetrics(p.h.background.font()).horizontalAdvance(name) <= 55);
        QVERIFY(QFontMetrics(p.h.background.font()).horizontalAdvance(cased.left(name.size() + 1)) > 55 ||
                name == cased);
      }
      QCOMPARE(p.h.title->Caption(), name);
      QCOMPARE(p.h.tabs->Tabs()[static_cast<std::size_t>(c.page)].Caption(), name);
      QCOMPARE(p.summary.RowOf(seat).name->text(), name);
      // The value label shows the name plus "'s score", cut to 16 characters; "Bob's score" has
      // 11, so it stays whole.
      QCOMPARE(p.h.valueLabel->text(), (name + QStringLiteral("'s score")).left(16));
    }
  }

  void escapeRestoresEnterAndClickElsewhereKeep() {
    Pages p;
    p.Show(3);
    // Escape drops the typed "zed", and seat 2 keeps its default name.
    p.TypeName(QStringLiteral("zed"), Qt::Key_Escape);
    QCOMPARE(p.h.game.State.PlayerNames[2], std::string("Player 2"));
    QVERIFY(!p.players.NameEditor().isVisible());
    // Key_Enter is the keypad key; it commits like Return, and the name is cased to "Zed".
    p.TypeName(QStringLiteral("zed"), Qt::Key_Enter);
    QCOMPARE(p.h.game.State.PlayerNames[2], std::string("Zed"));
    // A press anywhere else ends the edit and keeps what was typed.
    p.TypeName(QStringLiteral("ivy"), 0);
    Click(&p.h.background, QPoint(10, 370));
    QVERIFY(!p.players.NameEditor().isVisible());
    QCOMPARE(p.h.game.State.PlayerNames[2], std::string("Ivy"));
    QCOMPARE(p.summary.RowOf(2).name->text(), QStringLiteral("Ivy"));
  }

  void kindChangesResizeTheSettingsPanel() {
    Pages p;
    p.Show(2);  // seat 1, a person
    TNoteControlPanel &panel = p.players.SettingsPanel();
    QCOMPARE(panel.height(), 23);
    struct Step {
      int row;
      TPlayerKind kind;
      int height;
    } steps[] = {{pkComputer, pkComputer, 77}, {pkHuman, pkHuman, 23}, {pkOff, pkOff, 23}, {pkComputer, pkComputer, 77}};
    for (const Step &step : steps) {
      p.ChooseKind(step.row);
      QVERIFY(!p.players.KindDropDown().isVisible());
      QCOMPARE(p.h.game.State.PlayerKinds[1], step.kind);
      QCOMPARE(panel.height(), step.height);
      QCOMPARE(!panel.EasyBar->visibleRegion().isEmpty(), step.height == 77);
    }
    SaveGrab(p.h.background, QStringLiteral("player-page-computer"));
  }

  void dropDownPressedBeforeAnyMoveChangesNothing() {
    Pages p;
    p.Show(3);  // seat 2, a computer
    // Seat 2 is a computer, so its panel starts at 77; a press on the Off row with no move before
    // it leaves both the kind and the height unchanged.
    p.ChooseKind(pkOff, false);
    QCOMPARE(p.h.game.State.PlayerKinds[2], pkComputer);
    QCOMPARE(p.players.SettingsPanel().height(), 77);
    // Opened, then closed by a click elsewhere: the panel gets its own height back.
    p.Show(2);
    // A click at x 20 also opens the drop-down, and while it is open seat 1's panel is 77 tall
    // even though seat 1 is a person; a click delivered through the window closes it and the
    // height goes back to 23.
    QTest::mouseClick(p.players.KindChooser().Image, Qt::LeftButton, {}, QPoint(20, 8));
    QCOMPARE(p.players.SettingsPanel().height(), 77);
    ClickOnScreen(&p.h.background, QPoint(10, 370));
    QVERIFY(!p.players.KindDropDown().isVisible());
    QCOMPARE(p.players.SettingsPanel().height(), 23);
    QCOMPARE(p.h.game.State.PlayerKinds[1], pkHuman);
  }

  void strengthBarsStoreTheShownSeat() {
    Pages p;
    p.Show(3);
    TNoteControlPanel &panel = p.players.SettingsPanel();
    QCOMPARE(panel.EasyBar->value(), 2);
    // Clicks at the right end of a bar step it toward Hard, one page at a time.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(panel.EasyBar, Qt::LeftButton, {}, QPoint(85, 10));
    QTest::mouseClick(panel.LongBar, Qt::LeftButton, {}, QPoint(3, 10));
    QCOMPARE(p.h.game.State.EasyLevel[2], 4);
    QCOMPARE(p.h.game.State.LongWeight[2], -1);
    QCOMPARE(p.h.game.State.EasyLevel[1], 2);
    p.Show(2);
    QCOMPARE(panel.EasyBar->value(), 2);
    p.Show(3);
    QCOMPARE(panel.EasyBar->value(), 4);
    // Disabled while a game runs: the bars and the chooser keep their values.
    p.h.display.EnableControl(GameControl::Notebook, false);
    QTest::mouseClick(panel.EasyBar, Qt::LeftButton, {}, QPoint(3, 10));
    QTest::mouseClick(p.players.KindChooser().Image, Qt::LeftButton, {}, QPoint(140, 8));
    QCOMPARE(p.h.game.State.EasyLevel[2], 4);
    QVERIFY(!p.players.KindDropDown().isVisible());
  }

  void expertSwitchSitsInTheEasyBarsMenu() {
    Pages p;
    // With leave values present the Expert switch is enabled; two right-end clicks take seat 2
    // from 2 to 4.
    p.h.game.Leaves = std::make_shared<LeaveValues>();
    p.Show(3);
    TNoteControlPanel &panel = p.players.SettingsPanel();
    for (int i = 0; i < 2; ++i) QTest::mouseClick(panel.EasyBar, Qt::LeftButton, {}, QPoint(85, 10));
    QCOMPARE(p.h.game.State.EasyLevel[2], 4);
    QCOMPARE(panel.HardCaption->text(), QStringLiteral("Hard"));
    // A right click reaches a widget as a context-menu event, which the test's mouse
    // events do not make on this platform: send it as the window system would.
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(40, 10), panel.EasyBar->mapToGlobal(QPoint(40, 10)));
    QApplication::sendEvent(panel.EasyBar, &menuAsked);
    QTRY_VERIFY(panel.EasyMenu->isVisible());
    QVERIFY(panel.ExpertSwitch->isEnabled());
    // The item is clicked at the centre of its action's geometry in the open menu.
    QTest::mouseClick(panel.EasyMenu, Qt::LeftButton, {}, panel.EasyMenu->actionGeometry(panel.ExpertSwitch).center());
    QTRY_VERIFY(!panel.EasyMenu->isVisible());
    QVERIFY(p.h.game.State.Expert[2]);
    QCOMPARE(p.h.game.State.EasyLevel[2], 4);
    QCOMPARE(panel.HardCaption->text(), QStringLiteral("Expert"));
    // Per seat: the next seat has it off; and below Hard the switch waits unused.
    p.Show(2);
    QCOMPARE(panel.HardCaption->text(), QStringLiteral("Hard"));
    QVERIFY(!panel.ExpertSwitch->isChecked());
    p.Show(3);
    QVERIFY(panel.ExpertSwitch->isChecked());
    // Lowering to 3 brings the caption back to Hard, but Expert stays stored for the seat.
    QTest::mouseClick(panel.EasyBar, Qt::LeftButton, {}, QPoint(3, 10));
    QCOMPARE(p.h.game.State.EasyLevel[2], 3);
    QCOMPARE(panel.HardCaption->text(), QStringLiteral("Hard"));
    QVERIFY(p.h.game.State.Expert[2]);
    // Without leave values the switch is shown, disabled, with the reason.
    p.h.game.Leaves = nullptr;
    p.h.game.LeavesProblem = "leave file ExpertLeaves.txt: cannot be read (missing?)";
    p.Show(3);
    QVERIFY(!panel.ExpertSwitch->isEnabled());
    QVERIFY(panel.ExpertSwitch->text().contains(QStringLiteral("cannot be read")));
  }

  void masterSwitchTakesThePlaceOfTheExpert() {
    Pages p;
    p.h.game.Leaves = std::make_shared<LeaveValues>();
    p.h.game.State.EasyLevel[2] = 4;
    p.h.game.State.Expert[2] = true;
    p.Show(3);
    TNoteControlPanel &panel = p.players.SettingsPanel();
    // Each choice reopens the menu with a sent context-menu event, as in the test above, and waits
    // for it to close.
    const auto choose = [&](QAction *item) {
      QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(40, 10), panel.EasyBar->mapToGlobal(QPoint(40, 10)));
      QApplication::sendEvent(panel.EasyBar, &menuAsked);
      QTRY_VERIFY(panel.EasyMenu->isVisible());
      QTest::mouseClick(panel.EasyMenu, Qt::LeftButton, {}, panel.EasyMenu->actionGeometry(item).center());
      QTRY_VERIFY(!panel.EasyMenu->isVisible());
    };
    // Starting from Expert at level 4, the two switches replace each other: turning one on clears
    // the other in both state and menu, and sets the caption.
    choose(panel.MasterSwitch);
    QVERIFY(p.h.game.State.Master[2]);
    QVERIFY(!p.h.game.State.Expert[2]);
    QVERIFY(!panel.ExpertSwitch->isChecked());
    QCOMPARE(panel.HardCaption->text(), QStringLiteral("Master"));
    choose(panel.ExpertSwitch);
    QVERIFY(p.h.game.State.Expert[2]);
    QVERIFY(!p.h.game.State.Master[2]);
    QVERIFY(!panel.MasterSwitch->isChecked());
    QCOMPARE(panel.HardCaption->text(), QStringLiteral("Expert"));
  }

  void miniRackShowsFacesBacksAndEmptySlots() {
    struct Case {
      const char *name;
      TPlayerKind kind;
      bool seeTiles;
      bool inGame;
      bool faceDown;
    } cases[] = {
        {"computer, tiles hidden", pkComputer, false, true, true},
        {"person, tiles hidden", pkHuman, false, true, false},
        {"computer, tiles shown", pkComputer, true, true, false},
        {"computer, no game", pkComputer, false, false, false},
    };
    for (const Case &c : cases) {
      Pages p;
      GameState &s = p.h.game.State;
      s.PlayerKinds[2] = c.kind;
      s.GameOptions.SeeTiles = c.seeTiles;
      s.GameInProgress = c.inGame;
      // Slot 4 and slots 6 and 7 are empty; slot 3 holds '@'.
      s.PlayerRacks[2] = "QA@ Z  ";
      s.CurrentPlayer = 2;
      p.Show(3);
      const QImage &image = p.players.MiniRackImage().Buffer();
      const std::string &rack = s.PlayerRacks[2];
      for (int slot = 1; slot <= 7; ++slot) {
        const char code = rack[static_cast<std::size_t>(slot - 1)];
        // Cells are 16 pixels apart but 17 wide, so each outline shares its last column with the
        // next slot's first. An empty cell reads 0 at its corner and at x 16, and nonzero at its
        // centre.
        const QImage cell = image.copy(16 * (slot - 1), 0, 17, 17);
        if (code == ' ') {
          QCOMPARE(testsupport::Rgb(cell, 0, 0), 0u);
          QCOMPARE(testsupport::Rgb(cell, 16, 8), 0u);
          QVERIFY2(testsupport::Rgb(cell, 8, 8) != 0u, c.name);
          continue;
        }
        const QImage expected = c.faceDown ? testsupport::SmallStrip().copy(432, 16, 17, 17)
                                           : testsupport::StripCell(code - 64, 32);
        // Slots followed by an empty one are skipped, which leaves only Q and A compared; a
        // face-down tile must match one fixed cell of the small strip.
        if (slot < 7 && rack[static_cast<std::size_t>(slot)] == ' ') continue;  // overlapped by the next outline
        QVERIFY2(testsupport::SamePixels(cell.copy(0, 0, 16, 17), expected.copy(0, 0, 16, 17)), c.name);
      }
      // The turn loop repaints one slot of the seat to move.
      p.h.display.PaintRackSlot(4, 'E', true);
      s.PlayerRacks[2][3] = 'E';
      QVERIFY(!testsupport::SamePixels(image.copy(48, 0, 16, 17), QImage()));
    }
  }

  void scoreSheetsAndSummaryFollowTheGame() {
    Pages p;
    GameState &s = p.h.game.State;
    // Seats 0 and 3 are off, seat 1 is a person, and seats 2 and 4 are computers; the summary
    // draws row 3's name in black and row 2's average in white.
    s.PlayerKinds = {pkOff, pkHuman, pkComputer, pkOff, pkComputer};
    p.Show(3);
    p.summary.ShowRows();
    QCOMPARE(p.summary.RowOf(3).name->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(p.summary.RowOf(2).average->palette().color(QPalette::WindowText), QColor(Qt::white));
    // The calls play out one turn of seat 2: a sheet line, the score, the totals and the best
    // word, then a pass line. The summary spells Q as Qu, so QAT shows as QuAT, and NewGame
    // empties the sheet and resets the best word text.
    AddSheetLine(p.h.game, 2, "12\tQAT");
    s.PlayerScores[2] = 12;
    RefreshSeatTotals(p.h.game, 2);
    ShowBestWord(p.h.game, 2, 12, "QAT");
    AddSheetLine(p.h.game, 2, "0\t=> PASSED");
    QCOMPARE(p.players.ScoreSheet(2).count(), 2);
    QCOMPARE(p.players.ScoreSheet(2).item(0)->text(), QStringLiteral("12\tQAT"));
    QCOMPARE(p.h.valuePanel->Caption(), QStringLiteral("12"));
    QCOMPARE(p.summary.RowOf(2).total->Caption(), QStringLiteral("12"));
    QCOMPARE(p.summary.RowOf(2).bestWord->text(), QStringLiteral("QuAT"));
    QVERIFY(p.players.ScoreSheet(2).isVisible());
    QVERIFY(!p.players.ScoreSheet(1).isVisible());
    SaveGrab(p.h.background, QStringLiteral("player-page-sheet"));
    NewGame(p.h.game);
    QCOMPARE(p.players.ScoreSheet(2).count(), 0);
    QCOMPARE(p.summary.RowOf(2).bestWord->text(), QStringLiteral("Best word"));
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(PlayerPageTest)
#include "PlayerPageTest.moc"
