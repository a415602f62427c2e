#include "engine/ExpertPlay.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/Game.h"
#include "engine/GameScratch.h"
#include "engine/MoveCheck.h"
#include "engine/WordFinder.h"

namespace vorpane {

namespace {

// Below any rating a candidate can have, so the first legal one is always taken.
constexpr int kLowestRating = std::numeric_limits<int>::min() / 2;
// End-game candidates, best-scoring first, whose replies are searched.
constexpr int kRepliesWeighed = 10;
constexpr int kTileCharge = 5;
constexpr int kBlankKind = 26;

bool IsBlankLetter(unsigned char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

LeaveCounts KeptByCandidate(const Game &game, LeaveCounts kept) {
  const GameState &s = game.State;
  const std::string &word = game.Lexicon.CandidateWord;
  const int row = game.Check.CheckRow;
  const int start = game.Check.CheckCol;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const int col = start + static_cast<int>(i);
    if (col > BoardSize) break;
    const auto letter = static_cast<unsigned char>(word[i]);
    const unsigned char square = s.BoardLetters[row][col];
    if (UpperByte(letter) == UpperByte(square) && !IsPending(square)) continue;  // the board's tile
    const int kind = IsBlankLetter(letter) ? kBlankKind : LeaveKindOf(letter);
    if (kind >= 0 && kept[static_cast<std::size_t>(kind)] > 0) --kept[static_cast<std::size_t>(kind)];
  }
  return kept;
}

namespace {

int TilesIn(const LeaveCounts &counts) { return std::accumulate(counts.begin(), counts.end(), 0); }

// What the tiles cost at the end of the game (blanks are free).
int ChargeOf(const LeaveCounts &counts) { return kTileCharge * (TilesIn(counts) - counts[kBlankKind]); }

// Calls laid(row, col, letter) for each square where move lays a tile.
template <typename Laid>
void ForEachTileLaid(const LetterGrid &board, const TBestMove &move, Laid laid) {
  for (std::size_t i = 0; i < move.Word.size(); ++i) {
    const int offset = static_cast<int>(i);
    const int row = move.Direction == 1 ? move.Row + offset : move.Row;
    const int col = move.Direction == 1 ? move.Col : move.Col + offset;
    if (row < 1 || row > BoardSize || col < 1 || col > BoardSize) break;
    const auto letter = static_cast<unsigned char>(move.Word[i]);
    if (UpperByte(board[row][col]) == UpperByte(letter)) continue;  // a tile already there
    laid(row, col, letter);
  }
}

// The one other seat of a two-seat game, or 0.
int SoleOpponent(const GameState &s) {
  int opponent = 0;
  int playing = 0;
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    if (s.PlayerKinds[seat] == pkOff) continue;
    ++playing;
    if (seat != s.CurrentPlayer) opponent = seat;
  }
  return playing == 2 ? opponent : 0;
}

// Puts back the finder's rating hook and the seat's own solver rack however it ends.
class SearchScope {
 public:
  explicit SearchScope(Game &game) : game_(game), seat_(game.State.CurrentPlayer) {}
  ~SearchScope() {
    game_.Finder.RatingHook = nullptr;
    game_.State.CurrentPlayer = seat_;
    PrepareSolverRack(game_);
  }
  SearchScope(const SearchScope &) = delete;
  SearchScope &operator=(const SearchScope &) = delete;

