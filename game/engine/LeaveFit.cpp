/*
 * Collects leave samples from self-play games into the normal equations of a least-squares fit,
 * then solves them for per-kind, duplicate and vowel-mix values. Each sample adds its row's
 * products to normal_ and its target times the row to moments_, so no list of samples is kept.
 * FitLeaves runs rounds of matches, and each round's fit feeds the next round's players and
 * targets.
 */
#include "engine/LeaveFit.h"

#include <cmath>
#include <cstddef>
#include <memory>

namespace vorpane {

namespace {

// Mix terms cover 1..RackSize-1 kept tiles, and the constant is the last term.
constexpr int kMaxKept = RackSize - 1;
constexpr int kMixStart = 2 * LeaveKinds;
constexpr int kConstant = LeaveSamples::Terms - 1;

// Mix cells follow the first and extra terms, packed by kept count: kept k has k+1 vowel cells,
// with (k-1)(k+2)/2 cells before it. So kept 1 vowels 0 is kMixStart, kept 2 vowels 0 is
// kMixStart+2, and kept 3 vowels 1 is kMixStart+6.
int MixTerm(int kept, int vowels) { return kMixStart + (kept - 1) * (kept + 2) / 2 + vowels; }

// The terms a leave switches on, with their weights.
struct Row {
  // There is at most one first and one extra per kind, plus one mix cell and the constant, so
  // LeaveKinds*2+2 slots always suffice.
  std::array<int, LeaveKinds * 2 + 2> terms{};
  std::array<double, LeaveKinds * 2 + 2> weights{};
  int size = 0;
  void Add(int term, double weight) {
    terms[static_cast<std::size_t>(size)] = term;
    weights[static_cast<std::size_t>(size)] = weight;
    ++size;
  }
};

// Two Es and an R give first E 1.0, extra E 1.0, first R 1.0, mix (3 kept, 1 vowel) 1.0 and the
// constant 1.0; extra is weighted n-1, so three Es weigh 2.
Row RowOf(const LeaveCounts &kept) {
  Row row;
  int total = 0;
  int vowels = 0;
  for (int kind = 0; kind < LeaveKinds; ++kind) {
    const int n = kept[static_cast<std::size_t>(kind)];
    if (n == 0) continue;
    row.Add(kind, 1.0);
    if (n > 1) row.Add(LeaveKinds + kind, n - 1);
    total += n;
    if (IsLeaveVowel(kind)) vowels += n;
  }
  // An empty leave, or one above kMaxKept tiles, switches on no mix cell.
  if (total >= 1 && total <= kMaxKept) row.Add(MixTerm(total, vowels), 1.0);
  row.Add(kConstant, 1.0);
  return row;
}

}  // namespace

// Adds XᵀX and Xᵀy one row at a time, with weights multiplied pairwise; three Es put 2*2=4 on the
// extra-E diagonal.
void LeaveSamples::Add(const LeaveCounts &kept, double nextScore) {
  const Row row = RowOf(kept);
  for (int i = 0; i < row.size; ++i) {
    const auto a = static_cast<std::size_t>(row.terms[static_cast<std::size_t>(i)]);
    const double wa = row.weights[static_cast<std::size_t>(i)];
    moments_[a] += wa * nextScore;
    for (int j = 0; j < row.size; ++j)
      normal_[a][static_cast<std::size_t>(row.terms[static_cast<std::size_t>(j)])] +=
          wa * row.weights[static_cast<std::size_t>(j)];
  }
  ++count_;
  sumTarget_ += nextScore;
}

void LeaveSamples::AddGame(const MatchGame &game, const LeaveValues *previous) {
  const std::vector<MatchTurn> &turns = game.Turns;
  for (std::size_t i = 0; i < turns.size(); ++i) {
    // A leave matters where a whole rack was drawn up to, and where a next turn came.
    if (turns[i].BagAfter <= 0) continue;
    // Only the same player's first later turn gives the target; a turn with no later turn by that
    // player gives no sample.
    for (std::size_t j = i + 1; j < turns.size(); ++j) {
      if (turns[j].Player != turns[i].Player) continue;
      const TurnRecord &next = turns[j].Turn;
      // Any turn that is not a move counts as scoring 0.
      double target = next.Kind == TurnKind::Move ? next.Move.Score : 0;
      // What the next turn keeps is worth something again, as far as the last fit knows.
      if (previous && turns[j].BagAfter > 0) target += previous->Value(CountLeave(turns[j].Kept)) / 10.0;
      Add(CountLeave(turns[i].Kept), target);
      break;
    }
  }
}

LeaveValues LeaveSamples::Fit(double ridge) const {
  // Solves (XᵀX + ridge)·b = Xᵀy by Cholesky; the matrix is positive definite as the
  // ridge is, and the constant is always in use.
  constexpr auto n = static_cast<std::size_t>(Terms);
  // Copies normal_ to a heap array so the Cholesky factor can overwrite its lower triangle without
  // touching the accumulated sums.
  auto a = std::make_unique<std::array<std::array<double, Terms>, Terms>>(normal_);
  for (std::size_t i = 0; i < n; ++i)
    if (static_cast<int>(i) != kConstant) (*a)[i][i] += ridge;
  // With no samples the constant's diagonal is 0; setting it to 1 keeps the factor finite.
  if ((*a)[kConstant][kConstant] <= 0) (*a)[kConstant][kConstant] = 1;
  auto &m = *a;
  for (std::size_t j = 0; j < n; ++j) {
    double d = m[j][j];
    for (std::size_t k = 0; k < j; ++k) d -= m[j][k] * m[j][k];
    // Pivots below 1e-12 are clamped, so rounding can neither take the root of a negative nor lead
    // to a division by zero.
    m[j][j] = std::sqrt(d > 1e-12 ? d : 1e-12);
    for (std::size_t i = j + 1; i < n; ++i) {
      double s = m[i][j];
      for (std::size_t k = 0; k < j; ++k) s -= m[i][k] * m[j][k];
      m[i][j] = s / m[j][j];
    }
  }
  std::array<double, Terms> y = moments_;
  // Forward substitution solves L·z = Xᵀy, then back substitution with Lᵀ gives the coefficients
  // in the same array.
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < i; ++k) y[i] -= m[i][k] * y[k];
    y[i] /= m[i][i];
  }
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t k = i + 1; k < n; ++k) y[i] -= m[k][i] * y[k];
    y[i] /= m[i][i];
  }
  // Coefficients are in points and are stored as rounded tenths: 1.26 points becomes 13.
  const auto tenths = [](double points) { return static_cast<std::int32_t>(std::lround(points * 10.0)); };
  LeaveValues values;
  for (int kind = 0; kind < LeaveKinds; ++kind) {
    values.First[static_cast<std::size_t>(kind)] = tenths(y[static_cast<std::size_t>(kind)]);
    values.Extra[static_cast<std::size_t>(kind)] = tenths(y[static_cast<std::size_t>(LeaveKinds + kind)]);
  }
  // Only cells with vowels up to kept are set; the rest of Mix stays as LeaveValues was
  // constructed.
  for (int kept = 1; kept <= kMaxKept; ++kept)
    for (int vowels = 0; vowels <= kept; ++vowels)
      values.Mix[static_cast<std::size_t>(kept)][static_cast<std::size_t>(vowels)] =
          tenths(y[static_cast<std::size_t>(MixTerm(kept, vowels))]);
  return values;
}

