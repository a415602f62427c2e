// The analysis by simulation: for a turn of a recorded game, the move the master's
// simulation prefers and the equity (points ahead after two more plies, plus the leave)
// of both it and the move played. The tiles the seat could not see are the game's whole
// set less the tiles the turns before laid and less the seat's rack, so the turns must
// run from the start of the game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/MasterSearch.h"
#include "engine/TurnHistory.h"

namespace vorpane {

struct SimulatedReview {
  SimulatedMove Best;           // Move.Score 0: no move at all
  bool PlayedWasMove = false;   // an exchange or a pass has no equity here
  double PlayedEquity = 0;
  int Candidates = 0;
  bool Stopped = false;         // poll ended it early
};

class TurnSimulator {
 public:
  // tiles: the game's whole set of tiles.
  TurnSimulator(const LexiconStore &lexicon, std::shared_ptr<const LeaveValues> leaves, const MasterSettings &settings,
                std::string tiles);

  // Turn index of turns, with seats playing; poll as MasterSearcher::Simulate's.
  SimulatedReview Review(const std::vector<PlayedTurn> &turns, std::size_t index, int seats,
                         const std::function<bool()> &poll = {});

 private:
  MasterSearcher master_;
  MasterSettings settings_;
  std::string tiles_;
};

// The unseen tiles at turn index: tiles, less each tile laid before it and the seat's rack.
std::string UnseenAt(const std::string &tiles, const std::vector<PlayedTurn> &turns, std::size_t index);

}  // namespace vorpane
