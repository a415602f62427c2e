// Saved games: the line format, saving and loading back, resuming play exactly, and the
// refusal of damaged files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "ResultAssert.h"
#include "GameTestSupport.h"
#include "engine/SavedGame.h"
#include "engine/SelfPlay.h"
#include "lexicon/LexiconBuilder.h"
#include "lexicon/LexiconWords.h"
#include "base/Text.h"

namespace vorpane::testing {
namespace {

namespace fs = std::filesystem;

// Splits text at each "\r\n" and drops the separators, so "a\r\nb\r\n" gives {"a", "b"} with no
// trailing empty entry, and an empty text gives no lines.
std::vector<std::string> SplitLines(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Inverse of SplitLines: every line, the last one included, gets its own "\r\n", the layout the
// saved-game writer is checked to produce.
std::string JoinLines(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines) text += line + "\r\n";
  return text;
}

// Line numbers (1-based) of the format.
constexpr int kRowLettersLine(int row) { return 3 + 12 * (row - 1); }
constexpr int kHeightLine(int row, int col) { return kRowLettersLine(row) + 1 + col; }
constexpr int kBagLine = 123;
constexpr int kBagCountLine = 124;
constexpr int kTotalLine = 125;
constexpr int kElapsedLine = 126;
constexpr int kFirstRackLine = 128;
constexpr int kCurrentPlayerLine = 132;
constexpr int kFirstSeatLine = 133;

class SavedGameTest : public ::testing::Test {
 protected:
  // Each fixture gets its own data folder, named by process id and a process-wide counter, so
  // separate tests never share saved files; the common word list is loaded so words like CAT are
  // valid.
  SavedGameTest() : game(shell, &display) {
    static std::atomic<int> counter{0};
    folder = fs::temp_directory_path() / ("vorpane-saved-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(folder);
    // The trailing slash is part of the folder text, which the dialog titles later carry exactly
    // as it stands.
    game.Paths.DataFolder = folder.string() + "/";
    LoadWords(game, CommonWords());
  }
  // Removal errors go into ec rather than being thrown, so cleanup cannot throw from the
  // destructor.
  ~SavedGameTest() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  std::string Path(const std::string &name) const { return (folder / name).string(); }

  // Takes tiles from the bag and lays them as committed board tiles along a row.
  void PlaceWord(int row, int col, const std::string &tiles, int height = 1) {
    GameState &s = game.State;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      const char letter = tiles[i];
      // A lower-case letter is a blank playing that letter, so its tile is taken from the bag as
      // '@' while the board keeps the lower-case letter.
      const char tile = letter >= 'a' && letter <= 'z' ? '@' : letter;
      const std::size_t at = s.TileBag.find(tile);
      ASSERT_NE(at, std::string::npos);
      // A taken tile leaves a space in the bag line, which keeps its fixed length; BagCount is
      // lowered to match.
      s.TileBag[at] = ' ';
      --s.BagCount;
      s.BoardLetters[row][col + static_cast<int>(i)] = static_cast<unsigned char>(letter);
      s.BoardHeights[row][col + static_cast<int>(i)] = height;
    }
    // The stack under a tile is made of tiles too.
    for (int h = 1; h < height; ++h)
      for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Each level below the top costs one more tile per letter; for "Qe" at height 2 that is Q,
        // a blank and two tiles from E, I, O, A or N, four in all.
        const std::size_t at = s.TileBag.find_first_of("EIOAN");
        ASSERT_NE(at, std::string::npos);
        s.TileBag[at] = ' ';
        --s.BagCount;
      }
    // Copying the board as the turn-start board makes the placed tiles count as committed rather
    // than as pending tiles of this turn.
    s.TurnStartLetters = s.BoardLetters;
  }

