// The tile bag view driven by real mouse events on a real game.
#include <QTest>

#include "TestSupport.h"
#include "ViewsTestSupport.h"
#include "engine/BagMoves.h"
#include "engine/GameTables.h"
#include "engine/TileBag.h"
#include "views/BagGeometry.h"
#include "engine/Sounds.h"

using namespace vorpane;
using viewtest::Table;

namespace {

// Slot picture without its shared one-pixel frame.
QImage SlotInside(QWidget &view, int slot) {
  return testsupport::Grab(view).copy(bag::SlotRect(slot).adjusted(1, 1, -1, -1));
}

QImage CellInside(int cell, int rowY) { return testsupport::StripCell(cell, rowY).copy(1, 1, 15, 15); }

}  // namespace

class TileBagViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    table_ = std::make_unique<Table>();
    table_->ClickTab(TileBagPage);
    bag_ = &table_->notebook->TileBag();
    QVERIFY(bag_->isVisible());
  }
  void cleanup() { table_.reset(); }

  // With no game a press picks the tile up; the slot that empties is the one hit.
  void hitTestBorders_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("slot");
    QTest::newRow("left frame") << QPoint(2, 5) << 0;
    QTest::newRow("top frame") << QPoint(5, 2) << 0;
    QTest::newRow("first pixel") << QPoint(3, 3) << 1;
    QTest::newRow("dx 15") << QPoint(17, 3) << 1;
    QTest::newRow("dx 16") << QPoint(18, 3) << 2;
    QTest::newRow("dx 159") << QPoint(161, 3) << 10;
    QTest::newRow("dx 160") << QPoint(162, 3) << 0;
    QTest::newRow("dy 175") << QPoint(3, 177) << 101;
    QTest::newRow("dy 176") << QPoint(3, 178) << 0;
  }
  void hitTestBorders() {
    QFETCH(QPoint, at);
    QFETCH(int, slot);
    table_->Click(*bag_, QPoint(50, 50), Qt::RightButton);
    table_->state.TileBag[100] = 'Z';  // a tile in slot 101
    table_->state.BagCount = 103;
    const std::string before = table_->state.TileBag;
    QTest::mousePress(bag_, Qt::LeftButton, Qt::NoModifier, at);
    const std::string &after = table_->state.TileBag;
    for (int n = 1; n <= BagCapacity; ++n) {
      const bool emptied = before[n - 1] != ' ' && after[n - 1] == ' ';
      QCOMPARE(emptied, n == slot);
    }
    QCOMPARE(table_->state.DragActive, slot != 0);
    QTest::mouseRelease(bag_, Qt::LeftButton, Qt::NoModifier, at);
  }

  // A right click fills in order, face up; a game turns the bag face down.
  void fillShowsFacesThenGameHidesThem() {
    table_->Click(*bag_, QPoint(50, 50), Qt::RightButton);
    QCOMPARE(table_->state.TileBag.substr(0, 102), TileDistributions[0]);
    QVERIFY(testsupport::SamePixels(SlotInside(*bag_, 1), CellInside(0, bag::LetterRowY)));
    QVERIFY(testsupport::SamePixels(SlotInside(*bag_, 3), CellInside('A' - 64, bag::LetterRowY)));
    const QImage empty = SlotInside(*bag_, 110);
    QVERIFY(!testsupport::SamePixels(empty, SlotInside(*bag_, 3)));

    table_->state.GameInProgress = true;
    table_->state.KeepBagOrder = false;
    table_->display.PaintBag();
    const QImage down = testsupport::SmallStrip().copy(QRect(bag::FaceDownCell, QSize(17, 17))).copy(1, 1, 15, 15);
    QVERIFY(testsupport::SamePixels(SlotInside(*bag_, 3), down));
    QVERIFY(testsupport::SamePixels(SlotInside(*bag_, 110), empty));
    testsupport::SaveGrab(testsupport::Grab(*bag_), "bag-face-down");
  }

  // A bag already full and in order is left alone; once a tile is out it refills and
  // clears the board. During a game a right click does nothing.
  void rightClickFill() {
    table_->Click(*bag_, QPoint(50, 50), Qt::RightButton);
    table_->state.BoardLetters[4][4] = 'K';
    table_->Click(*bag_, QPoint(50, 50), Qt::RightButton);
    QCOMPARE(table_->state.BoardLetters[4][4], static_cast<unsigned char>('K'));

    table_->state.TileBag[0] = ' ';
    table_->state.GameInProgress = true;
    table_->Click(*bag_, QPoint(50, 50), Qt::RightButton);
    QCOMPARE(table_->state.TileBag[0], ' ');

    table_->state.GameInProgress = false;
    table_->Click(*bag_, QPoint(50, 50), Qt::RightButton);
    QCOMPARE(table_->state.TileBag[0], '@');
    QCOMPARE(table_->state.BagCount, 102);
    QCOMPARE(table_->state.BoardLetters[4][4], static_cast<unsigned char>(' '));
  }

  // Setting up, through the drag protocol: a tile dragged into a gap stays there;
  // dropped on a filled slot it goes back to the slot it came from; dragged to the
  // board and back into the bag the count is whole again.
  void setUpDrops() {
    GameState &s = table_->state;
    table_->Click(*bag_, QPoint(50, 50), Qt::RightButton);
    table_->Drag(*bag_, bag::SlotRect(3).center(), *bag_, bag::SlotRect(105).center());
    QCOMPARE(s.TileBag[2], ' ');
    QCOMPARE(s.TileBag[104], 'A');
    QCOMPARE(s.BagCount, 102);
    QVERIFY(!s.DragActive);
    QVERIFY(testsupport::SamePixels(SlotInside(*bag_, 105), CellInside('A' - 64, bag::LetterRowY)));

    table_->Drag(*bag_, bag::SlotRect(1).center(), *bag_, bag::SlotRect(2).center());
    QCOMPARE(s.TileBag.substr(0, 2), std::string("@@"));
    QCOMPARE(s.BagCount, 102);

    // Slot 12 holds a B; square (5, 5) lies at 189..234 on the board.
    table_->Drag(*bag_, bag::SlotRect(12).center(), *table_->board, QPoint(200, 200));
    QCOMPARE(s.BoardLetters[5][5], static_cast<unsigned char>('B' + PendingOffset));
    QCOMPARE(s.BagCount, 101);
    table_->Drag(*table_->board, QPoint(200, 200), *bag_, bag::SlotRect(12).center());
    QCOMPARE(s.BoardLetters[5][5], static_cast<unsigned char>(' '));
    QCOMPARE(s.TileBag[11], 'B');
    QCOMPARE(s.BagCount, 102);

    // From the board onto a filled bag slot: back to its square.
    table_->Drag(*bag_, bag::SlotRect(12).center(), *table_->board, QPoint(200, 200));
    table_->Drag(*table_->board, QPoint(200, 200), *bag_, bag::SlotRect(1).center());
    QCOMPARE(s.BoardLetters[5][5], static_cast<unsigned char>('B' + PendingOffset));
    QCOMPARE(s.BagCount, 101);

    // To the rack.
    table_->Drag(*bag_, bag::SlotRect(1).center(), *table_->rack, QPoint(30, 30));
    QCOMPARE(s.PlayerRacks[1][0], '@');
    QCOMPARE(s.BagCount, 100);
  }

  // While a person draws by hand a click moves a face-down tile into the rack.
  void drawingByHand_data() {
    QTest::addColumn<QString>("rack");
    QTest::addColumn<QString>("after");
    QTest::newRow("gap in the middle") << "AB CDEF" << "ABxCDEF";
    QTest::newRow("empty rack") << "       " << "x      ";
    QTest::newRow("full rack") << "ABCDEFG" << "ABCDEFG";
  }
  void drawingByHand() {
    QFETCH(QString, rack);
    QFETCH(QString, after);
    GameState &s = table_->state;
    NewGame(table_->game);
    s.GameInProgress = true;
    s.GameOptions.AutoTile = false;
    s.PlayerRacks[1] = rack.toStdString();
    int slot = 1;
    while (s.TileBag[static_cast<size_t>(slot - 1)] == ' ') ++slot;
    const char letter = s.TileBag[static_cast<size_t>(slot - 1)];
    const int count = s.BagCount;
    table_->shell.sounds.clear();
    table_->Click(*bag_, bag::SlotRect(slot).center());
    const bool drawn = rack.contains(' ');
    QCOMPARE(QString::fromStdString(s.PlayerRacks[1]), QString(after).replace('x', QChar(letter)));
    QCOMPARE(s.BagCount, drawn ? count - 1 : count);
    QCOMPARE(s.TileBag[static_cast<size_t>(slot - 1)], drawn ? ' ' : letter);
    QCOMPARE(table_->shell.sounds, drawn ? std::vector<std::string>{SoundResource(Sound::TileToRack)} : std::vector<std::string>{});
    QVERIFY(!s.DragActive);
  }

  // A disabled bag takes no clicks.
  void disabledBagIgnoresClicks() {
    table_->Click(*bag_, QPoint(50, 50), Qt::RightButton);
    table_->display.EnableControl(GameControl::TileBagView, false);
    table_->Click(*bag_, bag::SlotRect(3).center());
    QCOMPARE(table_->state.BagCount, 102);
    QVERIFY(!table_->state.DragActive);
  }

 private:
  std::unique_ptr<Table> table_;
  TNoteTileBag *bag_ = nullptr;
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(TileBagViewTest)
#include "TileBagViewTest.moc"
