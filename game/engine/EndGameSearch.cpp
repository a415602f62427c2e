/*
 * Searches the two-seat end game to its end as a negamax with alpha-beta. Solve loads the board
 * and both sorted racks into the helper game. Value then tries each move that MovesOf collects
 * from the word finder: it lays the move with LayTiles, recurses, and puts back the board, heights
 * and racks. Each value is the spread seen by the side to move, so a reply's value is negated.
 * Positions are stored under Key in table_ with the kind of bound they hold. Tick throws Stop on
 * the node cap, the deadline or poll, and Solve catches it.
 */
#include "engine/EndGameSearch.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

#include "engine/ExpertPlay.h"
#include "engine/Game.h"
#include "engine/GameScratch.h"
#include "engine/MoveCheck.h"
#include "engine/WordFinder.h"

namespace vorpane {

namespace {

using Clock = std::chrono::steady_clock;

// These are a quarter of the int range, so negating them or adding move scores cannot overflow.
constexpr int kLowest = std::numeric_limits<int>::min() / 4;
constexpr int kHighest = std::numeric_limits<int>::max() / 4;
constexpr int kTileCharge = 5;

// Spaces and blanks cost nothing, so two letters and a blank charge 10.
int ChargeOf(const std::string &tiles) {
  int charge = 0;
  for (const char c : tiles)
    if (c != ' ' && static_cast<unsigned char>(c) != BlankTile) charge += kTileCharge;
  return charge;
}

// Racks are kept sorted and without spaces, so the same tiles always give the same key.
std::string Sorted(std::string tiles) {
  tiles.erase(std::remove(tiles.begin(), tiles.end(), ' '), tiles.end());
  std::sort(tiles.begin(), tiles.end());
  return tiles;
}

bool BoardEmpty(const HeightGrid &heights) {
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c)
      if (heights[r][c] > 0) return false;
  return true;
}

}  // namespace

// Direction 1 steps down the rows and anything else steps across the columns. The loop stops at
// the board's edge.
void LayTiles(GameState &s, const TBestMove &move) {
  for (std::size_t i = 0; i < move.Word.size(); ++i) {
    const int offset = static_cast<int>(i);
    const int row = move.Direction == 1 ? move.Row + offset : move.Row;
    const int col = move.Direction == 1 ? move.Col : move.Col + offset;
    if (row < 1 || row > BoardSize || col < 1 || col > BoardSize) break;
    const auto letter = static_cast<unsigned char>(move.Word[i]);
    if (UpperByte(s.BoardLetters[row][col]) == UpperByte(letter)) continue;  // a tile already there
    s.BoardLetters[row][col] = letter;
    ++s.BoardHeights[row][col];
  }
}

EndGameSearch::EndGameSearch(Game &helper) : helper_(helper) {}

void EndGameSearch::Tick() {
  // The node cap is checked on every call. The deadline and poll are checked only on every 16th
  // node, and the deadline is ignored while a cap is set.
  if (maxNodes_ > 0 && nodes_ >= maxNodes_) throw Stop{};
  if ((nodes_++ & 15) != 0) return;
  if ((maxNodes_ == 0 && Clock::now() > deadline_) || (poll_ && !poll_())) throw Stop{};
}

std::vector<TBestMove> EndGameSearch::MovesOf(const std::string &rack) {
  GameState &s = helper_.State;
  // The helper's seat 1 plays every rack, whichever side is to move.
  s.CurrentPlayer = 1;
  s.PlayerKinds[1] = pkComputer;
  s.EasyLevel[1] = 4;
  s.FirstMove = firstMove_;
  s.TurnStartLetters = s.BoardLetters;
  std::string slots = rack.substr(0, std::min<std::size_t>(rack.size(), RackSize));
  slots.resize(RackSize, ' ');
  s.PlayerRacks[1] = slots;
  PrepareSolverRack(helper_);
  std::map<std::tuple<int, int, int, std::string>, TBestMove> found;
  // The hook keeps every candidate and leaves its score unchanged. Keying the map by place,
  // direction and word merges any duplicate and fixes the order before sorting.
  helper_.Finder.RatingHook = [&found](Game &g, int score) {
    TBestMove move = CandidateMove(g, score, score);
    found.emplace(std::make_tuple(move.Row, move.Col, int(move.Direction), move.Word), std::move(move));
    return score;
  };
  s.BestMove.Reset();
  SearchAllLinesQuietly(helper_);
  helper_.Finder.RatingHook = nullptr;
  std::vector<TBestMove> moves;
  moves.reserve(found.size());
  for (auto &entry : found) moves.push_back(std::move(entry.second));
  // Going out first, then the best-scoring: the likeliest best lines come first and cut the rest.
  const std::size_t held = Sorted(rack).size();
  std::stable_sort(moves.begin(), moves.end(), [held](const TBestMove &a, const TBestMove &b) {
    const bool outA = static_cast<std::size_t>(a.TilesLaid) == held;
    const bool outB = static_cast<std::size_t>(b.TilesLaid) == held;
    return outA != outB ? outA : a.Score > b.Score;
  });
  return moves;
}

