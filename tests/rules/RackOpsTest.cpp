/*
 * Covers rack operations for player 2, using a headless shell and a display that records pages
 * shown, changes to the tile-bag control and cursors. FindInRack gives a 1-based slot or 0, and
 * RemoveFromRack falls back to a blank for a lower-case letter. RefillRack draws automatically,
 * or, for a person with AutoTile off, shows page 8 and waits while the person drags tiles. That
 * wait ends on a full rack, an empty bag, an abort, a close request or AutoTile being switched on.
 * ExchangeAllTiles keeps blanks and S tiles and swaps the others, up to the number of tiles in the
 * bag.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Game.h"
#include "engine/RackOps.h"
#include "shell/HeadlessShell.h"
#include "engine/Sounds.h"

using namespace vorpane;

namespace {

// Drops spaces and sorts, so contents can be compared whatever slots they occupy.
std::string Sorted(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  std::sort(s.begin(), s.end());
  return s;
}

// Records only the three display calls these tests look at. bagEnabled grows only when the
// tile-bag view changes.
class PageDisplay : public Display {
 public:
  void ShowPage(int page) override { pages.push_back(page); }
  void EnableControl(GameControl control, bool enabled) override {
    if (control == GameControl::TileBagView) bagEnabled.push_back(enabled);
  }
  void SetScreenCursor(ScreenCursor cursor) override { cursors.push_back(static_cast<int>(cursor)); }
  std::vector<int> pages;
  std::vector<bool> bagEnabled;
  std::vector<int> cursors;
};

struct RackOps : ::testing::Test {
  HeadlessShell shell{5};
  PageDisplay view;
  Game game{shell, &view};

  // Player 2 is current, so Rack() is the rack the operations act on.
  RackOps() { game.State.CurrentPlayer = 2; }
  std::string &Rack() { return game.State.PlayerRacks[2]; }
  // Spreads the tiles every third slot, so "XYZ" fills slots 0, 3 and 6. Draws therefore have to
  // skip empty bag slots.
  void SetBag(const std::string &tiles) {
    game.State.TileBag = std::string(BagCapacity, ' ');
    for (size_t i = 0; i < tiles.size(); ++i) game.State.TileBag[i * 3] = tiles[i];
    game.State.BagCount = static_cast<int>(tiles.size());
  }
  // What a person does with the mouse: one tile from the bag into the first empty slot.
  void DragOneTileToTheRack() {
    std::string &bag = game.State.TileBag;
    const size_t from = bag.find_first_not_of(' ');
    const size_t to = Rack().find(' ');
    if (from == std::string::npos || to == std::string::npos) return;
    Rack()[to] = bag[from];
    bag[from] = ' ';
    --game.State.BagCount;
  }
};

// Slots are counted from 1. 'A' at index 0 gives 1, '@' gives 3 and the first space, at index 3,
// gives 4. A letter that is missing gives 0, and so does a space in a full rack.
TEST_F(RackOps, FindInRack) {
  Rack() = "AB@ E  ";
  EXPECT_EQ(FindInRack(game, 'A'), 1);
  EXPECT_EQ(FindInRack(game, '@'), 3);
  EXPECT_EQ(FindInRack(game, ' '), 4);
  EXPECT_EQ(FindInRack(game, 'Z'), 0);
  Rack() = "ABCDEFG";
  EXPECT_EQ(FindInRack(game, ' '), 0);
}

// 'e' takes the first '@' rather than an E. 'E' then takes the first E, and 'Q', which is absent,
// leaves the rack alone.
TEST_F(RackOps, RemoveFromRackTakesABlankForALowerCaseLetter) {
  Rack() = "E@E@   ";
  RemoveFromRack(game, 'e');
  EXPECT_EQ(Rack(), "E E@   ");
  RemoveFromRack(game, 'E');
  EXPECT_EQ(Rack(), "  E@   ");
  RemoveFromRack(game, 'Q');
  EXPECT_EQ(Rack(), "  E@   ");
}

// Five free slots take five of the seven bag tiles, leaving 2, while A and C keep their slots.
TEST_F(RackOps, RefillFillsEmptySlotsFromTheBag) {
  Rack() = "A C    ";
  SetBag("XYZWVUT");
  RefillRack(game, true);
  EXPECT_EQ(Rack().find(' '), std::string::npos);
  EXPECT_EQ(Rack()[0], 'A');
  EXPECT_EQ(Rack()[2], 'C');
  EXPECT_EQ(game.State.BagCount, 2);
  // One sound per tile, then the closing one.
  EXPECT_EQ(std::count(shell.sounds.begin(), shell.sounds.end(), SoundResource(Sound::TileToRack)), 6);
}

TEST_F(RackOps, RefillWithAnEmptyBagDrawsNothing) {
  Rack() = "A      ";
  SetBag("");
  RefillRack(game, false);
  EXPECT_EQ(Rack(), "A      ");
}

// The abort flag stops RefillRack before the first draw, so the rack and BagCount stay unchanged.
TEST_F(RackOps, RefillStopsAtOnceWhenAborted) {
  Rack() = "       ";
  SetBag("XYZ");
  game.State.AbortRequested = true;
  RefillRack(game, true);
  EXPECT_EQ(Rack(), "       ");
  EXPECT_EQ(game.State.BagCount, 3);
}

struct HandCase {
  const char *name;
  const char *bag;
  std::function<void(RackOps &, int)> person;  // called at each message pass
  const char *rackAfterWait;                   // sorted tiles in the rack when the wait ends
};

class HandDrawing : public RackOps, public ::testing::WithParamInterface<HandCase> {};

// Each case starts with a person's rack "AB" and five free slots. bagEnabled holding exactly one
// entry means the bag view was switched on and not yet off, so the rack recorded on the last such
// pass is the rack as the wait ended.
TEST_P(HandDrawing, WaitEndsOnItsExitConditions) {
  const HandCase &c = GetParam();
  game.State.PlayerKinds[2] = pkHuman;
  game.State.GameOptions.AutoTile = false;
  Rack() = "AB     ";
  SetBag(c.bag);
  std::string seenWhenWaitEnded;
  int passes = 0;
  shell.onMessages = [&] {
    if (view.bagEnabled.size() == 1) {  // still inside the by-hand wait
      c.person(*this, ++passes);
      seenWhenWaitEnded = Rack();
    }
  };
  RefillRack(game, false);
  EXPECT_EQ(view.pages, std::vector<int>{8});
  EXPECT_EQ(view.bagEnabled, (std::vector<bool>{true, false}));
  ASSERT_FALSE(view.cursors.empty());
  EXPECT_EQ(view.cursors.back(), 0);
  EXPECT_EQ(Sorted(seenWhenWaitEnded), c.rackAfterWait);
}

// RackFull drags five of seven tiles, BagEmpty drags both tiles and Aborted drags one before
// aborting. WindowClosing drags none, and AutoTileSwitchedOn drags one before the switch, so the
// wait ends with that rack.
const HandCase kHandCases[] = {
    {"RackFull", "CDEFGHI", [](RackOps &f, int) { f.DragOneTileToTheRack(); }, "ABCDEFG"},
    {"BagEmpty", "CD", [](RackOps &f, int) { f.DragOneTileToTheRack(); }, "ABCD"},
    {"Aborted", "CDEFG",
     [](RackOps &f, int pass) {
       if (pass == 1) f.DragOneTileToTheRack();
       if (pass == 3) f.game.State.AbortRequested = true;
     },
     "ABC"},
    {"WindowClosing", "CDEFG",
     [](RackOps &f, int pass) {
       if (pass == 2) f.game.State.CloseRequested = true;
     },
     "AB"},
    {"AutoTileSwitchedOn", "CDEFG",
     [](RackOps &f, int pass) {
       if (pass == 1) f.DragOneTileToTheRack();
       if (pass == 4) f.game.State.GameOptions.AutoTile = true;
     },
     "ABC"},
};

INSTANTIATE_TEST_SUITE_P(Rack, HandDrawing, ::testing::ValuesIn(kHandCases),
                         [](const ::testing::TestParamInfo<HandCase> &info) { return info.param.name; });

// No tile is dragged before AutoTile comes on, so all five free slots are drawn automatically from
// eight tiles, leaving 3.
TEST_F(RackOps, SwitchingAutoTileOnDuringTheWaitDrawsTheRestAutomatically) {
  game.State.PlayerKinds[2] = pkHuman;
  game.State.GameOptions.AutoTile = false;
  Rack() = "AB     ";
  SetBag("CDEFGHIJ");
  int passes = 0;
  shell.onMessages = [&] {
    if (++passes == 3) game.State.GameOptions.AutoTile = true;
  };
  RefillRack(game, false);
  EXPECT_EQ(Rack().find(' '), std::string::npos);
  EXPECT_EQ(game.State.BagCount, 3);
}

TEST_F(RackOps, HandDrawingWithAFullRackDoesNotWaitOrShowTheBagPage) {
  game.State.PlayerKinds[2] = pkHuman;
  game.State.GameOptions.AutoTile = false;
  Rack() = "ABCDEFG";
  SetBag("XYZ");
  RefillRack(game, false);
  EXPECT_TRUE(view.pages.empty());
  EXPECT_EQ(Rack(), "ABCDEFG");
}

// The bag holds three tiles, so only A, B and C leave the rack while D and E stay. The new tiles
// go into the freed slots before A, B and C go into the bag, which then holds exactly those three.
TEST_F(RackOps, ExchangeKeepsBlanksAndSAndDrawsBeforeReturning) {
  Rack() = "@SABCDE";
  SetBag("XYZ");
  const std::string returned = ExchangeAllTiles(game);
  EXPECT_EQ(returned, "ABC");
  EXPECT_EQ(Rack().substr(0, 2), "@S");
  EXPECT_EQ(Sorted(Rack().substr(2, 3)), "XYZ");  // the freed slots hold the new tiles
  EXPECT_EQ(Rack().substr(5), "DE");
  EXPECT_EQ(game.State.BagCount, 3);
  EXPECT_EQ(Sorted(game.State.TileBag), "ABC");
  EXPECT_EQ(shell.sounds.back(), SoundResource(Sound::TileToBag));
}

TEST_F(RackOps, ExchangeWithAnEmptyBagChangesNothing) {
  Rack() = "ABCDEFG";
  SetBag("");
  EXPECT_EQ(ExchangeAllTiles(game), "");
  EXPECT_EQ(Rack(), "ABCDEFG");
}

// Two spaces are freed on top of the four already empty, and six bag tiles fill all six. A and B
// then go back, so BagCount ends at 2.
TEST_F(RackOps, ExchangeOfAShortRack) {
  Rack() = "A S B  ";
  SetBag("XYZWVU");
  EXPECT_EQ(ExchangeAllTiles(game), "AB");
  EXPECT_EQ(Rack().find(' '), std::string::npos);
  EXPECT_EQ(game.State.BagCount, 2);
  EXPECT_EQ(Sorted(game.State.TileBag), "AB");
}

}  // namespace
