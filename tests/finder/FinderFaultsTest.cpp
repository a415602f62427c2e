// Positions where a plain reading of the walk misses a legal move or proposes an
// illegal or mis-scored one. Each also goes through the whole brute-force comparison.
#include <gtest/gtest.h>

#include "engine/GameScratch.h"
#include "engine/WordFinder.h"
#include "finder/FinderSupport.h"
#include "lexicon/LexiconWords.h"

namespace finder_test {
namespace {

using vorpane::TBestMove;

MoveKey Key(int direction, int row, int col, const std::string &word) { return {direction, row, col, word}; }

// A word may stack a new tile on the letter of its start square.
TEST(FinderFaults, StacksOnTheStartSquare) {
  FinderGame fg({"bat", "cat", "at"});
  fg.Place(5, 5, 0, "CAT");
  fg.SetRack("B");
  std::map<MoveKey, int> offered;
  const TBestMove best = RunFinder(fg, &offered);
  EXPECT_EQ(best.Word, "BAT");
  EXPECT_EQ(best.Score, 4);  // B on the C is two high, so no doubling
  EXPECT_EQ(best.Row, 5);
  EXPECT_EQ(best.Col, 5);
  EXPECT_EQ(offered[Key(0, 5, 5, "BAT")], 4);
  EXPECT_EQ(CompareWithBruteForce(fg), "");
}

// Backtracking out of a longer word that covered a deeper tile must not make a
// shorter word look unconnected (or connected) by a stale depth.
TEST(FinderFaults, TouchIsTrackedPerDepth) {
  FinderGame fg({"balance", "bar"});
  fg.Place(3, 4, 0, "X");
  fg.Place(4, 8, 0, "X");
  fg.Place(5, 4, 0, "A");
  fg.Place(5, 7, 0, "N");
  fg.SetRack("BLACER");
  std::map<MoveKey, int> offered;
  const TBestMove best = RunFinder(fg, &offered);
  ASSERT_EQ(offered.count(Key(0, 5, 3, "BAR")), 1u);
  EXPECT_EQ(offered[Key(0, 5, 3, "BAR")], 6);
  EXPECT_GE(best.Score, 6);
  EXPECT_EQ(CompareWithBruteForce(fg), "");
}

// Block heads are one-letter words in the store; a lone tile is never a move.
TEST(FinderFaults, NoOneLetterWords) {
  FinderGame fg(SmallWordList());
  fg.SetRack("BCDFGHJ");
  std::map<MoveKey, int> offered;
  const TBestMove best = RunFinder(fg, &offered);
  EXPECT_EQ(best.Score, 0);
  EXPECT_TRUE(offered.empty());
  EXPECT_EQ(CompareWithBruteForce(fg), "");

  // Later in the game too: a tile beside nothing along the line is no word.
  FinderGame later({"at", "cat"});
  later.Place(5, 5, 0, "AT");
  later.SetRack("J");
  EXPECT_EQ(RunFinder(later).Score, 0);
}

// A lone tile beside a perpendicular word: the move check reads the word it joins,
// and so must the finder, at the same score.
TEST(FinderFaults, LoneTileScoresAsTheMoveCheckReadsIt) {
  FinderGame fg({"cat", "at"});
  fg.Place(5, 5, 1, "AT");
  fg.SetRack("C");
  std::map<MoveKey, int> offered;
  const TBestMove best = RunFinder(fg, &offered);
  EXPECT_EQ(best.Word, "CAT");
  EXPECT_EQ(best.Direction, 1);
  EXPECT_EQ(best.Row, 4);
  EXPECT_EQ(best.Col, 5);
  EXPECT_EQ(best.Score, 6);
  EXPECT_EQ(best.CrossCount, 0);
  EXPECT_EQ(offered.size(), 1u);
  int score = 0;
  MoveKey key;
  ASSERT_EQ(CheckPlacement(fg, {{4, 5, 'C', 'C'}}, &key, &score), 0);
  EXPECT_EQ(score, 6);
  EXPECT_EQ(key, Key(1, 4, 5, "CAT"));
}

// A lone tile with words both ways: the move check takes the row word as the main
// word, so the finder offers it along the row and never down the column.
TEST(FinderFaults, LoneTileWithWordsBothWaysIsARowMove) {
  FinderGame fg({"at", "to", "ta"});
  fg.Place(5, 5, 0, "A");
  fg.Place(6, 6, 0, "O");
  fg.SetRack("T");
  std::map<MoveKey, int> offered;
  RunFinder(fg, &offered);
  EXPECT_EQ(offered[Key(0, 5, 5, "AT")], 8);  // AT across with TO as its cross word
  EXPECT_EQ(offered.count(Key(1, 5, 6, "TO")), 0u);
  EXPECT_EQ(CompareWithBruteForce(fg), "");
}

// A board letter with no block of its own starts no word, but a tile may still be
// stacked on it, and words may run through it.
TEST(FinderFaults, LetterWithoutABlockStartsNoWord) {
  FinderGame fg({"ab", "ba", "bab"});
  fg.Place(5, 5, 0, "Q");
  fg.Place(5, 7, 1, "A");
  fg.SetRack("AB");
  std::map<MoveKey, int> offered;
  RunFinder(fg, &offered);
  for (const auto &entry : offered) EXPECT_NE(entry.first.word[0], 'Q') << entry.first.Text();
  EXPECT_EQ(offered.count(Key(0, 5, 5, "BA")), 0u);  // would run on into the A at (5,7)
  EXPECT_EQ(offered.count(Key(0, 5, 5, "BAB")), 0u);  // needs a second B
  EXPECT_EQ(offered[Key(1, 5, 5, "BA")], 3);  // B stacked on the Q
  EXPECT_EQ(CompareWithBruteForce(fg), "");
}

TEST(FinderFaults, EmptyOrMissingLexiconFindsNothing) {
  FinderGame fg({});
  fg.Place(5, 5, 0, "CAT");
  fg.SetRack("ABCDEFG");
  EXPECT_EQ(RunFinder(fg).Score, 0);

  vorpane::HeadlessShell shell;
  vorpane::Game bare(shell);  // no lexicon loaded at all
  bare.State.PlayerKinds[1] = vorpane::pkHuman;
  bare.State.CurrentPlayer = 1;
  bare.State.FirstMove = true;
  bare.State.PlayerRacks[1] = "ABCDEFG";
  vorpane::PrepareSolverRack(bare);
  vorpane::ShuffleSearchLines(bare);
  vorpane::SearchAllLines(bare, false);
  EXPECT_EQ(bare.State.BestMove.Score, 0);
}

// The line's own letters bound a word: none starts right after a tile or runs on into
// one, none lays nothing, and no tile goes on a stack of five or on its own letter.
TEST(FinderFaults, LineBoundsAndStacks) {
  FinderGame fg({"at", "ta", "tat", "tot", "oat", "to", "ott", "tota"});
  fg.Place(5, 3, 0, "T");
  fg.Place(5, 4, 0, "O", 5);
  fg.Place(5, 5, 0, "T");
  fg.Place(5, 7, 0, "A");
  fg.SetRack("TAOT");
  std::map<MoveKey, int> offered;
  RunFinder(fg, &offered);
  EXPECT_FALSE(offered.empty());
  for (const auto &entry : offered) {
    const MoveKey &k = entry.first;
    if (k.direction != 0 || k.row != 5) continue;
    EXPECT_TRUE(k.col == 1 || fg.game.State.BoardLetters[5][k.col - 1] == ' ') << k.Text();
    const int end = k.col + static_cast<int>(k.word.size()) - 1;
    EXPECT_TRUE(end == 10 || fg.game.State.BoardLetters[5][end + 1] == ' ') << k.Text();
    // The O on its stack of five can only be used as it is.
    if (k.col <= 4 && end >= 4) {
      EXPECT_EQ(k.word[static_cast<size_t>(4 - k.col)], 'O') << k.Text();
    }
  }
  EXPECT_EQ(CompareWithBruteForce(fg), "");
}

// A blank on the board is its letter; the finder's word keeps it in lower case as
// the move check reads it.
TEST(FinderFaults, BlankOnTheBoard) {
  FinderGame fg({"cat", "cats", "at"});
  fg.Place(5, 5, 0, "cAT");
  fg.SetRack("S");
  const TBestMove best = RunFinder(fg);
  EXPECT_EQ(best.Word, "cATS");
  EXPECT_EQ(best.Score, 8);
  EXPECT_EQ(CompareWithBruteForce(fg), "");
}

// A store may hold a character the store's classes allow but no tile shows ('@' sorts
// before 'A'); the reader refuses such files, so the store is made by hand here. A laid
// tile, a blank included, only ever shows a letter.
TEST(FinderFaults, LaidTilesShowOnlyLetters) {
  FinderGame fg({});
  std::string bytes;
  std::string previous;
  for (const std::string word : {"T", "TA", "TB", vorpane::TerminatorWord}) {
    vorpane::WriteLexiconWord(bytes, word, previous);
    previous = word;
  }
  ASSERT_TRUE(fg.game.Lexicon.LoadLexiconBytes(bytes, "odd.vr1").ok());
  // T, A, B: the same tree as T, @, A.
  fg.game.Lexicon.LexiconChars[2] = '@';
  fg.game.Lexicon.LexiconChars[3] = 'A';
  fg.game.Lexicon.RebuildWordIndex();
  ASSERT_TRUE(vorpane::IsWord(fg.game.Lexicon, "T@"));
  ASSERT_TRUE(vorpane::IsWord(fg.game.Lexicon, "TA"));
  fg.Place(5, 5, 0, "T");
  fg.SetRack("@");
  std::map<MoveKey, int> offered;
  const TBestMove best = RunFinder(fg, &offered);
  for (const auto &entry : offered)
    for (const char ch : entry.first.word) EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << entry.first.Text();
  EXPECT_EQ(best.Word, "Ta");
  EXPECT_EQ(best.Score, 4);
}

// A store edited by hand may hold siblings out of letter order, which the finder's
// tree cannot stand for; the walk then follows the store itself and still offers every
// word the arrays spell.
TEST(FinderFaults, SiblingsOutOfOrder) {
  FinderGame fg({});
  std::string bytes;
  std::string previous;
  for (const std::string word : {"T", "TA", "TAB", "TB", "TBA", vorpane::TerminatorWord}) {
    vorpane::WriteLexiconWord(bytes, word, previous);
    previous = word;
  }
  ASSERT_TRUE(fg.game.Lexicon.LoadLexiconBytes(bytes, "edited.vr1").ok());
  // T's children become B, A with their subtrees: TB, TBB, TA, TAA.
  auto &chars = fg.game.Lexicon.LexiconChars;
  ASSERT_EQ(std::string(chars.begin() + 2, chars.begin() + 6), "ABBA");
  chars[2] = 'B';
  chars[4] = 'A';
  fg.game.Lexicon.RebuildWordIndex();
  fg.words = {"TB", "TBB", "TA", "TAA"};
  fg.Place(5, 5, 0, "T");
  fg.SetRack("AABB");
  std::map<MoveKey, int> offered;
  RunFinder(fg, &offered);
  EXPECT_FALSE(fg.game.Finder.TreeUsable);
  for (const std::string word : {"TB", "TBB", "TA", "TAA"})
    EXPECT_EQ(offered.count(Key(0, 5, 5, word)), 1u) << word;
  // No brute-force comparison here: IsWord's own walk stops at the first sibling past the
  // letter sought, so on these arrays it no longer knows TA and TAA as words.
}

}  // namespace
}  // namespace finder_test
