// vorpane-cli solve and check on saved games written by the engine.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "ResultAssert.h"
#include "engine/SavedGame.h"
#include "finder/FinderSupport.h"
#include "lexicon/LexiconBuilder.h"
#include "lexicon/LexiconWords.h"

namespace finder_test {
namespace {

namespace fs = std::filesystem;
using namespace vorpane;

// exitCode stays -1 when the pipe cannot be opened or the child did not exit normally; out holds
// standard output read from the pipe, and err holds standard error captured in a file.
struct CliResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Each test gets a fresh folder named by process id and test name, so tests and concurrent runs
// never share files. SetUp writes the five-word lexicon test.vr1 into it, and TearDown deletes the
// whole folder.
class FinderCli : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("vorpane-finder-cli-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    const LexiconBuild build = BuildLexicon({"bat", "cat", "at", "quit", "it"});
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any test runs the CLI against it.
    std::ofstream(Path("test.vr1"), std::ios::binary) << build.bytes;
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    fs::remove_all(folder_, ec);
  }

  std::string Path(const std::string &name) const { return (folder_ / name).string(); }

  // Saves fg's position with a bag that makes the tile count add up.
  std::string Save(FinderGame &fg, const std::string &name) {
    // TotalTiles adds the bag's ten tiles, every square's stack height and each non-space rack
    // slot of every seat; a bag of 10, CAT laid one high (3) and a rack of B (1) give 14.
    GameState &s = fg.game.State;
    // The bag is a full-capacity string of spaces whose first ten slots hold five E and five O,
    // and BagCount names just those ten.
    s.TileBag = std::string(BagCapacity, ' ');
    s.TileBag.replace(0, 10, "EEEEEOOOOO");
    s.BagCount = 10;
    int tiles = s.BagCount;
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c) tiles += s.BoardHeights[r][c];
    for (int seat = 1; seat <= MaxPlayers; ++seat)
      for (char t : s.PlayerRacks[seat]) tiles += t != ' ';
    s.TotalTiles = tiles;
    const std::string path = Path(name);
    // This is EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions
    // returning void; a failed write is reported and the path is still returned.
    EXPECT_TRUE(Succeeded(WriteGameFile(fg.game, path)));
    return path;
  }

  // Runs the CLI through the shell and waits for it. Standard output is read from the pipe to the
  // end of the stream, and pclose gives the wait status. Standard error is read back from a file
  // that each call overwrites.
  CliResult Run(const std::string &arguments) {
    const std::string errFile = Path("stderr.txt");
    // The arguments go to the shell as written, which is why every path passes through Quote.
    const std::string command = std::string(VORPANE_CLI) + " " + arguments + " 2>" + errFile;
    CliResult result;
    FILE *pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    result.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return result;
  }

  // Single quotes keep the shell from splitting temporary paths that hold spaces.
  std::string Quote(const std::string &path) const { return "'" + path + "'"; }
  std::string Lexicon() const { return "--lexicon " + Quote(Path("test.vr1")); }

  fs::path folder_;
};

TEST_F(FinderCli, SolvePrintsTheBestMove) {
  FinderGame fg({"bat", "cat", "at"});
  fg.Place(5, 5, 0, "CAT");
  fg.SetRack("B");
  const std::string game = Save(fg, "stack.vr2");
  const CliResult r = Run("solve " + Lexicon() + " " + Quote(game));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // B stacked on the C reads BAT across from (5,5), with one tile laid and no cross words; the
  // answer is one JSON line.
  EXPECT_EQ(r.out, "{\"score\":4,\"word\":\"BAT\",\"row\":5,\"col\":5,\"direction\":0,\"cross\":[],\"tiles\":1}\n");
}

TEST_F(FinderCli, SolveWithCrossWordsAndDownAColumnWithABlank) {
  FinderGame across({"bat", "cat", "at", "quit", "it"});
  across.Place(5, 5, 0, "AT");
  across.Place(3, 7, 0, "q");  // a blank: the set's one Q is on the rack
  across.SetRack("ITQ");
  CliResult r = Run("solve " + Lexicon() + " " + Quote(Save(across, "across.vr2")));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // QIT on the ground (6) with the Q bonus (2), and AT down as its cross word (4).
  EXPECT_EQ(r.out, "{\"score\":12,\"word\":\"QIT\",\"row\":6,\"col\":3,\"direction\":0,"
                   "\"cross\":[\"at\"],\"tiles\":3}\n");

  // Down the column: the rack holds only a blank ('@'), played as q above IT, and the word keeps
  // it in lower case.
  FinderGame down({"bat", "cat", "at", "quit", "it"});
  down.Place(5, 5, 1, "IT");
  down.SetRack("@");
  r = Run("solve " + Lexicon() + " " + Quote(Save(down, "down.vr2")));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "{\"score\":6,\"word\":\"qIT\",\"row\":4,\"col\":5,\"direction\":1,"
                   "\"cross\":[],\"tiles\":1}\n");
}

