// What HINT keeps between presses in one turn: the ten best moves of the search the
// first press ran and the position the last hint left (engine/HintStepping steps
// through them).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/GameState.h"

namespace vorpane {

constexpr std::size_t HintStepCount = 10;

struct HintSteps {
  std::vector<TBestMove> Moves;  // best first; empty: nothing to step through
  std::size_t Shown = 0;         // index of the move laid now
  // The position the shown move left: the next press steps only from exactly this.
  int Seat = 0;
  LetterGrid Board{};
  std::string Rack;

  void Forget() {
    Moves.clear();
    Shown = 0;
    Seat = 0;
  }
};

}  // namespace vorpane
