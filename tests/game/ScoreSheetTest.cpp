// Score-sheet lines and score fields.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/ScoreSheet.h"

namespace vorpane::testing {
namespace {

// Builds a move with its cross words; CrossCount follows the list, so an empty list means no cross
// words.
TBestMove Move(int score, const std::string &word, std::vector<std::string> crosses) {
  TBestMove move;
  move.Score = score;
  move.Word = word;
  move.CrossCount = static_cast<int>(crosses.size());
  for (size_t k = 0; k < crosses.size(); ++k) move.CrossWords[k] = crosses[k];
  return move;
}

TEST(ScoreSheet, LineFormats) {
  EXPECT_EQ(MoveSheetLine(Move(6, "CAT", {})), "6\tCAT ");
  // Cross words follow the word after two spaces, one space apart; Q shows as Qu in the word and
  // in cross words, so QIT with qi and at reads "QuIT  qui at".
  EXPECT_EQ(MoveSheetLine(Move(14, "QIT", {"qi", "at"})), "14\tQuIT  qui at");
  // A blank's letter shows in upper case in the word; cross words stay lower case.
  EXPECT_EQ(MoveSheetLine(Move(8, "CaT", {"ta"})), "8\tCAT  ta");
  EXPECT_EQ(ExchangeSheetLine("XZ"), "0\t=> XZ");
  // An exchange of no tiles is written as a pass.
  EXPECT_EQ(ExchangeSheetLine(""), "0\t=> PASSED");
  EXPECT_EQ(std::string(TimeOutSheetLine), "0\t--==< TIME OUT >==--");
  // A charge is negative and written in parentheses.
  EXPECT_EQ(ChargeSheetLine(10, "QX"), "(-10)\tQX");
}

TEST(ScoreSheet, LinesAddUpToTheScore) {
  struct Case {
    std::string line;
    int score;
  };
  const Case cases[] = {{"6\tCAT ", 6},           {"0\t=> PASSED", 0}, {"0\t--==< TIME OUT >==--", 0},
                        {"(-10)\tQX", -10},       {"123\tWORD  ab", 123}, {"", 0}};
  // The score is the number before the tab, negative when in parentheses; an empty line scores 0.
  for (const Case &c : cases) EXPECT_EQ(SheetLineScore(c.line), c.score) << c.line;
  SeatSheet sheet;
  sheet.Lines = {"6\tCAT ", "0\t=> XZ", "12\tBAT  at", "(-5)\tQ"};
  // 6 + 0 + 12 - 5 = 13.
  EXPECT_EQ(SheetTotal(sheet), 13);
}

TEST(ScoreSheet, TotalsAverageAndBestWordFields) {
  HeadlessShell shell;
  Game game(shell);
  GameState &s = game.State;
  s.ScoreSheets[2].Lines = {"6\tCAT ", "0\t=> XZ", "11\tBAT  at"};
  s.PlayerScores[2] = 17;
  RefreshSeatTotals(game, 2);
  EXPECT_EQ(s.ScoreSheets[2].TotalText, "17");
  EXPECT_EQ(s.ScoreSheets[2].AverageText, "5") << "17 / 3 lines, rounded toward zero";
  // The best word is shown in upper case with Q as Qu, whatever the case of the letters passed in.
  ShowBestWord(game, 2, 11, "qIT");
  EXPECT_EQ(s.ScoreSheets[2].BestScoreText, "11");
  EXPECT_EQ(s.ScoreSheets[2].BestWordText, "QuIT");
}

}  // namespace
}  // namespace vorpane::testing
