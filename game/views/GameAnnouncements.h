// What the game says aloud to a screen reader, from the engine's display calls: a tile
// laid or taken back in a person's turn, a refusal, a hint with its rank and score, each
// seat's move with its word and score (or its pass or exchange), whose turn it is, the
// game's end with the winner. The clock and the search's passing best words are not
// told; Report says the time, the tiles left and the scores when asked.
#pragma once

#include <QString>
#include <array>
#include <string>

#include "engine/Display.h"
#include "engine/GameState.h"

namespace vorpane {

class Announcer;
class Game;

class GameAnnouncements : public Display {
 public:
  GameAnnouncements(const Game &game, Announcer &announcer);

  void PaintSquare(int row, int col) override;
  void PaintBoard() override;
  void ShowSeatColour(int seat) override;
  void ShowErrorLine(const std::string &text) override;
  void ShowGameMessage(const std::string &text, int seat, bool alert) override;
  void SeatSheetChanged(int seat) override;
  void ShowStatus(StatusField field, const std::string &text) override;

  // "Time 02:15. 61 tiles left. Ann 40, Computer 2 57."
  void Report();

 private:
  QString SeatName(int seat) const;

  const Game &game_;
  Announcer &announcer_;
  // Each square as last told: a tile laid this turn is told once, and its going too.
  std::array<std::array<unsigned char, BoardSize + 1>, BoardSize + 1> told_{};
  PerSeat<std::size_t> sheetLines_{};
  QString elapsed_;
};

// The words a screen reader says for a line of a seat's score sheet ("CAT for 6
// points", "passed", "exchanged 3 tiles"); empty for a line that tells no move.
QString SpokenSheetLine(const std::string &line);
// A hint's strip text ("2/10  23  WORD") as words ("Hint 2 of 10: WORD, 23 points");
// empty when text is no hint.
QString SpokenHint(const std::string &text);

}  // namespace vorpane
