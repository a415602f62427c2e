// The "Game review" window as a person uses it: opened from the window menu, a row per
// turn with the seat in its colour, the board of the chosen turn with the best move laid
// on it, turns joining as they end, and a new game starting the list again.
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>
#include <QtTest>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "app/GameReview.h"
#include "engine/Game.h"
#include "views/PageContext.h"
#include "views/ViewGeometry.h"

using namespace vorpane;
using namespace vorpane::geometry;

namespace {

PlayedTurn Turn(int seat, const std::string &rack, const std::vector<std::string> &rows) {
  PlayedTurn t;
  t.Turn.Seat = seat;
  t.Turn.RackBefore = rack;
  for (auto &row : t.Board) row.fill(' ');
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r) SetRowText(t.Board, r, rows[static_cast<size_t>(r - 1)]);
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) t.Heights[r][c] = t.Board[r][c] == ' ' ? 0 : 1;
  return t;
}

GameReviewWindow *OpenFromMenu(TBoardForm &form) {
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 500), form.mapToGlobal(QPoint(20, 500)));
  QApplication::sendEvent(&form.Background(), &rightClick);
  QMenu &menu = form.Menu();
  if (!QTest::qWaitFor([&] { return menu.isVisible(); })) return nullptr;
  QTest::keyClick(&menu, Qt::Key_Up);  // the last item
  QTest::keyClick(&menu, Qt::Key_Return);
  GameReviewWindow *review = nullptr;
  const bool shown = QTest::qWaitFor([&] {
    review = form.findChild<GameReviewWindow *>();
    return review && review->isVisible();
  });
  return shown ? review : nullptr;
}

}  // namespace

class GameReviewTest : public QObject {
  Q_OBJECT
 private slots:
  void rowsBoardAndFollowingTheGame();
};

void GameReviewTest::rowsBoardAndFollowingTheGame() {
  apptest::Window w;
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  // A pass with a rack that makes words, then a word played on a board with one.
  PlayedTurn first = Turn(1, "CATSEEN", {});
  first.Turn.Kind = TurnKind::Pass;
  PlayedTurn second = Turn(2, "DOGRUNE", {"", "", "", "", "    CAT   "});
  second.Turn.Kind = TurnKind::Move;
  second.Turn.Move.Word = "DOG";
  second.Turn.Move.Score = 3;
  second.Turn.Move.Row = 6;
  second.Turn.Move.Col = 1;
  game.History.StartAgain();
  game.History.Turns = {first, second};

  GameReviewWindow *review = OpenFromMenu(form);
  QVERIFY(review);
  QCOMPARE(review->windowTitle(), QStringLiteral("Game review"));
  QTreeWidget &rows = review->Rows();
  QCOMPARE(rows.topLevelItemCount(), 2);
  const QTreeWidgetItem *pass = rows.topLevelItem(0);
  QCOMPARE(pass->text(1), QString::fromStdString(game.State.PlayerNames[1]));
  QCOMPARE(pass->background(1).color(), PageColour(2));
  QCOMPARE(pass->text(2), QStringLiteral("pass"));
  QCOMPARE(pass->text(3), QStringLiteral("0"));
  QVERIFY(pass->text(5).toInt() > 0);
  // A pass gives the whole best score away.
  QCOMPARE(pass->text(6), pass->text(5));
  const QTreeWidgetItem *move = rows.topLevelItem(1);
  QCOMPARE(move->background(1).color(), PageColour(3));
  QCOMPARE(move->text(2), QStringLiteral("DOG"));
  QCOMPARE(move->text(6).toInt(), std::max(0, move->text(5).toInt() - 3));
  QVERIFY(review->Totals().text().contains(QString::fromStdString(game.State.PlayerNames[2]) +
                                           QStringLiteral(": scored 3 of a best ")));

  // Choosing a row shows that turn's board with the best move laid as tiles of the turn:
  // the second turn's board has CAT on row 5, the first's is empty.
  auto board = [&] { return review->Board().pixmap().toImage(); };
  auto square = [](const QImage &image, int row, int col) {
    // Inside its edge: squares overlap their neighbours by a pixel.
    return image.copy(SquareLeft(col) + 1, SquareTop(row) + 1, TileSize - 2, TileSize - 2);
  };
  QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, rows.visualItemRect(rows.topLevelItem(0)).center());
  QTRY_COMPARE(rows.currentItem(), rows.topLevelItem(0));
  const QImage firstBoard = board();
  QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, rows.visualItemRect(rows.topLevelItem(1)).center());
  QTRY_COMPARE(rows.currentItem(), rows.topLevelItem(1));
  const QImage secondBoard = board();
  // Squares off the centre showing a tile: those that differ from the empty corner
  // (no move of these turns reaches it).
  auto tiles = [&](const QImage &image) {
    const QImage empty = square(image, 1, 1);
    int n = 0;
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c)
        if (!IsCentreSquare(r, c)) n += square(image, r, c) != empty ? 1 : 0;
    return n;
  };
  // The first turn's board holds just the best word, laid through the centre.
  const int bestLength = static_cast<int>(pass->text(4).size());
  QVERIFY(bestLength >= 2);
  QVERIFY(tiles(firstBoard) >= bestLength - 2 && tiles(firstBoard) <= bestLength);
  QVERIFY2(square(secondBoard, 5, 7) != square(secondBoard, 1, 1), "CAT's T on the second turn's board");
  QVERIFY2(tiles(secondBoard) > 1, "and the best move's tiles");

  // A turn that ends joins the open window; a new game's record starts it again.
  game.History.Turns.push_back(Turn(1, "EEE    ", {"", "", "", "", "    CAT   ", "DOG       "}));
  QTRY_COMPARE_WITH_TIMEOUT(rows.topLevelItemCount(), 3, 3000);
  game.History.StartAgain();
  QTRY_COMPARE_WITH_TIMEOUT(rows.topLevelItemCount(), 0, 3000);
  QVERIFY(review->Totals().text().isEmpty());
}

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(GameReviewTest)
#include "GameReviewTest.moc"
