// The rack and the drag protocol as a person uses them: face-up and face-down tiles,
// the sliding insert, exchange discards and their limit, and every way a tile in hand
// goes home (a refused drop, a release outside the views, the window losing the focus,
// the turn's time running out mid-drag).
#include <QtTest>
#include <memory>

#include "BoardTableSupport.h"
#include "controls/Canvas.h"
#include "imaging/WinColor.h"
#include "engine/TableMoves.h"
#include "engine/TurnLoop.h"
#include "views/ViewGeometry.h"
#include "engine/Sounds.h"

using namespace vorpane;
using namespace vorpane::geometry;
using boardtest::SamePixels;
using boardtest::Table;

// init gives each test a fresh Table; cleanup keeps a grab if the test failed, then drops the
// table.
class RackViewTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Table> t;

  // Counts the recorded sounds that equal name.
  int Sounds(const char *name) const {
    return static_cast<int>(std::count(t->shell.sounds.begin(), t->shell.sounds.end(), name));
  }
  // Both helpers compare only the inside of a rack cell: with a tile face from the normal strip
  // row, or with the backdrop under an empty slot.
  bool ShowsFaceUp(int slot, unsigned char tile) const {
    return SamePixels(Table::Inside(t->RackCell(slot)), Table::Inside(t->StripCell(tile, BoardRowNormal)));
  }
  bool ShowsEmpty(int slot) const {
    return SamePixels(Table::Inside(t->RackCell(slot)), Table::Inside(t->BackdropUnderSlot(slot)));
  }

 private slots:
  void init() { t = std::make_unique<Table>(); }
  void cleanup() {
    boardtest::KeepGrabOfFailure(*t);
    t.reset();
  }

  // A tile shows face-down only in a game in progress, on a computer seat with SeeTiles off; its
  // back then matches the '@' cell of the blank row.
  void faceUpOrDown() {
    struct Case {
      bool inGame;
      TPlayerKind kind;
      bool seeTiles;
      bool faceUp;
    } cases[] = {
        {true, pkComputer, false, false}, {true, pkComputer, true, true}, {true, pkHuman, false, true},
        {false, pkComputer, false, true},
    };
    for (const Case &k : cases) {
      t->s.GameInProgress = k.inGame;
      t->s.PlayerKinds[1] = k.kind;
      t->s.GameOptions.SeeTiles = k.seeTiles;
      t->SetRack("K      ");
      QCOMPARE(ShowsFaceUp(1, 'K'), k.faceUp);
      if (!k.faceUp) QVERIFY(SamePixels(Table::Inside(t->RackCell(1)), Table::Inside(t->StripCell('@', BoardRowBlank))));
      QVERIFY(ShowsEmpty(3));
    }
    // Each slot is framed in black, and the widget shows its buffer.
    QCOMPARE(t->RackCell(3).pixel(0, 20) & 0xFFFFFFu, 0u);
    QVERIFY(SamePixels(t->rack->grab().toImage().copy(RackSlotLeft(1), RackSlotTop, 46, 46), t->RackCell(1)));
  }

  // Showing seat 2 brings both its colour and its rack XY instead of ABC; seat 0 brings the
  // neutral colour.
  void theSeatToMoveBringsItsColourAndTiles() {
    t->SetRack("ABC    ");
    t->s.PlayerRacks[2] = "XY     ";
    t->s.CurrentPlayer = 2;
    t->game.display().ShowSeatColour(2);
    QCOMPARE(static_cast<std::uint32_t>(imaging::FromQColor(QColor(t->rack->BackBuffer().pixel(6, 30)))), SeatColour(2));
    QVERIFY(ShowsFaceUp(1, 'X'));
    QVERIFY(ShowsEmpty(3));
    t->game.display().ShowSeatColour(0);
    QCOMPARE(static_cast<std::uint32_t>(imaging::FromQColor(QColor(t->rack->BackBuffer().pixel(6, 30)))), static_cast<std::uint32_t>(NeutralSeatColour));
  }

  // The dragged tile lands at the target while the tiles between slide toward the gap it left:
  // from 2 to 5 moves B past C, D and E, giving ACDEBFG, and equal slots leave the rack unchanged.
  void slidingInsertBothWays() {
    struct Case {
      int from, to;
      const char *after;
    } cases[] = {
        {3, 3, "ABCDEFG"}, {2, 5, "ACDEBFG"}, {6, 2, "AFBCDEG"}, {7, 1, "GABCDEF"}, {1, 7, "BCDEFGA"},
    };
    for (const Case &k : cases) {
      t->SetRack("ABCDEFG");
      t->Drag(t->rack, Table::Slot(k.from), t->rack, Table::Slot(k.to));
      QCOMPARE(t->Rack(), std::string(k.after));
      QVERIFY(!t->s.DragActive);
      for (int slot = 1; slot <= 7; ++slot) QVERIFY(ShowsFaceUp(slot, k.after[slot - 1]));
    }
  }

  // A board tile goes in at the target and the gap absorbs the shift: in "AB CDEF", Z at 2 pushes
  // B right into the gap (AZBCDEF), while Z at 6 pulls C, D and E left (ABCDEZF). A full rack
  // refuses, and the square keeps its tile.
  void boardTilesIntoTheRack() {
    struct Case {
      const char *rack;
      int to;
      const char *after;
      unsigned char squareAfter;
    } cases[] = {
        {"AB CDEF", 2, "AZBCDEF", ' '},
        {"AB CDEF", 6, "ABCDEZF", ' '},
        {"ABCDEF ", 1, "ZABCDEF", ' '},
        {"ABCDEFG", 4, "ABCDEFG", 'Z' + 64},  // full: the tile goes back to its square
    };
    for (const Case &k : cases) {
      t->StartTurn();
      t->SetRack(k.rack);
      t->SetTop(6, 6, 'Z' + 64, 0);
      t->Drag(t->board, Table::Square(6, 6), t->rack, Table::Slot(k.to));
      QCOMPARE(t->Rack(), std::string(k.after));
      QCOMPARE(t->s.BoardLetters[6][6], k.squareAfter);
      QVERIFY(!t->s.DragActive);
      t->SetTop(6, 6, ' ', 0);
    }
  }

  void releaseOutsideTheViewsSendsTheTileHome() {
    // Beside the board on the window, and off the window altogether.
    for (QPoint away : {QPoint(600, 60), QPoint(-300, -200)}) {
      t->SetRack("ABC    ");
      // The cursor is set beforehand, so the check below shows that ending the drag resets it to
      // 0.
      t->display.cursor = 2;
      t->Drag(t->rack, Table::Slot(2), t->window.get(), away);
      QCOMPARE(t->Rack(), std::string("ABC    "));
      QVERIFY(!t->s.DragActive);
      QVERIFY(!t->dragTile->isVisible());
      QCOMPARE(t->display.cursor, 0);
      QVERIFY(ShowsFaceUp(2, 'B'));
    }
  }

  void deactivationDuringADragSendsTheTileHome() {
    t->StartTurn();
    t->SetRack("ABC    ");
    QApplication::setActiveWindow(t->window.get());
    t->PressAndHold(t->rack, Table::Slot(1), t->board, Table::Square(5, 5));
    QVERIFY(t->s.DragActive);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    // Activating another window ends the drag on its own, so the release that follows lays nothing
    // on square (5, 5).
    QTRY_VERIFY(!t->s.DragActive);
    QCOMPARE(t->Rack(), std::string("ABC    "));
    QVERIFY(!t->dragTile->isVisible());
    // The release that follows finds nothing in hand and lays nothing.
    t->ReleaseHeld(t->rack, t->board, Table::Square(5, 5));
    QCOMPARE(t->s.BoardLetters[5][5], static_cast<unsigned char>(' '));
    QCOMPARE(t->Rack(), std::string("ABC    "));
  }

  // With 2 tiles in the bag only two discards are accepted: slots 2 and 5 go aside with one sound
  // each, and the third click, on slot 7, is refused with one refusal sound.
  void exchangeClicksDiscardUpToWhatTheBagReplaces() {
    t->s.ExchangeMode = true;
    t->s.BagCount = 2;
    t->SetRack("ABCDEFG");
    for (int slot : {2, 5, 7}) {
      QTest::mousePress(t->rack, Qt::LeftButton, Qt::NoModifier, Table::Slot(slot));
      QTest::mouseRelease(t->rack, Qt::LeftButton, Qt::NoModifier, Table::Slot(slot));
    }
    QVERIFY(!t->s.DragActive);
    QVERIFY(!t->dragTile->isVisible());
    QCOMPARE(t->Rack(), std::string("A CD FG"));
    QCOMPARE(t->s.ExchangeTiles, std::string("BE"));
    QVERIFY(ShowsEmpty(2));
    QVERIFY(ShowsEmpty(5));
    QVERIFY(ShowsFaceUp(7, 'G'));
    QCOMPARE(Sounds(SoundResource(Sound::TileAside)), 2);
    QCOMPARE(Sounds(SoundResource(Sound::Refusal)), 1);
  }

  void timeOutDuringADragLandsTheTileThenTakesItBack() {
    GameState &s = t->s;
    s.GameInProgress = true;
    s.PlayerKinds[1] = pkHuman;
    s.GameOptions.TimeLimit = true;
    t->SetRack("AB     ");
    t->StartTurn();
    int step = 0;
    // The hook runs while HumanTurn pumps messages, and step keeps the order: once the clock runs,
    // 3 ticks are left and a drag starts; once TimeOut is set, the board is disabled with the tile
    // still in hand, and the release follows. After the turn the tile is back in the rack and
    // square (5, 5) is drawn empty.
    t->shell.onMessages = [&] {
      if (step == 0 && s.TurnClockRunning) {
        step = 1;
        s.TurnTicks = 3;
        t->PressAndHold(t->rack, Table::Slot(1), t->board, Table::Square(5, 5));
      } else if (step == 1 && s.TimeOut) {
        step = 2;
        QVERIFY(!t->board->isEnabled());
        QVERIFY(s.DragActive);
        t->ReleaseHeld(t->rack, t->board, Table::Square(5, 5));
      }
    };
    HumanTurn(t->game);
    t->shell.onMessages = nullptr;
    QCOMPARE(step, 2);
    QVERIFY(s.TimeOut);
    QVERIFY(!s.DragActive);
    QCOMPARE(s.BoardLetters[5][5], static_cast<unsigned char>(' '));
    QCOMPARE(t->Rack(), std::string("AB     "));
    QVERIFY(SamePixels(t->BoardCell(5, 5), t->EmptySquare(true)));
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(RackViewTest)
#include "RackViewTest.moc"
