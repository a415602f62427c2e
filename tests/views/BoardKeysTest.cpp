// The board played from the keyboard, with real key events as a person types them: the
// arrows move the cursor frame and repaint only the squares it leaves and enters, a
// letter lays its rack tile at the frame, a refused letter lays nothing, "?" and a letter
// lay the blank showing that letter, Backspace and Escape take back, a letter picks the
// blank picker's letter, and outside a person's turn the keys pass by.
#include <QtTest>
#include <memory>

#include "BoardTableSupport.h"
#include "engine/MoveCheck.h"
#include "views/BoardKeys.h"
#include "views/ViewGeometry.h"

using namespace vorpane;
using namespace vorpane::geometry;
using boardtest::SamePixels;
using boardtest::Table;

namespace {

// The frame's light colour at a pixel of the frame's inner band.
bool FramedAt(const QImage &cell) {
  const QColor band = cell.pixelColor(10, 2);
  return band == QColor(255, 214, 0) && cell.pixelColor(2, 10) == QColor(255, 214, 0);
}

// Top of a cell, above where a numeral or an arrowhead could be.
QImage Face(const QImage &cell) { return cell.copy(5, 5, 30, 20); }

}  // namespace

class BoardKeysTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Table> t;

  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(t->board, key, mods); }
  void Type(const QString &text) {
    for (const QChar c : text) {
      if (c == QLatin1Char('?'))
        QTest::keyClick(t->board, Qt::Key_Question, Qt::ShiftModifier);
      else
        QTest::keyClick(t->board, static_cast<Qt::Key>(Qt::Key_A + (c.toUpper().unicode() - 'A')));
    }
  }
  std::optional<CursorFrame> Frame() const { return t->board->CursorFrameShown(); }

 private slots:
  void init() {
    t = std::make_unique<Table>();
    GameState &s = t->s;
    s.GameInProgress = true;
    s.CurrentPlayer = 1;
    s.PlayerKinds[1] = pkHuman;
    s.FirstMove = true;
    t->SetRack("CAT@SAE");
    t->StartTurn();
  }
  void cleanup() {
    boardtest::KeepGrabOfFailure(*t);
    t.reset();
  }

  void arrowsMoveTheFrameAndRepaintOnlyTwoSquares() {
    const QImage board = t->board->BackBuffer().copy();
    QVERIFY(!Frame());
    Key(Qt::Key_Right);
    QVERIFY(Frame());
    QCOMPARE(Frame()->Row, 5);
    QCOMPARE(Frame()->Col, 6);
    QVERIFY(FramedAt(t->BoardCell(5, 6)));
    QVERIFY(SamePixels(t->BoardCell(5, 5), board.copy(SquareLeft(5), SquareTop(5), TileSize, TileSize)));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Left);
    QCOMPARE(Frame()->Row, 7);
    QCOMPARE(Frame()->Col, 5);
    // Everything but the framed square is as it was: the frame left no trace.
    QImage now = t->board->BackBuffer().copy();
    QVERIFY(!SamePixels(now, board));
    const QRect framed(SquareLeft(5), SquareTop(7), TileSize, TileSize);
    QPainter(&now).drawImage(framed.topLeft(), board.copy(framed));
    QVERIFY(SamePixels(now, board));
    // What the widget shows is its back buffer.
    QVERIFY(SamePixels(t->board->grab().toImage().copy(framed), t->BoardCell(7, 5)));
    // Held at the edge.
    for (int i = 0; i < 12; ++i) Key(Qt::Key_Up);
    QCOMPARE(Frame()->Row, 1);
  }

  void spaceTurnsTheDirectionTheArrowheadShows() {
    Key(Qt::Key_Left);
    const QImage across = t->BoardCell(5, 4);
    Key(Qt::Key_Space);
    QVERIFY(Frame()->Down);
    const QImage down = t->BoardCell(5, 4);
    QVERIFY(!SamePixels(across, down));
    // The arrowhead sits at the right edge across, at the bottom down.
    QCOMPARE(across.pixelColor(40, 23), QColor(255, 214, 0));
    QCOMPARE(down.pixelColor(23, 40), QColor(255, 214, 0));
    Type(QStringLiteral("CAT"));
    QCOMPARE(t->s.BoardLetters[6][4], static_cast<unsigned char>('A' + PendingOffset));
    QCOMPARE(Frame()->Row, 8);
  }

  void aLetterLaysItsRackTileAndTheFrameMovesOn() {
    Key(Qt::Key_Left);
    Type(QStringLiteral("ca"));
    QCOMPARE(t->s.BoardLetters[5][4], static_cast<unsigned char>('C' + PendingOffset));
    QCOMPARE(t->s.BoardLetters[5][5], static_cast<unsigned char>('A' + PendingOffset));
    QCOMPARE(QString::fromStdString(t->Rack()), QStringLiteral("  T@SAE"));
    QCOMPARE(Frame()->Col, 6);
    // The square shows the tile laid this turn, the slot the backdrop.
    QVERIFY(SamePixels(Face(t->BoardCell(5, 4)), Face(t->StripCell('C', BoardRowHot))));
    QVERIFY(SamePixels(Table::Inside(t->RackCell(1)), Table::Inside(t->BackdropUnderSlot(1))));
    QVERIFY(FramedAt(t->BoardCell(5, 6)));
    QVERIFY(!FramedAt(t->BoardCell(5, 5)));
  }

  void aRefusedLetterLaysNothing() {
    t->SetTop(5, 5, 'C', 1);
    t->StartTurn();
    const QImage rackBefore = t->rack->BackBuffer().copy();
    Type(QStringLiteral("C"));
    QCOMPARE(t->s.BoardLetters[5][5], static_cast<unsigned char>('C'));
    QCOMPARE(QString::fromStdString(t->Rack()), QStringLiteral("CAT@SAE"));
    QVERIFY(SamePixels(t->rack->BackBuffer(), rackBefore));
    QCOMPARE(Frame()->Col, 5);
    // A letter the rack lacks lays nothing either.
    Type(QStringLiteral("Z"));
    QCOMPARE(t->s.BoardLetters[5][5], static_cast<unsigned char>('C'));
    QVERIFY(SamePixels(Face(t->BoardCell(5, 6)), Face(t->EmptySquare(true))));
  }

  void aBlankTypedWithItsLetterShowsTheLetter() {
    Type(QStringLiteral("?"));
    QVERIFY(Frame()->BlankAwaited);
    const QImage asking = t->BoardCell(5, 5);
    Type(QStringLiteral("e"));
    QCOMPARE(t->s.BoardLetters[5][5], static_cast<unsigned char>(BlankTile + PendingOffset));
    QCOMPARE(t->s.BlankChoices[5][5], static_cast<unsigned char>('e'));
    QVERIFY(!Frame()->BlankAwaited);
    const QImage typed = t->BoardCell(5, 5);
    QVERIFY(!SamePixels(typed, asking));
    // Neither a plain pending blank nor a pending E: a pending face with the blank's letter.
    QVERIFY(!SamePixels(Face(typed), Face(t->StripCell('@', BoardRowHot))));
    QVERIFY(!SamePixels(Face(typed), Face(t->StripCell('E', BoardRowHot))));
    // The corner of the face is the pending face's; the letter's middle is the blank's ink.
    QCOMPARE(typed.pixel(6, 6), t->StripCell('@', BoardRowHot).pixel(6, 6));
    // Taken back, the square is empty again.
    Key(Qt::Key_Backspace);
    QVERIFY(SamePixels(Face(t->BoardCell(5, 5)), Face(t->EmptySquare(true))));
    QCOMPARE(QString::fromStdString(t->Rack()), QStringLiteral("CAT@SAE"));
  }

  void backspaceAndEscapeTakeBack() {
    Key(Qt::Key_Left);
    Type(QStringLiteral("CAT"));
    Key(Qt::Key_Backspace);
    QCOMPARE(t->s.BoardLetters[5][6], static_cast<unsigned char>(' '));
    QCOMPARE(Frame()->Col, 6);
    Type(QStringLiteral("S"));
    Key(Qt::Key_Escape);
    for (int col = 4; col <= 7; ++col) QCOMPARE(t->s.BoardLetters[5][col], static_cast<unsigned char>(' '));
    QCOMPARE(QString::fromStdString(t->Rack()).remove(QLatin1Char(' ')).size(), 7);
    QCOMPARE(Frame()->Col, 4);
  }

  void aLetterPicksTheBlankPickersLetter() {
    // While the engine asks a blank's letter (DONE with a blank laid by the mouse), the
    // board is disabled and the key reaches the window; it clicks the picker's letter.
    QTimer::singleShot(50, t->board, [this] { QTest::keyClick(t->window.get(), Qt::Key_A); });
    QCOMPARE(AskBlankLetter(t->game), static_cast<unsigned char>('a'));
    QVERIFY(!t->picker->isVisible());
    QCOMPARE(t->s.BoardLetters[5][5], static_cast<unsigned char>(' '));
  }

  void outsideAPersonsTurnTheKeysPassBy() {
    t->s.PlayerKinds[1] = pkComputer;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    QVERIFY(!t->table->Keys().KeyPress(press));
    Type(QStringLiteral("C"));
    QCOMPARE(t->s.BoardLetters[5][5], static_cast<unsigned char>(' '));
    QVERIFY(!Frame());
    // A disabled board (the turn ended) takes no key and drops the frame.
    t->s.PlayerKinds[1] = pkHuman;
    Key(Qt::Key_Right);
    QVERIFY(Frame());
    t->table->Adapter().EnableControl(GameControl::BoardView, false);
    QVERIFY(!Frame());
    Type(QStringLiteral("C"));
    QCOMPARE(t->s.BoardLetters[5][6], static_cast<unsigned char>(' '));
    t->table->Adapter().EnableControl(GameControl::BoardView, true);
    QVERIFY(Frame());
    // Once shown, it comes back with each person's turn, never with a computer's.
    t->table->Adapter().EnableControl(GameControl::BoardView, false);
    t->s.PlayerKinds[1] = pkComputer;
    t->table->Adapter().EnableControl(GameControl::BoardView, true);
    QVERIFY(!Frame());
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(BoardKeysTest)
#include "BoardKeysTest.moc"
