// vorpane-cli analyze: each turn of a self-play transcript beside the move solve finds for
// the same position, and the command's other forms and refusals.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "CliFixture.h"
#include "GameTestSupport.h"
#include "engine/SavedGame.h"
#include "engine/SelfPlay.h"
#include "lexicon/LexiconBuilder.h"

namespace vorpane::testing {
namespace {

namespace fs = std::filesystem;

class AnalyzeCli : public CliFixture {
 protected:
  AnalyzeCli() : CliFixture("vorpane-analyze-") {}

  // The position a turn began from as a saved game, the seat to move holding its rack.
  std::string SavePosition(const PlayedTurn &played, int seats, const std::string &name) {
    HeadlessShell shell;
    Game game(shell);
    GameState &s = game.State;
    for (int seat = 1; seat <= MaxPlayers; ++seat) {
      s.PlayerKinds[seat] = seat <= seats ? pkComputer : pkOff;
      s.PlayerRacks[seat] = std::string(RackSize, ' ');
    }
    s.BoardLetters = played.Board;
    s.TurnStartLetters = played.Board;
    s.BoardHeights = played.Heights;
    s.CurrentPlayer = played.Turn.Seat;
    s.PlayerRacks[played.Turn.Seat] = played.Turn.RackBefore;
    s.TileBag = std::string(BagCapacity, ' ');
    s.BagCount = 0;
    int tiles = 0;
    bool empty = true;
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c) {
        tiles += s.BoardHeights[r][c];
        empty = empty && s.BoardLetters[r][c] == ' ';
      }
    for (char t : played.Turn.RackBefore) tiles += t != ' ';
    s.TotalTiles = tiles;
    s.FirstMove = empty;
    std::string error;
    EXPECT_TRUE(WriteGameFile(game, Path(name), error)) << error;
    return Path(name);
  }
};

std::string After(const std::string &line, const std::string &key, const std::string &until) {
  const size_t at = line.find("\"" + key + "\":");
  if (at == std::string::npos) return "";
  const size_t from = at + key.size() + 3;
  return line.substr(from, line.find(until, from) - from);
}

TEST_F(AnalyzeCli, AgreesWithSolveOnTheBestMoveOfEveryTurnOfASelfplayGame) {
  const int seats = 3, level = 2, seed = 4;
  const CliResult play = Run("selfplay " + Lexicon() + " --games 1 --seats 3 --level 2 --seed 4 --transcript '" +
                             Path("game.jsonl") + "'");
  ASSERT_EQ(play.exitCode, 0) << play.err;
  const CliResult analyzed = Run("analyze " + Lexicon() + " --transcript '" + Path("game.jsonl") + "' --json");
  ASSERT_EQ(analyzed.exitCode, 0) << analyzed.err;

  // The same game played here gives each turn's position from the game's own record,
  // not from the transcript the command read.
  HeadlessShell shell(seed);
  Game game(shell);
  shell.onTimer = [&game] { BoardTimerTick(game); };
  ASSERT_TRUE(game.Lexicon.LoadLexicon(Path("common.vr1")).ok);
  SetUpComputerSeats(game, seats, level);
  ASSERT_TRUE(PlayComputerGame(game));
  const std::vector<PlayedTurn> &turns = game.History.Turns;
  ASSERT_GE(turns.size(), 6u);

  std::istringstream lines(analyzed.out);
  std::vector<std::string> turnLines, totalLines;
  for (std::string line; std::getline(lines, line);)
    (line.find("\"turns\":") == std::string::npos ? turnLines : totalLines).push_back(line);
  ASSERT_EQ(turnLines.size(), turns.size());
  ASSERT_EQ(totalLines.size(), static_cast<size_t>(seats));

  int givenSum = 0, withBest = 0;
  for (size_t i = 0; i < turns.size(); ++i) {
    SCOPED_TRACE("turn " + std::to_string(i + 1) + ": " + turnLines[i]);
    const TurnRecord &t = turns[i].Turn;
    const bool laid = t.Kind == TurnKind::Move;
    ASSERT_EQ(After(turnLines[i], "word", ","), "\"" + (laid ? t.Move.Word : std::string()) + "\"") << "the same game";
    const CliResult solve = Run("solve " + Lexicon() + " '" + SavePosition(turns[i], seats, "turn.vr2") + "'");
    ASSERT_EQ(solve.exitCode, 0) << solve.err;
    const std::string best = After(turnLines[i], "best", ",\"given\"");
    EXPECT_EQ(best + "\n", solve.out);
    const int bestScore = std::stoi(After(best, "score", ","));
    const int given = std::stoi(After(turnLines[i], "given", "}"));
    EXPECT_EQ(given, std::max(0, bestScore - (laid ? t.Move.Score : 0)));
    givenSum += given;
    withBest += bestScore > 0;
  }
  EXPECT_GT(withBest, 3);
  int totalGiven = 0;
  for (const std::string &line : totalLines) totalGiven += std::stoi(After(line, "given", "}"));
  EXPECT_EQ(totalGiven, givenSum);
}

TEST_F(AnalyzeCli, SimulationGivesEveryTurnItsPreferredMoveAndThePlayedMovesEquity) {
  ASSERT_EQ(Run("selfplay " + Lexicon() + " --games 1 --seats 2 --level 3 --seed 6 --transcript '" + Path("sim.jsonl") + "'")
                .exitCode,
            0);
  const std::string leaves = " --leaves '" + std::string(VORPANE_LEXICON_DIR) + "/ExpertLeaves.txt'";
  const CliResult sim =
      Run("analyze " + Lexicon() + " --transcript '" + Path("sim.jsonl") + "' --sim --iterations 3 --json" + leaves);
  ASSERT_EQ(sim.exitCode, 0) << sim.err;
  const std::regex turn("\\{\"game\":1,\"turn\":[0-9]+,.*\"kind\":\"(move|exchange|pass)\",\"word\":\"([A-Za-z]*)\","
                        "\"played_equity\":(-?[0-9.]+|null),\"sim_best\":(.*),\"sim_equity\":(-?[0-9.]+),\"candidates\":[0-9]+\\}");
  std::istringstream lines(sim.out);
  int turns = 0;
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, turn)) << line;
    ++turns;
    EXPECT_EQ(m[1] == "move", m[3] != "null") << line;
    // The move played is always among the candidates, so it is never worth more than the preferred one.
    if (m[1] == "move") EXPECT_LE(std::stod(m[3]), std::stod(m[5])) << line;
  }
  EXPECT_GE(turns, 6);
  const CliResult table = Run("analyze " + Lexicon() + " --transcript '" + Path("sim.jsonl") + "' --sim --iterations 2" + leaves);
  EXPECT_TRUE(std::regex_search(table.out, std::regex("^game 1\nturn  seat  played +equity  simulation prefers ")));
  PlayedTurn first;
  for (auto &row : first.Board) row.fill(' ');
  first.Turn.Seat = 1;
  first.Turn.RackBefore = "CATS   ";
  const CliResult refused = Run("analyze " + Lexicon() + " '" + SavePosition(first, 2, "sim.vr2") + "' --sim");
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("--sim reads a transcript"), std::string::npos) << refused.err;
}

