// HINT pressed again steps through the best ten of one search; the game keeps a record of
// its turns; the analysis finds each turn's best move.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <tuple>

#include "ResultAssert.h"
#include "GameTestSupport.h"
#include "engine/GameScratch.h"
#include "engine/HintStepping.h"
#include "engine/MoveCheck.h"
#include "engine/RankedMoves.h"
#include "engine/SavedGame.h"
#include "engine/TurnAnalysis.h"
#include "engine/WordFinder.h"
#include "base/Text.h"
#include "lexicon/LexiconTestSupport.h"

namespace vorpane::testing {
namespace {

// The fixture gives two human seats, with RATESLN on seat 1 and only vowels on seat 2, and the
// shell's timer drives BoardTimerTick. shell and display are declared before game and person, so
// they are built first, which those two need since they take references to them.
class HintStepsTest : public ::testing::Test {
 protected:
  HintStepsTest() : game(shell, &display), person(game, shell, display) {
    shell.onTimer = [this] { BoardTimerTick(game); };
    LoadWords(game, CommonWords());
    PrepareTable(game, {pkHuman, pkHuman});
    GiveRack(game, 1, "RATESLN");
    GiveRack(game, 2, "EEIIOOU");
  }

  // The tiles laid this turn, as "row,col,letter ..." in board order.
  std::string Laid() const {
    // Squares are scanned row by row and then column by column, and each pending letter is written
    // without PendingOffset. For example, R at (5,5) and A at (5,6) give "5,5,R 5,6,A ".
    std::string laid;
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c)
        if (IsPending(game.State.BoardLetters[r][c]))
          laid += std::to_string(r) + "," + std::to_string(c) + "," +
                  static_cast<char>(game.State.BoardLetters[r][c] - PendingOffset) + " ";
    return laid;
  }
  const std::string &LastMessage() const { return display.gameMessages.back(); }

  HeadlessShell shell{7};
  SpyDisplay display;
  Game game;
  Person person;
};

TEST_F(HintStepsTest, HintAgainLaysTheNextBestOfTheSameSearchThenRoundAgain) {
  std::vector<std::string> laid, messages;
  std::vector<int> hintsLeft, candidates;
  std::vector<TBestMove> moves;  // the turn's kept list, gone once the turn ends
  int seen = 0, bestSeen = 0;
  // The hook counts every candidate the search offers and keeps the highest score. An unchanged
  // count across presses shows that the later presses ran no new search.
  game.Finder.CandidateHook = [&](Game &, int score, int) {
    ++seen;
    bestSeen = std::max(bestSeen, score);
  };
  auto look = [&] {
    laid.push_back(Laid());
    messages.push_back(LastMessage());
    hintsLeft.push_back(game.State.HintsLeft);
    candidates.push_back(seen);
    // The ranked list is copied on the first look only, while the turn that owns it is still
    // running.
    if (moves.empty()) moves = game.Hints.Moves;
    return true;
  };
  // There are eleven presses for a list of ten, so the last press comes round again to the first
  // move.
  for (int press = 0; press < 11; ++press) person.Hint().Then(look);
  person.Done().Abort();
  RunGame(game);

  ASSERT_EQ(moves.size(), 10u) << "the rack makes many words";
  ASSERT_EQ(laid.size(), 11u);
  EXPECT_EQ(moves[0].Score, bestSeen) << "the first hint is the search's best";
  std::set<std::tuple<int, int, int, std::string>> distinct;
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(messages[i], HintMessageText(moves[i], i + 1, 10));
    EXPECT_EQ(messages[i].substr(0, messages[i].find(' ')), std::to_string(i + 1) + "/10");
    // PrepareTable gives 4 hints and the first press spends one, so every step after it should
    // still read 3.
    EXPECT_EQ(hintsLeft[i], 3) << "steps spend no hint";
    EXPECT_EQ(candidates[i], candidates[0]) << "steps search nothing";
    // The tiles laid are the ranked move's.
    LetterGrid board{};
    // The expected string comes from laying the ranked move on an empty grid and reading it back
    // the way Laid does.
    for (auto &row : board) row.fill(' ');
    LayMove(moves[i], board);
    std::string expected;
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c)
        if (IsPending(board[r][c]))
          expected += std::to_string(r) + "," + std::to_string(c) + "," +
                      static_cast<char>(board[r][c] - PendingOffset) + " ";
    EXPECT_EQ(laid[i], expected);
    if (i > 0) {
      EXPECT_LE(moves[i].Score, moves[i - 1].Score);
      EXPECT_NE(laid[i], laid[i - 1]);
    }
    // The key holds row, column, direction and the upper-cased word, so a blank form and a plain
    // form of the same word count as one move.
    EXPECT_TRUE(distinct.insert({moves[i].Row, moves[i].Col, moves[i].Direction, UpperWord(moves[i].Word)}).second)
        << "each move once";
  }
  EXPECT_EQ(laid[10], laid[0]) << "round again to the best";
  EXPECT_EQ(messages[10], messages[0]);
  // DONE plays the move laid: the best again.
  ASSERT_EQ(game.State.ScoreSheets[1].Lines.size(), 1u);
  EXPECT_EQ(game.State.PlayerScores[1], moves[0].Score);
}

