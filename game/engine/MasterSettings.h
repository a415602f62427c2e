// What the master computer (MasterSearch.h) may spend on a turn, and what it did.
#pragma once

#include <cstdint>

namespace vorpane {

struct MasterSettings {
  // The best candidates by the expert's rating that are simulated. The move simulation
  // prefers lies among the expert's first 15 in nearly every turn, and at the default
  // budget 15 candidates still get some 40-60 continuations each; more would spread
  // the same continuations thinner.
  int Candidates = 15;
  int BudgetMs = 300;   // wall clock per turn ("MasterMs" in Vorpane.ini)
  int Iterations = 0;   // >0: continuations per candidate regardless of time (repeatable)
  int Threads = 0;      // 0: the machine's cores, at most two
  std::uint64_t Seed = 0;  // 0: drawn from the game's random source each turn
  // With Iterations set, the end game is bounded by positions searched instead of time,
  // so that a match plays the same whatever the machine's load.
  long long EndGameNodes = 20000;
};

// How the master's last turn was decided.
enum class MasterTurnKind { None, Simulated, EndGameSolved, EndGameFallback, Expert };

struct MasterTurnReport {
  MasterTurnKind Kind = MasterTurnKind::None;
  int Candidates = 0;           // simulated
  long long Continuations = 0;  // simulated continuations, all candidates together
  long long EndGameNodes = 0;
  double Seconds = 0;
  double Equity = 0;            // of the move chosen, in points
};

}  // namespace vorpane