// Each square adds its letter plus '0'+height, then come both racks and a final character '0'..'3'
// that packs the side and passed as side*2+passed.
std::string EndGameSearch::Key(int side, bool passed) const {
  const GameState &s = helper_.State;
  std::string key;
  key.reserve(2 * BoardSize * BoardSize + 20);
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      key += static_cast<char>(s.BoardLetters[r][c]);
      key += static_cast<char>('0' + s.BoardHeights[r][c]);
    }
  key += racks_[0];
  key += '|';
  key += racks_[1];
  key += static_cast<char>('0' + side * 2 + (passed ? 1 : 0));
  return key;
}

int EndGameSearch::Value(int side, bool passed, int alpha, int beta, TBestMove *best) {
  Tick();
  const std::string key = Key(side, passed);
  // The root skips the table, because it must report the move itself and not only a value.
  if (!best) {
    const auto known = table_.find(key);
    if (known != table_.end()) {
      const Stored &v = known->second;
      // A stored value is used when it is exact, a lower bound already at or above beta, or an
      // upper bound already at or below alpha.
      if (v.Bound == 0 || (v.Bound > 0 && v.Value >= beta) || (v.Bound < 0 && v.Value <= alpha)) return v.Value;
    }
  }
  const int alphaBefore = alpha;
  GameState &s = helper_.State;
  const std::string rack = racks_[side];
  const std::string other = racks_[1 - side];
  int bestValue = kLowest;
  for (const TBestMove &move : MovesOf(rack)) {
    const std::string kept = Sorted(TilesKept(rack, TilesLaidBy(s.BoardLetters, move)));
    int value;
    if (kept.empty()) {
      // Going out ends the game and earns the other rack's charge: scoring 20 against three
      // unplayed letters gives 35.
      value = move.Score + ChargeOf(other);
    } else {
      const LetterGrid letters = s.BoardLetters;
      const HeightGrid heights = s.BoardHeights;
      const bool first = firstMove_;
      LayTiles(s, move);
      firstMove_ = false;
      racks_[side] = kept;
      // Negamax uses the reply's value negated, within the window negated and swapped.
      value = move.Score - Value(1 - side, false, -beta, -alpha, nullptr);
      racks_[side] = rack;
      firstMove_ = first;
      s.BoardLetters = letters;
      s.BoardHeights = heights;
    }
    if (value > bestValue) {
      bestValue = value;
      if (best) *best = move;
    }
    alpha = std::max(alpha, value);
    if (alpha >= beta) break;
  }
  // Passing is tried only when no move has already reached beta.
  if (alpha < beta) {
    // Two passes in a row end the game; each seat is charged for its rack.
    const int value = passed ? ChargeOf(other) - ChargeOf(rack) : -Value(1 - side, true, -beta, -alpha, nullptr);
    if (value > bestValue) {
      bestValue = value;
      if (best) best->Reset();
    }
  }
  Stored &entry = table_[key];
  entry.Value = bestValue;
  // A value at or below the original alpha is an upper bound (-1), one at or above beta a lower
  // bound (1), and anything between is exact.
  entry.Bound = static_cast<std::int8_t>(bestValue <= alphaBefore ? -1 : bestValue >= beta ? 1 : 0);
  return bestValue;
}

EndGameResult EndGameSearch::Solve(const LetterGrid &board, const HeightGrid &heights, const std::string &mine,
                                   const std::string &theirs, Clock::time_point deadline,
                                   const std::function<bool()> &poll, bool theyPassed, long long maxNodes) {
  GameState &s = helper_.State;
  s.BoardLetters = board;
  s.BoardHeights = heights;
  racks_[0] = Sorted(mine);
  racks_[1] = Sorted(theirs);
  firstMove_ = BoardEmpty(heights);
  deadline_ = deadline;
  poll_ = poll;
  nodes_ = 0;
  maxNodes_ = maxNodes;
  table_.clear();
  // Which line is searched first matters to no value here, only to the order of equal moves.
  ShuffleSearchLines(helper_);
  EndGameResult result;
  try {
    TBestMove best;
    // The root uses the full window and records the best move; a pass leaves it reset.
    result.Spread = Value(0, theyPassed, kLowest, kHighest, &best);
    result.Move = best;
    result.Solved = true;
  } catch (const Stop &) {
    result.Solved = false;
  }
  // A Stop thrown from deep in the recursion skips the restores after each move and the hook's
  // clearing in MovesOf. These lines redo both on every path.
  helper_.Finder.RatingHook = nullptr;
  s.BoardLetters = board;
  s.BoardHeights = heights;
  result.Nodes = nodes_;
  return result;
}

}  // namespace vorpane