TEST_F(HintStepsTest, AChangedBoardOrRackStartsAgainFromTheBest) {
  struct Case {
    const char *what;
    std::function<void(Game &)> change;
  };
  // Each case hints twice (1/10, then 2/10), changes the position, and hints again. The third
  // message must read 1/10 at the first message's score, and HintsLeft drops from 4 to 2 because
  // the new search spends a hint.
  const std::vector<Case> cases = {
      {"the hinted tiles taken back", [](Game &g) { TakeBackPendingTiles(g); }},
      {"a rack tile swapped with another slot",
       [](Game &g) {
         std::string &rack = g.State.PlayerRacks[1];
         const size_t tile = rack.find_first_not_of(' ');
         const size_t gap = rack.find(' ');
         ASSERT_NE(gap, std::string::npos);
         std::swap(rack[tile], rack[gap]);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessShell caseShell{7};
    SpyDisplay caseDisplay;
    Game g(caseShell, &caseDisplay);
    Person p(g, caseShell, caseDisplay);
    LoadWords(g, CommonWords());
    PrepareTable(g, {pkHuman, pkHuman});
    GiveRack(g, 1, "RATESLN");
    std::vector<std::string> messages;
    p.Hint().Hint().Then([&] {
      c.change(g);
      return true;
    });
    p.Hint().Then([&] {
      messages = caseDisplay.gameMessages;
      return true;
    });
    p.Abort();
    PlayGameLoop(g);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[1].substr(0, 5), "2/10 ");
    EXPECT_EQ(messages[2].substr(0, 5), "1/10 ") << "a new search lays the best again";
    EXPECT_EQ(messages[2].substr(6, messages[2].find(' ', 6) - 6), messages[0].substr(6, messages[0].find(' ', 6) - 6))
        << "at the best score";
    EXPECT_EQ(g.State.HintsLeft, 2) << "and spends a hint";
  }
}

TEST(RankedMoves, KeepsTheBestFormOfEachMoveBestFirstAndPrunesNothingItShouldKeep) {
  auto move = [](int score, const std::string &word, int row, int col, int direction) {
    TBestMove m;
    m.Score = score;
    m.Rating = score;
    m.Word = word;
    m.Row = row;
    m.Col = col;
    m.Direction = static_cast<std::uint8_t>(direction);
    return m;
  };
  // With room for 4 moves, CAT and cAT are one move at the same square and direction, keeping the
  // 7-point form. That leaves five moves, so AT at 3 points is pruned, and Ranked puts the chosen
  // ACT first and then TACT 9, cAT 7 and CATS 7.
  RankedMoves ranking(4);
  ranking.Offer(move(5, "CAT", 5, 4, 0));
  ranking.Offer(move(7, "cAT", 5, 4, 0));  // the same move with a blank, scoring more
  ranking.Offer(move(7, "CATS", 5, 4, 0));
  ranking.Offer(move(7, "ACT", 4, 5, 1));
  ranking.Offer(move(9, "TACT", 2, 2, 0));
  ranking.Offer(move(3, "AT", 1, 1, 0));
  // The search chose ACT among equals: it leads, the rest follow best first.
  const std::vector<TBestMove> ranked = ranking.Ranked(move(7, "ACT", 4, 5, 1));
  ASSERT_EQ(ranked.size(), 4u);
  EXPECT_EQ(ranked[0].Word, "ACT");
  EXPECT_EQ(ranked[1].Word, "TACT");
  EXPECT_EQ(ranked[2].Word, "cAT") << "the blank's form scored more";
  EXPECT_EQ(ranked[3].Word, "CATS") << "of equal scores the shorter first";
  EXPECT_TRUE(RankedMoves(3).Ranked(TBestMove{}).empty()) << "no move found";

  // Many offers in random order: pruning keeps the same list as keeping everything.
  std::mt19937 random(5);
  // Both rankings get the same 5000 random moves, with words of 1 to 4 letters from A to C on rows
  // and columns 1 to 10, all across. One keeps only 3 moves and the other keeps everything.
  RankedMoves pruned(3), whole(100000);
  for (int i = 0; i < 5000; ++i) {
    const TBestMove m = move(static_cast<int>(random() % 40), std::string(1 + random() % 4, 'A' + random() % 3),
                             1 + static_cast<int>(random() % 10), 1 + static_cast<int>(random() % 10), 0);
    pruned.Offer(m);
    whole.Offer(m);
  }
  // The lead move passed to both rankings is taken from the full list, so both put the same move
  // first before their lists are compared.
  const TBestMove first = whole.Ranked(move(39, "A", 1, 1, 0)).front();
  const std::vector<TBestMove> a = pruned.Ranked(first), b = whole.Ranked(first);
  ASSERT_EQ(a.size(), 3u);
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].Word, b[i].Word);
    EXPECT_EQ(a[i].Score, b[i].Score);
    EXPECT_EQ(std::tie(a[i].Row, a[i].Col), std::tie(b[i].Row, b[i].Col));
  }
}

