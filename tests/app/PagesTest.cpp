// The seat, dictionary and tools pages inside the real window: the tabs show them, the
// engine's display calls reach them, and a dictionary chosen on its page retitles the
// window.
#include <QFile>
#include <QtTest>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "engine/Game.h"
#include "views/DictionaryPage.h"
#include "views/PlayerPage.h"
#include "views/SummarySeatRows.h"
#include "views/ToolsPage.h"

using namespace vorpane;

namespace {

// A window past its start-up, with the UK and US lexicons shipped beside it.
struct Window {
  apptest::Folders folders{QString::fromLatin1(apptest::QuietSettings)};
  apptest::ScriptedShell shell;
  Game game{shell};
  std::unique_ptr<TBoardForm> form;

  Window() {
    QFile::copy(QStringLiteral(VORPANE_LEXICON_DIR "/English(US).vr1"),
                folders.ProgramFolder() + QStringLiteral("/English(US).vr1"));
    form = std::make_unique<TBoardForm>(game, shell, BoardFormOptions{folders.ProgramFolder(), 0});
    apptest::WaitForStart(*form);
  }

  void ClickTab(int page) {
    TkzTabPage &tabs = form->Notebook().Tabs();
    int first = -1, last = -1;
    for (int y = 0; y < tabs.height(); ++y) {
      if (tabs.HitTest(y) != page) continue;
      if (first < 0) first = y;
      last = y;
    }
    QTest::mouseClick(&tabs, Qt::LeftButton, Qt::NoModifier, QPoint(9, (first + last) / 2));
    QCoreApplication::processEvents();
  }

  NotebookPages &Pages() { return form->Pages(); }
};

}  // namespace

class PagesTest : public QObject {
  Q_OBJECT
 private slots:
  void tabsShowThePages();
  void displayCallsReachThePages();
  void chosenDictionaryRetitlesTheWindow();
};

void PagesTest::tabsShowThePages() {
  Window w;
  QVERIFY(w.form->StartupFinished());
  QVERIFY(w.Pages().Summary()->RowOf(1).total->isVisible());
  w.ClickTab(3);
  QVERIFY(w.Pages().Players()->SettingsPanel().isVisible());
  QVERIFY(w.Pages().Players()->ScoreSheet(2).isVisible());
  w.ClickTab(6);
  QVERIFY(w.Pages().Dictionary()->WordList().isVisible());
  QCOMPARE(w.form->Notebook().ValuePanel().Caption(), QString::number(w.Pages().Dictionary()->NumberOfWords()));
  w.ClickTab(9);
  QVERIFY(w.Pages().Tools()->MatchList().isVisible());
  QVERIFY(!w.Pages().Dictionary()->WordList().isVisible());
}

void PagesTest::displayCallsReachThePages() {
  Window w;
  w.ClickTab(6);
  w.game.display().SetDictionaryWord("CAT");
  QCOMPARE(w.Pages().Dictionary()->TypedWord(), std::string("CAT"));
  w.game.State.PlayerNames[2] = "Ada";
  w.game.display().SeatNameChanged(2);
  QCOMPARE(w.Pages().Summary()->RowOf(2).name->text(), QStringLiteral("Ada"));
}

void PagesTest::chosenDictionaryRetitlesTheWindow() {
  Window w;
  QCOMPARE(w.form->windowTitle(), QStringLiteral("Vorpane - English (UK)"));
  w.ClickTab(6);
  DictionaryPage &page = *w.Pages().Dictionary();
  const int ukWords = page.NumberOfWords();
  QTest::mouseClick(page.Chooser().Image, Qt::LeftButton, {}, QPoint(140, 8));
  TDListPanel &drop = page.ChooserDropDown();
  QVERIFY(drop.isVisible());
  const QPoint us(60, 17 + 10);
  for (int step = 3; step >= 0; --step) QTest::mouseMove(&drop, us + QPoint(0, -step));
  QTest::mouseClick(&drop, Qt::LeftButton, {}, us);
  QCOMPARE(w.game.State.SelectedDictionary, 1);
  QCOMPARE(w.form->windowTitle(), QStringLiteral("Vorpane - English (US)"));
  QVERIFY(page.NumberOfWords() != ukWords);
  QCOMPARE(w.form->Notebook().ValuePanel().Caption(), QString::number(page.NumberOfWords()));
  QVERIFY(w.shell.errors.empty());
}

QTEST_MAIN(PagesTest)
#include "PagesTest.moc"
