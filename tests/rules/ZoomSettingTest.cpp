// The window's zoom in "Vorpane.ini": older files without the key open at 100 %, only the
// four zooms are taken, saving the zoom alone keeps every other key, and full screen picks
// the largest zoom that fits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "ResultAssert.h"
#include "engine/Game.h"
#include "engine/Settings.h"
#include "shell/HeadlessShell.h"

using namespace vorpane;
namespace fs = std::filesystem;

namespace {

// Each test gets its own empty temporary folder, named with the process id and the test name, and
// uses it as the game's data folder. The folder is removed both before and after the test.
struct ZoomFile : ::testing::Test {
  HeadlessShell shell;
  Game game{shell};
  fs::path folder;

  ZoomFile() {
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    // One folder, not a folder in a folder: a case's name ("Name/3") holds a '/'.
    std::string name = "vorpane-zoom-" + std::to_string(::getpid()) + "-" + info->name();
    for (char &ch : name)
      if (ch == '/') ch = '_';
    folder = fs::temp_directory_path() / name;
    // Clears anything left under the same name before the folder is recreated empty.
    fs::remove_all(folder);
    fs::create_directories(folder);
    game.Paths.DataFolder = folder.string() + "/";
  }
  ~ZoomFile() override { fs::remove_all(folder); }

  // Binary mode writes the text byte for byte, with '\n' line ends as given.
  void WriteIni(const std::string &text) { std::ofstream(folder / "Vorpane.ini", std::ios::binary) << text; }
  std::string ReadIni() const {
    std::ifstream in(folder / "Vorpane.ini", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// One row of the zoom-key table used by the parameterised tests below.
struct ZoomValue {
  const char *text;  // nullptr: no key
  int zoom;
  bool noted;
};

class ZoomValues : public ZoomFile, public ::testing::WithParamInterface<ZoomValue> {};

// Zoom is preset to 200, so a case expecting 100 shows the loader wrote the fallback instead of
// leaving the old value.
TEST_P(ZoomValues, OnlyTheFourZoomsAreTaken) {
  const ZoomValue &v = GetParam();
  WriteIni(std::string("[Options]\nSoundEffects=0\n") + (v.text ? std::string("Zoom=") + v.text + "\n" : ""));
  WindowPreferences window;
  window.Zoom = 200;
  const std::vector<std::string> notes = LoadSettings(game, window);
  EXPECT_EQ(window.Zoom, v.zoom);
  // A note is expected exactly when the key is present but its value is not accepted.
  EXPECT_EQ(!notes.empty(), v.noted);
  // Start-up reads the same answer before any window exists.
  EXPECT_EQ(ReadZoom(game.Paths.DataFolder), v.zoom);
}

// Only 100, 125, 150 and 200 are taken. Other numbers, text and an empty value fall back to 100
// with a note, and a missing key gives 100 with no note.
const ZoomValue kZoomValues[] = {
    {nullptr, 100, false}, {"100", 100, false}, {"125", 125, false}, {"150", 150, false},
    {"200", 200, false},   {"110", 100, true},  {"300", 100, true},  {"75", 100, true},
    {"big", 100, true},    {"", 100, true},
};

// Each case's name is built from its index instead of its text, which may be empty.
INSTANTIATE_TEST_SUITE_P(Settings, ZoomValues, ::testing::ValuesIn(kZoomValues),
                         [](const ::testing::TestParamInfo<ZoomValue> &info) {
                           return std::string(info.param.text ? "Zoom_" : "NoKey_") + std::to_string(info.index);
                         });

TEST_F(ZoomFile, NoFileOpensAtOneHundred) { EXPECT_EQ(ReadZoom(game.Paths.DataFolder), 100); }

// After saving only the zoom, the player name, the options and the unknown [Mine] section must all
// still be read back.
TEST_F(ZoomFile, SavingTheZoomKeepsEveryOtherKey) {
  WriteIni("[Player1]\nName=Ada\n[Options]\nSoundEffects=0\nFullScreen=1\n[Mine]\nKept=yes\n");
  ASSERT_TRUE(Succeeded(SaveZoom(game.Paths.DataFolder, 150)));
  EXPECT_EQ(ReadZoom(game.Paths.DataFolder), 150);
  WindowPreferences window;
  LoadSettings(game, window);
  EXPECT_EQ(window.Zoom, 150);
  EXPECT_TRUE(window.FullScreen);
  EXPECT_EQ(game.State.PlayerNames[1], "Ada");
  EXPECT_FALSE(game.State.GameOptions.SoundEffects);
  EXPECT_NE(ReadIni().find("Kept"), std::string::npos);
}

TEST_F(ZoomFile, SaveSettingsWritesTheZoomItHolds) {
  WindowPreferences window;
  window.Zoom = 125;
  ASSERT_TRUE(Succeeded(SaveSettings(game, window)));
  EXPECT_EQ(ReadZoom(game.Paths.DataFolder), 125);
}

// A folder sitting at the file's path makes the write fail, and the error text must name the file.
TEST_F(ZoomFile, AZoomThatCannotBeSavedSaysWhy) {
  fs::create_directories(folder / "Vorpane.ini");  // a folder where the file should be
  std::string error;
  EXPECT_FALSE(Kept(SaveZoom(game.Paths.DataFolder, 150), error));
  EXPECT_NE(error.find("Vorpane.ini"), std::string::npos);
}

// In these cases a zoom fits when 695 and 529 scaled by it stay within the room. 1390x1058 fits
// 200 exactly, while 1389 wide drops to 150. At 1024x768, 150 needs 1042.5 pixels wide, so 125 is
// chosen. A 640x480 room fits no zoom and still gives 100.
TEST(FullScreenZoom, TheLargestZoomThatFits) {
  struct Case {
    int roomWidth, roomHeight, zoom;
  } cases[] = {
      {1024, 768, 125}, {1280, 1024, 150}, {1390, 1058, 200}, {1389, 1058, 150},
      {1920, 1080, 200}, {800, 600, 100},  {640, 480, 100},
  };
  for (const Case &c : cases)
    EXPECT_EQ(LargestFittingZoom(695, 529, c.roomWidth, c.roomHeight), c.zoom) << c.roomWidth << "x" << c.roomHeight;
}

}  // namespace
