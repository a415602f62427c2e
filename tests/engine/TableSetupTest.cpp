// The table's setup as the notebook's pages change it: seats, face-up racks, the
// dictionary switch and the word edits, run headless.
#include <gtest/gtest.h>

#include "engine/Dictionaries.h"
#include "engine/Game.h"
#include "engine/TableSetup.h"
#include "lexicon/LexiconTestSupport.h"
#include "shell/HeadlessShell.h"

using namespace vorpane;
using namespace lexicon_test;

namespace {

// Path(i) and Install(i) index this list, and the tests pass the same index as the dictionary
// number, so 0 is the UK file and 2, never installed here, is OSPD.vr1.
const char *const kFiles[] = {"English(UK).vr1", "English(US).vr1", "OSPD.vr1"};

// Records what the dictionary switch tells the views.
struct RecordingDisplay : Display {
  // Only StatusText messages land here, in the order they were shown; the switch test expects the
  // loading text and then an empty one, and nothing else.
  std::vector<std::string> statuses;
  int dictionaryChanges = 0;
  void ShowStatus(StatusField field, const std::string &text) override {
    if (field == StatusField::StatusText) statuses.push_back(text);
  }
  // Counts DictionaryChanged calls; the switch test expects exactly one in all, checked after
  // BeginWithNewDictionary.
  void DictionaryChanged() override { ++dictionaryChanges; }
};

struct TableSetupFixture : ::testing::Test {
  TempFolder dir;
  HeadlessShell shell;
  RecordingDisplay display;
  // Declared after shell and display so both exist when the game is built from them; the game is
  // given display's address.
  Game game{shell, &display};

  // Every fixture test reads and writes dictionaries in its own temporary folder.
  TableSetupFixture() { game.Paths.DataFolder = dir.folder(); }
  std::string Path(int i) { return dir.file(kFiles[i]); }
  void Install(int i, const std::vector<std::string> &words) { WriteFile(Path(i), LexiconBytes(words)); }
};

}  // namespace

// Seat 0 is refused like the out-of-range seats, so no setter may touch any array; afterwards each
// setter for seat 3 writes only its own field, and seat 2's LongWeight stays as it was.
TEST(TableSetup, SeatSettersWriteOneSeatAndIgnoreOthers) {
  HeadlessShell shell;
  Game game{shell};
  const GameState before = game.State;
  for (int seat : {0, MaxPlayers + 1, -1}) {
    SetSeatKind(game, seat, pkComputer);
    SetSeatName(game, seat, "Nobody");
    SetSeatWeight(game, seat, SeatWeight::Easy, 1);
    SetSeatExpert(game, seat, true);
  }
  EXPECT_EQ(game.State.PlayerKinds, before.PlayerKinds);
  EXPECT_EQ(game.State.PlayerNames, before.PlayerNames);
  EXPECT_EQ(game.State.EasyLevel, before.EasyLevel);
  EXPECT_EQ(game.State.Expert, before.Expert);

  SetSeatKind(game, 3, pkComputer);
  SetSeatName(game, 3, "Ada");
  SetSeatWeight(game, 3, SeatWeight::Long, -2);
  SetSeatWeight(game, 3, SeatWeight::Open, 2);
  SetSeatWeight(game, 3, SeatWeight::Easy, 1);
  SetSeatExpert(game, 3, true);
  EXPECT_EQ(game.State.PlayerKinds[3], pkComputer);
  EXPECT_EQ(game.State.PlayerNames[3], "Ada");
  EXPECT_EQ(game.State.LongWeight[3], -2);
  EXPECT_EQ(game.State.OpenWeight[3], 2);
  EXPECT_EQ(game.State.EasyLevel[3], 1);
  EXPECT_TRUE(game.State.Expert[3]);
  EXPECT_EQ(game.State.LongWeight[2], before.LongWeight[2]);
}

// Only the first row has all three conditions, the expert flag, level 4 and leave values, and only
// it plays; seat 0 never does.
TEST(TableSetup, ExpertPlaysOnlyAtHardWithLeaveValues) {
  HeadlessShell shell;
  Game game{shell};
  const auto leaves = std::make_shared<const LeaveValues>();
  struct Case {
    bool expert;
    int level;
    bool leaves;
    bool plays;
  } cases[] = {
      {true, 4, true, true}, {false, 4, true, false}, {true, 3, true, false}, {true, 4, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.expert << c.level << c.leaves);
    game.State.Expert[2] = c.expert;
    game.State.EasyLevel[2] = c.level;
    game.Leaves = c.leaves ? leaves : nullptr;
    EXPECT_EQ(ExpertPlays(game, 2), c.plays);
  }
  EXPECT_FALSE(ExpertPlays(game, 0));
}