LeaveValues FitLeaves(const LexiconStore &lexicon, const LeaveFitSetup &setup,
                      const std::function<void(const std::string &)> &progress) {
  std::shared_ptr<const LeaveValues> last;
  LeaveValues values;
  for (int round = 1; round <= setup.Rounds; ++round) {
    MatchSetup match;
    ComputerPlayer player;
    // Round 1 plays without leave values and not as expert; later rounds play as expert with the
    // previous fit.
    player.EasyLevel = 4;
    player.Expert = last != nullptr;
    match.Players = {player, player};
    // Each round gets its own seed, stepping by 7919 from setup.Seed.
    match.Seed = setup.Seed + static_cast<std::uint64_t>(round - 1) * 7919u;
    match.Games = setup.Games;
    match.Jobs = setup.Jobs;
    match.Leaves = last;
    LeaveSamples samples;
    // The callback reads last, which still holds the previous round's values because last is
    // replaced only after the fit.
    PlayMatch(lexicon, match, [&](const MatchGame &game) { samples.AddGame(game, last.get()); });
    values = samples.Fit(setup.Ridge);
    if (progress)
      progress("round " + std::to_string(round) + ": " + std::to_string(setup.Games) + " games, " +
               std::to_string(samples.Count()) + " turns, next turn scores " +
               std::to_string(samples.MeanTarget()) + " on average");
    // Held as a shared const so the next round's players and its sample targets read the same
    // values.
    last = std::make_shared<const LeaveValues>(values);
  }
  return values;
}

}  // namespace vorpane
