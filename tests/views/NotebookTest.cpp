// The control notebook driven by real mouse events on a real game: the page switch,
// the title, START/ABORT, the option switches during a game, drawing by hand, SOLVE,
// the background change and saving the preferences.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"
#include "ViewsTestSupport.h"
#include "controls/Canvas.h"
#include "imaging/WinColor.h"
#include "engine/BagMoves.h"
#include "engine/TileBag.h"
#include "views/BagGeometry.h"
#include "engine/Sounds.h"

using namespace vorpane;
using viewtest::Table;

namespace {

// Counts board cells that IsPending flags, with rows and columns running from 1 to BoardSize.
int PendingTiles(const GameState &s) {
  int n = 0;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) n += IsPending(s.BoardLetters[r][c]) ? 1 : 0;
  return n;
}

// Counts every cell that is not blank, whether pending or fixed.
int TilesOnBoard(const GameState &s) {
  int n = 0;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) n += s.BoardLetters[r][c] != ' ' ? 1 : 0;
  return n;
}

int Count(const std::vector<std::string> &list, const std::string &item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// The exact text the shell receives when ABORT is pressed; messages are compared with it character
// for character, including the \r separators.
constexpr const char *AbandonQuestion = "Game in progress\r\rAbandon game ?";

}  // namespace

class NotebookTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { table_ = std::make_unique<Table>(); }
  void cleanup() { table_.reset(); }

  void buildShowsPageOne() {
    TNoteBook &nb = *table_->notebook;
    QCOMPARE(nb.NotebookPage(), 1);
    // The notebook's position and size are fixed in the window, and START has a fixed place on
    // page 1.
    QCOMPARE(nb.geometry(), QRect(469, 0, 226, 379));
    QVERIFY(nb.StartButton().isVisible());
    QCOMPARE(nb.StartButton().pos(), QPoint(62, 304));
    QCOMPARE(nb.Title().Caption(), QStringLiteral("Summary"));
    QVERIFY(!nb.TileBag().isVisible());
    QVERIFY(!nb.Options().OptionButton(1).isVisible());
    // Save game stays disabled while no game has been played.
    QVERIFY(!nb.Options().FileButtonAt(FileButton::SaveGame).isEnabled());
    testsupport::SaveGrab(testsupport::Grab(table_->window), "notebook-page-1");
  }

  void pageTable_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("title");
    // Visible after the switch: START, bag, SOLVE, options, list frame, value label.
    QTest::addColumn<QString>("shown");
    // Each shown string has one character per column: START, bag, SOLVE, options, list frame and
    // value label; for example "-BS---" means only the bag and SOLVE are visible, and "S" marks
    // both START and SOLVE.
    QTest::newRow("1 to 8") << 1 << 8 << "Tile Bag" << "-BS---";
    QTest::newRow("8 to 7") << 8 << 7 << "Options" << "---O--";
    QTest::newRow("7 to 1") << 7 << 1 << "Summary" << "S-----";
    QTest::newRow("2 to 3") << 2 << 3 << "Player 2" << "----LV";
    QTest::newRow("6 to 9") << 6 << 9 << "Tools" << "----L-";
    QTest::newRow("3 to 6") << 3 << 6 << "English (UK)" << "----LV";
    QTest::newRow("9 to 7") << 9 << 7 << "Options" << "---O--";
    QTest::newRow("5 to 1") << 5 << 1 << "Summary" << "S-----";
    // Clicking the tab of the page already open must keep that page and its title.
    QTest::newRow("8 to 8") << 8 << 8 << "Tile Bag" << "-BS---";
  }
  void pageTable() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, title);
    QFETCH(QString, shown);
    TNoteBook &nb = *table_->notebook;
    table_->ClickTab(from);
    table_->ClickTab(to);
    QCOMPARE(nb.NotebookPage(), to);
    QCOMPARE(nb.Tabs().CurrentTab(), to);
    QCOMPARE(nb.Title().Caption(), title);
    // The tab row is indexed directly by page number, and the title takes its background and font
    // colours from that tab.
    const TabRow &tab = nb.Tabs().Tabs()[static_cast<size_t>(to)];
    QCOMPARE(nb.Title().Colour(), imaging::ToQColor(tab.Colour));
    QCOMPARE(nb.Title().FontColour(), imaging::ToQColor(tab.FontColour));
    const QString seen = QString(nb.StartButton().isVisible() ? "S" : "-") + (nb.TileBag().isVisible() ? "B" : "-") +
                         (nb.SolveButton().isVisible() ? "S" : "-") +
                         (nb.Options().OptionButton(7).isVisible() ? "O" : "-") +
                         (nb.ListFrame().isVisible() ? "L" : "-") + (nb.ValueLabel().isVisible() ? "V" : "-");
    QCOMPARE(seen, shown);
  }

  void solveHiddenWhileGameRuns() {
    table_->state.GameInProgress = true;
    table_->ClickTab(8);
    QVERIFY(table_->notebook->TileBag().isVisible());
    // Even on the bag page, SOLVE is hidden once a game is in progress.
    QVERIFY(!table_->notebook->SolveButton().isVisible());
  }

  void noPlayersSelected() {
    for (int seat = 1; seat <= MaxPlayers; ++seat) table_->state.PlayerKinds[seat] = pkOff;
    TNbButton &start = table_->notebook->StartButton();
    table_->Click(start);
    Table::Settle();
    QVERIFY(!table_->state.GameInProgress);
    QVERIFY(start.Up());
    QCOMPARE(start.Caption(), QStringLiteral("START"));
    // The button gives its normal sound and then the refusal sound, and no game starts.
    QCOMPARE(table_->shell.sounds, (std::vector<std::string>{SoundResource(Sound::ButtonUp), SoundResource(Sound::Refusal)}));
  }

  // Two computer seats play a whole game on "Play fast"; the button reads ABORT while
  // it runs and START after, and the bag turns face up.
  void wholeComputerGame() {
    UseComputerSeats();
    TNbButton &start = table_->notebook->StartButton();
    QString captionDuringGame;
    // onWait runs whenever the harness waits during the game, so the caption is read while the
    // game is still going.
    table_->onWait = [&] {
      if (table_->state.GameInProgress) captionDuringGame = start.Caption();
    };
    table_->Click(start);
    Table::Settle();
    QCOMPARE(captionDuringGame, QStringLiteral("ABORT"));
    QVERIFY(!table_->state.GameInProgress);
    QCOMPARE(start.Caption(), QStringLiteral("START"));
    QVERIFY(start.Up());
    QVERIFY(!start.Locked);
    QVERIFY(TilesOnBoard(table_->state) > 0);
    // A finished game leaves KeepBagOrder set and no message for the shell.
    QVERIFY(table_->state.KeepBagOrder);
    QVERIFY(table_->shell.messages.empty());
  }

  void startAbort_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
  }
  // ABORT asks; Yes ends the game, No leaves it running with the button reading ABORT.
  void startAbort() {
    QFETCH(bool, answer);
    UseComputerSeats();
    GameState &s = table_->state;
    TNbButton &start = table_->notebook->StartButton();
    // confirmAnswer is the shell's reply to the abandon question.
    table_->shell.confirmAnswer = answer;
    int asked = 0;
    bool runningAfterNo = false;
    QString captionAfterNo;
    table_->onWait = [&] {
      // The press is held back until the first move has been made, so it lands in the middle of a
      // running game.
      if (!s.GameInProgress || s.FirstMove) return;
      if (asked == 0) {
        ++asked;
        table_->Click(start);
        // After a No the game must still be running with no abort pending.
        runningAfterNo = s.GameInProgress && !s.AbortRequested;
        captionAfterNo = start.Caption();
        if (!answer) QVERIFY(start.Up());
      } else if (asked == 1 && !answer) {
        ++asked;
        table_->shell.confirmAnswer = true;
        // When the first answer was No, a second press answered Yes ends the game, so No leads to
        // two questions and Yes to one.
        table_->Click(start);
      }
    };
    table_->Click(start);
    Table::Settle();
    QCOMPARE(Count(table_->shell.messages, AbandonQuestion), answer ? 1 : 2);
    if (!answer) {
      QVERIFY(runningAfterNo);
      QCOMPARE(captionAfterNo, QStringLiteral("ABORT"));
    }
    QVERIFY(!s.GameInProgress);
    QVERIFY(!s.AbortRequested);
    // A game that was abandoned early leaves tiles in the bag.
    QVERIFY(table_->state.BagCount > 0);
    QCOMPARE(start.Caption(), QStringLiteral("START"));
    QVERIFY(start.Up());
  }

  // A second press during the first press's sound does nothing: one game starts and
  // nobody is asked to abandon it.
  void secondStartDuringSound() {
    UseComputerSeats();
    GameState &s = table_->state;
    TNbButton &start = table_->notebook->StartButton();
    bool pressedDuringSound = false;
    table_->onWait = [&] {
      // The first wait comes before the game has begun, during the first press's sound, and that
      // is where the second press goes.
      if (!pressedDuringSound && !s.GameInProgress) {
        pressedDuringSound = true;
        table_->Click(start);
        QVERIFY(start.Up());
        QVERIFY(table_->shell.messages.empty());
      } else if (s.GameInProgress && !s.FirstMove && !s.AbortRequested) {
        // Once play is past the first move the abort is set directly, so no question is ever asked
        // and the count stays at 0.
        s.AbortRequested = true;
      }
    };
    table_->Click(start);
    Table::Settle();
    QVERIFY(pressedDuringSound);
    // Only one button sound is heard, so the second press made no sound at all.
    QCOMPARE(Count(table_->shell.sounds, SoundResource(Sound::ButtonUp)), 1);
    QCOMPARE(Count(table_->shell.messages, AbandonQuestion), 0);
    QCOMPARE(start.Caption(), QStringLiteral("START"));
    QVERIFY(!start.Locked);
  }

  // Switches during a game act at once; with no game they only set the option.
  void optionSwitchesDuringGame() {
    TOptionsPage &options = table_->notebook->Options();
    GameState &s = table_->state;
    table_->ClickTab(7);
    table_->Click(options.OptionButton(3));
    QVERIFY(!s.GameOptions.SeeTiles);
    QCOMPARE(table_->display.paintRackCalls, 0);
    // With no game, the switch clears SeeTiles but does not repaint the rack, and its label turns
    // black.
    QCOMPARE(options.OptionLabel(3).palette().color(QPalette::WindowText), QColor(Qt::black));

    UseComputerSeats();
    // TimeLimit is switched off and announced to the notebook so that button 6 will turn it back
    // on during the game.
    s.GameOptions.TimeLimit = false;
    table_->notebook->OptionsChanged();
    bool done = false;
    int rackPaints = 0;
    bool clockRunning = false, hintShown = true;
    table_->onWait = [&] {
      // done makes the clicks happen only once, at the first wait after the first move.
      if (done || !s.GameInProgress || s.FirstMove) return;
      done = true;
      const int before = table_->display.paintRackCalls;
      table_->Click(options.OptionButton(3));  // See player tiles back on
      rackPaints = table_->display.paintRackCalls - before;
      table_->Click(options.OptionButton(6));  // Player time limit on
      clockRunning = s.TurnClockRunning;
      // With no hints left, turning hints back on must not show the hint control.
      s.HintsLeft = 0;
      table_->Click(options.OptionButton(7));  // Hints off
      table_->Click(options.OptionButton(7));  // and on again, with none left
      hintShown = table_->display.shown[GameControl::Hint];
      // The abort ends the game, so Settle returns.
      s.AbortRequested = true;
    };
    table_->Click(table_->notebook->StartButton());
    Table::Settle();
    QVERIFY(done);
    QCOMPARE(rackPaints, 1);
    QVERIFY(clockRunning);
    QVERIFY(!hintShown);
    QVERIFY(s.GameOptions.SeeTiles && s.GameOptions.TimeLimit && s.GameOptions.HintsOn);
    // An option that is on has a white label, against the black label of one that is off.
    QCOMPARE(options.OptionLabel(6).palette().color(QPalette::WindowText), QColor(Qt::white));
  }

  // With "Auto tile select" off a person draws the tiles by hand: the notebook turns
  // to the bag and each click puts a face-down tile into the rack.
  void drawingByHandAtStart() {
    GameState &s = table_->state;
    s.PlayerKinds = {pkOff, pkHuman, pkOff, pkOff, pkOff};
    s.GameOptions.AutoTile = false;
    TNoteTileBag &bag = table_->notebook->TileBag();
    int clicks = 0;
    bool sawFaceDown = false;
    table_->onWait = [&] {
      if (!s.GameInProgress || s.AbortRequested) return;
      // The bag is clicked only while it is open and enabled; scanning from slot 1 past the blank
      // characters finds the first slot holding a tile, and TileBag counts from 0, hence slot - 1.
      if (table_->notebook->NotebookPage() == TileBagPage && bag.isEnabled() && clicks < RackSize) {
        int slot = 1;
        while (s.TileBag[static_cast<size_t>(slot - 1)] == ' ') ++slot;
        sawFaceDown = sawFaceDown || BagSlotFace(s, slot) == BagFace::FaceDown;
        ++clicks;
        table_->Click(bag, bag::SlotRect(slot).center());
      } else if (clicks == RackSize && !bag.isEnabled()) {
        s.AbortRequested = true;
      }
    };
    table_->Click(table_->notebook->StartButton());
    Table::Settle();
    QCOMPARE(clicks, RackSize);
    QVERIFY(sawFaceDown);
    QCOMPARE(s.PlayerRacks[1].find(' '), std::string::npos);
    // Every click took exactly one tile out of the bag.
    QCOMPARE(s.BagCount, 102 - RackSize);
    QCOMPARE(table_->notebook->Tabs().CurrentTab(), TileBagPage);
  }

  // Setting up a position by hand: fill the bag, drag tiles to the rack and a blank to
  // the board, SOLVE: the blank takes the chosen letter and a word appears.
  void solveSetUpPosition() {
    GameState &s = table_->state;
    table_->ClickTab(8);
    TNoteTileBag &bag = table_->notebook->TileBag();
    // A right-click on the bag fills it, so every letter below can be found.
    table_->Click(bag, QPoint(50, 50), Qt::RightButton);
    const auto slotOf = [&](char letter) {
      // Returns the 1-based slot of the first tile with that letter.
      return static_cast<int>(s.TileBag.find(letter)) + 1;
    };
    // Dropped at (200, 200), the blank lands on cell 5,5 as a pending tile, so PendingOffset is
    // added to it.
    table_->Drag(bag, bag::SlotRect(slotOf('@')).center(), *table_->board, QPoint(200, 200));
    int slot = 1;
    for (char letter : std::string("CTDOG")) {
      // Rack slots are 45 pixels apart starting at x = 8, and the 20 aims at the middle of a slot:
      // slot 3 is dropped at x = 118.
      table_->Drag(bag, bag::SlotRect(slotOf(letter)).center(), *table_->rack, QPoint(8 + 45 * (slot - 1) + 20, 30));
      ++slot;
    }
    // The rack string has seven places, and the empty ones are spaces.
    QCOMPARE(s.PlayerRacks[1], std::string("CTDOG  "));
    QCOMPARE(s.BoardLetters[5][5], static_cast<unsigned char>('@' + PendingOffset));
    // The queued 'a' is the letter the shell gives when the blank has to take one; the lower case
    // marks it as a blank.
    table_->shell.blankLetters.push_back('a');
    // The sounds are cleared so that the last one heard is the one SOLVE gives.
    table_->shell.sounds.clear();
    TNbButton &solve = table_->notebook->SolveButton();
    QVERIFY(solve.isVisible());
    table_->Click(solve);
    QCOMPARE(s.BoardLetters[5][5], static_cast<unsigned char>('a'));
    QCOMPARE(s.TurnStartLetters[5][5], static_cast<unsigned char>('a'));
    // SOLVE fixes the blank as 'a' both on the board and in the turn's starting letters, at a
    // height of 1, and then lays pending tiles for its word.
    QCOMPARE(s.BoardHeights[5][5], 1);
    QVERIFY(PendingTiles(s) > 0);
    QVERIFY(solve.Up());
    QVERIFY(!solve.Locked);
    QCOMPARE(table_->shell.sounds.back(), std::string(SoundResource(Sound::ButtonUp)));
    testsupport::SaveGrab(testsupport::Grab(table_->window), "notebook-solved");
  }

  void solveWhileTakingBack() {
    table_->ClickTab(8);
    table_->state.TakingBack = true;
    table_->state.PlayerRacks[1] = "DOG    ";
    table_->Click(table_->notebook->SolveButton());
    // While a move is being taken back, SOLVE only gives the refusal sound and places no tile.
    QCOMPARE(table_->shell.sounds, std::vector<std::string>{SoundResource(Sound::Refusal)});
    QCOMPARE(PendingTiles(table_->state), 0);
    QVERIFY(table_->notebook->SolveButton().Up());
  }

  void changeBackground_data() {
    QTest::addColumn<bool>("readable");
    QTest::newRow("picture") << true;
    QTest::newRow("unreadable file") << false;
  }
  // A picture becomes the window's background under the notebook and the bag's empty
  // slots; a file that cannot be read keeps the built-in one and is saved as "Default".
  void changeBackground() {
    QFETCH(bool, readable);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tile.bmp"));
    if (readable) {
      QImage picture(8, 8, QImage::Format_RGB32);
      picture.fill(QColor(200, 20, 20));
      QVERIFY(picture.save(path));
    } else {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("not a picture");
    }
    TNoteBook &nb = *table_->notebook;
    // The pixel at (100, 100) is sampled first, so the unreadable case can check that the
    // background did not change.
    const unsigned before = testsupport::Rgb(testsupport::Grab(nb), 100, 100);
    int refreshed = 0;
    connect(&nb, &TNoteBook::backgroundChanged, this, [&] { ++refreshed; });
    // The queued answer is the file the open dialog returns.
    table_->shell.dialogAnswers.push_back(path.toStdString());
    table_->ClickTab(7);
    table_->Click(nb.Options().FileButtonAt(FileButton::ChangeBackground));
    QCOMPARE(table_->shell.dialogTitles.back(), std::string("Open background tile|"));
    // The notebook signals exactly one background change, whether or not the file could be read.
    QCOMPARE(refreshed, 1);
    QCOMPARE(table_->preferences.Background, readable ? path.toStdString() : std::string("Default"));
    table_->ClickTab(8);
    const unsigned under = testsupport::Rgb(testsupport::Grab(nb), 100, 100);
    const unsigned slot = testsupport::Rgb(testsupport::Grab(nb.TileBag()), bag::SlotRect(110).center().x(),
                                           bag::SlotRect(110).center().y());
    if (readable) {
      // The expected value is the picture's fill colour of 200, 20, 20.
      QCOMPARE(under, 0xC81414u);
      QCOMPARE(slot, 0xC81414u);
    } else {
      QCOMPARE(under, before);
    }
  }

  void savePreferences() {
    QTemporaryDir folder;
    // The data folder is pointed at a temporary one, so the ini file is written there and not into
    // the real folder.
    table_->game.Paths.DataFolder = folder.path().toStdString() + "/";
    table_->ClickTab(7);
    table_->Click(table_->notebook->Options().FileButtonAt(FileButton::SavePreferences));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("Vorpane.ini"))));
    // Saving sets MessageTicks to 10 and lets the button come back up.
    QCOMPARE(table_->state.MessageTicks, 10);
    QVERIFY(table_->notebook->Options().FileButtonAt(FileButton::SavePreferences).Up());
  }

 private:
  void UseComputerSeats() {
    GameState &s = table_->state;
    // Index 0 is unused; seats 1 and 2 are computers playing fast, so a whole game settles
    // quickly.
    s.PlayerKinds = {pkOff, pkComputer, pkComputer, pkOff, pkOff};
    s.GameOptions.PlayFast = true;
  }

  std::unique_ptr<Table> table_;
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(NotebookTest)
#include "NotebookTest.moc"
