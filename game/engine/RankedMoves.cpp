/*
 * Gathers a search's candidate moves in a map keyed by place, direction and upper-cased word, so
 * forms that differ only by blank or real tile merge into one entry. Offer keeps each key's best
 * form and prunes when the map grows well past the limit. Ranked sorts what remains behind the
 * search's own choice, and both use the ordering in Before.
 */
#include "engine/RankedMoves.h"

#include <algorithm>

#include "engine/Game.h"
#include "base/Text.h"

namespace vorpane {

RankedMoves::Key RankedMoves::KeyOf(const TBestMove &move) {
  return {move.Row, move.Col, move.Direction, UpperWord(move.Word)};
}

bool RankedMoves::Before(const TBestMove &a, const TBestMove &b) {
  if (a.Score != b.Score) return a.Score > b.Score;
  if (a.Word.size() != b.Word.size()) return a.Word.size() < b.Word.size();
  // Ties of score and length fall to the key, so the order is total and the same input always
  // ranks the same way.
  return KeyOf(a) < KeyOf(b);
}

void RankedMoves::Offer(const TBestMove &move) {
  auto [it, added] = moves_.try_emplace(KeyOf(move), move);
  if (!added && it->second.Score < move.Score) it->second = move;
  // Pruning now and then keeps the work per candidate small for a short list.
  if (moves_.size() > 4 * limit_ + 64) Prune();
}

void RankedMoves::Prune() {
  std::vector<const TBestMove *> order;
  order.reserve(moves_.size());
  for (const auto &entry : moves_) order.push_back(&entry.second);
  // One more than limit, so that after Ranked drops the first move's key, limit others still
  // remain.
  const std::size_t keep = std::min(order.size(), limit_ + 1);
  std::partial_sort(order.begin(), order.begin() + static_cast<long>(keep), order.end(),
                    [](const TBestMove *a, const TBestMove *b) { return Before(*a, *b); });
  std::map<Key, TBestMove> kept;
  for (std::size_t i = 0; i < keep; ++i) kept.emplace(KeyOf(*order[i]), *order[i]);
  moves_ = std::move(kept);
}

std::vector<TBestMove> RankedMoves::Ranked(const TBestMove &first) const {
  std::vector<TBestMove> ranked;
  if (limit_ == 0 || first.Score <= 0) return ranked;
  ranked.push_back(first);
  const Key firstKey = KeyOf(first);
  std::vector<const TBestMove *> others;
  for (const auto &[key, move] : moves_)
    if (key != firstKey) others.push_back(&move);
  const std::size_t more = std::min(others.size(), limit_ - 1);
  std::partial_sort(others.begin(), others.begin() + static_cast<long>(more), others.end(),
                    [](const TBestMove *a, const TBestMove *b) { return Before(*a, *b); });
  for (std::size_t i = 0; i < more; ++i) ranked.push_back(*others[i]);
  return ranked;
}

}  // namespace vorpane
