// The "Game review" window from the window menu: each turn of the current or last game
// (seat in its colour, the move, its score, the best move, the points given away), and
// for the chosen turn the board as it stood before it with the best move laid on it.
// The best moves come from the analysis, on a game of its own, so looking never
// disturbs the game in play; a game in play adds its turns as they end.
#pragma once

#include <QTimer>
#include <QWidget>
#include <vector>

#include "engine/TurnAnalysis.h"
#include "views/TableArt.h"

class QLabel;
class QTreeWidget;

namespace vorpane {

class Game;

// The window menu's command that opens the review.
constexpr int GameReviewCommand = 102;

class GameReviewWindow : public QWidget {
  Q_OBJECT
 public:
  // A window of its own that owner deletes with itself.
  GameReviewWindow(Game &game, const TableArt &art, QWidget &owner);

  // Brings the rows up to the game's record (analysing turns not seen yet).
  void Refresh();
  QTreeWidget &Rows() { return *rows_; }
  QLabel &Board() { return *board_; }
  QLabel &Totals() { return *totals_; }

 private:
  void ShowTurn(int index);
  void ShowTotals();

  Game &game_;
  const TableArt &art_;
  TurnAnalyser analyser_;
  std::uint64_t lexiconRevision_ = 0;
  bool lexiconCopied_ = false;
  unsigned generation_ = 0;
  std::vector<TurnReview> reviews_;
  QTreeWidget *rows_ = nullptr;
  QLabel *board_ = nullptr;
  QLabel *totals_ = nullptr;
  // Turns that end while the window is open join it.
  QTimer follow_;
};

// Opens owner's review window (made on first use) in front, up to date.
GameReviewWindow &ShowGameReview(QWidget &owner, Game &game, const TableArt &art, const QString &skin);

}  // namespace vorpane
