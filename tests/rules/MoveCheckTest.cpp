/*
 * Runs the table of DONE cases below through one parameterized test. Each case sets the first-move
 * flag, builds the existing tiles with its board function, lays its moves through Play and
 * compares the returned code. Code 0 must leave the turn done with the expected score, word, start
 * square and direction, a zero rating and no error line. Any other code must keep the turn open
 * with no score and exactly one error line. For code 3 that line names the refused word, which
 * also goes to the dictionary panel; for other codes it is MoveMessages at that code after a
 * space.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RulesFixture.h"
#include "engine/GameScratch.h"
#include "engine/GameTables.h"
#include "engine/MoveCheck.h"

using namespace vorpane;
using rules_test::RulesFixture;

namespace {

// One DONE case. Moves are written as "row,col,tile" separated by spaces, and "@" plus a letter
// lays a blank as that letter.
struct MoveCase {
  const char *name;
  bool firstMove;
  std::function<void(RulesFixture &)> board;  // existing tiles
  const char *moves;
  int code;
  int score;          // when code is 0
  const char *word;   // BestMove.Word when code is 0, BadWord for code 3
  // Start square and direction of the recorded move when code is 0. In the cases, 0 is a row word
  // and 1 is a column word.
  int row, col, direction;
};

class MoveCheckCases : public RulesFixture, public ::testing::WithParamInterface<MoveCase> {};

// Existing tiles used by several cases.
void CaAcross(RulesFixture &f) { f.Place(5, 4, "CA"); }
void CaDown(RulesFixture &f) { f.Place(4, 5, "CA", true); }
void CatAcross(RulesFixture &f) { f.Place(5, 4, "CAT"); }
void Nothing(RulesFixture &) {}

// Expected scores are written as sums of their parts. ConnectedThroughACrossWord's 4 + 6 matches
// the "10" that the Ctrl-held display shows for the same board.
const MoveCase kCases[] = {
    {"NoTileLaid", false, CatAcross, "", 1, 0, "", 0, 0, 0},
    {"TilesInNeitherRowNorColumn", true, Nothing, "5,5,C 6,6,A", 2, 0, "", 0, 0, 0},
    {"GapBetweenTilesThatEachFormAWord", false,
     [](RulesFixture &f) {
              // Each laid T makes a two-letter column word with the A above it. The two T's sit in
              // row 5 with an empty gap between them, which gives code 2.
              f.Place(4, 3, "A");
       f.Place(4, 7, "A");
     },
     "5,3,T 5,7,T", 2, 0, "", 0, 0, 0},
    {"RowWordFromOneTile", false, CaAcross, "5,6,T", 0, 6, "CAT", 5, 4, 0},
    {"ColumnWordFromOneTile", false, CaDown, "6,5,T", 0, 6, "CAT", 4, 5, 1},
    {"ColumnWordOfThreeTiles", true, Nothing, "4,5,C 5,5,A 6,5,T", 0, 6, "CAT", 4, 5, 1},
    {"IsolatedTile", false, CatAcross, "1,1,A", 5, 0, "", 0, 0, 0},
    {"IsolatedTileOnFirstMove", true, Nothing, "5,5,A", 6, 0, "", 0, 0, 0},
    {"IsolatedWordIsNotConnectedEvenIfNotAWord", false, CatAcross, "1,1,X 1,2,Q", 5, 0, "", 0, 0, 0},
    {"FirstWordCoveringCentre", true, Nothing, "5,6,C 5,7,A 5,8,R 5,9,E", 0, 8, "CARE", 5, 6, 0},
    {"FirstWordMissingCentre", true, Nothing, "5,7,C 5,8,A 5,9,T", 4, 0, "", 0, 0, 0},
    {"CentreRuleBeforeDictionary", true, Nothing, "5,7,X 5,8,Q 5,9,Z", 4, 0, "", 0, 0, 0},
    {"MainWordNotInLexicon", false, CatAcross, "5,7,Z", 3, 0, "CATZ", 0, 0, 0},
    {"CrossWordNotInLexicon", false,
     [](RulesFixture &f) {
              // Laying S at (5,7) makes CATS across and, with the X above it, the cross word XS,
              // which is the one refused.
              f.Place(5, 4, "CAT");
       f.Place(4, 7, "X");
     },
     "5,7,S", 3, 0, "XS", 0, 0, 0},
    {"MainWordReportedBeforeCrossWord", false,
     [](RulesFixture &f) {
              // Here both the row word and the cross word are bad. The expected BadWord is the row
              // word, so the main word must be checked first.
              f.Place(5, 4, "CAT");
       f.Place(4, 7, "X");
     },
     "5,7,Z", 3, 0, "CATZ", 0, 0, 0},
    {"BlankGivenTheLetterUnderIt", false, CatAcross, "5,5,@a", 8, 0, "", 0, 0, 0},
    {"NotInLexiconBeforeSameLetter", false, CatAcross, "5,5,@a 5,7,Z", 3, 0, "CATZ", 0, 0, 0},
    {"ConnectedThroughACrossWord", false, CaDown, "6,5,T 6,6,O", 0, 4 + 6, "TO", 6, 5, 0},
    {"StackingConnectsAndScoresHeight", false, [](RulesFixture &f) {
              // The B stands two high under the square where Z is laid. The laid tile joins the
              // existing ETA, so the stack counts as connected.
              f.Place(5, 4, "B", false, 2);
       f.Place(5, 5, "ETA");
     },
     "5,4,Z", 0, 3 + 1 + 1 + 1 + 2, "ZETA", 5, 4, 0},
    {"SevenTilesLaid", true, Nothing, "5,2,C 5,3,A 5,4,R 5,5,P 5,6,E 5,7,T 5,8,S", 0, 7 * 2 + 10,
     "CARPETS", 5, 2, 0},
    {"RealZEarnsTheLetterBonus", true, Nothing, "5,4,Z 5,5,E 5,6,T 5,7,A", 0, 8 + 2, "ZETA", 5, 4, 0},
    {"BlankZEarnsNoLetterBonus", true, Nothing, "5,4,@z 5,5,E 5,6,T 5,7,A", 0, 8, "zETA", 5, 4, 0},
    {"CrossWordGetsNoLetterBonus", false, [](RulesFixture &f) {
              // The O at (6,4) is two high and the O at (7,4) one high, so laying Z at (5,4) makes
              // ZETA across and ZOO down.
              f.Place(5, 5, "ETA");
       f.Place(6, 4, "O", false, 2);
       f.Place(7, 4, "O");
     },
     // ZETA on single tiles: 4 doubled + 2; ZOO over a two-high O: 1 + 2 + 1, not doubled.
     "5,4,Z", 0, (4 * 2 + 2) + (1 + 2 + 1), "ZETA", 5, 4, 0},
};

TEST_P(MoveCheckCases, CodeScoreAndRecord) {
  const MoveCase &c = GetParam();
  game.State.FirstMove = c.firstMove;
  c.board(*this);
  const int code = Play(c.moves);
  EXPECT_EQ(code, c.code);
  const TBestMove &best = game.State.BestMove;
  // The expected score, word and square are only meaningful for code 0, so the two branches check
  // disjoint things.
  if (c.code == 0) {
    EXPECT_TRUE(game.State.TurnDone);
    EXPECT_EQ(best.Score, c.score);
    EXPECT_EQ(best.Word, c.word);
    EXPECT_EQ(best.Row, c.row);
    EXPECT_EQ(best.Col, c.col);
    EXPECT_EQ(best.Direction, c.direction);
    EXPECT_EQ(best.Rating, 0);
    EXPECT_TRUE(view.errorLines.empty());
  } else {
    EXPECT_FALSE(game.State.TurnDone);
    EXPECT_EQ(best.Score, 0);
    ASSERT_EQ(view.errorLines.size(), 1u);
    if (c.code == 3) {
      EXPECT_EQ(game.Check.BadWord, c.word);
      // Code 3 builds its line from the refused word instead of from the MoveMessages table.
      EXPECT_EQ(view.errorLines[0], std::string(" ") + c.word + " - Not in dictionary");
      ASSERT_FALSE(view.dictionaryWords.empty());
      EXPECT_EQ(view.dictionaryWords.back(), c.word);
    } else {
      EXPECT_EQ(view.errorLines[0], " " + MoveMessages[static_cast<size_t>(c.code)]);
    }
  }
}

// The name generator gives each instance its case name, so a failure reports which case broke.
INSTANTIATE_TEST_SUITE_P(Rules, MoveCheckCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MoveCase> &info) { return info.param.name; });

}  // namespace
