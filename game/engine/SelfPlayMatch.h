// Matches between computer players of different levels and personalities, played
// through the real turn loop on headless shells. A game depends only on the match's
// seed, its number and the players, so a match gives the same games on any number of
// threads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/MasterSettings.h"
#include "engine/TurnLoop.h"

namespace vorpane {

class LexiconStore;
struct LeaveValues;

struct ComputerPlayer {
  int EasyLevel = 4;   // 0..4
  int LongWeight = 0;  // -2..2
  int OpenWeight = 0;  // -2..2
  bool Expert = false;  // at level 4: the expert (ExpertPlay.h)
  bool Master = false;  // at level 4: the master (MasterSearch.h)
};

struct MatchTurn {
  int Player = 0;  // 0-based index into the match's players
  TurnRecord Turn;
  int LinesSearched = 0;  // of the 20; fewer when the level's early stop cut the search short
  int BestSeenScore = 0;  // the best score among the candidates the search looked at
  double SearchSeconds = 0;  // wall clock of the turn: the one value that differs between runs
  std::string Kept;  // the rack's tiles the turn kept, before the refill
  MasterTurnReport Master;  // how a master seat decided (Kind None for other seats)
  int BagAfter = 0;  // tiles in the bag once the turn's refill is done
};

struct MatchGame {
  long long Number = 0;
  bool Finished = false;            // false when the game was abandoned
  std::vector<int> SeatOfPlayer;    // the seat (1..4) each player sat in
  std::vector<int> FinalScores;     // per player, after the rack charges
  std::vector<int> Charges;         // per player
  std::vector<MatchTurn> Turns;
};

struct MatchSetup {
  std::vector<ComputerPlayer> Players;  // 2..4, seated in this order around the table
  std::uint64_t Seed = 1;
  long long Games = 1;
  int Jobs = 1;
  std::shared_ptr<const LeaveValues> Leaves;  // for expert and master players; none: they play as level 4
  // For master players. Matches play their games in parallel, so one thread a game by default.
  MasterSettings Master = [] {
    MasterSettings m;
    m.Threads = 1;
    return m;
  }();
};

// Game number (1-based) of a match on lexicon. Its random stream is the one self-play
// game number gets from the same seed; player (number - 1) mod n moves first, and play
// goes round the players in their given order.
MatchGame PlayMatchGame(const LexiconStore &lexicon, const std::vector<ComputerPlayer> &players,
                        std::uint64_t seed, long long number,
                        const std::shared_ptr<const LeaveValues> &leaves = nullptr,
                        const MasterSettings &master = {});

// Plays games 1..Games on Jobs threads. The games come back in number order, and
// onGame (when set) sees each one in that order as soon as it and all before it are done.
std::vector<MatchGame> PlayMatch(const LexiconStore &lexicon, const MatchSetup &setup,
                                 const std::function<void(const MatchGame &)> &onGame = {});

}  // namespace vorpane
