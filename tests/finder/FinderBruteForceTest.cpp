// The finder against a brute force that asks the real CheckMove about every placement
// of every lexicon word on every line: same best score, the same set of moves, and
// every move at the score CheckMove gives it.
#include <gtest/gtest.h>

#include "finder/FinderSupport.h"

namespace finder_test {
namespace {

TEST(FinderBruteForce, RandomReachablePositions) {
  const RandomRunResult run = RandomPositionsRun(250, 7);
  EXPECT_EQ(run.failures, "");
  // The run must really reach played-on boards with stacks.
  EXPECT_GT(run.withMoves, 150);
  EXPECT_GT(run.stacked, 50);
}

TEST(FinderBruteForceLong, ManyRandomReachablePositions) {
  for (std::uint64_t seed = 100; seed < 110; ++seed) {
    const RandomRunResult run = RandomPositionsRun(400, seed);
    EXPECT_EQ(run.failures, "") << "seed " << seed;
  }
}

}  // namespace
}  // namespace finder_test
