// The message strip of the real window: every game message in the colour of the seat it
// is about (red for an alert), whoever shows it; hidden when another dictionary loads;
// and the notice of a dictionary replaced at start-up.
#include <QFile>
#include <QtTest>
#include <utility>
#include <vector>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "views/KzStatusPanel.h"
#include "engine/Game.h"
#include "engine/TurnLoop.h"
#include "views/DictionaryPage.h"

using namespace vorpane;

namespace {

TKzPanel &Strip(TBoardForm &form) { return *form.StatusPanel().MessageStrip; }

// Sees each game message after the status panel has shown it, as the window shows it.
class StripProbe : public vorpane::Display {
 public:
  explicit StripProbe(TBoardForm &form) : form_(form) {}
  void ShowGameMessage(const std::string &text, int, bool) override {
    shown.emplace_back(QString::fromStdString(text), Strip(form_).Colour());
    if (onMessage) onMessage(text);
  }
  std::vector<std::pair<QString, QColor>> shown;
  std::function<void(const std::string &)> onMessage;

 private:
  TBoardForm &form_;
};

void ChooseDictionary(TBoardForm &form, int row) {
  apptest::ClickNotebookTab(form, 6);
  DictionaryPage &page = *form.Pages().Dictionary();
  QTest::mouseClick(page.Chooser().Image, Qt::LeftButton, {}, QPoint(140, 8));
  TDListPanel &drop = page.ChooserDropDown();
  const QPoint at(60, 17 * row + 10);
  for (int step = 3; step >= 0; --step) QTest::mouseMove(&drop, at + QPoint(0, -step));
  QTest::mouseClick(&drop, Qt::LeftButton, {}, at);
}

}  // namespace

class MessageStripTest : public QObject {
  Q_OBJECT
 private slots:
  void noPlayersIsAnAlert();
  void preferencesSavedInTheCurrentSeatsColour();
  void startingDrawInTheNamedSeatsColour();
  void anotherDictionaryHidesIt();
  void missingChosenDictionaryIsReplacedAndTold();
};

void MessageStripTest::noPlayersIsAnAlert() {
  apptest::Window w(QString::fromLatin1(apptest::QuietSettings) +
                    QStringLiteral("[Player1]\nSort=1\n[Player2]\nSort=1\n"));
  QVERIFY(apptest::WaitForStart(w.form));
  apptest::ClickButton(w.form.Notebook().StartButton());
  QVERIFY(!w.game.State.GameInProgress);
  QVERIFY(Strip(w.form).isVisible());
  QCOMPARE(Strip(w.form).Caption(), QStringLiteral(" No players selected"));
  QCOMPARE(Strip(w.form).Colour(), QColor(Qt::red));
}

void MessageStripTest::preferencesSavedInTheCurrentSeatsColour() {
  apptest::Window w(QString::fromLatin1(apptest::QuietSettings));
  QVERIFY(apptest::WaitForStart(w.form));
  for (int seat : {1, 3}) {
    w.game.State.CurrentPlayer = seat;
    apptest::ClickNotebookTab(w.form, 7);
    apptest::ClickButton(w.form.Notebook().Options().FileButtonAt(FileButton::SavePreferences));
    QVERIFY(QFile::exists(w.folders.DataFolder() + QStringLiteral("/Vorpane.ini")));
    QCOMPARE(Strip(w.form).Caption(), QStringLiteral(" Preferences saved"));
    QCOMPARE(Strip(w.form).Colour(), TKzStatusPanel::SeatColour(seat));
    QVERIFY(TKzStatusPanel::SeatColour(seat) != TKzStatusPanel::SeatColour(0));
  }
}

// Drawing for the start by hand: each seat's pick message and the winner's in that seat's
// colour, before any turn has shown a seat on the rack.
void MessageStripTest::startingDrawInTheNamedSeatsColour() {
  apptest::Window w(QString::fromLatin1(apptest::QuietSettings) +
                    QStringLiteral("AutoTile=0\n[Player1]\nSort=1\n[Player2]\nSort=2\n[Player3]\nSort=2\n"));
  QVERIFY(apptest::WaitForStart(w.form));
  StripProbe probe(w.form);
  probe.onMessage = [&](const std::string &text) {
    if (text.size() > 7 && text.compare(text.size() - 7, 7, " starts") == 0) w.game.State.AbortRequested = true;
  };
  w.form.Adapter().AddPart(&probe);
  w.form.RunCommand([&] { StartOrAbortGame(w.game); });
  w.form.Adapter().RemovePart(&probe);

  bool sawStarts = false, sawPick = false;
  for (const auto &[text, colour] : probe.shown) {
    if (!text.startsWith(QStringLiteral("Player "))) continue;
    const int seat = text.mid(7, 1).toInt();
    sawStarts = sawStarts || text.endsWith(QStringLiteral(" starts"));
    sawPick = sawPick || text.endsWith(QStringLiteral(" pick a tile"));
    QCOMPARE(colour, TKzStatusPanel::SeatColour(seat));
  }
  QVERIFY(sawPick);
  QVERIFY(sawStarts);
}

void MessageStripTest::anotherDictionaryHidesIt() {
  apptest::Folders folders(QString::fromLatin1(apptest::QuietSettings));
  QFile::copy(QStringLiteral(VORPANE_LEXICON_DIR "/English(US).vr1"),
              folders.ProgramFolder() + QStringLiteral("/English(US).vr1"));
  apptest::ScriptedShell shell;
  Game game(shell);
  TBoardForm form(game, shell, apptest::Prepare(game, folders), 0);
  QVERIFY(apptest::WaitForStart(form));
  apptest::ClickNotebookTab(form, 7);
  apptest::ClickButton(form.Notebook().Options().FileButtonAt(FileButton::SavePreferences));
  QVERIFY(Strip(form).isVisible());
  ChooseDictionary(form, 1);
  QCOMPARE(game.State.SelectedDictionary, 1);
  QVERIFY(!Strip(form).isVisible());
}

// The settings chose OSPD, whose file has gone: the game plays with a lexicon it has and
// says which file it missed.
void MessageStripTest::missingChosenDictionaryIsReplacedAndTold() {
  apptest::Window w(QString::fromLatin1(apptest::QuietSettings) + QStringLiteral("Dictionary=2\n"));
  QVERIFY(apptest::WaitForStart(w.form));
  QCOMPARE(w.game.State.SelectedDictionary, 0);
  QCOMPARE(w.form.windowTitle(), QStringLiteral("Vorpane - English (UK)"));
  QVERIFY(w.game.Lexicon.LexiconWordCount > 1000);
  QVERIFY(w.shell.errors.empty());
  QVERIFY(Strip(w.form).isVisible());
  QCOMPARE(Strip(w.form).Caption(), QStringLiteral(" OSPD.vr1 missing - English (UK)"));
}

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(MessageStripTest)
#include "MessageStripTest.moc"
