/*
 * Turns a list of played games into one SeatStats per seat. A first pass over the finished games
 * adds counts straight into SeatStats and keeps raw totals in a parallel Sums for each seat. A
 * second pass divides those totals by games, moves, turns or simulated turns to give the averages.
 * Abandoned games are skipped in the first pass, so their turns add nothing to any figure.
 */
#include "MatchStats.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vorpane::cli {

namespace {

// Raw totals for one seat that exist only to be divided in the second pass; turnSeconds keeps
// every turn's search time so the median can be found.
struct Sums {
  double score = 0, scoreSquares = 0, points = 0, sevens = 0, letters = 0, crosses = 0, seconds = 0;
  double lines = 0, stops = 0, cost = 0;
  std::vector<double> turnSeconds;
};

// The Wilson interval keeps its bounds inside 0..1 and stays honest for small matches.
void WilsonInterval(double rate, double n, double &low, double &high) {
  // A seat with no finished games gets a 0..0 interval rather than a division by zero.
  if (n <= 0) {
    low = high = 0;
    return;
  }
  // The normal quantile for a two-sided 95 % interval.
  const double z = 1.959963984540054;
  const double z2 = z * z;
  // Worked example: rate 0.5 over 10 games gives a centre of 0.5 and a half width of about 0.263,
  // so the interval is 0.237..0.763.
  const double centre = (rate + z2 / (2 * n)) / (1 + z2 / n);
  const double half = z * std::sqrt(rate * (1 - rate) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  low = std::max(0.0, centre - half);
  high = std::min(1.0, centre + half);
}

}  // namespace

std::vector<SeatStats> MatchSeatStats(const std::vector<MatchGame> &games, int seats) {
  std::vector<SeatStats> stats(static_cast<std::size_t>(seats));
  std::vector<Sums> sums(static_cast<std::size_t>(seats));
  for (const MatchGame &game : games) {
    if (!game.Finished) continue;
    // FinalScores must be non-empty and hold an entry for every seat, since it is indexed by each
    // seat below.
    const int best = *std::max_element(game.FinalScores.begin(), game.FinalScores.end());
    const auto atBest = std::count(game.FinalScores.begin(), game.FinalScores.end(), best);
    for (std::size_t p = 0; p < stats.size(); ++p) {
      SeatStats &st = stats[p];
      const int score = game.FinalScores[p];
      ++st.games;
      // Scores 300, 300, 250 give draws to the first two seats and a loss to the third; only a
      // single top score counts as a win.
      if (score < best)
        ++st.losses;
      else if (atBest > 1)
        ++st.draws;
      else
        ++st.wins;
      sums[p].score += score;
      sums[p].scoreSquares += double(score) * score;
    }
    for (const MatchTurn &t : game.Turns) {
      SeatStats &st = stats[static_cast<std::size_t>(t.Player)];
      Sums &sum = sums[static_cast<std::size_t>(t.Player)];
      ++st.turns;
      sum.seconds += t.SearchSeconds;
      sum.turnSeconds.push_back(t.SearchSeconds);
      sum.lines += t.LinesSearched;
      // A search that looked at fewer than 2 * BoardSize lines counts as an early stop; the bool
      // adds as 0 or 1.
      sum.stops += t.LinesSearched < 2 * BoardSize;
      if (t.Master.Kind == MasterTurnKind::Simulated) {
        ++st.simulated;
        // continuationsPerTurn holds a running sum here and becomes an average in the second pass.
        st.continuationsPerTurn += static_cast<double>(t.Master.Continuations);
      }
      st.endGamesSolved += t.Master.Kind == MasterTurnKind::EndGameSolved;
      st.endGameFallbacks += t.Master.Kind == MasterTurnKind::EndGameFallback;
      if (t.Turn.Kind == TurnKind::Exchange) ++st.exchanges;
      if (t.Turn.Kind == TurnKind::Pass) ++st.passes;
      if (t.Turn.Kind != TurnKind::Move) continue;
      ++st.moves;
      sum.points += t.Turn.Move.Score;
      sum.sevens += t.Turn.Move.TilesLaid == RackSize;
      sum.letters += static_cast<double>(t.Turn.Move.Word.size());
      sum.crosses += t.Turn.Move.CrossCount;
      // How far the played move fell below the best score the search saw.
      sum.cost += t.BestSeenScore - t.Turn.Move.Score;
    }
  }
  for (std::size_t p = 0; p < stats.size(); ++p) {
    SeatStats &st = stats[p];
    Sums &sum = sums[p];
    const double n = static_cast<double>(st.games);
    if (n > 0) {
      // A draw counts as half a win: 3 wins and 2 draws in 10 games give 0.4.
      st.winRate = (static_cast<double>(st.wins) + 0.5 * static_cast<double>(st.draws)) / n;
      WilsonInterval(st.winRate, n, st.winLow, st.winHigh);
      st.scoreMean = sum.score / n;
      st.sevensPerGame = sum.sevens / n;
      // Sample standard deviation from the two sums: scores 300 and 400 give (250000 - 2 * 350 *
      // 350) / 1 = 5000, so about 70.7. The max keeps a tiny negative rounding result out of sqrt.
      if (n > 1) st.scoreSpread = std::sqrt(std::max(0.0, (sum.scoreSquares - n * st.scoreMean * st.scoreMean) / (n - 1)));
    }
    if (st.moves > 0) {
      const double moves = static_cast<double>(st.moves);
      st.pointsPerMove = sum.points / moves;
      st.wordLength = sum.letters / moves;
      st.crossPerMove = sum.crosses / moves;
      st.ratingCost = sum.cost / moves;
    }
    if (st.simulated > 0) st.continuationsPerTurn /= static_cast<double>(st.simulated);
    if (st.turns > 0) {
      const double turns = static_cast<double>(st.turns);
      st.linesPerTurn = sum.lines / turns;
      st.earlyStops = sum.stops / turns;
      st.searchMsPerTurn = 1000.0 * sum.seconds / turns;
      std::vector<double> &times = sum.turnSeconds;
      // With an even count this takes the upper of the two middle times, so four turns give the
      // third smallest. nth_element reorders turnSeconds, which nothing reads afterwards.
      const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
      std::nth_element(times.begin(), middle, times.end());
      st.searchMsMedian = 1000.0 * *middle;
    }
  }
  return stats;
}

}  // namespace vorpane::cli
