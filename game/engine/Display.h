// What the engine asks of the views. Every call defaults to doing nothing, so a game
// runs the same with no view attached (tests, the command-line tool).
#pragma once

#include <string>

namespace vorpane {

enum class StatusField { TilesLeft, GameClock, BestMove, StatusText };

// The notebook page of the tile bag, shown while a person draws tiles by hand.
constexpr int TileBagPage = 8;

// Controls the turn loop enables, disables, shows or hides.
enum class GameControl {
  BoardView,
  Rack,
  Notebook,
  DictionaryChooser,
  TileBagView,
  LoadGame,
  SaveGame,
  SavePreferences,
  Solve,
  Done,
  Pass,
  Hint,
};

// The screen cursors; the number is the cursor's place in the window's cursor table:
// the arrow, then the cursor resources "C1".."C3".
enum class ScreenCursor {
  Arrow = 0,
  OverTile = 1,       // over a tile that can be picked up
  Holding = 2,        // a tile is in hand
  ChoosingBlank = 3,  // a blank's letter is being chosen
};
constexpr int ScreenCursorCount = 4;

class Display {
 public:
  virtual ~Display() = default;

  virtual void PaintSquare(int /*row*/, int /*col*/) {}
  virtual void PaintBoard() {}
  // tile is the slot's character; alsoMini repaints the seat page's mini rack too.
  virtual void PaintRackSlot(int /*slot*/, unsigned char /*tile*/, bool /*alsoMini*/) {}
  virtual void PaintRack() {}
  virtual void PaintBagSlot(int /*slot*/) {}
  virtual void PaintBag() {}
  // seat 1..4, or 0 for the neutral grey between games.
  virtual void ShowSeatColour(int /*seat*/) {}

  virtual void ShowStatus(StatusField /*field*/, const std::string & /*text*/) {}
  virtual void ShowErrorLine(const std::string & /*text*/) {}
  virtual void HideErrorLine() {}
  // seat 1..4 gives the strip its colour (its notebook page's), 0 the neutral grey.
  virtual void ShowGameMessage(const std::string & /*text*/, int /*seat*/, bool /*alert*/) {}
  // The seat's score sheet or one of its score fields changed in GameState::ScoreSheets.
  virtual void SeatSheetChanged(int /*seat*/) {}
  virtual void SeatNameChanged(int /*seat*/) {}
  virtual void ShowPage(int /*page*/) {}
  // The word the dictionary panel offers to add after a "not in dictionary" refusal
  // (stored spelling): it becomes the typed word, and the word label shows " " followed
  // by the word through ExpandQu.
  virtual void SetDictionaryWord(const std::string & /*word*/) {}
  virtual void OptionsChanged() {}
  virtual void DictionaryChanged() {}

  virtual void EnableControl(GameControl /*control*/, bool /*enabled*/) {}
  virtual void ShowControl(GameControl /*control*/, bool /*visible*/) {}
  virtual void SetStartCaption(const std::string & /*caption*/) {}
  virtual void SetScreenCursor(ScreenCursor /*cursor*/) {}
  // While shown, the engine waits for the person's letter: the picker sets
  // GameState::PickedLetter (or reports it through the shell) and nothing else.
  virtual void ShowBlankPicker(bool /*visible*/) {}
  // Lets the view show one step of a search or animation at once.
  virtual void Flush() {}
};

}  // namespace vorpane
