// Faults of the machine as the game meets them, one row each: the fault, what the person
// is told, and what is on disk afterwards. A full disk or an I/O error at any step of
// Save preferences, Save game and a dictionary edit leaves every old file whole and no
// partial file behind; files that cannot be read, a dictionary file taken away or
// replaced while the game runs, and a data folder that cannot be made or written to are
// told once and lose nothing. The faults come from FaultInjection, so they strike the
// same way for root and for anyone else.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <set>
#include <tuple>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ResultAssert.h"
#include "FaultInjection.h"
#include "engine/Dictionaries.h"
#include "engine/Game.h"
#include "engine/SavedGame.h"
#include "engine/Settings.h"
#include "engine/TileBag.h"
#include "engine/TurnLoop.h"
#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconTestSupport.h"
#include "lexicon/LexiconWords.h"
#include "shell/HeadlessShell.h"

namespace {

using namespace vorpane;
using lexicon_test::LexiconBytes;
using lexicon_test::ReadFile;
using lexicon_test::WriteFile;
namespace fs = std::filesystem;
using faults::Call;

using Words = std::vector<std::string>;
// Holds CAT, CATS and TEA but not DOG: the tests add DOG and delete CAT, and read success or
// failure from those two words.
const Words kWords = {"A", "AT", "B", "BE", "BED", "C", "CAT", "CATS", "COT", "E", "EAT", "T", "TEA"};
// Has DOG and not CAT, so IsWord tells which dictionary the store holds.
const Words kOtherWords = {"D", "DOG", "O", "ON"};

// Every entry of a folder by name, with the bytes of each file (the size of a large one).
std::map<std::string, std::string> Snapshot(const fs::path &folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
    std::error_code ec;
    // The entry is made first, so every name appears even when its type or size cannot be read;
    // errors go into ec and do not throw.
    std::string &seen = files[entry.path().filename().string()];
    // Files over 1 MiB, such as the 100 MB preferences file, are compared by size so they are
    // never read whole.
    if (!entry.is_regular_file(ec))
      seen = "<not a file>";
    else if (entry.file_size(ec) > (1u << 20))
      seen = "<" + std::to_string(entry.file_size(ec)) + " bytes>";
    else
      seen = ReadFile(entry.path());
  }
  return files;
}

// Puts each line on its own line in failure messages and the printed table.
std::string Joined(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines) text += line + "\n";
  return text;
}

