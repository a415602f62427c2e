// A few computer-only games through the real turn loop, every turn checked.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/SelfPlay.h"

namespace vorpane::testing {
namespace {

void PlayCheckedGames(Game &game, int count, int seats, int level) {
  SelfplayChecker checker(game.Lexicon);
  SetUpComputerSeats(game, seats, level);
  for (int g = 0; g < count; ++g) EXPECT_TRUE(PlayComputerGame(game, &checker)) << "game " << g + 1 << " was abandoned";
  EXPECT_EQ(checker.games, count);
  EXPECT_EQ(checker.failures, 0);
  EXPECT_GT(checker.moves, 0);
}

TEST(Selfplay, SmallLexiconGamesStayLegalAndEnd) {
  HeadlessShell shell(11);
  Game game(shell);
  shell.onTimer = [&game] { BoardTimerTick(game); };
  LoadWords(game, CommonWords());
  // With few words the seats also exchange and pass, so the endings by passes are played too.
  PlayCheckedGames(game, 3, 2, 4);
  PlayCheckedGames(game, 2, 4, 0);
}

TEST(Selfplay, OspdGamesStayLegalAndEnd) {
  const std::string path = OspdLexiconPath();
  if (path.empty()) GTEST_SKIP() << "OSPD.vr1 was not built";
  HeadlessShell shell(5);
  Game game(shell);
  shell.onTimer = [&game] { BoardTimerTick(game); };
  ASSERT_TRUE(game.Lexicon.LoadLexicon(path).ok());
  PlayCheckedGames(game, 2, 3, 2);
}

TEST(Selfplay, BlankExchangeKeepsGamesLegal) {
  HeadlessShell shell(23);
  Game game(shell);
  LoadWords(game, CommonWords());
  SelfplayChecker checker(game.Lexicon);
  SetUpComputerSeats(game, 2, 4);
  game.State.GameOptions.BlankExchange = true;
  for (int g = 0; g < 3; ++g) EXPECT_TRUE(PlayComputerGame(game, &checker));
  EXPECT_EQ(checker.failures, 0);
}

}  // namespace
}  // namespace vorpane::testing
