// The board's keys while a person's turn waits for its move: the arrows move the cursor
// frame, a letter lays that rack tile at it, "?" then a letter lays the blank as that
// letter, Space turns the typing direction, Backspace takes back the tile typed last and
// Escape every tile laid this turn. While the blank picker waits, a letter picks it. In
// an exchange a letter ("?" the blank) puts that rack tile aside as a click on it does,
// and Backspace brings back the one put aside last.
// Each key only changes the state and a square or a slot, as a drop does. The frame
// first shows with the first board key; from then on it shows in every person's turn.
#pragma once

#include <QKeyEvent>

#include "engine/Display.h"
#include "engine/KeyboardPlay.h"

namespace vorpane {

class Game;
class TBoardBack;
class TBlankPicker;

class BoardKeys : public Display {
 public:
  BoardKeys(Game &game, TBoardBack &board, TBlankPicker &picker);

  // True when the key was the board's (the caller then stops it there).
  bool KeyPress(const QKeyEvent &event);
  const KeyboardPlay &Play() const { return play_; }
  TBoardBack &Board() { return board_; }

  // The frame goes with the board's turn and comes back with it.
  void EnableControl(GameControl control, bool enabled) override;

 private:
  bool Accepting() const;
  bool PickBlankLetter(unsigned char letter);
  bool ExchangeKey(const QKeyEvent &event, unsigned char letter);
  void ShowFrame();

  Game &game_;
  TBoardBack &board_;
  TBlankPicker &picker_;
  KeyboardPlay play_;
  bool frameWanted_ = false;
};

}  // namespace vorpane
