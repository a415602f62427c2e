// What the game keeps of each turn played: the turn itself and the position it began
// from, in memory only (a saved game holds none of it, so a loaded game's record starts
// where it was loaded). The game review and the analysis read it.
#pragma once

#include <string>
#include <vector>

#include "engine/GameState.h"

namespace vorpane {

enum class TurnKind { Move, Exchange, Pass };

// What one turn did.
struct TurnRecord {
  int Seat = 0;
  std::string RackBefore;  // the seat's 7 slots when the turn began
  TurnKind Kind = TurnKind::Pass;
  TBestMove Move;          // the word laid (Score 0 unless Kind is Move)
  std::string Exchanged;   // tiles put back into the bag
  bool TimedOut = false;
};

struct PlayedTurn {
  TurnRecord Turn;
  LetterGrid Board{};  // as the turn began, with no tile laid this turn
  HeightGrid Heights{};
};

// The turns of the current or last game, in the order played.
struct TurnHistory {
  std::vector<PlayedTurn> Turns;
  // Changes whenever the record starts again, so a reader can tell a new game's record
  // from the old one grown.
  unsigned Generation = 0;

  void StartAgain() {
    Turns.clear();
    ++Generation;
  }
};

}  // namespace vorpane
