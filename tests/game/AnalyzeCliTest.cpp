// vorpane-cli analyze: each turn of a self-play transcript beside the move solve finds for
// the same position, and the command's other forms and refusals.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

#include "ResultAssert.h"
#include "CliFixture.h"
#include "GameTestSupport.h"
#include "engine/SavedGame.h"
#include "engine/SelfPlay.h"
#include "lexicon/LexiconBuilder.h"
#include "lexicon/LexiconWords.h"
#include "base/Text.h"

namespace vorpane::testing {
namespace {

namespace fs = std::filesystem;

// A fixture whose per-test folder is named from the "vorpane-analyze-" prefix, and which can turn
// one recorded turn into a saved game for the solve and analyze commands.
class AnalyzeCli : public CliFixture {
 protected:
  AnalyzeCli() : CliFixture("vorpane-analyze-") {}

  // The position a turn began from as a saved game, the seat to move holding its rack.
  std::string SavePosition(const PlayedTurn &played, int seats, const std::string &name) {
    HeadlessShell shell;
    Game game(shell);
    GameState &s = game.State;
    // Seats up to seats become computers and every other seat is off. Every rack starts blank, so
    // only the mover's rack holds tiles.
    for (int seat = 1; seat <= MaxPlayers; ++seat) {
      s.PlayerKinds[seat] = seat <= seats ? pkComputer : pkOff;
      s.PlayerRacks[seat] = std::string(RackSize, ' ');
    }
    // The board and the turn-start copy both take the recorded board, so the two agree when the
    // position is saved.
    s.BoardLetters = played.Board;
    s.TurnStartLetters = played.Board;
    s.BoardHeights = played.Heights;
    s.CurrentPlayer = played.Turn.Seat;
    s.PlayerRacks[played.Turn.Seat] = played.Turn.RackBefore;
    // The bag is saved empty, all spaces with a count of zero, so the position holds only the
    // board and the mover's rack.
    s.TileBag = std::string(BagCapacity, ' ');
    s.BagCount = 0;
    // TotalTiles adds every stacked layer on the board to the rack's non-space letters. For
    // example, CAT at height 1 and the rack "CATS   " give 3 + 4 = 7.
    int tiles = 0;
    bool empty = true;
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c) {
        tiles += s.BoardHeights[r][c];
        empty = empty && s.BoardLetters[r][c] == ' ';
      }
    for (char t : played.Turn.RackBefore) tiles += t != ' ';
    s.TotalTiles = tiles;
    // FirstMove holds only when no square has a letter, as on the empty boards the tests build.
    s.FirstMove = empty;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and can
    // only be used in one returning void. The path is returned even if the write failed.
    EXPECT_TRUE(Succeeded(WriteGameFile(game, Path(name))));
    return Path(name);
  }
};

// Returns the raw text after the first "key": up to the next until, or "" when the key is absent;
// the 3 skips the two quotes and the colon. For {"word":"CAT","row":5} with key word and until ","
// it gives "CAT" with its quotes. Only the first occurrence counts, and with no until after it the
// rest of the line is returned.
std::string After(const std::string &line, const std::string &key, const std::string &until) {
  const size_t at = line.find("\"" + key + "\":");
  if (at == std::string::npos) return "";
  const size_t from = at + key.size() + 3;
  return line.substr(from, line.find(until, from) - from);
}

TEST_F(AnalyzeCli, AgreesWithSolveOnTheBestMoveOfEveryTurnOfASelfplayGame) {
  // These must match the flags in the selfplay command below, since the same game is replayed in
  // process from the same seed.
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
  // The timer hook drives BoardTimerTick so the in-process game advances. The word check inside
  // the loop confirms both runs played the same turns.
  shell.onTimer = [&game] { BoardTimerTick(game); };
  ASSERT_TRUE(game.Lexicon.LoadLexicon(Path("common.vr1")).ok());
  SetUpComputerSeats(game, seats, level);
  ASSERT_TRUE(PlayComputerGame(game));
  const std::vector<PlayedTurn> &turns = game.History.Turns;
  ASSERT_GE(turns.size(), 6u);

  // Lines carrying a "turns" field are the per-seat totals. Every other line is one turn, in the
  // order played.
  std::istringstream lines(analyzed.out);
  std::vector<std::string> turnLines, totalLines;
  for (std::string line; std::getline(lines, line);)
    (line.find("\"turns\":") == std::string::npos ? turnLines : totalLines).push_back(line);
  ASSERT_EQ(turnLines.size(), turns.size());
  // One totals line per seat.
  ASSERT_EQ(totalLines.size(), static_cast<size_t>(seats));

  int givenSum = 0, withBest = 0;
  for (size_t i = 0; i < turns.size(); ++i) {
    SCOPED_TRACE("turn " + std::to_string(i + 1) + ": " + turnLines[i]);
    const TurnRecord &t = turns[i].Turn;
    const bool laid = t.Kind == TurnKind::Move;
    // A pass or exchange has an empty word, so its field reads "".
    ASSERT_EQ(After(turnLines[i], "word", ","), "\"" + (laid ? t.Move.Word : std::string()) + "\"") << "the same game";
    // Each turn's position is written to the same turn.vr2, overwritten on every pass, and solve
    // runs on it.
    const CliResult solve = Run("solve " + Lexicon() + " '" + SavePosition(turns[i], seats, "turn.vr2") + "'");
    ASSERT_EQ(solve.exitCode, 0) << solve.err;
    // best is the raw JSON between "best": and ,"given", and it must equal solve's output line
    // character for character.
    const std::string best = After(turnLines[i], "best", ",\"given\"");
    EXPECT_EQ(best + "\n", solve.out);
    // The score is searched for within the best text alone, so the search starts inside that
    // object.
    const int bestScore = std::stoi(After(best, "score", ","));
    const int given = std::stoi(After(turnLines[i], "given", "}"));
    // given is what the turn gave away against the best move, never below zero; a pass or exchange
    // counts as scoring 0. For example, best 30 and played 18 give 12.
    EXPECT_EQ(given, std::max(0, bestScore - (laid ? t.Move.Score : 0)));
    givenSum += given;
    // Counts the turns where solve found a scoring move, so a game made only of passes cannot
    // satisfy the test.
    withBest += bestScore > 0;
  }
  EXPECT_GT(withBest, 3);
  int totalGiven = 0;
  // The given values on the per-seat totals lines must add up to the same sum as the turns.
  for (const std::string &line : totalLines) totalGiven += std::stoi(After(line, "given", "}"));
  EXPECT_EQ(totalGiven, givenSum);
}

TEST_F(AnalyzeCli, SimulationGivesEveryTurnItsPreferredMoveAndThePlayedMovesEquity) {
  ASSERT_EQ(Run("selfplay " + Lexicon() + " --games 1 --seats 2 --level 3 --seed 6 --transcript '" + Path("sim.jsonl") + "'")
                .exitCode,
            0);
  // The leaves file comes from the folder the build defines as VORPANE_LEXICON_DIR.
  const std::string leaves = " --leaves '" + std::string(VORPANE_LEXICON_DIR) + "/ExpertLeaves.txt'";
  const CliResult sim =
      Run("analyze " + Lexicon() + " --transcript '" + Path("sim.jsonl") + "' --sim --iterations 3 --json" + leaves);
  ASSERT_EQ(sim.exitCode, 0) << sim.err;
  // Each line must match whole. Group 1 is the kind, group 3 the played equity or null, and group
  // 5 the equity of the move the simulation prefers.
  const std::regex turn("\\{\"game\":1,\"turn\":[0-9]+,.*\"kind\":\"(move|exchange|pass)\",\"word\":\"([A-Za-z]*)\","
                        "\"played_equity\":(-?[0-9.]+|null),\"sim_best\":(.*),\"sim_equity\":(-?[0-9.]+),\"candidates\":[0-9]+\\}");
  std::istringstream lines(sim.out);
  int turns = 0;
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, turn)) << line;
    ++turns;
    // The played equity is null exactly for exchanges and passes.
    EXPECT_EQ(m[1] == "move", m[3] != "null") << line;
    // The move played is always among the candidates, so it is never worth more than the preferred one.
    if (m[1] == "move") EXPECT_LE(std::stod(m[3]), std::stod(m[5])) << line;
  }
  EXPECT_GE(turns, 6);
  // Without --json, the same simulation prints a table under a "game 1" heading.
  const CliResult table = Run("analyze " + Lexicon() + " --transcript '" + Path("sim.jsonl") + "' --sim --iterations 2" + leaves);
  EXPECT_TRUE(std::regex_search(table.out, std::regex("^game 1\nturn  seat  played +equity  simulation prefers ")));
  // A saved game given with --sim is refused with exit code 2. The position is an empty board with
  // seat 1 to move on "CATS   ".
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
  // The table has a heading per game, turn rows giving seat, word, row,col and direction, and a
  // summary line per seat.
  EXPECT_TRUE(std::regex_search(table.out, std::regex("^game 1\nturn  seat  played ")));
  EXPECT_TRUE(std::regex_search(table.out, std::regex("\ngame 2\n")));
  EXPECT_TRUE(std::regex_search(table.out, std::regex("\n +1 +[12]  [A-Z]+ [0-9]+,[0-9]+ (across|down) ")));
  EXPECT_TRUE(std::regex_search(table.out, std::regex("\nseat 2: [0-9]+ turns, scored -?[0-9]+, best [0-9]+, gave away [0-9]+\n")));

  // An empty board with seat 2 to move on "CATS   ", saved as a position rather than a transcript.
  PlayedTurn first;
  for (auto &row : first.Board) row.fill(' ');
  first.Turn.Seat = 2;
  first.Turn.RackBefore = "CATS   ";
  const std::string saved = SavePosition(first, 2, "first.vr2");
  const CliResult toPlay = Run("analyze " + Lexicon() + " '" + saved + "' --json");
  ASSERT_EQ(toPlay.exitCode, 0) << toPlay.err;
  const CliResult solve = Run("solve " + Lexicon() + " '" + saved + "'");
  // For a saved game, the answer is one to-play object whose best field is solve's output with its
  // trailing newline dropped.
  EXPECT_EQ(toPlay.out, "{\"turn\":\"to play\",\"seat\":2,\"rack\":\"CATS   \",\"best\":" +
                            solve.out.substr(0, solve.out.size() - 1) + "}\n");

  // The first file is a turn line with no board field, the second a line cut off mid-object;
  // none.jsonl is never written.
  std::ofstream(Path("match.jsonl")) << "{\"game\":1,\"turn\":1,\"seat\":1,\"rack\":\"CATSXYZ\",\"kind\":\"pass\","
                                        "\"word\":\"\",\"row\":0,\"col\":0,\"direction\":0,\"score\":0,\"tiles\":0,"
                                        "\"cross\":[],\"exchanged\":\"\",\"lines\":20,\"best_seen\":0}\n";
  std::ofstream(Path("broken.jsonl")) << "{\"game\":1,\"turn\":1,\n";
  struct Case {
    std::string args, error;
  };
  // Each refusal must exit with code 2 and print exactly its message. Giving both a saved game and
  // a transcript gets the same message as giving neither.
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

