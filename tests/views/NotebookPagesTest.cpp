// The seat, dictionary and tools pages hosted by the real notebook: tabs switch them in
// and out, and a whole game fills the score sheets and the Summary rows.
#include <QTest>

#include "TestSupport.h"
#include "ViewsTestSupport.h"
#include "views/DictionaryPage.h"
#include "views/LetterPad.h"
#include "views/NotebookPages.h"
#include "views/PlayerPage.h"
#include "views/SummarySeatRows.h"
#include "views/ToolsPage.h"

using namespace vorpane;
using viewtest::Table;

// Runs the seat, dictionary and tools pages together inside the Table harness, which drives the
// notebook tabs and the display.
class NotebookPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { pages_ = std::make_unique<NotebookPages>(); }
  void cleanup() {
    // table_ holds a raw pointer to pages_, so it is destroyed first; resetting pages_ first would
    // leave the table pointing at freed pages while it is torn down.
    table_.reset();
    pages_.reset();
  }

  void tabsSwitchThePages() {
    Build();
    NotebookPages &p = *pages_;
    QVERIFY(p.Summary()->RowOf(1).total->isVisible());
    struct Step {
      int page;
      // Each flag is whether that part should be visible once the step's tab has been clicked.
      bool settings, letters, wildcard, wordList, matchList;
    } steps[] = {
        {2, true, false, false, false, false}, {3, true, false, false, false, false},
        {6, false, true, false, true, false},  {9, false, true, true, false, true},
        {7, false, false, false, false, false}, {9, false, true, true, false, true},
        {6, false, true, false, true, false},  {1, false, false, false, false, false},
    };
    for (const Step &step : steps) {
      table_->ClickTab(step.page);
      QCOMPARE(table_->notebook->NotebookPage(), step.page);
      QCOMPARE(p.Players()->SettingsPanel().isVisible(), step.settings);
      QCOMPARE(p.Players()->MiniRackPanel().isVisible(), step.settings);
      QCOMPARE(p.Letters()->Button(1).isVisible(), step.letters);
      QCOMPARE(p.Letters()->Button(27).isVisible(), step.wildcard);
      QCOMPARE(p.Dictionary()->WordList().isVisible(), step.wordList);
      QCOMPARE(p.Tools()->MatchList().isVisible(), step.matchList);
      QCOMPARE(p.Summary()->RowOf(1).total->isVisible(), step.page == 1);
      // Seat n's score sheet lives on page n + 1, so page 2 shows seat 1 alone and page 1 shows
      // none.
      for (int seat = 1; seat <= MaxPlayers; ++seat)
        QCOMPARE(p.Players()->ScoreSheet(seat).isVisible(), step.page == seat + 1);
      testsupport::SaveGrab(testsupport::Grab(table_->window), QStringLiteral("pages-%1").arg(step.page));
    }
  }

  // Two computer seats play a whole game: each seat's sheet holds its lines and the
  // Summary shows the totals the engine keeps.
  void wholeGameFillsSheetsAndSummary() {
    Build();
    GameState &s = table_->state;
    // Index 0 is unused; seats 1 and 2 are computers and the rest are off.
    s.PlayerKinds = {pkOff, pkComputer, pkComputer, pkOff, pkOff};
    s.GameOptions.PlayFast = true;
    table_->ClickTab(3);
    table_->ClickTab(1);
    table_->Click(table_->notebook->StartButton());
    // Settle runs the events until the game has ended, which the next check confirms.
    Table::Settle();
    QVERIFY(!s.GameInProgress);
    for (int seat = 1; seat <= 2; ++seat) {
      const SeatSheet &sheet = s.ScoreSheets[seat];
      QVERIFY(!sheet.Lines.empty());
      TNListBox &list = pages_->Players()->ScoreSheet(seat);
      QCOMPARE(list.count(), static_cast<int>(sheet.Lines.size()));
      // The last list line has to match the engine's last sheet line, so the list holds the whole
      // sheet and not just its first lines.
      QCOMPARE(list.item(list.count() - 1)->text(), QString::fromStdString(sheet.Lines.back()));
      QCOMPARE(pages_->Summary()->RowOf(seat).total->Caption(), QString::fromStdString(sheet.TotalText));
    }
    table_->ClickTab(3);
    // On page 3, which is seat 2's sheet, the notebook's value panel shows that seat's total.
    QCOMPARE(table_->notebook->ValuePanel().Caption(), QString::fromStdString(s.ScoreSheets[2].TotalText));
    testsupport::SaveGrab(testsupport::Grab(table_->window), QStringLiteral("pages-after-game"));
  }

 private:
  void Build() {
    table_ = std::make_unique<Table>(std::vector<NotebookParts *>{pages_.get()});
    // The pages' display parts are added to the display so that engine updates reach them during a
    // game.
    for (vorpane::Display *part : pages_->DisplayParts()) table_->display.AddPart(part);
  }

  std::unique_ptr<NotebookPages> pages_;
  std::unique_ptr<Table> table_;
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(NotebookPagesTest)
#include "NotebookPagesTest.moc"
