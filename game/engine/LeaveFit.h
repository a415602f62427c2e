// Fitting leave values from self-play. Each turn after which the seat refilled a whole
// rack is one sample: what it kept, and what it scored on its next turn. A least-squares
// fit with a small ridge gives the next turn's score as a constant plus the leave's
// terms (LeaveValues.h), so a term is what that part of a leave adds to the next turn
// against drawing a whole new rack.
//
// Why terms per tile rather than a value per kept multiset: the multisets of up to six
// tiles of 27 kinds number over a million, and a fit that runs in minutes sees a few
// tens of thousands of turns, so most multisets would be seen never or once. A term per
// kind of tile is estimated from every turn that keeps that kind; duplicates (a second
// E, a second blank) get their own term because doubles clog a rack; and the vowel mix
// per number of tiles kept catches the balance that single tiles cannot.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/LeaveValues.h"
#include "engine/SelfPlayMatch.h"

namespace vorpane {

class LeaveSamples {
 public:
  static constexpr int Terms = 2 * LeaveKinds + 27 + 1;  // first, extra, mix cells, constant

  // Adds the samples of one game (turns of any player). With previous values, a sample's
  // target is the next turn's score plus what that turn kept is worth by them, so the
  // leave's worth beyond the next turn is learnt round by round.
  void AddGame(const MatchGame &game, const LeaveValues *previous = nullptr);
  // One sample: kept tiles, next turn's score.
  void Add(const LeaveCounts &kept, double nextScore);
  long long Count() const { return count_; }
  double MeanTarget() const { return count_ ? sumTarget_ / static_cast<double>(count_) : 0.0; }
  // The fitted values in tenths of a point; ridge is added to every term but the constant.
  LeaveValues Fit(double ridge) const;

 private:
  std::array<std::array<double, Terms>, Terms> normal_{};
  std::array<double, Terms> moments_{};
  long long count_ = 0;
  double sumTarget_ = 0;
};

struct LeaveFitSetup {
  std::uint64_t Seed = 1;
  long long Games = 1000;  // per round
  int Rounds = 1;          // round 1: level 4 against itself; later rounds: the expert with the last fit
  int Jobs = 1;
  double Ridge = 20.0;
};

// Plays the rounds and returns the last round's fit; progress (when set) hears a line
// per round. The same setup and lexicon give the same values on any number of jobs.
LeaveValues FitLeaves(const LexiconStore &lexicon, const LeaveFitSetup &setup,
                      const std::function<void(const std::string &)> &progress = {});

}  // namespace vorpane
