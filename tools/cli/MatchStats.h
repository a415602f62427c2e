// What a match says about each of its seats (the players in --seat order).
#pragma once

#include <vector>

#include "engine/SelfPlayMatch.h"

namespace vorpane::cli {

struct SeatStats {
  long long games = 0, wins = 0, draws = 0, losses = 0;
  double winRate = 0;             // (wins + draws / 2) / games
  double winLow = 0, winHigh = 0;  // 95 % Wilson interval of winRate
  double scoreMean = 0, scoreSpread = 0;  // final scores: mean and sample standard deviation
  long long turns = 0, moves = 0, exchanges = 0, passes = 0;
  double pointsPerMove = 0;
  double sevensPerGame = 0;   // moves that laid all seven tiles
  double wordLength = 0;      // squares the main word covers, per move
  double crossPerMove = 0;
  double linesPerTurn = 0;     // search lines looked at, of 20
  double earlyStops = 0;       // share of turns whose search stopped early
  double ratingCost = 0;       // per move: best score the search saw minus the score played
  double searchMsPerTurn = 0;  // wall clock; differs from run to run
  double searchMsMedian = 0;   // the median turn's
  // A master seat's turns: simulated, end games searched to the end, and end games that
  // ran out of time and fell back to the expert's look-ahead.
  long long simulated = 0, endGamesSolved = 0, endGameFallbacks = 0;
  double continuationsPerTurn = 0;  // per simulated turn
};

// A game is won by the highest final score; seats sharing it draw. Abandoned games
// are left out.
std::vector<SeatStats> MatchSeatStats(const std::vector<MatchGame> &games, int seats);

}  // namespace vorpane::cli
