// The master computer: a level-4 seat with its Master switch on. Of the best candidates
// by the expert's rating it plays the one whose simulated continuations end best: in each
// continuation the other seat gets a random rack from the tiles this seat cannot see,
// plays its best reply by the expert's rating, and this seat, its rack refilled from
// the rest, plays its best next move. A continuation is worth our points less theirs
// plus the value of the tiles we keep at the end. Continuations run on helper games of
// their own (the game in play is never touched), on up to two threads; candidates that
// fall clearly behind stop early. Once the bag is empty in a two-seat game the end game
// is searched exactly instead (EndGameSearch.h).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/LeaveValues.h"
#include "engine/MasterSettings.h"

namespace vorpane {

class Game;
class LexiconStore;

// A turn as the simulation sees it: what the seat to move knows.
struct SimPosition {
  LetterGrid Board{};
  HeightGrid Heights{};
  std::string Rack;      // the seat's tiles ('@' a blank; spaces ignored)
  std::string Unseen;    // the bag and the other racks, as far as the seat can tell
  int BagCount = 0;      // of the unseen tiles, how many are in the bag
  int OpponentTiles = RackSize;  // on the next seat's rack
  bool FirstMove = false;
};

struct SimulatedMove {
  TBestMove Move;
  int Rating = 0;        // the expert's: score in tenths plus the leave
  int Iterations = 0;    // continuations played
  double Equity = 0;     // their mean value, in points
  bool Pruned = false;   // dropped as clearly behind
};

struct SimulationResult {
  std::vector<SimulatedMove> Moves;  // the candidates in the expert's order
  int Chosen = -1;                   // index into Moves; -1: no move at all
  long long Continuations = 0;
  bool Stopped = false;              // the caller or the budget ended it early
};

// The seat's position in a running game: the unseen tiles are the bag's and the other
// seats' racks.
SimPosition PositionOfSeat(const GameState &state, int seat);

// The helper games the searches run on, one per thread, with copies of the lexicon.
class MasterSearcher {
 public:
  MasterSearcher();
  ~MasterSearcher();
  MasterSearcher(const MasterSearcher &) = delete;
  MasterSearcher &operator=(const MasterSearcher &) = delete;

  // Copies the lexicon into the helpers unless they hold this revision of it already.
  void UseLexicon(const LexiconStore &lexicon);
  void UseLeaves(std::shared_ptr<const LeaveValues> leaves);

  // poll runs on the calling thread every few milliseconds while the helpers work;
  // returning false stops the search at once. With fixed (the tests' hand-made lists)
  // those moves are the candidates, in that order.
  SimulationResult Simulate(const SimPosition &position, const MasterSettings &settings,
                            const std::function<bool()> &poll = {},
                            const std::vector<TBestMove> *fixed = nullptr);

  // Every move rack can make on the board, each with the expert's rating, best first.
  std::vector<SimulatedMove> RatedMoves(const SimPosition &position);

  // The helper game of thread 0: the end game search runs on it.
  Game &FirstHelper();

  MasterTurnReport Last;  // the last turn played through MasterSearch

 private:
  struct Helper;
  Helper &HelperAt(std::size_t index);
  std::vector<std::unique_ptr<Helper>> helpers_;
  const LexiconStore *lexiconSource_ = nullptr;
  std::uint64_t lexiconRevision_ = 0;
  int lexiconCount_ = -1;
  std::shared_ptr<const LeaveValues> leaves_;
};

// The seat is a computer at level 4 with Master on.
bool IsMasterSeat(const GameState &state, int seat);
// The seat's Master switch; turning it on turns its Expert switch off (and the other way
// round in SetSeatExpert), so a seat is one or the other.
void SetSeatMaster(Game &game, int seat, bool on);
// The seat plays as the master: Master on, at level 4, with leave values.
bool MasterPlays(const Game &game, int seat);

// The master's turn search; the result is in BestMove (Score 0: no word). Without leave
// values it plays as level 4.
void MasterSearch(Game &game);

}  // namespace vorpane
