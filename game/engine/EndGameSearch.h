// The exact end game of two seats once the bag is empty: both racks are known, so the
// move that leaves the best final spread can be found by searching every line of play
// to the end (a seat going out, or two passes in a row), with alpha-beta, the moves
// best-scoring first and a table of positions already valued. Blanks are laid as the
// finder lays them: only where no real tile of the letter is free.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GameState.h"

namespace vorpane {

class Game;

// Lays move's tiles on the board, each one higher than the stack it covers.
void LayTiles(GameState &state, const TBestMove &move);

struct EndGameResult {
  bool Solved = false;  // false: out of time or stopped
  TBestMove Move;       // Score 0: pass
  int Spread = 0;       // the points the seat to move gains on the other from here, charges included
  long long Nodes = 0;
};

class EndGameSearch {
 public:
  // The search lays and takes back moves on helper's board; helper is nobody's game in play.
  explicit EndGameSearch(Game &helper);

  // mine moves first; maxNodes > 0 bounds the positions searched; theyPassed: the other seat's last turn laid no word, so a pass
  // now ends the game. poll runs every so often; false stops the search.
  EndGameResult Solve(const LetterGrid &board, const HeightGrid &heights, const std::string &mine,
                      const std::string &theirs, std::chrono::steady_clock::time_point deadline,
                      const std::function<bool()> &poll = {}, bool theyPassed = false, long long maxNodes = 0);

 private:
  struct Stored {
    int Value = 0;
    std::int8_t Bound = 0;  // 0 exact, 1 at least, -1 at most
  };
  struct Stop {};

  int Value(int side, bool passed, int alpha, int beta, TBestMove *best);
  std::vector<TBestMove> MovesOf(const std::string &rack);
  std::string Key(int side, bool passed) const;
  void Tick();

  Game &helper_;
  std::string racks_[2];
  bool firstMove_ = false;
  std::unordered_map<std::string, Stored> table_;
  std::chrono::steady_clock::time_point deadline_;
  std::function<bool()> poll_;
  long long nodes_ = 0;
  long long maxNodes_ = 0;
};

}  // namespace vorpane
