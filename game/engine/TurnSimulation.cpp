/*
 * Builds the position the seat faced at one recorded turn and has the master searcher simulate a
 * short list of candidate moves. When the turn laid a word, the move played is always added to
 * that list. UnseenAt rebuilds the hidden tiles: it starts from the game's full set and removes
 * the tiles each earlier word laid, then the seat's rack. Exchanges and passes remove nothing,
 * since their tiles went back to the bag. TurnSimulator holds a MasterSearcher set up once with
 * the lexicon and leaves, and every Review reuses it with the same settings and tile set.
 */
#include "engine/TurnSimulation.h"

#include <algorithm>
#include <utility>

#include "engine/ExpertPlay.h"

namespace vorpane {

namespace {

// Removes one occurrence per tile and skips spaces. A tile the pool does not hold is ignored
// rather than treated as an error.
void Remove(std::string &pool, const std::string &tiles) {
  for (const char tile : tiles) {
    if (tile == ' ') continue;
    const std::size_t at = pool.find(tile);
    if (at != std::string::npos) pool.erase(at, 1);
  }
}

// Moves match on position, direction and word alone. Score is not compared, so a rated copy of the
// played move matches the recorded one.
bool SameMove(const TBestMove &a, const TBestMove &b) {
  return a.Row == b.Row && a.Col == b.Col && a.Direction == b.Direction && a.Word == b.Word;
}

}  // namespace

std::string UnseenAt(const std::string &tiles, const std::vector<PlayedTurn> &turns, std::size_t index) {
  std::string pool = tiles;
  // Spaces in the tile set are dropped before anything is removed.
  pool.erase(std::remove(pool.begin(), pool.end(), ' '), pool.end());
  // Only turns before index count. An index past the end removes every recorded word's tiles, and
  // the rack removal below is skipped.
  for (std::size_t i = 0; i < index && i < turns.size(); ++i) {
    const PlayedTurn &t = turns[i];
    if (t.Turn.Kind == TurnKind::Move) Remove(pool, TilesLaidBy(t.Board, t.Turn.Move));
  }
  if (index < turns.size()) Remove(pool, turns[index].Turn.RackBefore);
  return pool;
}

TurnSimulator::TurnSimulator(const LexiconStore &lexicon, std::shared_ptr<const LeaveValues> leaves,
                             const MasterSettings &settings, std::string tiles)
    : settings_(settings), tiles_(std::move(tiles)) {
  master_.UseLexicon(lexicon);
  master_.UseLeaves(std::move(leaves));
}

SimulatedReview TurnSimulator::Review(const std::vector<PlayedTurn> &turns, std::size_t index, int seats,
                                      const std::function<bool()> &poll) {
  SimulatedReview review;
  if (index >= turns.size()) return review;
  const PlayedTurn &turn = turns[index];
  SimPosition p;
  p.Board = turn.Board;
  p.Heights = turn.Heights;
  p.Rack = turn.Turn.RackBefore;
  // Empty rack slots are spaces. They are dropped so the rack holds only tiles.
  p.Rack.erase(std::remove(p.Rack.begin(), p.Rack.end(), ' '), p.Rack.end());
  p.Unseen = UnseenAt(tiles_, turns, index);
  const int unseen = static_cast<int>(p.Unseen.size());
  // With RackSize 7, 20 unseen tiles and 3 seats, the opponent gets 7 tiles and the bag 20 - 7*2 =
  // 6. With 10 unseen tiles the bag clamps to 0. With 1 or 2 seats, one opponent rack is
  // subtracted.
  p.OpponentTiles = std::min(RackSize, unseen);
  p.BagCount = std::max(0, unseen - RackSize * std::max(1, seats - 1));
  // The position counts as a first move at index 0, or when every square on the board has height
  // 0.
  p.FirstMove = index == 0 || std::all_of(turn.Heights.begin(), turn.Heights.end(), [](const auto &row) {
                  return std::all_of(row.begin(), row.end(), [](int h) { return h == 0; });
                });
  std::vector<SimulatedMove> rated = master_.RatedMoves(p);
  std::vector<TBestMove> candidates;
  // Takes the first settings_.Candidates rated moves. A setting below 1 still takes one move when
  // any exist.
  for (std::size_t i = 0; i < rated.size() && i < static_cast<std::size_t>(std::max(1, settings_.Candidates)); ++i)
    candidates.push_back(rated[i].Move);
  review.PlayedWasMove = turn.Turn.Kind == TurnKind::Move;
  // A played word that is missing from the shortlist is appended. Its RatedMoves entry is used
  // when there is one, otherwise the recorded move.
  if (review.PlayedWasMove &&
      std::none_of(candidates.begin(), candidates.end(), [&](const TBestMove &m) { return SameMove(m, turn.Turn.Move); })) {
    const auto found = std::find_if(rated.begin(), rated.end(), [&](const SimulatedMove &m) { return SameMove(m.Move, turn.Turn.Move); });
    candidates.push_back(found != rated.end() ? found->Move : turn.Turn.Move);
  }
  // With no rated moves and no word played, there is nothing to simulate and the review stays
  // default.
  if (candidates.empty()) return review;
  const SimulationResult sim = master_.Simulate(p, settings_, poll, &candidates);
  review.Stopped = sim.Stopped;
  review.Candidates = static_cast<int>(sim.Moves.size());
  // A Chosen below 0 leaves Best default, that is, no move.
  if (sim.Chosen >= 0) review.Best = sim.Moves[static_cast<std::size_t>(sim.Chosen)];
  // PlayedEquity stays 0 when the played move is not among the simulated moves, which is always
  // the case for an exchange or pass.
  for (const SimulatedMove &m : sim.Moves)
    if (review.PlayedWasMove && SameMove(m.Move, turn.Turn.Move)) review.PlayedEquity = m.Equity;
  return review;
}

}  // namespace vorpane