TEST(TableSetup, TilesFaceUpAndEditingAllowed) {
  struct Case {
    bool seeTiles;
    bool inProgress;
    TPlayerKind kind;
    bool faceUp;
    bool editAllowed;  // with this seat to move
  } cases[] = {
      {false, false, pkComputer, true, true},  {false, true, pkComputer, false, false},
      {false, true, pkHuman, true, true},      {true, true, pkComputer, true, false},
      {false, true, pkOff, false, false},      {true, false, pkOff, true, true},
  };
  HeadlessShell shell;
  Game game{shell};
  // One game is reused for every row, so each row sets all four fields it depends on.
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.seeTiles << c.inProgress << c.kind);
    GameState &s = game.State;
    s.GameOptions.SeeTiles = c.seeTiles;
    s.GameInProgress = c.inProgress;
    s.PlayerKinds[2] = c.kind;
    s.CurrentPlayer = 2;
    EXPECT_EQ(TilesFaceUp(s, 2), c.faceUp);
    EXPECT_EQ(LexiconEditAllowed(game), c.editAllowed);
  }
}

TEST(TableSetup, SolveRefusedWhileTakingBack) {
  HeadlessShell shell;
  Game game{shell};
  EXPECT_FALSE(SolveRefused(game));
  game.State.TakingBack = true;
  EXPECT_TRUE(SolveRefused(game));
}

// Choosing the current dictionary or an index outside 0..DictionaryCount-1 leaves things
// unchanged; an installed file is loadable; the uninstalled third is missing.
TEST_F(TableSetupFixture, DictionaryChoice) {
  Install(0, {"A", "AB"});
  Install(1, {"A", "AD"});
  ASSERT_TRUE(CheckDictionaries(game));
  game.State.SelectedDictionary = 0;
  EXPECT_EQ(CheckDictionaryChoice(game, -1), DictionaryChoice::Unchanged);
  EXPECT_EQ(CheckDictionaryChoice(game, 0), DictionaryChoice::Unchanged);
  EXPECT_EQ(CheckDictionaryChoice(game, DictionaryCount), DictionaryChoice::Unchanged);
  EXPECT_EQ(CheckDictionaryChoice(game, 1), DictionaryChoice::Loadable);
  EXPECT_EQ(CheckDictionaryChoice(game, 2), DictionaryChoice::Missing);
}

TEST_F(TableSetupFixture, LoadDictionarySwitchesOrKeepsTheOldOne) {
  Install(0, {"A", "AB"});
  Install(1, {"A", "AD", "AT", "B", "BE"});
  ASSERT_TRUE(CheckDictionaries(game));
  game.State.SelectedDictionary = 0;
  ASSERT_TRUE(LoadSelectedLexicon(game).ok());
  // The expected counts match only words of two or more letters: {A, AB} gives 1 and {A, AD, AT,
  // B, BE} gives 3.
  EXPECT_EQ(DictionaryWordCount(game), 1);

  const Result<> loaded = LoadDictionary(game, 1);
  ASSERT_TRUE(loaded.ok()) << loaded.message();
  EXPECT_EQ(game.State.SelectedDictionary, 1);
  EXPECT_EQ(DictionaryWordCount(game), 3);
  EXPECT_EQ(display.statuses, (std::vector<std::string>{"Loading dictionary...", ""}));

  // A file gone since start-up: the old selection and the old words stay.
  std::filesystem::remove(Path(0));
  const Result<> failed = LoadDictionary(game, 0);
  EXPECT_FALSE(failed.ok());
  EXPECT_FALSE(failed.message().empty());
  EXPECT_EQ(game.State.SelectedDictionary, 1);
  EXPECT_EQ(DictionaryWordCount(game), 3);

  // Neither the good nor the failed switch may add to the count beyond the one expected by this
  // point.
  BeginWithNewDictionary(game);
  EXPECT_EQ(display.dictionaryChanges, 1);
}

TEST_F(TableSetupFixture, WordEditsRewriteTheSelectedFile) {
  Install(0, {"A", "AB"});
  Install(1, {"A", "AD", "Q", "QT"});
  ASSERT_TRUE(CheckDictionaries(game));
  game.State.SelectedDictionary = 1;
  ASSERT_TRUE(LoadSelectedLexicon(game).ok());
  // Kept to show that an edit rewrites only the selected file, index 1.
  const std::string untouched = ReadFile(Path(0));

  // AT joins AD and QT, the counted words, giving 3.
  ASSERT_TRUE(AddDictionaryWord(game, "AT").ok());
  EXPECT_EQ(DictionaryWordCount(game), 3);
  // A listed word carries the u after its Q; the stored one does not.
  ASSERT_TRUE(DeleteDictionaryWord(game, "QuT").ok());
  EXPECT_EQ(DictionaryWordCount(game), 2);
  EXPECT_EQ(ReadFile(Path(0)), untouched);
  // Reloading from disk gives the same count, so the deletion reached the file.
  ASSERT_TRUE(LoadSelectedLexicon(game).ok());
  EXPECT_EQ(DictionaryWordCount(game), 2);
}