TEST_F(FinderCli, SolveWithNoMove) {
  FinderGame fg({"at"});
  fg.Place(5, 5, 0, "CAT");
  fg.SetRack("ZX");  // the tile set holds one Z
  const CliResult r = Run("solve " + Lexicon() + " " + Quote(Save(fg, "none.vr2")));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "{\"score\":0}\n");
}

// --top: the first line is always solve's own move, whatever N.
TEST_F(FinderCli, SolveTopBeginsWithSolvesMove) {
  FinderGame first({"bat", "cat", "at", "quit", "it"});
  first.SetRack("CATB");
  FinderGame stacked({"bat", "cat", "at", "quit", "it"});
  stacked.Place(5, 5, 0, "CAT");
  stacked.Place(3, 7, 0, "Q", 2);
  stacked.SetRack("BIT@");
  FinderGame none({"at"});
  none.Place(5, 5, 0, "CAT");
  none.SetRack("ZX");  // the tile set holds one Z
  // The three games cover an opening, a stacked board with a blank on the rack, and a position
  // with no move; each one is saved over the same file.
  for (FinderGame *fg : {&first, &stacked, &none}) {
    const std::string game = Quote(Save(*fg, "top.vr2"));
    const CliResult solve = Run("solve " + Lexicon() + " " + game);
    ASSERT_EQ(solve.exitCode, 0) << solve.err;
    EXPECT_EQ(Run("solve " + Lexicon() + " " + game + " --top 1").out, solve.out);
    const CliResult top = Run("solve " + Lexicon() + " " + game + " --top 6");
    ASSERT_EQ(top.exitCode, 0) << top.err;
    // With --top 6 more lines may follow, so only the first line is compared.
    EXPECT_EQ(top.out.substr(0, solve.out.size()), solve.out);
  }
}

// Every legal move once, at its best score, best first: the same set the brute force finds.
TEST_F(FinderCli, SolveTopListsEveryLegalMoveBestFirst) {
  // A second lexicon is built from the same word list that builds fg, so the CLI and the
  // in-process brute force judge words alike.
  std::ofstream(Path("small.vr1"), std::ios::binary) << BuildLexicon(SmallWordList()).bytes;
  FinderGame fg(SmallWordList());
  fg.Place(5, 3, 0, "CAT");
  fg.Place(3, 6, 1, "DOG", 2);
  fg.SetRack("ERS@OT");
  const std::map<MoveKey, LegalMove> legal = BruteForceMoves(fg);
  // Guards that the position offers enough moves for the comparison to mean something, and that
  // the third newline sought below exists.
  ASSERT_GT(legal.size(), 20u);
  const std::string solve = "solve --lexicon " + Quote(Path("small.vr1")) + " " + Quote(Save(fg, "all.vr2"));
  const CliResult all = Run(solve + " --top 100000");
  ASSERT_EQ(all.exitCode, 0) << all.err;

  std::set<MoveKey> listed;
  int previous = 1 << 30;
  std::istringstream lines(all.out);
  const std::regex field("\"score\":(\\d+),\"word\":\"([A-Za-z]+)\",\"row\":(\\d+),\"col\":(\\d+),\"direction\":(\\d)");
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, field)) << line;
    MoveKey key;
    // The word is upper-cased like the brute force's keys, so a blank's lower-case letter still
    // matches.
    key.word = UpperWord(m[2]);
    key.row = std::stoi(m[3]);
    key.col = std::stoi(m[4]);
    key.direction = std::stoi(m[5]);
    const int score = std::stoi(m[1]);
    EXPECT_TRUE(listed.insert(key).second) << "listed twice: " << line;
    const auto it = legal.find(key);
    ASSERT_NE(it, legal.end()) << "not a legal move: " << line;
    EXPECT_EQ(score, it->second.score) << line;
    EXPECT_LE(score, previous) << line;
    previous = score;
  }
  // Every listed key is legal and none repeats, so equal sizes make the two sets the same.
  EXPECT_EQ(listed.size(), legal.size());
  const CliResult three = Run(solve + " --top 3");
  ASSERT_EQ(three.exitCode, 0) << three.err;
  size_t end = 0;
  // end moves past each of the first three newlines; substr then keeps exactly three lines of the
  // full listing.
  for (int i = 0; i < 3; ++i) end = all.out.find('\n', end) + 1;
  EXPECT_EQ(three.out, all.out.substr(0, end));
}

