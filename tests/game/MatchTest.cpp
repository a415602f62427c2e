// Matches between computer players: the same games on any number of threads, fair
// starts, and the command's statistics against its own transcript.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

#include "CliFixture.h"
#include "GameTestSupport.h"
#include "engine/SelfPlay.h"
#include "engine/SelfPlayMatch.h"
#include "lexicon/LexiconBuilder.h"

namespace vorpane::testing {
namespace {

namespace fs = std::filesystem;

// Builds a lexicon from the common word list and loads its bytes. A load failure is reported
// through EXPECT, but the store is returned anyway.
LexiconStore CommonLexicon() {
  LexiconStore lexicon;
  const LexiconBuild build = BuildLexicon(CommonWords());
  EXPECT_TRUE(lexicon.LoadLexiconBytes(build.bytes, "common words").ok());
  return lexicon;
}

// Everything a game records except the wall-clock search times.
std::string GameFacts(const MatchGame &game) {
  std::ostringstream out;
  out << game.Number << (game.Finished ? " finished" : " abandoned");
  for (size_t p = 0; p < game.FinalScores.size(); ++p)
    out << " | " << game.SeatOfPlayer[p] << ":" << game.FinalScores[p] << "-" << game.Charges[p];
  for (const MatchTurn &t : game.Turns)
    out << "\n" << t.Player << " " << t.Turn.Seat << " " << t.Turn.RackBefore << " " << int(t.Turn.Kind) << " "
        << t.Turn.Move.Word << "@" << t.Turn.Move.Row << "," << t.Turn.Move.Col << "," << int(t.Turn.Move.Direction)
        << "=" << t.Turn.Move.Score << " x" << t.Turn.Move.CrossCount << " [" << t.Turn.Exchanged << "]";
  return out.str();
}

// One seed yields identical games whether played on one thread or three. The progress callback
// hears the games in number order, and a different seed changes game 1.
TEST(Match, SameGamesOnOneThreadOrThree) {
  const LexiconStore lexicon = CommonLexicon();
  MatchSetup setup;
  setup.Players = {{0, 0, 0}, {4, -2, 2}, {2, 1, -1}};
  setup.Seed = 9;
  setup.Games = 5;
  std::vector<long long> heard;
  // The callback gets each finished game. With one job, heard records the order they arrive in.
  const std::vector<MatchGame> one = PlayMatch(lexicon, setup, [&](const MatchGame &g) { heard.push_back(g.Number); });
  setup.Jobs = 3;
  const std::vector<MatchGame> three = PlayMatch(lexicon, setup);
  EXPECT_EQ(heard, (std::vector<long long>{1, 2, 3, 4, 5}));
  ASSERT_EQ(one.size(), 5u);
  ASSERT_EQ(three.size(), 5u);
  for (size_t g = 0; g < one.size(); ++g) {
    EXPECT_TRUE(one[g].Finished);
    EXPECT_EQ(GameFacts(one[g]), GameFacts(three[g]));
    // Each game on its own gives the same again: nothing carries over between games.
    EXPECT_EQ(GameFacts(PlayMatchGame(lexicon, setup.Players, setup.Seed, one[g].Number)), GameFacts(one[g]));
  }
  setup.Seed = 10;
  setup.Jobs = 1;
  // Only the seed changes here, so any difference in game 1 comes from it.
  EXPECT_NE(GameFacts(PlayMatch(lexicon, setup)[0]), GameFacts(one[0]));
}

// The first move goes round the players with the game number, and play follows their order.
TEST(Match, StartRotatesAndTurnsFollowThePlayers) {
  const LexiconStore lexicon = CommonLexicon();
  const std::vector<ComputerPlayer> players = {{1, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  for (long long number = 1; number <= 6; ++number) {
    const MatchGame game = PlayMatchGame(lexicon, players, 4, number);
    ASSERT_FALSE(game.Turns.empty());
    // Game 1 starts with player 0, game 2 with player 1, game 4 with player 0 again. Turn t then
    // belongs to player (first + t) % 3, so game 2's third turn goes to player 0.
    const int first = static_cast<int>((number - 1) % 3);
    for (size_t t = 0; t < game.Turns.size(); ++t) {
      const MatchTurn &turn = game.Turns[t];
      EXPECT_EQ(turn.Player, (first + static_cast<int>(t)) % 3) << "game " << number << " turn " << t + 1;
      EXPECT_EQ(game.SeatOfPlayer[static_cast<size_t>(turn.Player)], turn.Turn.Seat);
    }
  }
}

// Two equal players make a self-play game: the match draws the same numbers for it.
TEST(Match, EqualPlayersReplaySelfplay) {
  const LexiconStore lexicon = CommonLexicon();
  HeadlessShell shell(21);
  Game game(shell);
  game.Lexicon = lexicon;
  SetUpComputerSeats(game, 2, 3);
  for (long long number = 1; number <= 3; ++number) {
    // Each call plays the next game on the same Game, matching match game numbers 1, 2, 3 in turn.
    ASSERT_TRUE(PlayComputerGame(game));
    std::vector<int> selfplay = {game.State.PlayerScores[1], game.State.PlayerScores[2]};
    std::vector<int> match = PlayMatchGame(lexicon, {{3, 0, 0}, {3, 0, 0}}, 21, number).FinalScores;
    // Sorted so the comparison ignores which seat ended with which score.
    std::sort(selfplay.begin(), selfplay.end());
    std::sort(match.begin(), match.end());
    EXPECT_EQ(match, selfplay) << "game " << number;
  }
}

// --- The command --------------------------------------------------------------------

class MatchCli : public CliFixture {
 protected:
  MatchCli() : CliFixture("vorpane-match-") {}
};

// The number after "key": in text, from position from on.
double NumberAfter(const std::string &text, const std::string &key, size_t from = 0) {
  // Matches a JSON key with its colon, as in "wins":.
  const std::string tag = "\"" + key + "\":";
  const size_t at = text.find(tag, from);
  if (at == std::string::npos) {
    // A missing key is recorded as a failure and reads as 0, so the test carries on.
    ADD_FAILURE() << "no " << key << " in " << text.substr(from, 200);
    return 0;
  }
  // stod reads the leading number and ignores the text after it.
  return std::stod(text.substr(at + tag.size()));
}

std::vector<int> IntsAfter(const std::string &text, const std::string &key) {
  std::vector<int> values;
  const size_t at = text.find("\"" + key + "\":[");
  if (at == std::string::npos) return values;
  // Skips the quote, key, quote, colon and bracket. For "scores" that is 6 + 4 = 10 characters.
  std::istringstream in(text.substr(at + key.size() + 4));
  int value;
  char separator = ',';
  // Reading stops at the closing ']', because the separator read after the last value is not a
  // comma.
  while (separator == ',' && in >> value) {
    values.push_back(value);
    in >> separator;
  }
  return values;
}

// What the transcript says about each seat, summed as a person would from its lines.
struct SeatTally {
  int games = 0, wins = 0, draws = 0, losses = 0;
  double scoreSum = 0;
  int turns = 0, moves = 0, exchanges = 0, passes = 0, sevens = 0;
  double points = 0, letters = 0, crosses = 0, lines = 0, stops = 0, belowSeen = 0;
};

// Each transcript line is either an end line carrying the final scores or a turn line carrying a
// 1-based seat.
std::vector<SeatTally> TallyTranscript(const std::string &transcript, int seats) {
  std::vector<SeatTally> tally(static_cast<size_t>(seats));
  std::istringstream lines(transcript);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("\"end\":") != std::string::npos) {
      const std::vector<int> scores = IntsAfter(line, "scores");
      const int best = *std::max_element(scores.begin(), scores.end());
      const auto atBest = std::count(scores.begin(), scores.end(), best);
      for (int p = 0; p < seats; ++p) {
        SeatTally &t = tally[static_cast<size_t>(p)];
        ++t.games;
        t.scoreSum += scores[static_cast<size_t>(p)];
        // A seat below the best score loses; a shared best is a draw. For scores 30, 30, 20, seats
        // 1 and 2 draw and seat 3 loses.
        if (scores[static_cast<size_t>(p)] < best)
          ++t.losses;
        else if (atBest > 1)
          ++t.draws;
        else
          ++t.wins;
      }
      continue;
    }
    SeatTally &t = tally[static_cast<size_t>(NumberAfter(line, "seat")) - 1];
    ++t.turns;
    t.lines += NumberAfter(line, "lines");
    // A turn that searched fewer than 20 lines counts as one early stop; the comparison adds 0 or
    // 1.
    t.stops += NumberAfter(line, "lines") < 20;
    if (line.find("\"kind\":\"exchange\"") != std::string::npos) ++t.exchanges;
    if (line.find("\"kind\":\"pass\"") != std::string::npos) ++t.passes;
    // Only move lines carry a score, a word and cross words, so exchanges and passes stop here.
    if (line.find("\"kind\":\"move\"") == std::string::npos) continue;
    ++t.moves;
    t.points += NumberAfter(line, "score");
    // How far the chosen move fell below the best move the search saw.
    t.belowSeen += NumberAfter(line, "best_seen") - NumberAfter(line, "score");
    t.sevens += NumberAfter(line, "tiles") == 7;
    std::smatch word;
    std::regex_search(line, word, std::regex("\"word\":\"([A-Za-z]*)\""));
    t.letters += static_cast<double>(word[1].length());
    std::smatch cross;
    std::regex_search(line, cross, std::regex("\"cross\":\\[([^\\]]*)\\]"));
    const std::string list = cross[1];
    // Each cross word in the list is quoted, so ["AB","CD"] holds 4 quotes, which makes 2 words.
    t.crosses += static_cast<double>(std::count(list.begin(), list.end(), '"') / 2);
  }
  return tally;
}

// The search times are the one thing two runs may not share.
std::string WithoutTimes(const std::string &json) {
  // Keeps each search_ms_ key but blanks its number, so two runs compare equal on everything else.
  return std::regex_replace(json, std::regex("\"(search_ms_[a-z_]+)\":[0-9.]+"), "\"$1\":-");
}

// One job or two must print the same statistics apart from search times, and write byte-identical
// transcripts.
TEST_F(MatchCli, OneJobOrTwoGiveTheSameMatch) {
  // A seat is given as a level alone, or as level:long:open, matching the text report's wording.
  const std::string match = "match " + Lexicon() + " --seat 1 --seat 4:-2:2 --games 4 --seed 3 --json";
  const CliResult one = Run(match + " --jobs 1 --transcript '" + Path("one.jsonl") + "'");
  const CliResult two = Run(match + " --jobs 2 --transcript '" + Path("two.jsonl") + "'");
  ASSERT_EQ(one.exitCode, 0) << one.err;
  ASSERT_EQ(two.exitCode, 0) << two.err;
  EXPECT_EQ(WithoutTimes(one.out), WithoutTimes(two.out));
  EXPECT_EQ(ReadFile("one.jsonl"), ReadFile("two.jsonl"));
  EXPECT_FALSE(ReadFile("one.jsonl").empty());
}

TEST_F(MatchCli, SeatStatisticsAddUpToTheTranscript) {
  const CliResult r = Run("match " + Lexicon() + " --seat 0 --seat 4 --seat 2:2:-2 --games 5 --seed 8 --json --transcript '" +
                          Path("match.jsonl") + "'");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<SeatTally> tally = TallyTranscript(ReadFile("match.jsonl"), 3);
  EXPECT_EQ(NumberAfter(r.out, "games"), 5);
  EXPECT_EQ(NumberAfter(r.out, "abandoned"), 0);
  int exchangesAndPasses = 0;
  for (int p = 0; p < 3; ++p) {
    const SeatTally &t = tally[static_cast<size_t>(p)];
    SCOPED_TRACE("seat " + std::to_string(p + 1));
    // Later lookups start from this seat's object, so NumberAfter finds that seat's keys before
    // any later seat's.
    const size_t at = r.out.find("{\"seat\":" + std::to_string(p + 1));
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(t.games, 5);
    ASSERT_GT(t.moves, 0);
    EXPECT_EQ(NumberAfter(r.out, "wins", at), t.wins);
    EXPECT_EQ(NumberAfter(r.out, "draws", at), t.draws);
    EXPECT_EQ(NumberAfter(r.out, "losses", at), t.losses);
    // A draw counts as half a win. For example, 2 wins and 1 draw over 5 games give (2 + 0.5) / 5
    // = 0.5.
    EXPECT_NEAR(NumberAfter(r.out, "win_rate", at), (t.wins + 0.5 * t.draws) / 5, 1e-4);
    EXPECT_NEAR(NumberAfter(r.out, "score_mean", at), t.scoreSum / 5, 0.01);
    EXPECT_EQ(NumberAfter(r.out, "turns", at), t.turns);
    EXPECT_EQ(NumberAfter(r.out, "moves", at), t.moves);
    EXPECT_EQ(NumberAfter(r.out, "exchanges", at), t.exchanges);
    EXPECT_EQ(NumberAfter(r.out, "passes", at), t.passes);
    EXPECT_NEAR(NumberAfter(r.out, "points_per_move", at), t.points / t.moves, 0.001);
    EXPECT_NEAR(NumberAfter(r.out, "sevens_per_game", at), t.sevens / 5.0, 0.0001);
    EXPECT_NEAR(NumberAfter(r.out, "word_length", at), t.letters / t.moves, 0.001);
    EXPECT_NEAR(NumberAfter(r.out, "cross_per_move", at), t.crosses / t.moves, 0.001);
    EXPECT_NEAR(NumberAfter(r.out, "lines_per_turn", at), t.lines / t.turns, 0.001);
    EXPECT_NEAR(NumberAfter(r.out, "early_stops", at), t.stops / t.turns, 0.0001);
    EXPECT_NEAR(NumberAfter(r.out, "rating_cost", at), t.belowSeen / t.moves, 0.001);
    // The reported interval must contain the win rate itself.
    const double low = NumberAfter(r.out, "win_rate_low", at), high = NumberAfter(r.out, "win_rate_high", at);
    EXPECT_LE(low, NumberAfter(r.out, "win_rate", at));
    EXPECT_GE(high, NumberAfter(r.out, "win_rate", at));
    exchangesAndPasses += t.exchanges + t.passes;
    // Level 4 always searches every line; level 0 may stop after four.
    if (p == 1) {
      EXPECT_EQ(t.stops, 0);
    } else if (p == 0) {
      EXPECT_GT(t.stops, 0);
    }
  }
  // The small word list makes the seats exchange and pass, so those are counted too.
  EXPECT_GT(exchangesAndPasses, 0);
}

TEST_F(MatchCli, TextReportNamesEverySeat) {
  const CliResult r = Run("match " + Lexicon() + " --seat 3 --seat 0:-1:1 --games 2");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("game 2: scores "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("seat 1 (level 3, long 0, open 0): "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("seat 2 (level 0, long -1, open 1): "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" seven-tile moves per game"), std::string::npos) << r.out;
}

// Each bad command line must exit with code 2, print nothing on stdout, and write exactly one
// stderr line starting with the command's prefix.
TEST_F(MatchCli, BadInputExitsWithOneLine) {
  const std::string lex = Lexicon();
  const std::string cases[] = {
      "match --seat 1 --seat 2",
      "match " + lex + " --seat 1",
      "match " + lex + " --seat 1 --seat 2 --seat 3 --seat 4 --seat 0",
      "match " + lex + " --seat 5 --seat 1",
      "match " + lex + " --seat 1:3:0 --seat 1",
      "match " + lex + " --seat 1:0 --seat 1",
      "match " + lex + " --seat 1:0:-3 --seat 1",
      "match " + lex + " --seat 1:0:0: --seat 1",
      "match " + lex + " --seat x --seat 1",
      "match " + lex + " --seat 1 --seat 2 --games 0",
      "match " + lex + " --seat 1 --seat 2 --jobs 0",
      "match " + lex + " --seat 1 --seat 2 --seed -1",
      "match " + lex + " --seat 1 --seat 2 --seed 9999999999999999999",
      "match " + lex + " --seat 1 --seat 2 --frobnicate 1",
      "match " + lex + " --seat 1 --seat 2 --games",
      "match --lexicon '" + Path("missing.vr1") + "' --seat 1 --seat 2",
  };
  for (const std::string &args : cases) {
    const CliResult r = Run(args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    // rfind from position 0 returns 0 only when err begins with the prefix.
    EXPECT_EQ(r.err.rfind("vorpane-cli: match: ", 0), 0u) << args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
  }
}

// The expert plays at level 4 and is flagged in the JSON. Without its leave file it exits with
// code 2, naming the missing path.
TEST_F(MatchCli, TheExpertPlaysWithItsLeaveValuesOrSaysWhatIsMissing) {
  const CliResult r = Run("match " + Lexicon() + " --seat expert --seat 4 --games 2 --seed 2 --json --leaves '" +
                          std::string(VORPANE_LEXICON_DIR) + "/ExpertLeaves.txt'");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("{\"seat\":1,\"level\":4,\"expert\":true"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("{\"seat\":2,\"level\":4,\"expert\":false"), std::string::npos) << r.out;
  const CliResult missing = Run("match " + Lexicon() + " --seat 4 --seat expert --games 1 --leaves '" +
                                Path("no-leaves.txt") + "'");
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find("the expert needs its leave values"), std::string::npos) << missing.err;
  EXPECT_NE(missing.err.find("no-leaves.txt"), std::string::npos) << missing.err;
}

// The master at a fixed iteration count writes the same transcript on one thread or two. It
// reports a nonzero simulated count, and a thread count of 3 is rejected.
TEST_F(MatchCli, TheMasterRepeatsAtAFixedCountAndSaysHowItDecided) {
  const std::string match = "match " + Lexicon() + " --seat master --seat 4 --games 2 --seed 3 --json --master-iterations 2 --leaves '" +
                            std::string(VORPANE_LEXICON_DIR) + "/ExpertLeaves.txt'";
  const CliResult one = Run(match + " --master-threads 1 --transcript '" + Path("m1.jsonl") + "'");
  const CliResult two = Run(match + " --master-threads 2 --transcript '" + Path("m2.jsonl") + "'");
  ASSERT_EQ(one.exitCode, 0) << one.err;
  ASSERT_EQ(two.exitCode, 0) << two.err;
  EXPECT_NE(one.out.find("\"master\":true,\"simulated\":"), std::string::npos) << one.out;
  // A simulated count of zero would mean no decision came from simulation.
  EXPECT_EQ(one.out.find("\"simulated\":0,"), std::string::npos) << one.out;
  const std::string transcript = ReadFile("m1.jsonl");
  EXPECT_EQ(transcript, ReadFile("m2.jsonl"));
  EXPECT_NE(transcript.find("\"master\":\"simulated\",\"continuations\":"), std::string::npos);
  const CliResult bad = Run("match " + Lexicon() + " --seat master --seat 4 --master-threads 3");
  EXPECT_EQ(bad.exitCode, 2);
}

}  // namespace
}  // namespace vorpane::testing