class TurnHistoryTest : public ::testing::Test {
 protected:
  // Seat 1 is human and seat 2 a computer at EasyLevel 4, with fast play and no sound. The shell
  // is seeded 11, so the computer's play repeats from run to run.
  TurnHistoryTest() : game(shell, &display), person(game, shell, display) {
    shell.onTimer = [this] { BoardTimerTick(game); };
    LoadWords(game, CommonWords());
    PrepareTable(game, {pkHuman, pkComputer});
    game.State.EasyLevel[2] = 4;
    game.State.GameOptions.PlayFast = true;
    game.State.GameOptions.SoundEffects = false;
  }

  HeadlessShell shell{11};
  SpyDisplay display;
  Game game;
  Person person;
};

TEST_F(TurnHistoryTest, EachTurnIsKeptWithThePositionItBeganFrom) {
  GiveRack(game, 1, "CATXYZE");
  GiveRack(game, 2, "SHORTEN");
  // Seat 1 lays CAT across row 5 from column 5, which scores 6. The computer then moves, and the
  // person's next turn checks that two turns are kept before aborting.
  person.Lay(5, 5, 'C').Lay(5, 6, 'A').Lay(5, 7, 'T').Done();
  // The person's second turn: the computer has played; look, then pass twice and stop.
  person.Then([&] {
    EXPECT_EQ(game.History.Turns.size(), 2u);
    return true;
  });
  person.Abort();
  game.History.StartAgain();
  // The generation is read after StartAgain, and it must be the same once the game loop ends.
  const unsigned generation = game.History.Generation;
  PlayGameLoop(game);

  const std::vector<PlayedTurn> &turns = game.History.Turns;
  EXPECT_EQ(game.History.Generation, generation);
  ASSERT_EQ(turns.size(), 2u) << "the abandoned turn is not kept";
  EXPECT_EQ(turns[0].Turn.Seat, 1);
  EXPECT_EQ(turns[0].Turn.RackBefore, "CATXYZE");
  EXPECT_EQ(turns[0].Turn.Kind, TurnKind::Move);
  EXPECT_EQ(turns[0].Turn.Move.Score, 6);
  EXPECT_EQ(RowText(turns[0].Board, 5), "          ");
  EXPECT_EQ(turns[1].Turn.Seat, 2);
  EXPECT_EQ(RowText(turns[1].Board, 5), "    CAT   ") << "the second turn began after the first's tiles";
  EXPECT_EQ(turns[1].Heights[5][5], 1);

  // The analysis of the kept turns: CAT scored 6, short of the rack's best; the
  // computer's letter bias may have chosen less than the best score too.
  TurnAnalyser analyser;
  analyser.Lexicon() = game.Lexicon;
  const std::vector<TurnReview> reviews = analyser.Review(turns);
  ASSERT_EQ(reviews.size(), 2u);
  EXPECT_GE(reviews[0].Best.Score, 6);
  // GivenAway is the best score minus the score played; for example, a best of 14 against CAT's 6
  // gives 8.
  EXPECT_EQ(reviews[0].GivenAway, reviews[0].Best.Score - 6);
  EXPECT_GE(reviews[1].Best.Score, turns[1].Turn.Move.Score);
  EXPECT_EQ(reviews[1].GivenAway, reviews[1].Best.Score - turns[1].Turn.Move.Score);
  const PerSeat<SeatReview> totals = SeatTotals(reviews);
  EXPECT_EQ(totals[1].Turns, 1);
  EXPECT_EQ(totals[1].Played, 6);
  EXPECT_EQ(totals[2].Best, reviews[1].Best.Score);
}