// One selfplay-transcript line of a game's first turn, the board empty before it: rows
// maps a row to its ten squares, each tile one high (or height where given).
std::string FirstTurnLine(const std::string &rack, const std::string &kind, const std::string &word, int row, int col,
                          int score, const std::map<int, std::string> &rows, int height = 1) {
  // board collects ten quoted row strings, and heights collects ten arrays of ten numbers: 0 for a
  // space, height for a letter. Row 5 "   CAT    " gives [0,0,0,1,1,1,0,0,0,0], and a row missing
  // from rows is all spaces.
  std::string board, heights;
  for (int r = 1; r <= 10; ++r) {
    const auto it = rows.find(r);
    const std::string squares = it == rows.end() ? std::string(10, ' ') : it->second;
    board += (r > 1 ? ",\"" : "\"") + squares + "\"";
    heights += r > 1 ? ",[" : "[";
    for (int c = 0; c < 10; ++c) heights += (c ? "," : "") + std::to_string(squares[c] == ' ' ? 0 : height);
    heights += "]";
  }
  // Seat 1's first turn of game 1, laid across, with 80 tiles in the bag and both scores zero;
  // only the given fields vary.
  return "{\"game\":1,\"turn\":1,\"seat\":1,\"rack\":\"" + rack + "\",\"kind\":\"" + kind + "\",\"word\":\"" + word +
         "\",\"row\":" + std::to_string(row) + ",\"col\":" + std::to_string(col) + ",\"direction\":0,\"score\":" +
         std::to_string(score) + ",\"cross\":[],\"exchanged\":\"\",\"board\":[" + board + "],\"heights\":[" + heights +
         "],\"bag\":80,\"scores\":[0,0]}\n";
}

