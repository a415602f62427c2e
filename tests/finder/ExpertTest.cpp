// The expert computer: its leave file, its choice of move by score and leave, its
// fall-back without leave values, its setting, and the fit that makes the leave file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ResultAssert.h"
#include "FinderSupport.h"
#include "engine/ExpertPlay.h"
#include "engine/GameScratch.h"
#include "engine/LeaveFit.h"
#include "engine/LeaveValues.h"
#include "engine/SavedGame.h"
#include "engine/SelfPlayMatch.h"
#include "engine/Settings.h"
#include "engine/WordFinder.h"
#include "lexicon/LexiconTestSupport.h"

namespace {

using namespace vorpane;
using finder_test::FinderGame;

// The shipped leave file in the lexicon folder; the first two tests use it as the known-good
// input, and its damaged copies are built from its text.
const std::string kShippedLeaves = std::string(VORPANE_LEXICON_DIR) + "/" + LeaveFileName;

std::string ReadText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LeaveFile, ShippedFileLoadsAndReadsBackAsWritten) {
  LeaveValues values;
  const Result<> read = LoadLeaveValues(kShippedLeaves, values);
  ASSERT_TRUE(read.ok()) << read.message();
  // A blank and an S are worth keeping; a second copy of a letter is worth less than the first.
  EXPECT_GT(values.First[26], 0);
  EXPECT_GT(values.First['S' - 'A'], 0);
  EXPECT_LT(values.Extra['I' - 'A'], values.First['I' - 'A']);
  LeaveValues again;
  ASSERT_TRUE(ParseLeaveValues(LeaveValuesText(values, "header\nlines"), "copy", again).ok());
  EXPECT_EQ(LeaveValuesText(again, ""), LeaveValuesText(values, ""));
}

TEST(LeaveFile, MissingOrDamagedFilesAreRefusedWithTheReason) {
  const std::string good = ReadText(kShippedLeaves);
  ASSERT_FALSE(good.empty());
  const std::string cut = good.substr(0, good.size() / 2);
  struct Case {
    const char *name;
    std::string text;
    const char *says;
  };
  const std::vector<Case> cases = {
      {"cut short", cut.substr(0, cut.rfind('\n') + 1), "cut short or damaged"},
      {"empty", "", "no entry first A"},
      {"not a tile", good + "first 7 3\n", "'7' is not a tile"},
      {"twice", good + "extra E 3\n", "extra E given twice"},
      {"not a number", "first A x1\n" + good, "line 1: expected a whole number"},
      {"mix out of range", "mix 7 1 3\n" + good, "mix takes tiles kept 1..6"},
      {"unknown entry", good + "bonus A 1\n", "unknown entry 'bonus'"},
      {"trailing words", "first A 1 2\n", "unexpected '2'"},
      {"binary", std::string("\x01\x02\xff", 3), "unknown entry"},
  };
  for (const Case &c : cases) {
    LeaveValues values;
    // The 99 is a marker: a refused parse must leave the caller's table exactly as it was, so the
    // parse cannot write into it before the whole text is checked.
    values.First[0] = 99;
    const Result<> read = ParseLeaveValues(c.text, "x.txt", values);
    EXPECT_FALSE(read.ok()) << c.name;
    EXPECT_NE(read.message().find(c.says), std::string::npos) << c.name << ": " << read.message();
    EXPECT_NE(read.message().find("leave file x.txt"), std::string::npos) << c.name;
    EXPECT_EQ(values.First[0], 99) << c.name << ": a refused file changes nothing";
  }
  LeaveValues values;
  // The missing file's name must appear in the message, so the user can tell which path was tried.
  const Result<> missing = LoadLeaveValues(::testing::TempDir() + "no-such-leaves.txt", values);
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.message().find("no-such-leaves.txt"), std::string::npos);
}

TEST(LeaveFile, TheGameLoadsItFromTheProgramFolderOrSaysWhyNot) {
  FinderGame fg({"cat"});
  // On success the game holds a table in Leaves; on failure Leaves is cleared to null and
  // LeavesProblem names the leave file.
  fg.game.Paths.ProgramFolder = std::string(VORPANE_LEXICON_DIR) + "/";
  EXPECT_TRUE(LoadExpertLeaves(fg.game));
  EXPECT_NE(fg.game.Leaves, nullptr);
  fg.game.Paths.ProgramFolder = ::testing::TempDir() + "nowhere/";
  EXPECT_FALSE(LoadExpertLeaves(fg.game));
  EXPECT_EQ(fg.game.Leaves, nullptr);
  EXPECT_NE(fg.game.LeavesProblem.find(LeaveFileName), std::string::npos);
}

