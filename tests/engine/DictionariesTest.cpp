/*
 * Tests how the engine finds, repairs and loads dictionary files in a temporary data folder.
 * CheckDictionaries marks missing files, moves the selection to a present one and puts an orphaned
 * temp.$$$ back. LoadSelectedLexicon loads the selected file, and InstallShippedLexicons copies
 * program-folder lexicons into the data folder. The fixture gives each test a fresh folder and a
 * Game over a headless shell. Install writes a lexicon holding one chosen word, so a test can tell
 * which file ended up where.
 */
#include <gtest/gtest.h>

#include "lexicon/LexiconTestSupport.h"
#include "engine/Dictionaries.h"
#include "engine/Game.h"
#include "lexicon/LexiconWords.h"
#include "shell/HeadlessShell.h"

using namespace vorpane;
using namespace lexicon_test;
namespace fs = std::filesystem;

namespace {

// Index-aligned with kCaptions: entry i's file name, and the caption the table should show when
// that file is present.
const char *const kFiles[] = {"English(UK).vr1", "English(US).vr1", "OSPD.vr1"};
const char *const kCaptions[] = {"English (UK)", "English (US)", "OSPD"};

struct DictionaryFixture : ::testing::Test {
  TempFolder dir;
  HeadlessShell shell;
  Game game{shell};

  // Pointing DataFolder at the temporary folder makes every check, load and install in these tests
  // read and write only there.
  DictionaryFixture() { game.Paths.DataFolder = dir.folder(); }
  std::string Path(int i) { return dir.file(kFiles[i]); }
  // Dictionary i holds the word given, so tests can tell the files apart.
  void Install(int i, const std::string &word) { WriteFile(Path(i), LexiconBytes({word.substr(0, 1), word})); }
};

}  // namespace

// The cases fix the fallback order. A present selection stays. Otherwise entry 2 wins if present,
// else the lowest present entry; for example, {true,true,false} with 2 selected ends on 0. An
// out-of-range 7 falls back like a missing entry, and with none present the call fails and leaves
// the selection at 1.
TEST_F(DictionaryFixture, CheckMarksMissingAndSelectsAPresentOne) {
  struct Case {
    const char *name;
    bool present[3];
    int selected;
    bool result;
    int expectedSelection;
  } cases[] = {
      {"all present", {true, true, true}, 0, true, 0},
      {"selected present", {false, true, false}, 1, true, 1},
      {"selected missing, entry 2 present", {true, false, true}, 1, true, 2},
      {"selected and entry 2 missing", {false, true, false}, 0, true, 1},
      {"entry 2 selected and missing", {true, true, false}, 2, true, 0},
      {"selection out of range", {true, true, true}, 7, true, 2},
      {"none present", {false, false, false}, 1, false, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // A new shell and game per case keep beeps, messages and table captions from leaking between
    // cases. The folder is shared, so the loop first removes all three files.
    HeadlessShell caseShell;
    Game caseGame{caseShell};
    caseGame.Paths.DataFolder = dir.folder();
    for (int i = 0; i < 3; ++i) {
      fs::remove(Path(i));
      if (c.present[i]) Install(i, "AB");
    }
    caseGame.State.SelectedDictionary = c.selected;
    const Result<> checked = CheckDictionaries(caseGame);
    EXPECT_EQ(checked.ok(), c.result);
    EXPECT_EQ(caseGame.State.SelectedDictionary, c.expectedSelection);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(caseGame.State.DictionaryTable[static_cast<std::size_t>(i)].Caption,
                c.present[i] ? kCaptions[i] : "Missing File");
    // The caller shows the message: the engine opens no message box itself.
    EXPECT_TRUE(caseShell.messages.empty());
    EXPECT_EQ(checked.message(), c.result ? "" : "All Dictionaries Missing");
    // Exactly one beep goes with the failure, and none with success.
    EXPECT_EQ(caseShell.beeps, c.result ? 0 : 1);
  }
}

// Entry 2 is never installed, so the second load must fail, name the missing path, and leave the
// store holding US from the first load.
TEST_F(DictionaryFixture, LoadSelectedLexicon) {
  Install(0, "UK");
  Install(1, "US");
  game.State.SelectedDictionary = 1;
  Result<> result = LoadSelectedLexicon(game);
  ASSERT_TRUE(result.ok()) << result.message();
  EXPECT_TRUE(IsWord(game.Lexicon, "US"));
  game.State.SelectedDictionary = 2;
  result = LoadSelectedLexicon(game);
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.message().find(Path(2)), std::string::npos) << result.message();
  EXPECT_TRUE(IsWord(game.Lexicon, "US"));  // the store kept its words
}