TEST_F(FinderCli, CheckScoresLaidTiles) {
  FinderGame fg({"bat", "cat", "at"});
  fg.Place(5, 5, 0, "CAT");
  fg.SetRack("B@");
  const std::string game = Quote(Save(fg, "check.vr2"));
  struct Case {
    const char *tiles;
    const char *expected;
  } cases[] = {
      {"5,5,B", "{\"code\":0,\"score\":4,\"word\":\"BAT\",\"cross\":[]}\n"},
      {"5,5,@b", "{\"code\":0,\"score\":4,\"word\":\"bAT\",\"cross\":[]}\n"},
      {"4,7,B 6,7,@t", "{\"code\":3,\"score\":0,\"word\":\"BTt\",\"cross\":[]}\n"},
      {"1,1,B", "{\"code\":5,\"score\":0,\"word\":\"\",\"cross\":[]}\n"},
      {"5,4,B 5,9,@s", "{\"code\":2,\"score\":0,\"word\":\"\",\"cross\":[]}\n"},
  };
  // A refused placement still exits 0. The refusal shows only as a non-zero code with score 0, and
  // the word may be just what was laid, as BTt is.
  for (const Case &c : cases) {
    const CliResult r = Run("check " + Lexicon() + " " + game + " " + c.tiles);
    EXPECT_EQ(r.exitCode, 0) << c.tiles << ": " << r.err;
    EXPECT_EQ(r.out, c.expected) << c.tiles;
  }
}

TEST_F(FinderCli, BadInputExitsWithOneLine) {
  FinderGame fg({"at"});
  fg.Place(5, 5, 0, "CAT");
  fg.SetRack("BC");
  const std::string game = Quote(Save(fg, "bad.vr2"));
  std::ofstream(Path("broken.vr2")) << "0\r\n1\r\nnot a board\r\n";
  // Besides missing arguments, missing or broken files and bad --top values, the check cases lay
  // off the board at row 11, give a lower-case letter with no blank, ask for a Q the rack lacks,
  // lay C on the C at (5,5), and lay one square twice.
  const std::string cases[] = {
      "solve",
      "solve " + game,
      "solve " + Lexicon(),
      "solve --lexicon " + Quote(Path("missing.vr1")) + " " + game,
      "solve " + Lexicon() + " " + Quote(Path("missing.vr2")),
      "solve " + Lexicon() + " " + Quote(Path("broken.vr2")),
      "solve " + Lexicon() + " " + game + " extra",
      "solve " + Lexicon() + " " + game + " --top 0",
      "solve " + Lexicon() + " " + game + " --top",
      "solve " + Lexicon() + " " + game + " --top many",
      "check " + Lexicon() + " " + game,
      "check " + Lexicon() + " " + game + " 11,1,B",
      "check " + Lexicon() + " " + game + " 5,5,b",
      "check " + Lexicon() + " " + game + " 5,5,Q",
      "check " + Lexicon() + " " + game + " 5,5,C",
      "check " + Lexicon() + " " + game + " 4,4,B 4,4,B",
  };
  for (const std::string &args : cases) {
    const CliResult r = Run(args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_EQ(r.out.find('{'), std::string::npos) << args;
    const size_t line = r.err.find("vorpane-cli: ");
    ASSERT_NE(line, std::string::npos) << args;
    // The first newline after the message must be the last character, so the error is one line
    // ending the stream.
    EXPECT_EQ(r.err.find('\n', line), r.err.size() - 1) << args << ": " << r.err;
  }
}

// The usage a mistake earns goes to standard output; the error stream holds one line.
TEST_F(FinderCli, UsageGoesToStandardOutputAndTheErrorIsOneLine) {
  const std::string cases[] = {"solve", "check " + Lexicon(), "frobnicate"};
  for (const std::string &args : cases) {
    const CliResult r = Run(args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_NE(r.out.find("usage"), std::string::npos) << args;
    // rfind at position 0 can only match at the very start, so the error stream must begin with
    // the prefix.
    EXPECT_EQ(r.err.rfind("vorpane-cli: ", 0), 0u) << args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
  }
}

}  // namespace
}  // namespace finder_test
