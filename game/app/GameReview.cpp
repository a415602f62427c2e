/*
 * Fills the review window: Refresh analyses each turn of the game's history against its own copy
 * of the game's lexicon and adds one row per turn, ShowTotals sums the reviews per seat, and
 * ShowTurn draws the chosen turn's board with the best move laid on it. A one-second timer calls
 * Refresh while the window is visible and the history has moved on, and ShowGameReview keeps a
 * single window per owner.
 */
#include "app/GameReview.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/Canvas.h"
#include "engine/Game.h"
#include "lexicon/LexiconWords.h"
#include "base/Text.h"
#include "views/BoardBack.h"
#include "views/PageContext.h"
#include "views/ViewGeometry.h"

namespace vorpane {

using namespace geometry;

namespace {

// Columns is the column count, used by setColumnCount and the resize loop.
enum Column { TurnColumn, SeatColumn, MoveColumn, ScoreColumn, BestColumn, BestScoreColumn, GivenColumn, Columns };

QString MoveText(const TBestMove &move) {
  // A move with no score or no word reads as a dash, for the best move as well as the played one.
  if (move.Score <= 0 || move.Word.empty()) return QStringLiteral("-");
  return ToQt(ExpandQu(UpperWord(move.Word)));
}

QString PlayedText(const TurnRecord &turn) {
  // A timed-out turn reads "time out" whatever its kind; any kind other than a move or an exchange
  // reads "pass".
  if (turn.TimedOut) return QStringLiteral("time out");
  if (turn.Kind == TurnKind::Move) return MoveText(turn.Move);
  if (turn.Kind == TurnKind::Exchange) return QStringLiteral("exchange ") + ToQt(turn.Exchanged);
  return QStringLiteral("pass");
}

}  // namespace

GameReviewWindow::GameReviewWindow(Game &game, const TableArt &art, QWidget &owner)
    : QWidget(&owner, Qt::Window), game_(game), art_(art), follow_(this) {
  setObjectName(QStringLiteral("GameReview"));
  setWindowTitle(QStringLiteral("Game review"));
  rows_ = new QTreeWidget(this);
  rows_->setObjectName(QStringLiteral("ReviewRows"));
  rows_->setColumnCount(Columns);
  rows_->setHeaderLabels({QStringLiteral("Turn"), QStringLiteral("Seat"), QStringLiteral("Move"),
                          QStringLiteral("Score"), QStringLiteral("Best move"), QStringLiteral("Best"),
                          QStringLiteral("Given away")});
  rows_->setRootIsDecorated(false);
  rows_->setUniformRowHeights(true);
  rows_->setSelectionMode(QAbstractItemView::SingleSelection);
  rows_->header()->setStretchLastSection(false);
  rows_->setMinimumWidth(440);
  board_ = new QLabel(this);
  board_->setObjectName(QStringLiteral("ReviewBoard"));
  board_->setFixedSize(BoardWidth, BoardHeight);
  totals_ = new QLabel(this);
  totals_->setObjectName(QStringLiteral("ReviewTotals"));

  auto *left = new QVBoxLayout;
  left->addWidget(rows_, 1);
  left->addWidget(totals_);
  auto *layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addWidget(board_, 0, Qt::AlignTop);

  connect(rows_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem *item) { ShowTurn(item ? rows_->indexOfTopLevelItem(item) : -1); });
  follow_.setInterval(1000);
  connect(&follow_, &QTimer::timeout, this, [this] {
    // A hidden window does no analysis until it is shown again.
    if (isVisible() && (game_.History.Generation != generation_ || game_.History.Turns.size() != reviews_.size()))
      Refresh();
  });
  follow_.start();
  ShowTurn(-1);
}