  // A game in the middle: words on the board, sheets, names, options and a clock.
  void SetUpMidGame() {
    GameState &s = game.State;
    // Seat 3 is off, so three seats play, while the file's seat blocks still cover all four.
    PrepareTable(game, {pkHuman, pkComputer, pkOff, pkComputer});
    PlaceWord(5, 5, "CAT");
    PlaceWord(4, 6, "Qe", 2);
    GiveRack(game, 1, "AB@DEFG");
    GiveRack(game, 2, "HIJKLMN");
    // Seat 4 holds six tiles; its rack line is padded to seven with a space.
    GiveRack(game, 4, "OPRSTU");
    s.FirstMove = false;
    s.CurrentPlayer = 1;
    s.PlayerNames[1] = "Ann";
    s.PlayerNames[4] = "Zed";
    s.ScoreSheets[1].Lines = {"6\tCAT ", "0\t=> XZ"};
    s.ScoreSheets[2].Lines = {"9\tQuE  at"};
    s.ScoreSheets[4].Lines = {"0\t=> PASSED"};
    // Scores, passes and best scores are indexed by seat with slot 0 unused; seat 1 counts its
    // exchange of XZ and seat 4 its pass.
    s.PlayerScores = {0, 6, 9, 0, 0};
    s.PassCount = {0, 1, 0, 0, 1};
    s.BestMoveScore = {0, 6, 9, 0, 0};
    s.ScoreSheets[1].TotalText = "6";
    s.ScoreSheets[1].AverageText = "3";
    s.ScoreSheets[1].BestScoreText = "6";
    s.ScoreSheets[1].BestWordText = "CAT";
    s.ScoreSheets[2].AverageText = "9";
    s.ScoreSheets[2].BestScoreText = "9";
    s.ScoreSheets[2].BestWordText = "QuE";
    s.LongWeight = {0, 0, -2, 0, 1};
    s.OpenWeight = {0, 0, 2, 0, -1};
    s.EasyLevel = {0, 2, 0, 2, 4};
    s.BestMoveText = "9 QuE";
    s.GameOptions = TGameOptions{false, true, false, true, false, true, false};
    s.HintsLeft = 2;
    // The clock runs in days: 1 hour 2 minutes 5 seconds is 3725 / 86400 of a day, which the file
    // shows as elapsed time and the display as 01:02:05.
    s.GameStartTime = shell.Now() - (3600.0 + 125.0) / 86400.0;
    // Bag, racks (7 + 7 + 6) and board together must hold the full set of 102 tiles, the sum the
    // loader checks on the total line.
    ASSERT_EQ(s.BagCount + TilesInRacks(s) + TilesOnBoard(s), 102);
  }