// A data folder holding a dictionary, preferences and a saved game, and a game whose
// store was loaded from that dictionary.
struct Table {
  Table() : game(shell) {
    static int counter = 0;
    // The process id and a counter keep folders apart between Tables in one run and between test
    // processes run side by side.
    folder = fs::temp_directory_path() / ("vorpane-faults-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(folder);
    // Both folders point at this one, so saves and dictionaries all land here.
    game.Paths.DataFolder = folder.string() + "/";
    game.Paths.ProgramFolder = game.Paths.DataFolder;
    WriteFile(Lexicon(), LexiconBytes(kWords));
    // Name=Old in the file and New in memory, so a save that went through shows New on disk.
    WriteFile(folder / "Vorpane.ini", "[Player1]\r\nName=Old\r\n");
    WriteFile(folder / "game.vr2", "an older saved game\r\n");
    const Result<> loaded = game.Lexicon.LoadLexicon(Lexicon());
    EXPECT_TRUE(loaded.ok()) << loaded.message();
    // A table ready to play: a person and the computer, the bag full.
    GameState &s = game.State;
    s.PlayerKinds = {pkOff, pkHuman, pkComputer, pkOff, pkOff};
    // Fills the bag in fixed order for this NewGame only, then turns shuffling back on.
    s.KeepBagOrder = true;
    NewGame(game);
    s.KeepBagOrder = false;
    s.CurrentPlayer = 1;
    s.GameStartTime = shell.Now();
    CountActivePlayers(game);
    s.PlayerNames[1] = "New";
  }
  ~Table() {
    std::error_code ec;
    // The error_code form keeps the destructor from throwing if removal fails.
    fs::remove_all(folder, ec);
  }
  std::string Lexicon() const { return (folder / "English(UK).vr1").string(); }

  // Declared before game, which is built from it in the constructor's initializer.
  HeadlessShell shell;
  Game game;
  fs::path folder;
};

// ---- Saving with the disk failing ---------------------------------------------------

enum class Save { Preferences, Game, AddWord, DeleteWord };

const char *SaveName(Save save) {
  switch (save) {
    case Save::Preferences: return "Save preferences";
    case Save::Game: return "Save game";
    case Save::AddWord: return "dictionary add";
    case Save::DeleteWord: return "dictionary delete";
  }
  return "";
}

// Runs the save as the buttons do and returns what the person is told.
std::string RunSave(Table &t, Save save) {
  switch (save) {
    case Save::Preferences: {
      std::string error;
      WindowPreferences window;
      // Kept fills error on failure; a success is reported as the fixed text the control test
      // accepts.
      return Kept(SaveSettings(t.game, window), error) ? "Preferences saved" : error;
    }
    case Save::Game:
      // Queues the saved game's path in the shell's dialogAnswers; the control test then finds
      // game.vr2 rewritten.
      t.shell.dialogAnswers = {(t.folder / "game.vr2").string()};
      // An empty message means success, as the control test expects.
      return SaveGame(t.game).message();
    case Save::AddWord: {
      const Result<> result = AddLexiconWord(t.game.Lexicon, t.Lexicon(), "DOG");
      return result.ok() ? "" : result.message();
    }
    case Save::DeleteWord: {
      const Result<> result = DeleteLexiconWord(t.game.Lexicon, t.Lexicon(), "CAT");
      return result.ok() ? "" : result.message();
    }
  }
  return "";
}

// What the person is told names the save that failed.
const char *SaveTold(Save save) {
  switch (save) {
    case Save::Preferences: return "Could not save the preferences";
    case Save::Game: return "Saved Game Not Saved";
    // A dictionary edit is expected to name the file it could not write.
    case Save::AddWord: return "English(UK).vr1";
    case Save::DeleteWord: return "English(UK).vr1";
  }
  return "";
}

struct DiskFault {
  const char *fault;
  std::vector<std::tuple<Call, int, std::size_t>> calls;  // call, errno, bytes let through
};

// The first call's errno is the one the message must quote; the 20- and 10-byte allowances leave a
// file half written unless the save cleans up, and the read-only row arms three faults so the save
// fails at whichever step comes first.
const DiskFault kDiskFaults[] = {
    {"disk full after 20 bytes", {{Call::Write, ENOSPC, 20}}},
    {"disk full at once", {{Call::Write, ENOSPC, 0}}},
    {"I/O error writing", {{Call::Write, EIO, 10}}},
    {"I/O error on sync", {{Call::Sync, EIO, 0}}},
    {"delayed write error at close", {{Call::Close, EIO, 0}}},
    {"I/O error renaming", {{Call::Rename, EIO, 0}}},
    {"folder read-only", {{Call::Create, EROFS, 0}, {Call::Rename, EROFS, 0}, {Call::MakeFolder, EROFS, 0}}},
};

struct SaveRow {
  Save save;
  // Points into kDiskFaults, which lives for the whole run.
  const DiskFault *fault;
};

// Googletest finds this by argument-dependent lookup and prints the row by name instead of its
// bytes.
void PrintTo(const SaveRow &row, std::ostream *out) { *out << SaveName(row.save) << ", " << row.fault->fault; }

// Four saves by seven faults: 28 rows.
std::vector<SaveRow> SaveRows() {
  std::vector<SaveRow> rows;
  for (Save save : {Save::Preferences, Save::Game, Save::AddWord, Save::DeleteWord})
    for (const DiskFault &fault : kDiskFaults) rows.push_back({save, &fault});
  return rows;
}

class SaveFaultTable : public ::testing::TestWithParam<SaveRow> {};

TEST_P(SaveFaultTable, OldFileStaysWholeAndThePersonIsTold) {
  // Stops the row at once when the wrappers are not in place, rather than at the hit count.
  ASSERT_TRUE(faults::Installed());
  const SaveRow row = GetParam();
  Table t;
  const auto before = Snapshot(t.folder);
  std::string told;
  int hits = 0;
  {
    std::vector<std::unique_ptr<faults::Fault>> armed;
    for (const auto &[call, error, allow] : row.fault->calls)
      armed.push_back(std::make_unique<faults::Fault>(call, error, t.folder.string(), allow));
    told = RunSave(t, row.save);
    // Hits are summed inside the scope, before the faults are disarmed; the checks below run with
    // the disk working again.
    for (const auto &fault : armed) hits += fault->Hits();
  }
  ASSERT_GT(hits, 0) << "the fault never struck";
  const int error = std::get<1>(row.fault->calls.front());
  // Told: which save failed and the system's own words for why.
  EXPECT_NE(told.find(SaveTold(row.save)), std::string::npos) << told;
  EXPECT_NE(told.find(std::strerror(error)), std::string::npos) << told;
  // On disk: exactly what was there before, no partial or temporary file.
  EXPECT_EQ(Snapshot(t.folder), before);
  // In the game: the dictionary as it was.
  EXPECT_FALSE(IsWord(t.game.Lexicon, "DOG"));
  EXPECT_TRUE(IsWord(t.game.Lexicon, "CAT"));
  // Prints one row of a table of faults and outcomes.
  std::cout << "| " << SaveName(row.save) << " | " << row.fault->fault << " | " << told
            << " | every file as before |\n";
}

std::string SaveRowName(const ::testing::TestParamInfo<SaveRow> &info) {
  std::string name = std::string(SaveName(info.param.save)) + "_" + info.param.fault->fault;
  // Test names take only letters, digits and underscores: "Save game" with "disk full at once"
  // becomes Save_game_disk_full_at_once.
  for (char &c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTable, ::testing::ValuesIn(SaveRows()), SaveRowName);

// Without a fault the same saves go through: the rows above fail because of the fault.
TEST(SaveFaultTableControl, EverySaveWorksWithoutAFault) {
  // One Table for all four saves in turn, so the checks below see every change together.
  Table t;
  for (Save save : {Save::Preferences, Save::Game, Save::AddWord, Save::DeleteWord}) {
    const std::string told = RunSave(t, save);
    EXPECT_TRUE(told.empty() || told == "Preferences saved") << SaveName(save) << ": " << told;
  }
  EXPECT_NE(ReadFile(t.folder / "Vorpane.ini").find("New"), std::string::npos);
  // rfind at position 0 tests that the file starts with this text.
  EXPECT_EQ(ReadFile(t.folder / "game.vr2").rfind("0\r\n", 0), 0u);
  EXPECT_TRUE(IsWord(t.game.Lexicon, "DOG"));
  EXPECT_FALSE(IsWord(t.game.Lexicon, "CAT"));
  std::set<std::string> names;
  for (const auto &[name, bytes] : Snapshot(t.folder)) names.insert(name);
  // No temporary file remains beside the three files the Table made.
  EXPECT_EQ(names, (std::set<std::string>{"English(UK).vr1", "Vorpane.ini", "game.vr2"}));
}

// ---- Reading with the disk failing ---------------------------------------------------

TEST(ReadFaultTable, AnUnreadablePreferencesFileGivesTheDefaultsAndSaysSo) {
  Table t;
  // Name=Kept and Sort=2 would show if any of the file had been used; the seat name must be the
  // default instead.
  WriteFile(t.folder / "Vorpane.ini", "[Player1]\r\nName=Kept\r\nSort=2\r\n");
  const auto before = Snapshot(t.folder);
  std::vector<std::string> told;
  {
    const faults::Fault fault(Call::Read, EIO, "Vorpane.ini");
    WindowPreferences window;
    told = LoadSettings(t.game, window);
    EXPECT_GT(fault.Hits(), 0);
  }
  EXPECT_EQ(t.game.State.PlayerNames[1], "Player 1");
  EXPECT_EQ(t.game.State.PlayerKinds[1], pkHuman);
  // One line, naming the read failure and quoting EIO's text.
  ASSERT_EQ(told.size(), 1u) << Joined(told);
  EXPECT_NE(told[0].find("cannot be read"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find(std::strerror(EIO)), std::string::npos) << told[0];
  EXPECT_EQ(Snapshot(t.folder), before);
}

TEST(ReadFaultTable, AnUnreadableSavedGameIsNotLoadedAndSaysWhy) {
  Table t;
  t.shell.dialogAnswers = {(t.folder / "game.vr2").string()};
  // Saved without faults first, so the file is sound and only the read fails.
  ASSERT_TRUE(Succeeded(SaveGame(t.game)));
  // Changed after saving: had the load gone through, this name would be replaced.
  t.game.State.PlayerNames[1] = "Changed";
  std::string told;
  {
    const faults::Fault fault(Call::Read, EIO, "game.vr2");
    t.shell.dialogAnswers = {(t.folder / "game.vr2").string()};
    EXPECT_FALSE(Kept(LoadGame(t.game), told));
    EXPECT_GT(fault.Hits(), 0);
  }
  EXPECT_NE(told.find("Saved Game Not Loaded"), std::string::npos) << told;
  EXPECT_NE(told.find("cannot read"), std::string::npos) << told;
  EXPECT_EQ(t.game.State.PlayerNames[1], "Changed");
}

TEST(ReadFaultTable, AnUnreadableDictionaryLeavesTheStoreAsItWas) {
  Table t;
  WriteFile(t.folder / "English(US).vr1", LexiconBytes(kOtherWords));
  Result<> loaded;
  {
    // Only the US file's reads fail; the UK words already loaded are untouched.
    const faults::Fault fault(Call::Read, EIO, "English(US)");
    loaded = t.game.Lexicon.LoadLexicon((t.folder / "English(US).vr1").string());
    EXPECT_GT(fault.Hits(), 0);
  }
  EXPECT_FALSE(loaded.ok());
  EXPECT_NE(loaded.message().find("English(US).vr1"), std::string::npos);
  EXPECT_TRUE(IsWord(t.game.Lexicon, "CAT"));
  EXPECT_FALSE(IsWord(t.game.Lexicon, "DOG"));
}

// ---- The dictionary file changes under the running game ------------------------------

struct ChangeRow {
  const char *fault;
  std::function<void(const fs::path &)> change;  // done to the dictionary file
  const char *told;
};

// The row's fault in test listings, not its bytes.
void PrintTo(const ChangeRow &row, std::ostream *out) { *out << row.fault; }

class DictionaryChangeTable : public ::testing::TestWithParam<ChangeRow> {};

TEST_P(DictionaryChangeTable, AnEditNeverWritesTheStoreOverIt) {
  const ChangeRow &row = GetParam();
  Table t;
  // The change happens after the store was loaded from the file, before the snapshot.
  row.change(t.Lexicon());
  const auto before = Snapshot(t.folder);
  // Both edits run on the same Table, so the first refusal must leave things as the second needs
  // them.
  for (Save save : {Save::AddWord, Save::DeleteWord}) {
    const std::string told = RunSave(t, save);
    EXPECT_NE(told.find(row.told), std::string::npos) << told;
    EXPECT_NE(told.find("left as it is"), std::string::npos) << told;
    EXPECT_EQ(Snapshot(t.folder), before);
    EXPECT_TRUE(IsWord(t.game.Lexicon, "CAT"));
    EXPECT_FALSE(IsWord(t.game.Lexicon, "DOG"));
    std::cout << "| " << SaveName(save) << " | " << row.fault << " | " << told << " | the folder as before |\n";
  }
}

// Rows are named by index, since the fault texts hold spaces.
INSTANTIATE_TEST_SUITE_P(
    Faults, DictionaryChangeTable,
    ::testing::Values(
        ChangeRow{"dictionary file deleted", [](const fs::path &p) { fs::remove(p); }, "is missing"},
        ChangeRow{"dictionary file damaged in place",
                  [](const fs::path &p) { WriteFile(p, "\x01\x02 not a lexicon"); }, "has been replaced or changed"},
        ChangeRow{"dictionary file replaced by another sound one",
                  [](const fs::path &p) {
                    // Written beside the file and renamed over it, so the path holds a new file
                    // rather than changed bytes.
                    WriteFile(p.string() + ".new", LexiconBytes(kOtherWords));
                    fs::rename(p.string() + ".new", p);
                  },
                  "has been replaced or changed"}),
    [](const ::testing::TestParamInfo<ChangeRow> &info) { return "Row" + std::to_string(info.index); });

// ---- The data folder -------------------------------------------------------------------

struct Folders {
  Folders() : game(shell) {
    static int counter = 0;
    root = fs::temp_directory_path() / ("vorpane-folders-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(root / "program");
    // The only dictionary is in the program folder; the data folder under home does not exist yet.
    WriteFile(root / "program" / "English(UK).vr1", LexiconBytes(kWords));
    game.Paths.ProgramFolder = (root / "program").string() + "/";
    game.Paths.DataFolder = (root / "home" / "Vorpane").string() + "/";
  }
  ~Folders() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  HeadlessShell shell;
  Game game;
  fs::path root;
};

TEST(DataFolderFaultTable, AFolderThatCannotBeMadeFallsBackToTheProgramFolderAndSaysSo) {
  Folders f;
  std::string told;
  {
    // Any mkdir under home fails, and no file may be made in the program folder, so neither can
    // take data.
    const faults::Fault noFolder(Call::MakeFolder, EACCES, (f.root / "home").string());
    const faults::Fault readOnly(Call::Create, EROFS, (f.root / "program").string());
    told = PrepareDataFolder(f.game);
    EXPECT_GT(noFolder.Hits(), 0);
    // The game starts and plays with the shipped dictionary.
    ASSERT_TRUE(CheckDictionaries(f.game));
    EXPECT_TRUE(LoadSelectedLexicon(f.game).ok());
    EXPECT_TRUE(IsWord(f.game.Lexicon, "CAT"));
    // Saving says why not, and changes nothing.
    std::string error;
    EXPECT_FALSE(Kept(SaveSettings(f.game, WindowPreferences{}), error));
    EXPECT_NE(error.find(std::strerror(EROFS)), std::string::npos) << error;
  }
  EXPECT_EQ(f.game.Paths.DataFolder, f.game.Paths.ProgramFolder);
  EXPECT_NE(told.find("Preferences, saved games and dictionary changes cannot be kept"), std::string::npos) << told;
  EXPECT_NE(told.find(std::strerror(EACCES)), std::string::npos) << told;
  // Nothing was made under home and the program folder still holds only its dictionary.
  EXPECT_FALSE(fs::exists(f.root / "home"));
  EXPECT_EQ(Snapshot(f.root / "program").size(), 1u);
}

TEST(DataFolderFaultTable, AReadOnlyDataFolderWithItsDictionariesIsKeptAndSaysSo) {
  Folders f;
  // The first run, with no faults, makes the data folder; the second then finds it already there.
  ASSERT_TRUE(PrepareDataFolder(f.game).empty());  // installs the dictionary
  const std::string data = f.game.Paths.DataFolder;
  std::string told;
  {
    // Creating any file in the data folder now fails, so the second run finds it read-only.
    const faults::Fault readOnly(Call::Create, EROFS, data);
    told = PrepareDataFolder(f.game);
  }
  EXPECT_EQ(f.game.Paths.DataFolder, data);
  EXPECT_NE(told.find("cannot be kept"), std::string::npos) << told;
  EXPECT_NE(told.find(std::strerror(EROFS)), std::string::npos) << told;
  // The folder is kept with its installed dictionary, not swapped for the program folder.
  EXPECT_TRUE(fs::exists(data + "English(UK).vr1"));
}

TEST(DataFolderFaultTable, AWritableFolderSaysNothing) {
  Folders f;
  EXPECT_EQ(PrepareDataFolder(f.game), "");
  EXPECT_EQ(Snapshot(f.game.Paths.DataFolder).size(), 1u);  // the dictionary, no probe left
}

TEST(DataFolderFaultTable, ADictionaryMissingInBothFoldersIsMarkedAndAnotherChosen) {
  Folders f;
  f.game.State.SelectedDictionary = 1;  // English (US): in neither folder
  ASSERT_TRUE(PrepareDataFolder(f.game).empty());
  ASSERT_TRUE(CheckDictionaries(f.game));
  // Both unfound dictionaries carry the caption, and the selection moves to the one that exists.
  EXPECT_EQ(f.game.State.DictionaryTable[1].Caption, MissingFileCaption);
  EXPECT_EQ(f.game.State.DictionaryTable[2].Caption, MissingFileCaption);
  EXPECT_EQ(f.game.State.SelectedDictionary, 0);
  EXPECT_TRUE(LoadSelectedLexicon(f.game).ok());
  // No message is shown for a missing dictionary while another can be used.
  EXPECT_TRUE(f.shell.messages.empty());
  std::cout << "| start-up | the selected dictionary missing in both folders | nothing; the window caption and the "
               "chooser say \"Missing File\" for it, another is selected | nothing written but the installed copy |\n";
}

TEST(DataFolderFaultTable, AllThreeDictionariesMissingEndsWithOneMessage) {
  Folders f;
  fs::remove(f.root / "program" / "English(UK).vr1");
  // Its message is not checked; only the dictionary check's is.
  PrepareDataFolder(f.game);
  EXPECT_EQ(CheckDictionaries(f.game).message(), "All Dictionaries Missing");
  EXPECT_EQ(f.shell.beeps, 1);
  // Nothing was copied in, as there was nothing to copy.
  EXPECT_TRUE(fs::is_empty(f.game.Paths.DataFolder));
  std::cout << "| start-up | all three dictionaries missing | beep, \"All Dictionaries Missing\", the program ends "
               "without a window | an empty data folder |\n";
}

// ---- Damaged preferences files ---------------------------------------------------------

struct SettingsRow {
  const char *fault;
  std::function<void(const fs::path &)> make;  // makes Vorpane.ini
  std::vector<std::string> told;               // parts of the lines told, in order
};

void PrintTo(const SettingsRow &row, std::ostream *out) { *out << row.fault; }

class SettingsFileTable : public ::testing::TestWithParam<SettingsRow> {};

TEST_P(SettingsFileTable, DefaultsAndALineForWhatWasReplaced) {
  const SettingsRow &row = GetParam();
  Table t;
  const fs::path path = t.folder / "Vorpane.ini";
  // The Table's own file is removed so the row's maker starts from no file.
  fs::remove(path);
  row.make(path);
  const auto before = Snapshot(t.folder);
  WindowPreferences window;
  // Unusual seats are set before loading, so the expected human, computer and off seats can only
  // come from the load.
  t.game.State.PlayerKinds = {pkOff, pkOff, pkOff, pkHuman, pkHuman};
  const std::vector<std::string> told = LoadSettings(t.game, window);
  const GameState &s = t.game.State;
  EXPECT_EQ(s.PlayerKinds[1], pkHuman);
  EXPECT_EQ(s.PlayerKinds[2], pkComputer);
  EXPECT_EQ(s.PlayerKinds[3], pkOff);
  EXPECT_EQ(s.EasyLevel[2], 2);
  EXPECT_EQ(s.SelectedDictionary, 0);
  EXPECT_EQ(window.Background, "Default");
  // The told lines must match the row's parts one for one and in order; a row with none expects
  // silence.
  ASSERT_EQ(told.size(), row.told.size()) << Joined(told);
  for (std::size_t i = 0; i < told.size(); ++i) EXPECT_NE(told[i].find(row.told[i]), std::string::npos) << told[i];
  EXPECT_EQ(Snapshot(t.folder), before);  // reading changes nothing
  std::cout << "| start-up | Vorpane.ini " << row.fault << " | " << (told.empty() ? "(nothing)" : Joined(told))
            << " | the file as it was |\n";
}

// Writes a short valid file, then extends it to size; the added tail reads as zero bytes.
void Sparse(const fs::path &path, std::uintmax_t size) {
  WriteFile(path, "[Player2]\r\nSort=3\r\n");
  fs::resize_file(path, size);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SettingsFileTable,
    ::testing::Values(
        SettingsRow{"binary garbage",
                    [](const fs::path &p) {
                      std::string bytes;
                      // 4096 bytes from a fixed formula, the same on every run.
                      for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919) & 0xFF);
                      WriteFile(p, bytes);
                    },
                    {}},
        SettingsRow{"empty", [](const fs::path &p) { WriteFile(p, ""); }, {}},
        SettingsRow{"100 MB", [](const fs::path &p) { Sparse(p, 100u << 20); }, {"too large"}},
        SettingsRow{"a folder", [](const fs::path &p) { fs::create_directories(p / "inside"); }, {"is not a file"}},
        SettingsRow{"a symlink loop", [](const fs::path &p) { fs::create_symlink(p, p); }, {"cannot be read"}},
        SettingsRow{"out-of-range values",
                    [](const fs::path &p) {
                      // Each bad value gets its own line, in the reader's order rather than the
                      // file's: HintsOn is told before Dictionary, and the picture last.
                      WriteFile(p,
                                "[Player2]\r\nSort=9\r\nEasy=-1\r\n[Player3]\r\nLong=99999999999\r\n"
                                "[Options]\r\nDictionary=7\r\nHintsOn=yes\r\nBackground=/no/such/picture.bmp\r\n");
                    },
                    {"[Player2] Sort \"9\" is not 1..3; using 2", "[Player2] Easy \"-1\" is not 0..4; using 2",
                     "[Player3] Long \"99999999999\" is not -2..2; using 0",
                     "[Options] HintsOn \"yes\" is not 0 or 1; using 1",
                     "[Options] Dictionary \"7\" is not 0..2; using 0", "/no/such/picture.bmp is missing"}}),
    [](const ::testing::TestParamInfo<SettingsRow> &info) { return "Row" + std::to_string(info.index); });

// ---- Saved games and the dictionary they were made with --------------------------------

TEST(SavedGameDictionaryTable, AGameOfAnotherDictionarySwitchesToIt) {
  Table t;
  WriteFile(t.folder / "English(US).vr1", LexiconBytes(kOtherWords));
  // The game is written while the US dictionary is selected, then the selection goes back to UK
  // before loading.
  t.game.State.SelectedDictionary = 1;
  const std::string path = (t.folder / "us.vr2").string();
  ASSERT_TRUE(Succeeded(WriteGameFile(t.game, path)));
  t.game.State.SelectedDictionary = 0;
  ASSERT_TRUE(Succeeded(LoadGameFile(t.game, path, true)));
  EXPECT_EQ(t.game.State.SelectedDictionary, 1);
  // DOG, found only in the US file, proves the store was reloaded.
  EXPECT_TRUE(IsWord(t.game.Lexicon, "DOG"));
  EXPECT_FALSE(IsWord(t.game.Lexicon, "CAT"));
}

TEST(SavedGameDictionaryTable, AGameOfAMissingDictionaryIsRefusedAndNothingChanges) {
  Table t;
  t.game.State.SelectedDictionary = 1;
  const std::string path = (t.folder / "us.vr2").string();
  std::string error;
  ASSERT_TRUE(Succeeded(WriteGameFile(t.game, path)));
  t.game.State.SelectedDictionary = 0;
  // Marks the US dictionary as missing, as the start-up check does for a file it cannot find.
  t.game.State.DictionaryTable[1].Caption = MissingFileCaption;
  t.game.State.PlayerNames[1] = "Changed";
  EXPECT_FALSE(Kept(LoadGameFile(t.game, path, true), error));
  // The whole message, with two carriage returns between its two parts.
  EXPECT_EQ(error, "Saved Game Not Loaded\r\rDictionary - English(US).vr1 is missing");
  EXPECT_EQ(t.game.State.SelectedDictionary, 0);
  EXPECT_EQ(t.game.State.PlayerNames[1], "Changed");
  EXPECT_TRUE(IsWord(t.game.Lexicon, "CAT"));
}

TEST(SavedGameDictionaryTable, AGameWithAWordTheDictionaryHasSinceLostLoadsAndKeepsIt) {
  Table t;
  GameState &s = t.game.State;
  // CAT on the board, laid when it was a word.
  for (int c = 0; c < 3; ++c) {
    const char letter = "CAT"[c];
    // Each letter is taken out of the bag so the tiles on the board and in the bag still add up.
    s.TileBag[s.TileBag.find(letter)] = ' ';
    --s.BagCount;
    s.BoardLetters[5][4 + c] = static_cast<unsigned char>(letter);
    s.BoardHeights[5][4 + c] = 1;
  }
  s.TurnStartLetters = s.BoardLetters;
  s.FirstMove = false;
  const std::string path = (t.folder / "cat.vr2").string();
  ASSERT_TRUE(Succeeded(WriteGameFile(t.game, path)));
  ASSERT_TRUE(DeleteLexiconWord(t.game.Lexicon, t.Lexicon(), "CAT").ok());
  // Clearing one square shows that the load restores the board from the file.
  s.BoardLetters[5][4] = ' ';
  ASSERT_TRUE(Succeeded(LoadGameFile(t.game, path, true)));
  EXPECT_EQ(s.BoardLetters[5][4], 'C');
  EXPECT_FALSE(IsWord(t.game.Lexicon, "CAT"));
  // Deleting CAT leaves CATS, and the board keeps the word the dictionary lost.
  EXPECT_TRUE(IsWord(t.game.Lexicon, "CATS"));
}

}  // namespace