// A table that values only what the cases below are about.
std::shared_ptr<const LeaveValues> BlankAndSValues() {
  // Values are in tenths of a point. Only the blank (slot 26) and S are set, so each case turns on
  // keeping one of them.
  auto values = std::make_shared<LeaveValues>();
  values->First[26] = 60;        // a blank: 6 points
  values->First['S' - 'A'] = 30;  // an S: 3 points
  return values;
}

void MakeExpertSeat(FinderGame &fg) {
  GameState &s = fg.game.State;
  s.PlayerKinds[1] = pkComputer;
  s.EasyLevel[1] = 4;
  s.Expert[1] = true;
  fg.game.Leaves = BlankAndSValues();
}

TEST(Expert, KeepsABlankOrAnSOverASlightlyHigherMoveThatSpendsIt) {
  struct Case {
    std::vector<std::string> words;
    const char *rack;
    const char *expert;  // the word the expert lays
    const char *best;    // the best-scoring word
  };
  // Worked case: CAT scores 6 and keeps an S worth 3, so it rates 9 against CATS at 8; BAT keeps a
  // blank worth 6 and rates 12 against BATh at 8.
  const std::vector<Case> cases = {
      {{"cat", "cats"}, "CATSQQQ", "CAT", "CATS"},  // 6 and keeps the S, against 8
      {{"bat", "bath"}, "BAT@QQQ", "BAT", "BATh"},  // 6 and keeps the blank, against 8
  };
  for (const Case &c : cases) {
    FinderGame fg(c.words);
    fg.SetRack(c.rack);
    const TBestMove best = finder_test::RunFinder(fg);
    EXPECT_EQ(best.Word, c.best) << c.rack;
    MakeExpertSeat(fg);
    // BestMove is cleared so the expert search does not start from the plain search's result.
    fg.game.State.BestMove.Reset();
    ComputerSearch(fg.game);
    EXPECT_EQ(fg.game.State.BestMove.Word, c.expert) << c.rack;
    EXPECT_LT(fg.game.State.BestMove.Score, best.Score) << c.rack;
    // Only an expert seat: the same seat with the switch off (or below level 4) rates as before.
    for (const auto &[expert, level] : {std::pair{false, 4}, std::pair{true, 3}}) {
      fg.game.State.Expert[1] = expert;
      fg.game.State.EasyLevel[1] = level;
      EXPECT_FALSE(IsExpertSeat(fg.game.State, 1));
    }
    // The rating hook must be empty once ComputerSearch returns, so later searches for other seats
    // rate by score alone.
    EXPECT_FALSE(fg.game.Finder.RatingHook) << "the hook is the expert's turn's only";
  }
}

TEST(Expert, WithoutLeaveValuesPlaysAsLevelFour) {
  const std::vector<std::string> words = {"cat", "cats", "act", "ta", "at", "sat", "tas", "scat"};
  TBestMove moves[2];
  for (int expert = 0; expert < 2; ++expert) {
    // Both runs use seed 7, so any tie draws match and only the Expert switch differs between
    // them.
    FinderGame fg(words, 7);
    fg.SetRack("CATS@QZ");
    MakeExpertSeat(fg);
    fg.game.State.Expert[1] = expert == 1;
    // This overrides the table MakeExpertSeat installed, so the expert run must fall back to plain
    // level-4 play.
    fg.game.Leaves = nullptr;
    fg.game.State.BestMove.Reset();
    ComputerSearch(fg.game);
    moves[expert] = fg.game.State.BestMove;
  }
  EXPECT_EQ(moves[1].Word, moves[0].Word);
  EXPECT_EQ(moves[1].Row, moves[0].Row);
  EXPECT_EQ(moves[1].Col, moves[0].Col);
  EXPECT_EQ(moves[1].Rating, moves[0].Rating);
}