  std::string WriteText(const std::string &name, const std::string &text) {
    const std::string path = Path(name);
    // Written in binary mode so the text's line ends reach the file unchanged.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  HeadlessShell shell{4};
  SpyDisplay display;
  Game game;
  fs::path folder;
};

TEST_F(SavedGameTest, FileHoldsOneValuePerLineWithCrLf) {
  SetUpMidGame();
  // SavedGameText gives the exact text the writer would put in a file, so the layout can be
  // checked without touching disk.
  const std::string text = SavedGameText(game);
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') {
      ASSERT_EQ(text[i - 1], '\r') << "a bare line feed at " << i;
    }
  const std::vector<std::string> lines = SplitLines(text);
  // Fixed lines, then per seat: count, sheet lines, 12 fields; then 7 options and the hints.
  EXPECT_EQ(lines.size(), 131u + 1 + (1 + 2 + 11) + (1 + 1 + 11) + (1 + 0 + 11) + (1 + 1 + 11) + 7 + 1);
  EXPECT_EQ(lines[0], "0");
  EXPECT_EQ(lines[1], "0");
  // Board rows are ten characters; row 5 has CAT from column 5, padded with spaces.
  EXPECT_EQ(lines[kRowLettersLine(5) - 1], "    CAT   ");
  EXPECT_EQ(lines[kRowLettersLine(4) - 1], "     Qe   ") << "a blank keeps its lower-case letter";
  EXPECT_EQ(lines[kHeightLine(4, 6) - 1], "2");
  EXPECT_EQ(lines[kBagLine - 1].size(), 110u);
  EXPECT_EQ(lines[kFirstRackLine - 1], "AB@DEFG");
  EXPECT_EQ(lines[kFirstRackLine + 2], "OPRSTU ");
  EXPECT_EQ(lines[kCurrentPlayerLine - 1], "1");
  EXPECT_EQ(lines[kFirstSeatLine - 1], "2");
  EXPECT_EQ(lines[kFirstSeatLine], "6\tCAT ");
  EXPECT_EQ(lines[kFirstSeatLine + 2], "Ann");
  // Seat 3 has an empty sheet: its count is followed directly by its name.
  const int seat3 = kFirstSeatLine + 14 + 13;
  EXPECT_EQ(lines[seat3 - 1], "0");
  // Seat 3 was never named, so its default name is saved.
  EXPECT_EQ(lines[seat3], "Player 3");
  EXPECT_EQ(lines[seat3 + 1], "1");
  // The file stores the time since the game started as a fraction of a day, not the start time
  // itself.
  const double elapsed = std::stod(lines[kElapsedLine - 1]);
  EXPECT_NEAR(elapsed, 3725.0 / 86400.0, 1e-9);
  // The last line is the number of hints left.
  EXPECT_EQ(lines.back(), "2");
}

TEST_F(SavedGameTest, LoadingBringsBackEveryValue) {
  SetUpMidGame();
  const std::string path = Path("mid.vr2");
  ASSERT_TRUE(Succeeded(WriteGameFile(game, path)));
  const std::string saved = SavedGameText(game);

  HeadlessShell otherShell(77);
  // The other shell has another seed and a clock moved on by 123456, so matching values can only
  // come from the file.
  otherShell.Sleep(123456);
  SpyDisplay otherDisplay;
  Game other(otherShell, &otherDisplay);
  ASSERT_TRUE(Succeeded(LoadGameFile(other, path)));

  std::vector<std::string> a = SplitLines(saved), b = SplitLines(SavedGameText(other));
  ASSERT_EQ(a.size(), b.size());
  // The elapsed time is compared with a tolerance and then blanked, since the start time is
  // rebuilt from the new clock; every other line must match exactly.
  EXPECT_NEAR(std::stod(a[kElapsedLine - 1]), std::stod(b[kElapsedLine - 1]), 1e-9) << "the clock continues";
  a[kElapsedLine - 1] = b[kElapsedLine - 1] = "";
  EXPECT_EQ(a, b);
  const GameState &s = other.State;
  EXPECT_EQ(s.GameOptions.PlayFast, true) << "options come from the file";
  EXPECT_EQ(s.GameOptions.SoundEffects, false);
  EXPECT_EQ(s.GameOptions.HintsOn, false);
  EXPECT_EQ(s.HintsLeft, 2);
  EXPECT_EQ(s.ScoreSheets[1].TotalText, "6");
  // Seat 3 is off in the file, so its total field stays empty after loading.
  EXPECT_EQ(s.ScoreSheets[3].TotalText, "") << "an off seat shows no total";
  // Seats 1, 2 and 4 play.
  EXPECT_EQ(s.ActivePlayers, 3);
  // The status fields are refreshed from the loaded state: 3725 seconds show as 01:02:05.
  EXPECT_EQ(otherDisplay.status[StatusField::GameClock], "01:02:05");
  EXPECT_EQ(otherDisplay.status[StatusField::BestMove], "9 QuE");
  EXPECT_EQ(otherDisplay.status[StatusField::TilesLeft], IntToText(s.BagCount));
}

TEST_F(SavedGameTest, SavingTakesLaidTilesBackToTheRack) {
  SetUpMidGame();
  GameState &s = game.State;
  s.GameOptions.TimeLimit = false;
  // Seat 1's rack is replaced so that A and T are on hand for laying.
  GiveRack(game, 1, "CATDEFG");
  const std::string path = Path("pending.vr2");
  shell.dialogAnswers = {path};
  Person person(game, shell, display);
  // A and T lie on row 6 as pending tiles, not yet a move, when the save is asked for.
  person.Lay(6, 5, 'A').Lay(6, 6, 'T');
  person.Then([this] {
    // The save dialog takes its path from dialogAnswers.
    SaveGame(game);
    return true;
  });
  person.Then([this] {
    // After saving, the pending tiles have left the board again.
    EXPECT_EQ(RowText(game.State.BoardLetters, 6), "          ");
    EXPECT_EQ(game.State.PlayerRacks[1].find(' '), std::string::npos) << "the tiles are back on the rack";
    return true;
  });
  person.Abort();
  RunGame(game);

  // Exactly one dialog was shown, the save dialog, opening in the data folder.
  ASSERT_EQ(shell.dialogTitles.size(), 1u);
  EXPECT_EQ(shell.dialogTitles[0], "Save game|" + game.Paths.DataFolder);
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  // The file is parsed directly, without loading it into a game, to check that what reached the
  // disk has the tiles on the rack too.
  const Result<SavedGameRecord> record = ParseSavedGame(text.str());
  ASSERT_TRUE(Succeeded(record));
  EXPECT_EQ(RowText(record->BoardLetters, 6), "          ");
  std::string rack = record->PlayerRacks[1];
  // Sorted because the test does not fix the order in which the returned tiles refill the rack.
  std::sort(rack.begin(), rack.end());
  EXPECT_EQ(rack, "ACDEFGT");
}

TEST_F(SavedGameTest, LoadGameAsksForTheFileAndResumesWithTheSeatToMove) {
  SetUpMidGame();
  const std::string path = Path("resume.vr2");
  ASSERT_TRUE(Succeeded(WriteGameFile(game, path)));

  HeadlessShell otherShell(5);
  SpyDisplay otherDisplay;
  Game other(otherShell, &otherDisplay);
  // The other game needs the word list because it resumes play after loading.
  LoadWords(other, CommonWords());
  other.Paths.DataFolder = game.Paths.DataFolder;
  // One answer only, so the second LoadGame below finds none and counts as cancelled.
  otherShell.dialogAnswers = {path};
  Person person(other, otherShell, otherDisplay);
  bool sawTurn = false;
  // Runs at the first turn after loading: seat 1 is to move with its saved rack, the start button
  // reads ABORT for a game in progress, and the start time is set back so the same 3725 seconds
  // have passed.
  person.Then([&] {
    const GameState &s = other.State;
    sawTurn = true;
    EXPECT_EQ(s.CurrentPlayer, 1);
    EXPECT_EQ(s.PlayerRacks[1], "AB@DEFG");
    EXPECT_EQ(otherDisplay.startCaption, "ABORT");
    EXPECT_NEAR(otherShell.Now() - s.GameStartTime, 3725.0 / 86400.0, 1e-6);
    return true;
  });
  person.Abort();
  // LoadGame asks for a file, loads it and plays on until the scripted person aborts; its value is
  // true when a game was loaded.
  const Result<bool> loaded = LoadGame(other);
  ASSERT_TRUE(Succeeded(loaded));
  EXPECT_TRUE(loaded.value());
  EXPECT_TRUE(sawTurn);
  EXPECT_EQ(otherShell.dialogTitles[0], "Open saved game|" + other.Paths.DataFolder);
  EXPECT_EQ(otherDisplay.pages.front(), 1);

  // Cancelling the dialog loads nothing and is no failure.
  const Result<bool> cancelled = LoadGame(other);
  ASSERT_TRUE(Succeeded(cancelled));
  EXPECT_FALSE(cancelled.value());
}

TEST_F(SavedGameTest, MissingDictionaryRefusesTheFile) {
  SetUpMidGame();
  // Dictionary 2 is written into the file as the game's dictionary.
  game.State.SelectedDictionary = 2;
  const std::string path = Path("ospd.vr2");
  std::string error;
  ASSERT_TRUE(Succeeded(WriteGameFile(game, path)));

  HeadlessShell otherShell(5);
  Game other(otherShell);
  // The loading game marks dictionary 2 as missing, so a file that names it must be refused.
  other.State.DictionaryTable[2].Caption = MissingFileCaption;
  // A changed name shows whether a refused load touched the state.
  other.State.PlayerNames[1] = "Kept";
  const std::string before = SavedGameText(other);
  // The refusal names the dictionary by its file name, and the state text must be unchanged.
  EXPECT_FALSE(Kept(LoadGameFile(other, path), error));
  EXPECT_EQ(error, "Saved Game Not Loaded\r\rDictionary - OSPD.vr1 is missing");
  EXPECT_EQ(SavedGameText(other), before);

  otherShell.dialogAnswers = {path};
  // Through the dialog, the refusal beeps once and comes back as the result's message, leaving any
  // display of it to the caller.
  const Result<bool> refused = LoadGame(other);
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(otherShell.beeps, 1);
  EXPECT_EQ(refused.message(), "Saved Game Not Loaded\r\rDictionary - OSPD.vr1 is missing");
  EXPECT_TRUE(otherShell.messages.empty()) << "the engine shows no message itself";
  EXPECT_EQ(other.State.PlayerNames[1], "Kept");
}

TEST_F(SavedGameTest, AnotherDictionarySwitchesTheLexiconWhenAsked) {
  SetUpMidGame();
  game.State.SelectedDictionary = 2;
  const std::string path = Path("other.vr2");
  std::string error;
  ASSERT_TRUE(Succeeded(WriteGameFile(game, path)));

  // Without its lexicon file the load is refused and nothing changes.
  ASSERT_FALSE(fs::exists(folder / "OSPD.vr1"));
  game.State.SelectedDictionary = 0;
  const std::string before = SavedGameText(game);
  // The third argument asks the load to switch the lexicon to the file's dictionary; when that
  // fails, the game, its dictionary index and its lexicon stay as they were.
  EXPECT_FALSE(Kept(LoadGameFile(game, path, true), error));
  EXPECT_NE(error.find("OSPD.vr1"), std::string::npos) << error;
  EXPECT_EQ(SavedGameText(game), before);
  EXPECT_TRUE(IsWord(game.Lexicon, "CAT"));

  // A tiny lexicon of two words makes the switch visible: ZAX becomes a word and CAT stops being
  // one.
  std::ofstream(folder / "OSPD.vr1", std::ios::binary) << BuildLexicon({"zax", "zoa"}).bytes;
  ASSERT_TRUE(Succeeded(LoadGameFile(game, path, true)));
  EXPECT_EQ(game.State.SelectedDictionary, 2);
  EXPECT_TRUE(IsWord(game.Lexicon, "ZAX"));
  EXPECT_FALSE(IsWord(game.Lexicon, "CAT"));
  // The display hears of the dictionary change exactly once.
  EXPECT_EQ(display.dictionaryChanges, 1);
}

TEST_F(SavedGameTest, WithoutLoadingTheLexiconTheStoreStays) {
  SetUpMidGame();
  game.State.SelectedDictionary = 1;
  const std::string path = Path("keep.vr2");
  ASSERT_TRUE(Succeeded(WriteGameFile(game, path)));
  game.State.SelectedDictionary = 0;
  // Loaded without the lexicon flag, the dictionary index comes from the file but the loaded words
  // stay as they were.
  ASSERT_TRUE(Succeeded(LoadGameFile(game, path)));
  EXPECT_EQ(game.State.SelectedDictionary, 1);
  EXPECT_TRUE(IsWord(game.Lexicon, "CAT"));
}

TEST_F(SavedGameTest, WriteFailureKeepsTheOldFile) {
  SetUpMidGame();
  std::string error;
  // A folder that does not exist fails the write, and the message names the path.
  EXPECT_FALSE(Kept(WriteGameFile(game, Path("no-such-folder/x.vr2")), error));
  EXPECT_NE(error.find("no-such-folder"), std::string::npos);
  const std::string path = WriteText("old.vr2", "old content");
  // A directory where the temporary file would go blocks it; the write must fail before replacing
  // the target, so the old content survives.
  fs::create_directories(path + ".tmp");  // the temporary cannot be created
  EXPECT_FALSE(Kept(WriteGameFile(game, path), error));
  std::ifstream file(path);
  std::string content;
  std::getline(file, content);
  EXPECT_EQ(content, "old content");
}

TEST_F(SavedGameTest, DamagedFilesAreRefusedNamingTheLine) {
  SetUpMidGame();
  // Every case starts from this good file and damages a copy.
  const std::vector<std::string> good = SplitLines(SavedGameText(game));
  using Lines = std::vector<std::string>;
  struct Case {
    const char *what;
    std::function<void(Lines &)> damage;
    int line;
    const char *reason;
  };
  const int seat1Kind = kFirstSeatLine + 2 + 2;
  const std::vector<Case> cases = {
      {"empty file", [](Lines &l) { l.clear(); }, 1, "ends before"},
      {"cut short in the board", [](Lines &l) { l.resize(50); }, 51, "ends before"},
      {"cut short before the hints", [](Lines &l) { l.pop_back(); }, static_cast<int>(good.size()), "ends before"},
      {"dictionary not a number", [](Lines &l) { l[0] = "x"; }, 1, "not a number"},
      {"dictionary index 3", [](Lines &l) { l[0] = "3"; }, 1, "outside 0..2"},
      {"dictionary index -1", [](Lines &l) { l[0] = "-1"; }, 1, "outside 0..2"},
      {"first-move flag not a number", [](Lines &l) { l[1] = "yes"; }, 2, "not a number"},
      {"board row too short", [](Lines &l) { l[kRowLettersLine(2) - 1] = "ABC"; }, kRowLettersLine(2), "10 characters"},
      {"board row too long", [](Lines &l) { l[kRowLettersLine(5) - 1] += " "; }, kRowLettersLine(5), "10 characters"},
      {"turn-start row too short", [](Lines &l) { l[kRowLettersLine(1)] = ""; }, kRowLettersLine(1) + 1, "10 characters"},
      {"board tile outside the alphabet", [](Lines &l) { l[kRowLettersLine(7) - 1][3] = '#'; }, kRowLettersLine(7), "not a tile"},
      {"pending tile on the board", [](Lines &l) { l[kRowLettersLine(5) - 1][4] = static_cast<char>(0x83); }, kRowLettersLine(5), "not a tile"},
      {"height not a number", [](Lines &l) { l[kHeightLine(1, 1) - 1] = "two"; }, kHeightLine(1, 1), "not a number"},
      {"height 6", [](Lines &l) { l[kHeightLine(5, 5) - 1] = "6"; }, kHeightLine(5, 5), "outside 0..5"},
      {"height -1", [](Lines &l) { l[kHeightLine(3, 3) - 1] = "-1"; }, kHeightLine(3, 3), "outside 0..5"},
      {"tile with height 0", [](Lines &l) { l[kHeightLine(5, 6) - 1] = "0"; }, kHeightLine(5, 6), "has a tile there"},
      {"height without a tile", [](Lines &l) { l[kHeightLine(9, 9) - 1] = "1"; }, kHeightLine(9, 9), "has no tile there"},
      {"bag too short", [](Lines &l) { l[kBagLine - 1].pop_back(); }, kBagLine, "110 characters"},
      {"blank letter in the bag", [](Lines &l) { l[kBagLine - 1][l[kBagLine - 1].find(' ')] = 'e'; }, kBagLine, "not a tile"},
      {"bag count off by one", [](Lines &l) { l[kBagCountLine - 1] = std::to_string(std::stoi(l[kBagCountLine - 1]) + 1); }, kBagCountLine, "does not match"},
      {"bag count not a number", [](Lines &l) { l[kBagCountLine - 1] = "12a"; }, kBagCountLine, "not a number"},
      {"total that does not add up", [](Lines &l) { l[kTotalLine - 1] = "101"; }, kTotalLine, "do not add up"},
      {"extra tile on a rack", [](Lines &l) { l[kFirstRackLine + 2] = "OPRSTUE"; }, kTotalLine, "do not add up"},
      {"elapsed time not a number", [](Lines &l) { l[kElapsedLine - 1] = "soon"; }, kElapsedLine, "not a number"},
      {"elapsed time not finite", [](Lines &l) { l[kElapsedLine - 1] = "inf"; }, kElapsedLine, "not a number"},
      {"rack too long", [](Lines &l) { l[kFirstRackLine - 1] += "A"; }, kFirstRackLine, "7 characters"},
      {"rack tile outside the alphabet", [](Lines &l) { l[kFirstRackLine][0] = '*'; }, kFirstRackLine + 1, "not a tile"},
      {"current player 5", [](Lines &l) { l[kCurrentPlayerLine - 1] = "5"; }, kCurrentPlayerLine, "outside 1..4"},
      {"current player off", [](Lines &l) { l[kCurrentPlayerLine - 1] = "3"; }, kCurrentPlayerLine, "does not play"},
      {"sheet count negative", [](Lines &l) { l[kFirstSeatLine - 1] = "-1"; }, kFirstSeatLine, "outside"},
      {"sheet count too large", [](Lines &l) { l[kFirstSeatLine - 1] = "100000"; }, static_cast<int>(good.size()) + 1, "ends before"},
      {"kind 4", [&](Lines &l) { l[seat1Kind - 1] = "4"; }, seat1Kind, "outside 1..3"},
      {"kind 0", [&](Lines &l) { l[seat1Kind - 1] = "0"; }, seat1Kind, "outside 1..3"},
      {"long weight 3", [&](Lines &l) { l[seat1Kind] = "3"; }, seat1Kind + 1, "outside -2..2"},
      {"open weight -3", [&](Lines &l) { l[seat1Kind + 1] = "-3"; }, seat1Kind + 2, "outside -2..2"},
      {"long weight that overflows a rating", [&](Lines &l) { l[seat1Kind] = "2000000000"; }, seat1Kind + 1, "outside -2..2"},
      {"easy level 5", [&](Lines &l) { l[seat1Kind + 2] = "5"; }, seat1Kind + 3, "outside 0..4"},
      {"easy level -1", [&](Lines &l) { l[seat1Kind + 2] = "-1"; }, seat1Kind + 3, "outside 0..4"},
      {"score not a number", [&](Lines &l) { l[seat1Kind + 4] = "6.5"; }, seat1Kind + 5, "not a number"},
      {"option not a number", [](Lines &l) { l[l.size() - 3] = "on"; }, static_cast<int>(good.size()) - 2, "not a number"},
      // Damage that reads well line by line but breaks the game's own rules.
      {"more E tiles than the set has", [](Lines &l) { for (char &t : l[kBagLine - 1]) if (t != ' ') t = 'E'; },
       kBagLine, "E tiles of bag, racks and board to more than the 8 of the tile set"},
      {"a third blank", [](Lines &l) { l[kFirstRackLine][0] = '@'; }, kFirstRackLine + 1,
       "blank tiles of bag, racks and board to more than the 2"},
      {"a second Z on the board", [](Lines &l) { l[kRowLettersLine(5) - 1] = "    ZZT   "; l[kRowLettersLine(5)] = "    ZZT   "; },
       kRowLettersLine(5), "board row 5 brings the Z tiles"},
      {"pass count negative", [&](Lines &l) { l[seat1Kind + 3] = "-1"; }, seat1Kind + 4, "outside 0..1000"},
      {"pass count beyond any game", [&](Lines &l) { l[seat1Kind + 3] = "2000000000"; }, seat1Kind + 4, "outside 0..1000"},
      {"a line after the last", [](Lines &l) { l.push_back("0"); }, static_cast<int>(good.size()) + 1, "after the last line"},
      {"an empty line after the last", [](Lines &l) { l.push_back(""); }, static_cast<int>(good.size()) + 1, "after the last line"},
  };

  // Set after the good lines were taken, so a load that copied even part of the file, such as the
  // name Ann, would show in the compared text.
  game.State.PlayerNames[1] = "Before";
  const std::string before = SavedGameText(game);
  for (const Case &c : cases) {
    Lines lines = good;
    c.damage(lines);
    // Every case reuses one file name, rewritten each time.
    const std::string path = WriteText("bad.vr2", JoinLines(lines));
    std::string error;
    // Loaded with lexicon switching on, so that path too must leave everything untouched on
    // failure.
    EXPECT_FALSE(Kept(LoadGameFile(game, path, true), error)) << c.what;
    EXPECT_NE(error.find("line " + std::to_string(c.line) + ":"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(SavedGameText(game), before) << c.what << " changed the game";
  }
  // A file that cannot be read at all.
  std::string error;
  // An unreadable file fails with its path in the message.
  EXPECT_FALSE(Kept(LoadGameFile(game, Path("absent.vr2")), error));
  EXPECT_NE(error.find("absent.vr2"), std::string::npos);
}

// Forms no writer of ours makes but that lose nothing: they load as the plain file does.
TEST_F(SavedGameTest, HarmlessVariantsStillLoad) {
  SetUpMidGame();
  const std::vector<std::string> good = SplitLines(SavedGameText(game));
  // The same lines with bare "\n" endings.
  std::string unix;
  for (const std::string &line : good) unix += line + "\n";
  std::string spaced = JoinLines(good);
  // The character after the first line end is the first-move flag "0"; it becomes " \t0 ", the
  // same number with spaces and a tab around it.
  spaced.replace(spaced.find("\r\n") + 2, 1, " \t0 ");  // the first-move flag
  // The good text without its final "\r\n".
  const std::string withoutLastEnd = JoinLines(good).substr(0, JoinLines(good).size() - 2);
  const struct {
    const char *what;
    std::string text;
  } cases[] = {{"bare line feeds", unix}, {"spaces around a number", spaced}, {"no final line end", withoutLastEnd}};
  for (const auto &c : cases) {
    // Parsed directly; each variant must give the same name and hint count as the plain file.
    const Result<SavedGameRecord> record = ParseSavedGame(c.text);
    ASSERT_TRUE(record.ok()) << c.what << ": " << record.message();
    EXPECT_EQ(record->PlayerNames[1], "Ann") << c.what;
    EXPECT_EQ(record->HintsLeft, 2) << c.what;
  }
}

// A name may hold ten characters, as in the settings file; a longer one is cut, not refused.
TEST_F(SavedGameTest, LongNameIsCutToTen) {
  SetUpMidGame();
  std::vector<std::string> lines = SplitLines(SavedGameText(game));
  const int seat1Name = kFirstSeatLine + 2 + 1;
  ASSERT_EQ(lines[seat1Name - 1], "Ann");
  lines[seat1Name - 1] = "Maximilian the Great";
  ASSERT_TRUE(Succeeded(LoadGameFile(game, WriteText("long-name.vr2", JoinLines(lines)))));
  // Only the first ten characters are kept: "Maximilian the Great" becomes "Maximilian".
  EXPECT_EQ(game.State.PlayerNames[1], "Maximilian");
}

// ---- Resuming exactly ----------------------------------------------------------------

// Everything a turn shows, as text, so two runs can be compared turn by turn.
std::string Describe(const Game &game, const TurnRecord &turn) {
  const GameState &s = game.State;
  std::ostringstream out;
  // Seat, turn kind, word, place, direction and score, the exchanged tiles and the whole bag, then
  // each board row as letters followed by its ten heights, then each seat's rack, score, passes
  // and sheet length.
  out << turn.Seat << " " << static_cast<int>(turn.Kind) << " " << turn.Move.Word << "@" << turn.Move.Row << ","
      << turn.Move.Col << "," << int(turn.Move.Direction) << "=" << turn.Move.Score << " x" << turn.Exchanged
      << " bag " << s.TileBag << " " << s.BagCount << " |";
  for (int r = 1; r <= BoardSize; ++r) {
    out << RowText(s.BoardLetters, r);
    for (int c = 1; c <= BoardSize; ++c) out << s.BoardHeights[r][c];
  }
  for (int seat = 1; seat <= MaxPlayers; ++seat)
    out << "|" << s.PlayerRacks[seat] << " " << s.PlayerScores[seat] << " " << s.PassCount[seat] << " "
        << s.ScoreSheets[seat].Lines.size();
  return out.str();
}

// Records every turn from the save on. The game is saved at the first turn start that
// saveWhen accepts, and from there on draws its random numbers from a fixed seed.
class Recorder : public TurnObserver {
 public:
  using SavePoint = std::function<bool(const GameState &, int turn)>;
  Recorder(ReseedableShell &shell, SavePoint saveWhen, std::string path)
      : shell_(shell), saveWhen_(std::move(saveWhen)), path_(std::move(path)) {}
  // Counts every turn start; the save happens once, at the first accepted turn, and a recorder
  // without a save point never saves.
  void TurnStarting(Game &game) override {
    ++turn_;
    if (saved || !saveWhen_ || !saveWhen_(game.State, turn_)) return;
    // The file is written before the reseed, so a resumed game that reseeds with the same 99 right
    // after loading draws the same numbers from here on.
    ASSERT_TRUE(Succeeded(WriteGameFile(game, path_)));
    // The seat that began the current run of passes, 0 when there is none; the test uses it to
    // tell saves made inside such a run.
    firstPasserAtSave = FirstPasserOf(game.State);
    shell_.Reseed(99);
    saved = recording_ = true;
  }
  void TurnEnded(Game &game, const TurnRecord &turn) override {
    // Only turns after the save are recorded, so two runs are compared from the same point.
    if (recording_) turns.push_back(Describe(game, turn));
  }
  // charges hold one value per seat; they are joined as text so the end results compare as one
  // string.
  void GameFinished(Game &, const PerSeat<int> &charges) override {
    finished = true;
    for (int seat = 1; seat <= MaxPlayers; ++seat) endCharges += std::to_string(charges[seat]) + " ";
  }
  // For a resumed game, which starts at the save point and records from its first turn.
  void StartRecording() { recording_ = true; }

  std::vector<std::string> turns;
  std::string endCharges;
  bool finished = false;
  bool saved = false;
  // Stays -1 until a save happens.
  int firstPasserAtSave = -1;

 private:
  ReseedableShell &shell_;
  SavePoint saveWhen_;
  std::string path_;
  int turn_ = 0;
  bool recording_ = false;
};

TEST_F(SavedGameTest, SavedMidGameContinuesIdentically) {
  // Three save points: the third turn start, the first turn with fewer than 40 tiles in the bag,
  // and any turn inside a run of passes.
  const Recorder::SavePoint early = [](const GameState &, int turn) { return turn == 3; };
  const Recorder::SavePoint middle = [](const GameState &s, int) { return s.BagCount < 40; };
  // Inside a run of turns without a word, which the file does not record as such.
  const Recorder::SavePoint passRun = [](const GameState &s, int) { return FirstPasserOf(s) != 0; };
  // Few words, so that seats often find nothing and exchange or pass.
  HeadlessShell wordsShell;
  Game words(wordsShell);
  // A small word list over few letters, so many racks allow no move.
  LoadWords(words, {"at", "ta", "to", "on", "no", "so", "eat", "tea", "ten", "net", "tone", "note"});
  int passRunsChecked = 0;
  int checked = 0;
  // Seeds run until four saves have been compared and two of them fell inside a pass run, or until
  // seed 30.
  for (std::uint64_t seed = 1; seed <= 30 && (checked < 4 || passRunsChecked < 2); ++seed) {
    for (const Recorder::SavePoint &when : {early, middle, passRun}) {
      if (&when != &passRun && checked >= 4) continue;
      // Odd seeds give three seats and even seeds two.
      const int seats = 2 + static_cast<int>(seed % 2);
      const std::string path = Path("resume-" + std::to_string(seed) + ".vr2");
      ReseedableShell shellA(seed);
      Game a(shellA);
      a.Lexicon = words.Lexicon;
      SetUpComputerSeats(a, seats, 4);
      Recorder recordA(shellA, when, path);
      ASSERT_TRUE(PlayComputerGame(a, &recordA));
      // A game may end before its save point is reached; then there is nothing to resume.
      if (!recordA.saved) continue;

      ReseedableShell shellB(1000 + seed);
      // A different seed and a clock moved on, so only the file and the reseed can make B agree
      // with A.
      shellB.Sleep(98765);
      Game b(shellB);
      b.Lexicon = words.Lexicon;
      ASSERT_TRUE(Succeeded(LoadGameFile(b, path)));
      // Reseeded after loading with the same 99 that A used right after its save.
      shellB.Reseed(99);
      Recorder recordB(shellB, nullptr, "");
      recordB.StartRecording();
      RunGame(b, &recordB);

      SCOPED_TRACE("seed " + std::to_string(seed));
      EXPECT_TRUE(recordB.finished);
      EXPECT_EQ(recordA.turns, recordB.turns);
      EXPECT_EQ(recordA.endCharges, recordB.endCharges);
      // The final files must match too, all but the elapsed time, which is compared with a
      // tolerance.
      std::vector<std::string> endA = SplitLines(SavedGameText(a)), endB = SplitLines(SavedGameText(b));
      ASSERT_EQ(endA.size(), endB.size());
      EXPECT_NEAR(std::stod(endA[kElapsedLine - 1]), std::stod(endB[kElapsedLine - 1]), 1e-9);
      endA[kElapsedLine - 1] = endB[kElapsedLine - 1] = "";
      EXPECT_EQ(endA, endB);
      // A save with a known first passer counts as one made inside a run of passes.
      if (recordA.firstPasserAtSave > 0) ++passRunsChecked;
      ++checked;
    }
  }
  EXPECT_GE(passRunsChecked, 2) << "too few saves fell inside a run of passes";
}

TEST_F(SavedGameTest, AResumedRunOfPassesEndsWhereItWould) {
  // Two seats that can lay nothing, with an empty bag: one pass each ends the game.
  GameState &s = game.State;
  // Both racks hold consonants only, so no word can be laid.
  PrepareTable(game, {pkComputer, pkComputer});
  GiveRack(game, 1, "BCDFGHJ");
  GiveRack(game, 2, "KLMNPRV");
  EmptyBag(game);
  // The total is the 14 tiles in the two racks, as the bag is empty and the board bare.
  s.TotalTiles = 14;
  s.GameOptions.PlayFast = true;
  const std::string path = Path("passes.vr2");
  ReseedableShell unused;
  // Saves at the second turn start, after seat 1 passed and before seat 2 does; the recorder
  // reseeds its own shell, which this game does not use.
  Recorder record(unused, [](const GameState &state, int turn) { return turn == 2 && FirstPasserOf(state) == 1; },
                  path);
  RunGame(game, &record);
  ASSERT_TRUE(record.saved) << "seat 1 should have passed first";
  // Seat 2's pass ended the game, and the charge for its rack follows on its sheet.
  EXPECT_EQ(game.State.ScoreSheets[2].Lines.size(), 2u) << "one pass and the charge";

  HeadlessShell otherShell(8);
  Game other(otherShell);
  other.Lexicon = game.Lexicon;
  // The resumed game must know that seat 1 already passed; seat 2's one pass then ends it with the
  // same sheets as the uninterrupted game.
  ASSERT_TRUE(Succeeded(LoadGameFile(other, path)));
  RunGame(other);
  EXPECT_EQ(other.State.ScoreSheets[1].Lines, game.State.ScoreSheets[1].Lines);
  EXPECT_EQ(other.State.ScoreSheets[2].Lines, game.State.ScoreSheets[2].Lines);
}

}  // namespace
}  // namespace vorpane::testing
