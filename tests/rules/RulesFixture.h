// A game on the headless shell with a small lexicon, a display that records what the
// engine shows, and helpers to set up a board and play a typed move through CheckMove.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Game.h"
#include "shell/HeadlessShell.h"

namespace rules_test {

// Every display call the rules make, in order, as short text lines.
class RecordingDisplay : public vorpane::Display {
 public:
  void PaintSquare(int row, int col) override;
  void PaintRackSlot(int slot, unsigned char tile, bool alsoMini) override;
  void ShowStatus(vorpane::StatusField field, const std::string &text) override;
  void ShowErrorLine(const std::string &text) override;
  void HideErrorLine() override;
  void ShowGameMessage(const std::string &text, int seat, bool alert) override;
  void ShowPage(int page) override;
  void SetDictionaryWord(const std::string &word) override;
  void EnableControl(vorpane::GameControl control, bool enabled) override;
  void SetScreenCursor(vorpane::ScreenCursor cursor) override;
  void ShowBlankPicker(bool visible) override;

  std::vector<std::string> log;
  std::vector<std::string> errorLines;
  std::vector<std::string> dictionaryWords;
  std::vector<std::string> gameMessages;
  std::function<void(int, int)> onPaintSquare;
};

// Words of the test lexicon (listed spelling, lower case).
const std::vector<std::string> &TestWords();

class RulesFixture : public ::testing::Test {
 public:
  RulesFixture();

  // Existing (committed) tiles: letters from (row, col) along the row, or down the
  // column; a lower-case letter is a blank. Every square gets the given height.
  void Place(int row, int col, const std::string &letters, bool down = false, int height = 1);
  // The turn starts: TurnStartLetters = BoardLetters, BestMove reset.
  void StartTurn();
  // Lays "R,C,X R,C,X ..." from a rack holding exactly those tiles (plus extra), scripts
  // the blanks' letters, runs CheckMove and returns MoveErrorCode.
  int Play(const std::string &moves, bool ctrlHeld = false, const std::string &extraRack = "");
  // Lays the tiles only; fails the test on a refused placement.
  void Lay(const std::string &moves);

  vorpane::HeadlessShell shell{11};
  RecordingDisplay view;
  vorpane::Game game{shell, &view};
};

}  // namespace rules_test
