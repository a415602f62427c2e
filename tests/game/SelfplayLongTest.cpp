// A thousand computer-only games on the OSPD lexicon, every turn checked (label "long").
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/SelfPlay.h"

namespace vorpane::testing {
namespace {

TEST(SelfplayLong, ThousandOspdGames) {
  const std::string path = OspdLexiconPath();
  if (path.empty()) GTEST_SKIP() << "OSPD.vr1 was not built";
  HeadlessShell shell(2024);
  Game game(shell);
  shell.onTimer = [&game] { BoardTimerTick(game); };
  ASSERT_TRUE(game.Lexicon.LoadLexicon(path).ok());
  SelfplayChecker checker(game.Lexicon);
  int abandoned = 0;
  for (int g = 0; g < 1000; ++g) {
    // Every seat count and level takes its share of the games.
    SetUpComputerSeats(game, 2 + g % 3, g % 5);
    game.State.GameOptions.BlankExchange = g % 2 == 1;
    if (!PlayComputerGame(game, &checker)) ++abandoned;
    if (checker.failures > 20) break;
  }
  EXPECT_EQ(abandoned, 0);
  EXPECT_EQ(checker.games, 1000);
  EXPECT_EQ(checker.failures, 0);
  std::printf("%d games, %d turns: %d moves, %d exchanges, %d passes\n", checker.games, checker.turns,
              checker.moves, checker.exchanges, checker.passes);
}

}  // namespace
}  // namespace vorpane::testing