 private:
  Game &game_;
  int seat_;
};

// The opponent's best-scoring reply once move is laid, with the board put back after.
TBestMove BestReply(Game &game, const TBestMove &move, int opponent) {
  GameState &s = game.State;
  const LetterGrid letters = s.BoardLetters;
  const HeightGrid heights = s.BoardHeights;
  ForEachTileLaid(letters, move, [&s](int row, int col, unsigned char letter) {
    s.BoardLetters[row][col] = letter;
    ++s.BoardHeights[row][col];
  });
  const int seat = s.CurrentPlayer;
  s.CurrentPlayer = opponent;
  PrepareSolverRack(game);
  s.BestMove.Reset();
  s.BestMove.Rating = kLowestRating;
  game.Finder.RatingHook = [](Game &, int score) { return score; };
  // The turn's watchers hear of the seat's own candidates only.
  auto watcher = std::move(game.Finder.CandidateHook);
  game.Finder.CandidateHook = nullptr;
  SearchAllLinesQuietly(game);
  game.Finder.CandidateHook = std::move(watcher);
  game.Finder.RatingHook = nullptr;
  const TBestMove reply = s.BestMove;
  s.BoardLetters = letters;
  s.BoardHeights = heights;
  s.CurrentPlayer = seat;
  return reply;
}

// Bag empty, two seats: the other rack is all the tiles not seen, so each of the best
// candidates is weighed by what it scores less what the best reply to it scores, and
// going out (which ends the game) by the other seat's rack charge; a reply that goes
// out costs the seat its own.
void LookOneReplyAhead(Game &game, const std::vector<TBestMove> &candidates, const std::vector<LeaveCounts> &kept,
                       int opponent) {
  GameState &s = game.State;
  std::vector<std::size_t> order(candidates.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return candidates[a].Score > candidates[b].Score; });
  std::vector<std::size_t> weighed(order.begin(), order.begin() + std::min<std::size_t>(order.size(), kRepliesWeighed));
  const auto goesOut = [&](std::size_t i) { return TilesIn(kept[i]) == 0; };
  if (std::none_of(weighed.begin(), weighed.end(), goesOut)) {
    const auto out = std::find_if(order.begin(), order.end(), goesOut);
    if (out != order.end()) weighed.push_back(*out);
  }
  const LeaveCounts theirs = CountLeave(s.PlayerRacks[opponent]);
  const int theirTiles = TilesIn(theirs);
  int bestMargin = kLowestRating;
  std::size_t best = weighed.front();
  for (const std::size_t i : weighed) {
    const TBestMove &move = candidates[i];
    int margin;
    if (goesOut(i)) {
      margin = move.Score + ChargeOf(theirs);
    } else {
      const TBestMove reply = BestReply(game, move, opponent);
      const bool theyGoOut = reply.Score > 0 && reply.TilesLaid == theirTiles;
      margin = move.Score - reply.Score - (theyGoOut ? ChargeOf(kept[i]) : 0);
    }
    if (margin > bestMargin || (margin == bestMargin && move.Score > candidates[best].Score)) {
      bestMargin = margin;
      best = i;
    }
    if (s.Abandoning()) break;
  }
  s.BestMove = candidates[best];
  s.BestMove.Rating = bestMargin;
}

}  // namespace

bool IsExpertSeat(const GameState &state, int seat) {
  return seat >= 1 && seat <= MaxPlayers && state.Expert[seat] && state.PlayerKinds[seat] == pkComputer &&
         state.EasyLevel[seat] == 4;
}

Result<> LoadExpertLeaves(Game &game) {
  auto values = std::make_shared<LeaveValues>();
  const Result<> read = LoadLeaveValues(game.Paths.ProgramFolder + LeaveFileName, *values);
  game.Leaves = read.ok() ? std::move(values) : nullptr;
  game.LeavesProblem = read.message();
  return read;
}

int LeaveRating(int score, const LeaveValues &values, const LeaveCounts &kept) {
  return 10 * score + values.Value(kept);
}

std::string TilesLaidBy(const LetterGrid &board, const TBestMove &move) {
  std::string laid;
  ForEachTileLaid(board, move, [&laid](int, int, unsigned char letter) {
    laid += static_cast<char>(IsBlankLetter(letter) ? BlankTile : letter);
  });
  return laid;
}

std::string TilesKept(const std::string &rack, const std::string &laid) {
  std::string kept = rack;
  for (const char tile : laid) {
    const std::size_t at = kept.find(tile);
    if (at != std::string::npos) kept.erase(at, 1);
  }
  return kept;
}

void ExpertSearch(Game &game) {
  GameState &s = game.State;
  if (!game.Leaves) {
    SearchAllLines(game, true);
    return;
  }
  const LeaveValues &values = *game.Leaves;
  const LeaveCounts rack = CountLeave(game.Finder.SolverRack);
  const bool endGame = s.BagCount == 0;
  const int opponent = endGame ? SoleOpponent(s) : 0;
  std::vector<TBestMove> candidates;
  std::vector<LeaveCounts> kept;
  SearchScope scope(game);
  game.Finder.RatingHook = [&](Game &g, int score) {
    if (!endGame) return LeaveRating(score, values, KeptByCandidate(g, rack));
    if (opponent != 0) {
      candidates.push_back(CandidateMove(g, score, 10 * score));
      kept.push_back(KeptByCandidate(g, rack));
    }
    return 10 * score;
  };
  s.BestMove.Rating = kLowestRating;
  SearchAllLines(game, false);
  game.Finder.RatingHook = nullptr;
  if (s.Abandoning() || candidates.empty()) return;
  LookOneReplyAhead(game, candidates, kept, opponent);
}

}  // namespace vorpane
