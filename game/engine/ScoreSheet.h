// The lines of a seat's score sheet and the score fields of its page. Every line starts
// with the points it adds (a rack charge is the negative number in parentheses), a tab,
// then the text.
#pragma once

#include <string>

#include "engine/GameState.h"

namespace vorpane {

class Game;

extern const char *const TimeOutSheetLine;  // "0\t--==< TIME OUT >==--"

// "score\tWORD" then the crosses: " " and " crossword" for each (ExpandQu spelling).
std::string MoveSheetLine(const TBestMove &move);
// "0\t=> " and the exchanged tiles, or "PASSED" when none.
std::string ExchangeSheetLine(const std::string &exchangedTiles);
// "(-charge)\tletters", e.g. "(-10)\tQX".
std::string ChargeSheetLine(int charge, const std::string &letters);
// The points a line adds: "12\t..." gives 12, "(-10)\t..." gives -10; 0 when unreadable.
int SheetLineScore(const std::string &line);
// Sum of the points of every line.
int SheetTotal(const SeatSheet &sheet);

// Appends a line to the seat's sheet and tells the view.
void AddSheetLine(Game &game, int seat, const std::string &line);
// Total and average fields from PlayerScores (the average is the total divided by the
// number of lines, rounded toward zero).
void RefreshSeatTotals(Game &game, int seat);
// The best-word field shows the word (ExpandQu spelling) and the best-score field its score.
void ShowBestWord(Game &game, int seat, int score, const std::string &word);

}  // namespace vorpane
