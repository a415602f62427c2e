/*
 * Reviews recorded turns by replaying each turn's starting position on a private Game and asking
 * HintSearch for the best move, then totals the results by seat. LayMove paints a found move onto
 * a grid as pending tiles. Each Review overwrites the private game's board, heights, current seat
 * and that seat's rack, and reseeds the shell before searching.
 */
#include "engine/TurnAnalysis.h"

#include <algorithm>
#include <cstddef>

#include "engine/WordFinder.h"
#include "base/Text.h"

namespace vorpane {

namespace {

// The seed of the shell a solve runs on.
constexpr std::uint64_t SolveSeed = 1;

}  // namespace

// game_ is built from shell_, which is declared first and so already exists when game_ is
// constructed.
TurnAnalyser::TurnAnalyser() : shell_(SolveSeed), game_(shell_) {}

TurnReview TurnAnalyser::Review(const PlayedTurn &played) {
  GameState &s = game_.State;
  const int seat = played.Turn.Seat;
  TurnReview review;
  review.Played = played;
  // A seat outside 1..MaxPlayers returns with only Played filled in: Best stays default and
  // GivenAway stays 0.
  if (seat < 1 || seat > MaxPlayers) return review;
  s.BoardLetters = played.Board;
  s.TurnStartLetters = played.Board;
  s.BoardHeights = played.Heights;
  s.CurrentPlayer = seat;
  s.PlayerKinds[seat] = pkHuman;
  s.PlayerRacks[seat] = played.Turn.RackBefore;
  // The shell is reseeded before every search rather than once, so each review starts from the
  // same random state whatever was reviewed before.
  shell_.Reseed(SolveSeed);
  review.Best = HintSearch(game_, true);
  // An exchange or pass scores 0. For example, a best of 30 against 12 played gives away 18. A
  // played move scoring above the found best gives 0, never a negative.
  const int scored = played.Turn.Kind == TurnKind::Move ? played.Turn.Move.Score : 0;
  review.GivenAway = std::max(0, review.Best.Score - scored);
  return review;
}

std::vector<TurnReview> TurnAnalyser::Review(const std::vector<PlayedTurn> &turns) {
  std::vector<TurnReview> reviews;
  reviews.reserve(turns.size());
  for (const PlayedTurn &played : turns) reviews.push_back(Review(played));
  return reviews;
}

PerSeat<SeatReview> SeatTotals(const std::vector<TurnReview> &reviews) {
  PerSeat<SeatReview> totals{};
  for (const TurnReview &r : reviews) {
    const int seat = r.Played.Turn.Seat;
    if (seat < 1 || seat > MaxPlayers) continue;
    SeatReview &t = totals[static_cast<std::size_t>(seat)];
    ++t.Turns;
    if (r.Played.Turn.Kind == TurnKind::Move) t.Played += r.Played.Turn.Move.Score;
    // Best and GivenAway add up over every turn, exchanges and passes included, while Played grows
    // only for moves.
    t.Best += r.Best.Score;
    t.GivenAway += r.GivenAway;
  }
  return totals;
}

// Walks the word from (Row, Col). Direction 1 steps down the rows and any other value steps across
// the columns. It stops at the first square off the board, leaving any letters already laid in
// place.
void LayMove(const TBestMove &move, LetterGrid &board) {
  for (std::size_t i = 0; i < move.Word.size(); ++i) {
    const int offset = static_cast<int>(i);
    const int row = move.Row + (move.Direction == 1 ? offset : 0);
    const int col = move.Col + (move.Direction == 1 ? 0 : offset);
    if (row < 1 || row > BoardSize || col < 1 || col > BoardSize) return;
    const auto letter = static_cast<unsigned char>(move.Word[i]);
    // A square that already holds the same letter, with both sides compared through UpperByte, is
    // left as it is.
    if (UpperByte(board[row][col]) == UpperByte(letter)) continue;  // a tile already there
    // A lowercase letter in the word marks a blank, so the square gets BlankTile's pending code
    // instead of the letter's.
    const bool blank = letter >= 'a' && letter <= 'z';
    board[row][col] = static_cast<unsigned char>(blank ? BlankTile + PendingOffset : letter + PendingOffset);
  }
}

}  // namespace vorpane
