// The scoring functions as the word finder calls them: candidate letters that are not
// on the board yet, and the comparison of candidates.
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "engine/GameScratch.h"
#include "engine/MoveCheck.h"

using namespace vorpane;
using rules_test::RulesFixture;

namespace {

using Scoring = RulesFixture;

// The T of AT lands at (6,5), below the C and A, so "cat" is the only cross word. The board must
// be unchanged after the check.
TEST_F(Scoring, CandidateCrossWordsAreReadAndScoredWithTheBoardLeftInPlace) {
  Place(4, 5, "CA", true);
  const GameState before = game.State;
  game.Check.CheckRow = 6;
  game.Check.CheckCol = 4;
  ASSERT_TRUE(CheckCrossWords(game, "AT"));
  EXPECT_TRUE(game.Check.CrossFormed);
  EXPECT_EQ(game.Check.CrossCount, 1);
  EXPECT_EQ(game.Check.CrossWords[0], "cat");
  EXPECT_EQ(game.Check.CrossTotal, 6);
  EXPECT_EQ(game.State.BoardLetters, before.BoardLetters);
  EXPECT_EQ(game.State.BoardHeights, before.BoardHeights);
}

// The Z at (6,5) reads "CAZ" under C and A. That word is not in the lexicon, so the check fails
// and keeps "CAZ" as the bad word.
TEST_F(Scoring, FailingCrossWordIsLeftAsTheBadWordCandidate) {
  Place(4, 5, "CA", true);
  game.Check.CheckRow = 6;
  game.Check.CheckCol = 5;
  EXPECT_FALSE(CheckCrossWords(game, "ZA"));
  EXPECT_EQ(game.Check.BadWordCandidate, "CAZ");
}

// The T at (6,5) and the O at (6,6) are both already on the board, so no new letter forms a cross
// word.
TEST_F(Scoring, ExistingLettersOfTheWordFormNoCrossWords) {
  Place(4, 5, "CAT", true);
  Place(6, 6, "O");
  game.Check.CheckRow = 6;
  game.Check.CheckCol = 5;
  ASSERT_TRUE(CheckCrossWords(game, "TO"));
  EXPECT_FALSE(game.Check.CrossFormed);
  EXPECT_EQ(game.Check.CrossCount, 0);
  EXPECT_EQ(game.Check.CrossTotal, 0);
}

// CrossCount is set to 3 before each case to show that a first-move check clears it and only
// reports whether the word covers the centre.
TEST_F(Scoring, FirstMoveOnlyTestsTheCentre) {
  game.State.FirstMove = true;
  struct { int row, col; const char *word; bool covers; } cases[] = {
      {5, 6, "CARE", true}, {5, 7, "CAT", false}, {6, 3, "CAT", true},
      {6, 2, "CAT", false}, {4, 5, "CAT", false}, {7, 5, "CAT", false},
  };
  for (const auto &c : cases) {
    game.Check.CheckRow = c.row;
    game.Check.CheckCol = c.col;
    game.Check.CrossCount = 3;
    EXPECT_EQ(CheckCrossWords(game, c.word), c.covers) << c.row << "," << c.col;
    EXPECT_EQ(game.Check.CrossCount, 0);
  }
}

// The first rating term is the longest word length times LongWeight, and the second is the
// cross-word count times OpenWeight. Here that is -3*1 + 2*1, plus +5 for Z, -5 for the blank and
// 0 for E.
TEST_F(Scoring, RatingWeighsLengthCrossWordsAndLetters) {
  game.State.CurrentPlayer = 2;
  game.State.LongWeight[2] = 1;
  game.State.OpenWeight[2] = 2;
  game.Check.CrossCount = 1;
  game.Check.CrossWords[0] = "cat";
  // Laid: Z (+5) and a blank (-5); the E is laid too (0). Longest word 3.
  ScoreWord(game, 6, 4, "ZeE", true);
  EXPECT_EQ(game.Check.TilesLaid, 3);
  EXPECT_EQ(game.Check.MoveRating, -3 * 1 + 2 * 1 + 5 - 5 + 0);
  EXPECT_EQ(game.Check.WordScore, 3 * 2 + 2);

  // The longest word can come from the cross words: "carpets" makes it 7 in the second call.
  game.Check.CrossWords[0] = "carpets";
  ScoreWord(game, 6, 4, "AS", false);
  EXPECT_EQ(game.Check.MoveRating, -7 * 1 + 2 * 1 + 0 - 3);
}

// The committed C at height 2 and A at height 1 score their heights. Only the T counts as laid.
TEST_F(Scoring, ExistingTilesScoreTheirHeightAndStopTheDoubling) {
  Place(5, 4, "C", false, 2);
  Place(5, 5, "A");
  ScoreWord(game, 5, 4, "CAT", true);
  EXPECT_EQ(game.Check.WordScore, 2 + 1 + 1);
  EXPECT_EQ(game.Check.TilesLaid, 1);
}

// The first argument is stored as the score, and the second decides: a lower rating (3 against 4)
// is refused even with score 20. An equal rating wins only with a shorter word, and a higher
// rating (5) wins outright.
TEST_F(Scoring, OfferMoveComparesRatingThenLength) {
  TBestMove &best = game.State.BestMove;
  best.Reset();
  game.Check.CheckRow = 3;
  game.Check.CheckCol = 7;
  game.Check.CheckDirection = 1;
  game.Check.TilesLaid = 2;
  game.Lexicon.CandidateWord = "CARE";
  ASSERT_TRUE(OfferMove(game, 9, 4));
  // A column word is searched transposed; the record holds board coordinates.
  EXPECT_EQ(best.Row, 7);
  EXPECT_EQ(best.Col, 3);
  EXPECT_EQ(best.Direction, 1);
  EXPECT_EQ(best.Word, "CARE");
  EXPECT_EQ(best.Score, 9);
  EXPECT_EQ(best.TilesLaid, 2);

  game.Lexicon.CandidateWord = "AT";
  EXPECT_FALSE(OfferMove(game, 20, 3));
  EXPECT_TRUE(OfferMove(game, 2, 4));  // same rating, shorter word
  EXPECT_EQ(best.Word, "AT");
  game.Lexicon.CandidateWord = "CAT";
  EXPECT_TRUE(OfferMove(game, 1, 5));
  EXPECT_EQ(best.Word, "CAT");
}

// A tie in both rating and length is expected to be taken between 141 and 259 times out of 600,
// which is about one time in three.
TEST_F(Scoring, EqualRatingAndLengthIsTakenAboutOneTimeInThree) {
  game.State.BestMove.Reset();
  game.Lexicon.CandidateWord = "CAT";
  ASSERT_TRUE(OfferMove(game, 6, 6));
  int taken = 0;
  for (int i = 0; i < 600; ++i) taken += OfferMove(game, 6, 6) ? 1 : 0;
  EXPECT_GT(taken, 140);
  EXPECT_LT(taken, 260);
}

}  // namespace