TEST_F(AnalyzeCli, ReadableTableSavedGameAndRefusals) {
  ASSERT_EQ(Run("selfplay " + Lexicon() + " --games 2 --seats 2 --level 1 --seed 9 --transcript '" +
                Path("two.jsonl") + "'")
                .exitCode,
            0);
  const CliResult table = Run("analyze " + Lexicon() + " --transcript '" + Path("two.jsonl") + "'");
  ASSERT_EQ(table.exitCode, 0) << table.err;
  EXPECT_TRUE(std::regex_search(table.out, std::regex("^game 1\nturn  seat  played ")));
  EXPECT_TRUE(std::regex_search(table.out, std::regex("\ngame 2\n")));
  EXPECT_TRUE(std::regex_search(table.out, std::regex("\n +1 +[12]  [A-Z]+ [0-9]+,[0-9]+ (across|down) ")));
  EXPECT_TRUE(std::regex_search(table.out, std::regex("\nseat 2: [0-9]+ turns, scored -?[0-9]+, best [0-9]+, gave away [0-9]+\n")));

  PlayedTurn first;
  for (auto &row : first.Board) row.fill(' ');
  first.Turn.Seat = 2;
  first.Turn.RackBefore = "CATS   ";
  const std::string saved = SavePosition(first, 2, "first.vr2");
  const CliResult toPlay = Run("analyze " + Lexicon() + " '" + saved + "' --json");
  ASSERT_EQ(toPlay.exitCode, 0) << toPlay.err;
  const CliResult solve = Run("solve " + Lexicon() + " '" + saved + "'");
  EXPECT_EQ(toPlay.out, "{\"turn\":\"to play\",\"seat\":2,\"rack\":\"CATS   \",\"best\":" +
                            solve.out.substr(0, solve.out.size() - 1) + "}\n");

  std::ofstream(Path("match.jsonl")) << "{\"game\":1,\"turn\":1,\"seat\":1,\"rack\":\"CATSXYZ\",\"kind\":\"pass\","
                                        "\"word\":\"\",\"row\":0,\"col\":0,\"direction\":0,\"score\":0,\"tiles\":0,"
                                        "\"cross\":[],\"exchanged\":\"\",\"lines\":20,\"best_seen\":0}\n";
  std::ofstream(Path("broken.jsonl")) << "{\"game\":1,\"turn\":1,\n";
  struct Case {
    std::string args, error;
  };
  const std::vector<Case> cases = {
      {"analyze '" + saved + "'", "vorpane-cli: analyze: missing --lexicon FILE.vr1\n"},
      {"analyze " + Lexicon(), "vorpane-cli: analyze: give either a saved game GAME.vr2 or --transcript FILE.jsonl\n"},
      {"analyze " + Lexicon() + " '" + saved + "' --transcript x.jsonl",
       "vorpane-cli: analyze: give either a saved game GAME.vr2 or --transcript FILE.jsonl\n"},
      {"analyze " + Lexicon() + " --transcript '" + Path("match.jsonl") + "'",
       "vorpane-cli: analyze: " + Path("match.jsonl") +
           ": line 1: no board (only selfplay transcripts hold the boards)\n"},
      {"analyze " + Lexicon() + " --transcript '" + Path("broken.jsonl") + "'",
       "vorpane-cli: analyze: " + Path("broken.jsonl") + ": line 1: name expected at character 20\n"},
      {"analyze " + Lexicon() + " --transcript '" + Path("none.jsonl") + "'",
       "vorpane-cli: analyze: cannot read " + Path("none.jsonl") + "\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args);
    const CliResult r = Run(c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, c.error);
  }
}

}  // namespace
}  // namespace vorpane::testing
