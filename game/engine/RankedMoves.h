// The best distinct moves of one search: HINT steps through them, and solve lists them.
// A move is its letters at one place in one direction, so a blank and a real tile
// showing the same letter make the same move; its highest-scoring form is kept (of equal
// scores, the first seen). Keeping them draws nothing from the random source, so a
// search that keeps them chooses exactly what it chooses without.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/GameState.h"

namespace vorpane {

class Game;

class RankedMoves {
 public:
  explicit RankedMoves(std::size_t limit) : limit_(limit) {}

  void Offer(const TBestMove &move);
  // Up to limit moves: first (the search's own choice) leads, then the others best
  // first: higher score, then the shorter word, then by place and word.
  std::vector<TBestMove> Ranked(const TBestMove &first) const;

 private:
  using Key = std::tuple<int, int, int, std::string>;
  static Key KeyOf(const TBestMove &move);
  static bool Before(const TBestMove &a, const TBestMove &b);
  // Drops all but the best limit moves; none dropped can come back above them.
  void Prune();

  std::size_t limit_;
  std::map<Key, TBestMove> moves_;
};

}  // namespace vorpane