TEST_F(TurnHistoryTest, ANewGameOrALoadedOneStartsTheRecordAgain) {
  game.History.Turns.push_back({});
  const unsigned generation = game.History.Generation;
  // StartGame empties the record and gives it a new generation. The game is then marked as not
  // running before the save and the load.
  StartGame(game);
  EXPECT_TRUE(game.History.Turns.empty());
  EXPECT_NE(game.History.Generation, generation);
  game.State.GameInProgress = false;

  const lexicon_test::TempFolder folder;
  const std::string path = folder.file("history.vr2");
  ASSERT_TRUE(Succeeded(WriteGameFile(game, path)));
  game.History.Turns.push_back({});
  ASSERT_TRUE(Succeeded(LoadGameFile(game, path)));
  EXPECT_TRUE(game.History.Turns.empty()) << "a saved game holds no turns";
}

TEST(TurnAnalysis, AMoveLaidOnTheBoardShowsAsTilesOfThisTurn) {
  LetterGrid board{};
  for (auto &row : board) row.fill(' ');
  board[5][5] = 'C';
  TBestMove move;
  // CaT laid across from (5,5): the C already on the board stays without a pending mark, the
  // lower-case a becomes a pending blank, and T becomes a pending T.
  move.Word = "CaT";
  move.Row = 5;
  move.Col = 5;
  move.Direction = 0;
  move.Score = 3;
  LayMove(move, board);
  EXPECT_EQ(board[5][5], 'C') << "the tile already there stays";
  EXPECT_EQ(board[5][6], BlankTile + PendingOffset);
  EXPECT_EQ(board[5][7], 'T' + PendingOffset);
}

}  // namespace
}  // namespace vorpane::testing