// temp.$$$ has no owner's name; the check gives it back to the file an edit cut off.
TEST_F(DictionaryFixture, CheckPutsAnInterruptedEditBack) {
  const std::string oldBytes = LexiconBytes({"O", "OLD"});
  struct Case {
    const char *name;
    int state[3];  // 0 missing, 1 valid ("OK"), 2 cut short
    int selected;
    int restored;  // entry expected to hold OLD, or -1 when temp.$$$ stays
  } cases[] = {
      {"the damaged file wins over a missing one", {0, 2, 1}, 0, 1},
      {"a missing selected file", {0, 1, 0}, 2, 2},
      {"a missing file when only one is missing", {1, 0, 1}, 0, 1},
      {"all files sound: temp stays", {1, 1, 1}, 0, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 3; ++i) {
      fs::remove(Path(i));
      if (c.state[i] == 1) Install(i, "OK");
      // Keeping only the first 4 bytes leaves a file that exists but is cut short, unlike a
      // missing one.
      if (c.state[i] == 2) WriteFile(Path(i), LexiconBytes({"N", "NEW"}).substr(0, 4));
    }
    WriteFile(dir.file(TempFileName), oldBytes);
    game.State.SelectedDictionary = c.selected;
    // The game is shared across cases, so the table is reset to a default GameState's to drop
    // captions set by the previous case.
    game.State.DictionaryTable = GameState().DictionaryTable;
    ASSERT_TRUE(CheckDictionaries(game));
    // temp.$$$ is gone exactly when some entry received its bytes.
    EXPECT_EQ(fs::exists(dir.file(TempFileName)), c.restored < 0);
    for (int i = 0; i < 3; ++i) {
      if (i == c.restored) {
        EXPECT_EQ(ReadFile(Path(i)), oldBytes) << i;
        EXPECT_EQ(game.State.DictionaryTable[static_cast<std::size_t>(i)].Caption, kCaptions[i]);
      } else if (c.state[i] == 1) {
        // Install takes the word's first letter as the initial entry, so "OK" yields {"O","OK"}.
        // Sound files must come through untouched.
        EXPECT_EQ(ReadFile(Path(i)), LexiconBytes({"O", "OK"})) << i;
      }
    }
  }
}

// A temp.$$$ holding "junk" is not a lexicon, so it is neither moved into the missing entry 1 nor
// deleted.
TEST_F(DictionaryFixture, CheckLeavesAnInvalidTempAlone) {
  Install(0, "OK");
  WriteFile(dir.file(TempFileName), "junk");
  ASSERT_TRUE(CheckDictionaries(game));
  EXPECT_FALSE(fs::exists(Path(1)));
  EXPECT_TRUE(fs::exists(dir.file(TempFileName)));
  EXPECT_EQ(game.State.DictionaryTable[1].Caption, "Missing File");
}

// Shipped copies only fill missing files. Entry 0 keeps MINE, and entry 2 receives SHIPPED. Entry
// 1 gets the interrupted edit's words from temp.$$$ instead of the shipped copy, and neither
// temp.$$$ nor a .part staging file is left behind.
TEST_F(DictionaryFixture, ShippedLexiconsAreInstalledButNeverOverAnInterruptedEdit) {
  TempFolder program;
  game.Paths.ProgramFolder = program.folder();
  for (int i = 0; i < 3; ++i) WriteFile(program.file(kFiles[i]), LexiconBytes({"S", "SHIPPED"}));
  Install(0, "MINE");
  // Entry 1, the selected one, was being edited when the program stopped: its words
  // are in temp.$$$ and its file is gone.
  game.State.SelectedDictionary = 1;
  WriteFile(dir.file(TempFileName), LexiconBytes({"E", "EDITED"}));
  InstallShippedLexicons(game);
  EXPECT_EQ(ReadFile(Path(0)), LexiconBytes({"M", "MINE"}));
  EXPECT_EQ(ReadFile(Path(1)), LexiconBytes({"E", "EDITED"}));
  EXPECT_EQ(ReadFile(Path(2)), LexiconBytes({"S", "SHIPPED"}));
  EXPECT_FALSE(fs::exists(dir.file(TempFileName)));
  EXPECT_FALSE(fs::exists(dir.file(std::string(kFiles[2]) + ".part")));
}
