// The board as a person uses it: what each square shows, picking up and dropping tiles
// with the mouse, right clicks, the margins of the hit test and the blank exchange.
#include <QtTest>
#include <memory>

#include "BoardTableSupport.h"
#include "engine/TableMoves.h"
#include "views/ViewGeometry.h"

using namespace vorpane;
using namespace vorpane::geometry;
using boardtest::SamePixels;
using boardtest::Table;

namespace {

// Pixels of the numeral box that are dark in cell but not in the plain strip cell.
QImage NumeralMask(const QImage &cell, const QImage &plain) {
  // The box is 20x18 pixels at the cell's bottom-left, covering cell rows 27 to 44 and columns 0
  // to 19.
  QImage mask(20, 18, QImage::Format_RGB32);
  mask.fill(Qt::white);
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 20; ++x) {
      const QRgb c = cell.pixel(x, 27 + y), p = plain.pixel(x, 27 + y);
      // A pixel is marked only where the cell is dark (gray below 60) and the plain strip cell is
      // not, so the strip's own ink is ignored.
      if (qGray(c) < 60 && qGray(p) >= 60) mask.setPixel(x, y, qRgb(0, 0, 0));
    }
  return mask;
}

}  // namespace

// Each slot runs on a fresh Table. Squares are placed with SetTop, and StartTurn marks which tiles
// count as committed.
class BoardViewTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Table> t;

 private slots:
  void init() { t = std::make_unique<Table>(); }
  void cleanup() {
    boardtest::KeepGrabOfFailure(*t);
    t.reset();
  }

  // Squares 5,6 and 6,5 expect the centre picture and 1,1 and 4,5 the plain one. Lowercase 'e' is
  // a blank showing E, 'Q'+64 is a pending Q, and 128 is '@'+64, a pending blank.
  void squaresShowTheirCells() {
    struct Case {
      int row, col;
      unsigned char code;
      int height;
      QImage expected;  // above the numeral
    } cases[] = {
        {1, 1, ' ', 0, t->EmptySquare(false)},
        {5, 6, ' ', 0, t->EmptySquare(true)},
        {6, 5, ' ', 0, t->EmptySquare(true)},
        {4, 5, ' ', 0, t->EmptySquare(false)},
        {2, 3, 'K', 1, t->StripCell('K', BoardRowNormal)},
        {2, 4, 'e', 2, t->StripCell('E', BoardRowBlank)},
        {2, 5, 'Q' + 64, 3, t->StripCell('Q', BoardRowHot)},
        {2, 6, 128, 0, t->StripCell('@', BoardRowHot)},
    };
    for (const Case &k : cases) {
      t->SetTop(k.row, k.col, k.code, k.height);
      const QImage cell = t->BoardCell(k.row, k.col);
      // Only the top 27 rows are compared, because the numeral box starts at row 27.
      QVERIFY2(SamePixels(cell.copy(0, 0, 46, 27), k.expected.copy(0, 0, 46, 27)),
               qPrintable(QStringLiteral("square %1,%2").arg(k.row).arg(k.col)));
      // Empty squares have no numeral, so their whole cell must match.
      if (k.code == ' ') QVERIFY(SamePixels(cell, k.expected));
    }
    // What the widget shows is its back buffer.
    const QImage shown = t->board->grab().toImage();
    QVERIFY(SamePixels(shown.copy(SquareLeft(5), SquareTop(2), 46, 46), t->BoardCell(2, 5)));
  }

  void numeralsShowTheStackAndAPendingTileTheStackPlusOne() {
    const QImage plainNormal = t->StripCell('K', BoardRowNormal), plainHot = t->StripCell('K', BoardRowHot);
    QList<QImage> masks;
    // Heights 1 to 5 go on row 1, columns 1 to 5. Each numeral must draw something and differ from
    // every earlier one.
    for (int h = 1; h <= 5; ++h) {
      t->SetTop(1, h, 'K', h);
      const QImage mask = NumeralMask(t->BoardCell(1, h), plainNormal);
      // An all-white mask would mean no numeral pixels were found.
      QVERIFY2(mask != QImage(mask.size(), mask.format()), "a numeral is drawn");
      for (const QImage &other : masks) QVERIFY(mask != other);
      masks.append(mask);
    }
    t->SetTop(3, 3, 'K' + 64, 2);  // laid this turn on a stack of two
    // A tile laid this turn on a stack of two shows 3, the mask for height 3, which is masks[2].
    QCOMPARE(NumeralMask(t->BoardCell(3, 3), plainHot), masks[2]);
    t->SetTop(3, 4, 'K' + 64, 0);
    // A pending tile on an empty square shows 1, which is masks[0].
    QCOMPARE(NumeralMask(t->BoardCell(3, 4), plainHot), masks[0]);
  }

  // D is committed at 4,4 with height 2, and then M is laid over it this turn.
  void pickingUpShowsTheSquareAsTheTurnBegan() {
    t->SetTop(4, 4, 'D', 2);
    t->StartTurn();
    t->SetRack("       ");
    t->SetTop(4, 4, 'M' + 64, 2);
    t->SetTop(4, 5, 'N' + 64, 0);
    // Picked up and held over the board: the old top and the empty square show again.
    t->PressAndHold(t->board, Table::Square(4, 4), t->board, Table::Square(8, 8));
    QVERIFY(t->s.DragActive);
    // 2 is the tile-in-hand cursor.
    QCOMPARE(t->display.cursor, 2);
    QVERIFY(t->dragTile->isVisible());
    // The drag tile shows M by its index, 'M' - 64.
    QCOMPARE(t->dragTile->TileIndex(), 'M' - 64);
    // The drag tile is centred on the pointer, 23 pixels from its corner.
    QCOMPARE(t->dragTile->pos() + QPoint(23, 23), t->board->mapToGlobal(Table::Square(8, 8)));
    // While M is held, square 4,4 shows the D it had when the turn began.
    QVERIFY(SamePixels(t->BoardCell(4, 4).copy(0, 0, 46, 27), t->StripCell('D', BoardRowNormal).copy(0, 0, 46, 27)));
    t->ReleaseHeld(t->board, t->board, Table::Square(8, 8));
    QVERIFY(!t->dragTile->isVisible());
    // The dropped tile keeps its pending form, and 4,4 returns to D.
    QCOMPARE(t->s.BoardLetters[8][8], static_cast<unsigned char>('M' + 64));
    QCOMPARE(t->s.BoardLetters[4][4], static_cast<unsigned char>('D'));
    t->Drag(t->board, Table::Square(4, 5), t->rack, Table::Slot(3));
    QVERIFY(SamePixels(t->BoardCell(4, 5), t->EmptySquare(false)));
    // Slots count from 1, so slot 3 is index 2 of the rack string.
    QCOMPARE(t->Rack(), std::string("  N    "));
  }

  // Each case drags the A in rack slot 1 onto 5,5. The height stays unchanged in every case.
  void dropsRefusedAndAccepted() {
    struct Case {
      const char *what;
      unsigned char top;
      int height;
      bool blankExchange;
      unsigned char after;
      const char *rackAfter;
    } cases[] = {
        {"empty", ' ', 0, false, 'A' + 64, " B     "},
        {"another letter", 'C', 3, false, 'A' + 64, " B     "},
        {"same letter", 'A', 1, false, 'A', "AB     "},
        {"stack of five", 'C', 5, false, 'C', "AB     "},
        {"a tile laid this turn", 'C' + 64, 0, false, 'C' + 64, "AB     "},
        {"its blank, exchange off", 'a', 2, false, 'a', "AB     "},
        {"its blank, exchange on", 'a', 2, true, 'A', "@B     "},
    };
    // In the blank case, with exchange on, A replaces the 'a' blank on the board and the blank '@'
    // returns to slot 1.
    for (const Case &k : cases) {
      t->s.GameOptions.BlankExchange = k.blankExchange;
      t->SetTop(5, 5, k.top, k.height);
      t->SetRack("AB     ");
      t->Drag(t->rack, Table::Slot(1), t->board, Table::Square(5, 5));
      QVERIFY2(!t->s.DragActive, k.what);
      QVERIFY2(t->s.BoardLetters[5][5] == k.after, k.what);
      QVERIFY2(t->s.BoardHeights[5][5] == k.height, k.what);
      QVERIFY2(t->Rack() == k.rackAfter, k.what);
      // The square shows what it holds: the rack's letter on a hot face when laid.
      const bool laid = k.after == 'A' + 64;
      if (laid) QVERIFY2(SamePixels(t->BoardCell(5, 5).copy(0, 0, 46, 27), t->StripCell('A', 0).copy(0, 0, 46, 27)), k.what);
      // A slot emptied by the drop shows the backdrop; otherwise it still shows the first letter
      // of rackAfter.
      QVERIFY2(SamePixels(t->Inside(t->RackCell(1)),
                          t->Inside(laid ? t->BackdropUnderSlot(1)
                                         : t->StripCell(k.rackAfter[0], BoardRowNormal))),
               k.what);
    }
  }

  // A right click on a pending tile returns it, on an empty square returns all of them, and on a
  // committed tile or the margins returns nothing.
  void marginsAndRightClicks() {
    struct Case {
      const char *what;
      QPoint at;
      const char *rackAfter;  // the pending tiles are B at 1,1, C at 10,10, D at 5,10
    } cases[] = {
        {"top-left margin is square 1,1", {3, 4}, "B      "},
        {"last pixel of the board", {458, 458}, "C      "},
        {"right margin from 459", {459, SquareTop(5) + 20}, "       "},
        {"bottom margin from 459", {200, 459}, "       "},
        {"a committed tile", Table::Square(2, 2), "       "},
        {"an empty square takes all", Table::Square(7, 7), "BDC    "},
    };
    // Every case rebuilds the same board: Z committed at 2,2, and B, D, C pending, with the rack
    // emptied.
    for (const Case &k : cases) {
      t->SetTop(2, 2, 'Z', 1);
      t->StartTurn();
      t->SetTop(1, 1, 'B' + 64, 0);
      t->SetTop(5, 10, 'D' + 64, 0);
      t->SetTop(10, 10, 'C' + 64, 0);
      t->SetRack("       ");
      t->RightClick(t->board, k.at);
      QVERIFY2(t->Rack() == k.rackAfter, k.what);
      QCOMPARE(t->s.BoardLetters[2][2], static_cast<unsigned char>('Z'));
      // Clears the letters so the next case begins from an empty board.
      for (int r = 1; r <= 10; ++r) SetRowText(t->s.BoardLetters, r, EmptyRow);
    }
    // A left press on a committed tile picks nothing up.
    QTest::mousePress(t->board, Qt::LeftButton, Qt::NoModifier, Table::Square(2, 2));
    QTest::mouseRelease(t->board, Qt::LeftButton, Qt::NoModifier, Table::Square(2, 2));
    // The committed Z cannot be picked up.
    QVERIFY(!t->s.DragActive);
  }

  void aReleaseWithoutItsPressTakesNothingBack() {
    t->StartTurn();
    t->SetTop(3, 3, 'B' + 64, 0);
    QTest::mouseRelease(t->board, Qt::RightButton, Qt::NoModifier, Table::Square(3, 3));
    // A release whose press never reached the board takes nothing back.
    QCOMPARE(t->s.BoardLetters[3][3], static_cast<unsigned char>('B' + 64));
    t->RightClick(t->board, Table::Square(3, 3));
    QCOMPARE(t->s.BoardLetters[3][3], static_cast<unsigned char>(' '));
    QVERIFY(SamePixels(t->BoardCell(3, 3), t->EmptySquare(false)));
  }

  // The cursor is 1 over a pending tile and 0 over a committed one or off the board. The
  // choosing-blank cursor (3) is not replaced by mouse moves.
  void cursorsOverTheBoardAndOffIt() {
    t->StartTurn();
    t->SetTop(3, 3, 'B' + 64, 0);
    t->SetTop(3, 4, 'C', 1);
    auto moveTo = [&](QWidget *w, QPoint p) {
      QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(w, &move);
    };
    moveTo(t->board, Table::Square(3, 3));
    QCOMPARE(t->display.cursor, 1);
    moveTo(t->board, Table::Square(3, 4));
    QCOMPARE(t->display.cursor, 0);
    moveTo(t->board, Table::Square(3, 3));
    // Moving from a pending tile onto the background sets the cursor back to 0.
    moveTo(t->background, QPoint(600, 60));
    QCOMPARE(t->display.cursor, 0);
    // The blank-letter cursor stays wherever the mouse goes.
    t->game.display().SetScreenCursor(ScreenCursor::ChoosingBlank);
    moveTo(t->background, QPoint(600, 70));
    QCOMPARE(t->display.cursor, 3);
  }

  // The window itself shows the cursor the engine asks for: the pick-up hand over a
  // tile laid this turn, the tile in hand while one is held, the arrow otherwise.
  void theWindowShowsTheCursorAskedFor() {
    t->StartTurn();
    t->SetTop(3, 3, 'B' + 64, 0);
    const auto &cursors = t->table->Shared().Cursors;
    // Shape, hot spot and pixmap are compared one by one to check that the window shows that
    // cursor.
    const auto shows = [&](std::size_t which) {
      const QCursor now = t->window->cursor();
      const QCursor &want = cursors[which];
      return now.shape() == want.shape() && now.hotSpot() == want.hotSpot() &&
             now.pixmap().toImage() == want.pixmap().toImage();
    };
    QMouseEvent over(QEvent::MouseMove, Table::Square(3, 3), t->board->mapToGlobal(Table::Square(3, 3)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(t->board, &over);
    QVERIFY(shows(1));
    t->PressAndHold(t->board, Table::Square(3, 3), t->board, Table::Square(5, 5));
    QVERIFY(t->s.DragActive);
    QVERIFY(shows(2));
    // The release lands outside the board, over the window at (600,60). The drag ends and the
    // arrow returns.
    t->ReleaseHeld(t->board, t->window.get(), QPoint(600, 60));
    QVERIFY(!t->s.DragActive);
    QVERIFY(shows(0));
  }

  void aDisabledBoardIgnoresTheMouse() {
    t->StartTurn();
    t->SetTop(3, 3, 'B' + 64, 0);
    // With the board disabled, neither the right click nor the left press may change anything.
    t->game.display().EnableControl(GameControl::BoardView, false);
    t->RightClick(t->board, Table::Square(3, 3));
    QTest::mousePress(t->board, Qt::LeftButton, Qt::NoModifier, Table::Square(3, 3));
    QVERIFY(!t->s.DragActive);
    QCOMPARE(t->s.BoardLetters[3][3], static_cast<unsigned char>('B' + 64));
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(BoardViewTest)
#include "BoardViewTest.moc"
