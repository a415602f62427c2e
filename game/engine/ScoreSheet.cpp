/*
 * Builds the lines of a seat's score sheet in the form points, tab, text, reads the points back
 * from them, and fills the seat's total, average and best-word fields, telling the view after each
 * change.
 */
#include "engine/ScoreSheet.h"

#include "engine/Game.h"
#include "engine/MoveCheck.h"
#include "lexicon/LexiconWords.h"
#include "base/Text.h"

namespace vorpane {

const char *const TimeOutSheetLine = "0\t--==< TIME OUT >==--";

std::string MoveSheetLine(const TBestMove &move) { return MoveText(move, "\t"); }

std::string ExchangeSheetLine(const std::string &exchangedTiles) {
  return std::string("0\t=> ") + (exchangedTiles.empty() ? std::string("PASSED") : exchangedTiles);
}

std::string ChargeSheetLine(int charge, const std::string &letters) {
  // The charge is negated, so a charge of 10 shows as (-10).
  return "(" + IntToText(-charge) + ")\t" + letters;
}

int SheetLineScore(const std::string &line) {
  // With no tab, the whole line is the head; "(-10)\tQX" gives the head "(-10)", stripped to
  // "-10", so -10, and "0\t=> PASSED" gives 0.
  std::string head = line.substr(0, line.find('\t'));
  if (head.size() >= 2 && head.front() == '(' && head.back() == ')') head = head.substr(1, head.size() - 2);
  long long value = 0;
  return ParseInteger(head, value) ? static_cast<int>(value) : 0;
}

int SheetTotal(const SeatSheet &sheet) {
  int total = 0;
  for (const std::string &line : sheet.Lines) total += SheetLineScore(line);
  return total;
}

void AddSheetLine(Game &game, int seat, const std::string &line) {
  game.State.ScoreSheets[seat].Lines.push_back(line);
  game.display().SeatSheetChanged(seat);
}

void RefreshSeatTotals(Game &game, int seat) {
  GameState &s = game.State;
  SeatSheet &sheet = s.ScoreSheets[seat];
  const int score = s.PlayerScores[seat];
  sheet.TotalText = IntToText(score);
  const int lines = static_cast<int>(sheet.Lines.size());
  // Integer division, e.g. a score of 95 over 4 lines shows 23; a sheet with no lines shows an
  // empty average.
  sheet.AverageText = lines > 0 ? IntToText(score / lines) : std::string();
  game.display().SeatSheetChanged(seat);
}

void ShowBestWord(Game &game, int seat, int score, const std::string &word) {
  SeatSheet &sheet = game.State.ScoreSheets[seat];
  sheet.BestScoreText = IntToText(score);
  sheet.BestWordText = ExpandQu(UpperWord(word));
  game.display().SeatSheetChanged(seat);
}

}  // namespace vorpane