TEST_F(AnalyzeCli, RefusesATranscriptThatCouldNotHaveBeenPlayed) {
  ASSERT_EQ(Run("selfplay " + Lexicon() + " --games 1 --seats 2 --level 2 --seed 5 --transcript '" +
                Path("game.jsonl") + "'")
                .exitCode,
            0);
  std::vector<std::string> lines;
  {
    std::istringstream in(ReadFile("game.jsonl"));
    // The newline is put back on each line, so joining lines rebuilds the transcript text.
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  }
  ASSERT_GE(lines.size(), 4u);
  // The field edits below assume the first turn laid a word.
  ASSERT_NE(lines[0].find("\"kind\":\"move\""), std::string::npos) << lines[0];
  // The first turn with one field changed.
  auto changed = [&](const std::string &pattern, const std::string &replacement) {
    // format_first_only edits only the first match, leaving any later field of the same shape
    // alone.
    return std::regex_replace(lines[0], std::regex(pattern), replacement, std::regex_constants::format_first_only);
  };
  std::smatch found;
  // The recorded score and placement, rebuilt as "WORD at ROW,COL" followed by across, or down
  // when direction is 1, in the form the refusal messages use.
  ASSERT_TRUE(std::regex_search(lines[0], found, std::regex("\"score\":([0-9]+)")));
  const std::string score = found[1];
  ASSERT_TRUE(std::regex_search(lines[0], found, std::regex("\"word\":\"([A-Za-z]+)\",\"row\":([0-9]+),\"col\":([0-9]+),\"direction\":([01])")));
  const std::string played = ExpandQu(UpperWord(found[1])) + " at " + std::string(found[2]) + "," + std::string(found[3]) +
                             (found[4] == "1" ? " down" : " across");
  // CAT from row 5, column 4, which is why the messages below name square 5,4.
  const std::string rowFive = "   CAT    ";

  struct Case {
    const char *what;
    std::string text;
    std::string error;  // after "vorpane-cli: analyze: FILE: "
  };
  const std::vector<Case> cases = {
      {"a score the move check does not give", changed("\"score\":[0-9]+", "\"score\":999") + lines[1],
       "line 1: turn 1: the score is 999; the move check scores " + score},
      {"another word than the tiles make", changed("\"word\":\"[A-Za-z]+\"", "\"word\":\"ZZZ\""),
       "line 1: turn 1: the tiles laid make " + played + ", not ZZZ at " + played.substr(played.find(" at ") + 4)},
      {"a turn left out: the next board does not follow", lines[0] + lines[2], "line 2: turn 3: "},
      {"a word not in the lexicon", FirstTurnLine("TACSEEN", "move", "TCA", 5, 4, 5, {{5, "   TCA    "}}),
       "line 1: turn 1: the move check refuses the tiles laid: TCA - Not in dictionary"},
      {"a rack of seven Z", FirstTurnLine("ZZZZZZZ", "move", "CAT", 5, 4, 5, {{5, rowFive}}),
       "line 1: turn 1: the rack \"ZZZZZZZ\": 5,4,C: the rack holds no such tile"},
      {"letters from nowhere on a pass", FirstTurnLine("CATSEEN", "pass", "", 0, 0, 0, {{5, rowFive}}),
       "line 1: turn 1: the board does not follow: a pass lays no tile"},
      {"a stack grown by two", FirstTurnLine("CATSEEN", "move", "CAT", 5, 4, 5, {{5, rowFive}}, 2),
       "line 1: turn 1: the board does not follow: square 5,4 goes from height 0 to 2"},
      {"an exchange of tiles not on the rack",
       std::regex_replace(FirstTurnLine("CATSEEN", "exchange", "", 0, 0, 0, {}), std::regex("\"exchanged\":\"\""),
                          "\"exchanged\":\"QQ\""),
       "line 1: turn 1: the rack \"CATSEEN\" holds no Q to exchange"},
      {"an overlong value, quoted in part", changed("\"kind\":\"move\"", "\"kind\":\"" + std::string(200, 'x') + "\""),
       "line 1: kind \"" + std::string(80, 'x') + "...\" is not move, exchange or pass"},
      {"an empty file", "", "the file is empty"},
      {"no turn at all", "\n{\"game\":1,\"end\":true,\"scores\":[0,0],\"charges\":[0,0]}\n", "no turn in it"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // binary and trunc make each case replace the previous case's text exactly.
    std::ofstream(Path("case.jsonl"), std::ios::binary | std::ios::trunc) << c.text;
    const CliResult r = Run("analyze " + Lexicon() + " --transcript '" + Path("case.jsonl") + "'");
    EXPECT_EQ(r.exitCode, 2);
    // A refused transcript prints nothing on standard output.
    EXPECT_EQ(r.out, "");
    const std::string prefix = "vorpane-cli: analyze: " + Path("case.jsonl") + ": " + c.error;
    // Only the prefix is compared, so a message's tail, such as whatever follows "turn 3: ", may
    // vary.
    EXPECT_EQ(r.err.substr(0, prefix.size()), prefix) << r.err;
  }
  // The fixture's folder itself is given where a transcript file is expected.
  const CliResult folder = Run("analyze " + Lexicon() + " --transcript '" + folder_.string() + "'");
  EXPECT_EQ(folder.exitCode, 2);
  EXPECT_EQ(folder.err, "vorpane-cli: analyze: " + folder_.string() + " is a folder, not a transcript\n");
  // The game itself, whole, is taken.
  std::ofstream(Path("whole.jsonl"), std::ios::binary | std::ios::trunc) << ReadFile("game.jsonl");
  // The untouched copy exits 0, so the refusals above come from the edits alone.
  EXPECT_EQ(Run("analyze " + Lexicon() + " --transcript '" + Path("whole.jsonl") + "'").exitCode, 0);
}

// Each command answers both --help and -h with exit 0, nothing on standard error, and usage text
// that starts with its own name; rfind at position 0 tests for that prefix.
TEST_F(AnalyzeCli, EveryCommandAnswersHelp) {
  for (const char *command : {"lexicon", "check", "solve", "selfplay", "search", "match", "analyze", "leaves"})
    for (const char *ask : {"--help", "-h"}) {
      SCOPED_TRACE(std::string(command) + " " + ask);
      const CliResult r = Run(std::string(command) + " " + ask);
      EXPECT_EQ(r.exitCode, 0);
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(r.out.rfind("usage: vorpane-cli\n  " + std::string(command) + " ", 0), 0u) << r.out;
    }
  // The general help lists every command on a line indented by two spaces.
  const CliResult all = Run("--help");
  EXPECT_EQ(all.exitCode, 0);
  for (const char *command : {"lexicon", "check", "solve", "selfplay", "search", "match", "analyze", "leaves"})
    EXPECT_NE(all.out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
}

}  // namespace
}  // namespace vorpane::testing