void GameReviewWindow::Refresh() {
  const TurnHistory &history = game_.History;
  // The searches read the game's lexicon as it is now: a word added or deleted since
  // changes what is best, so every turn is looked at again.
  const bool newLexicon = !lexiconCopied_ || game_.Lexicon.Revision() != lexiconRevision_;
  // A new lexicon, a new generation or a shorter history throws every review away and starts again
  // from the first turn; otherwise only the new turns are analysed.
  if (newLexicon || history.Generation != generation_ || history.Turns.size() < reviews_.size()) {
    if (newLexicon) {
      analyser_.Lexicon() = game_.Lexicon;
      lexiconRevision_ = game_.Lexicon.Revision();
      lexiconCopied_ = true;
    }
    generation_ = history.Generation;
    reviews_.clear();
    rows_->clear();
    ShowTotals();
    ShowTurn(-1);
  }
  if (reviews_.size() == history.Turns.size()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const GameState &s = game_.State;
  // Only turns past the reviews already held are analysed: with 3 reviews and 5 turns, rows 4 and
  // 5 are added.
  for (size_t i = reviews_.size(); i < history.Turns.size(); ++i) {
    reviews_.push_back(analyser_.Review(history.Turns[i]));
    const TurnReview &r = reviews_.back();
    const TurnRecord &t = r.Played.Turn;
    auto *item = new QTreeWidgetItem(rows_);
    item->setText(TurnColumn, QString::number(i + 1));
    item->setText(SeatColumn, ToQt(s.PlayerNames[t.Seat]));
    item->setBackground(SeatColumn, PageColour(t.Seat + 1));
    item->setForeground(SeatColumn, PageFontColour(t.Seat + 1));
    item->setText(MoveColumn, PlayedText(t));
    // An exchange, a pass or a time-out shows a score of 0.
    item->setText(ScoreColumn, QString::number(t.Kind == TurnKind::Move ? t.Move.Score : 0));
    item->setText(BestColumn, MoveText(r.Best));
    item->setText(BestScoreColumn, QString::number(r.Best.Score));
    item->setText(GivenColumn, QString::number(r.GivenAway));
    for (int c : {TurnColumn, ScoreColumn, BestScoreColumn, GivenColumn}) item->setTextAlignment(c, Qt::AlignRight);
  }
  QApplication::restoreOverrideCursor();
  for (int c = 0; c < Columns; ++c) rows_->resizeColumnToContents(c);
  ShowTotals();
}

void GameReviewWindow::ShowTotals() {
  const PerSeat<SeatReview> totals = SeatTotals(reviews_);
  QStringList lines;
  // Totals are indexed by seat number from 1; a seat with no reviewed turns gets no line.
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    const SeatReview &t = totals[static_cast<size_t>(seat)];
    if (t.Turns == 0) continue;
    lines << QStringLiteral("%1: scored %2 of a best %3, gave away %4")
                 .arg(ToQt(game_.State.PlayerNames[seat]))
                 .arg(t.Played)
                 .arg(t.Best)
                 .arg(t.GivenAway);
  }
  totals_->setText(lines.join(QLatin1Char('\n')));
}

void GameReviewWindow::ShowTurn(int index) {
  // At the strips' ratio, so the tiles keep every pixel they were drawn with.
  QImage picture = MakeBuffer(QSize(BoardWidth, BoardHeight), art_.BoardStrip.devicePixelRatio(), QImage::Format_RGB32);
  picture.fill(QColor(0x40, 0x40, 0x40));
  LetterGrid board{};
  HeightGrid heights{};
  for (auto &row : board) row.fill(' ');
  // An index of -1 or one past the reviews leaves the grid blank; otherwise it shows the board
  // before the turn, plus the best move when that scored.
  if (index >= 0 && index < static_cast<int>(reviews_.size())) {
    const TurnReview &r = reviews_[static_cast<size_t>(index)];
    board = r.Played.Board;
    heights = r.Played.Heights;
    if (r.Best.Score > 0) LayMove(r.Best, board);
  }
  for (int row = 1; row <= BoardSize; ++row)
    for (int col = 1; col <= BoardSize; ++col) {
      const unsigned char code = board[row][col];
      // An empty square is drawn flat; a pending code stands one higher than the height stored for
      // its square.
      const int height = code == ' ' ? 0 : heights[row][col] + (IsPending(code) ? 1 : 0);
      DrawBoardSquare(picture, art_, row, col, code, height);
    }
  board_->setPixmap(QPixmap::fromImage(picture));
}

GameReviewWindow &ShowGameReview(QWidget &owner, Game &game, const TableArt &art, const QString &skin) {
  // One window per owner, found by object name among its direct children; the style sheet is set
  // only when the window is made.
  auto *window = owner.findChild<GameReviewWindow *>(QStringLiteral("GameReview"), Qt::FindDirectChildrenOnly);
  if (!window) {
    window = new GameReviewWindow(game, art, owner);
    window->setStyleSheet(skin);
  }
  window->show();
  window->raise();
  window->activateWindow();
  // Refreshed on every opening, because the timer skips the window while it is hidden.
  window->Refresh();
  return *window;
}

}  // namespace vorpane