TEST(Expert, TheSwitchLivesInTheSettingsAndASavedGameStoresLevelFour) {
  FinderGame fg({"cat"});
  WindowPreferences window;
  // Section Player2 fills seat index 2; the value 7 for Player3 is outside the switch's range.
  LoadSettingsText(fg.game, window, "[Player2]\nSort=2\nEasy=4\nExpert=1\n[Player3]\nExpert=7\n");
  EXPECT_TRUE(fg.game.State.Expert[2]);
  EXPECT_FALSE(fg.game.State.Expert[1]) << "older files lack the key";
  EXPECT_FALSE(fg.game.State.Expert[3]) << "out of range takes the default";
  const lexicon_test::TempFolder folder;
  fg.game.Paths.DataFolder = folder.folder();
  ASSERT_TRUE(Succeeded(SaveSettings(fg.game, window)));
  const std::string written = ReadText(fg.game.Paths.DataFolder + "Vorpane.ini");
  EXPECT_NE(written.find("Expert=1"), std::string::npos) << written;

  // The saved game knows the seat as level 4 and nothing more.
  fg.game.State.EasyLevel[2] = 4;
  fg.game.State.BagCount = 0;
  const std::string saved = SavedGameText(fg.game);
  // Searching for "xpert" catches both "Expert" and "expert".
  EXPECT_EQ(saved.find("xpert"), std::string::npos);
  const Result<SavedGameRecord> record = ParseSavedGame(saved);
  ASSERT_TRUE(Succeeded(record));
  EXPECT_EQ(record->EasyLevel[2], 4);
}

TEST(LeaveFit, RecoversTheValuesBehindItsSamples) {
  // Next turns score 20, 3 more with an S kept, 6 more with a blank, 2 less per second E.
  LeaveSamples samples;
  const std::vector<std::string> leaves = {"", "S", "@", "E", "EE", "SE", "@S", "EEE", "A", "AE", "@EE", "SA"};
  for (int round = 0; round < 200; ++round)
    for (const std::string &leave : leaves) {
      const LeaveCounts kept = CountLeave(leave);
      // Worked example: "@EE" gives 20 + 6 - 2 = 24 and "EEE" gives 20 - 4 = 16, since only copies
      // of E beyond the first lose 2.
      const double next = 20 + 3.0 * kept['S' - 'A'] + 6.0 * kept[26] - 2.0 * (kept['E' - 'A'] > 1 ? kept['E' - 'A'] - 1 : 0);
      samples.Add(kept, next);
    }
  const LeaveValues values = samples.Fit(0.01);
  // The tolerance is two tenths of a point either way, so the fit need only land near each value,
  // not exactly on it.
  const auto near = [](int tenths, int expected) { return std::abs(tenths - expected) <= 2; };
  EXPECT_TRUE(near(values.Value(CountLeave("S")), 30)) << values.Value(CountLeave("S"));
  EXPECT_TRUE(near(values.Value(CountLeave("@")), 60)) << values.Value(CountLeave("@"));
  EXPECT_TRUE(near(values.Value(CountLeave("@S")), 90)) << values.Value(CountLeave("@S"));
  // The second E's cost is read as a difference, so an offset shared by both leaves cancels out.
  EXPECT_TRUE(near(values.Value(CountLeave("EE")) - values.Value(CountLeave("E")), -20));
}

// The fit is run with one job and then two with the same seed, and the written files must match,
// so splitting the work across jobs cannot change the result.
TEST(LeaveFit, TheSameSeedGivesTheSameFileOnAnyNumberOfJobs) {
  LexiconStore lexicon;
  ASSERT_TRUE(lexicon.LoadLexicon(std::string(VORPANE_LEXICON_DIR) + "/OSPD.vr1").ok());
  LeaveFitSetup setup;
  setup.Games = 4;
  setup.Rounds = 2;
  setup.Seed = 5;
  std::string texts[2];
  for (int jobs = 1; jobs <= 2; ++jobs) {
    setup.Jobs = jobs;
    // An empty header leaves only the fitted values to compare.
    texts[jobs - 1] = LeaveValuesText(FitLeaves(lexicon, setup), "");
  }
  EXPECT_EQ(texts[0], texts[1]);
}

}  // namespace
