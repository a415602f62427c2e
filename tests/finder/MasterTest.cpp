// The master computer: its simulation against a hand calculation, its independence of
// the thread count, and the exact end game against brute force over every line of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "FinderSupport.h"
#include "engine/EndGameSearch.h"
#include "engine/MasterSearch.h"
#include "engine/Settings.h"
#include "lexicon/LexiconStore.h"

namespace {

using namespace vorpane;
using finder_test::FinderGame;
using finder_test::LegalMove;

// Removes one rack character per laid tile, a blank by its '@' tile rather than its letter, so
// rack "OSAT" after laying S and T keeps "OA"; each laid tile must be in the rack, or find gives
// npos and erase throws.
std::string WithoutTiles(std::string rack, const std::vector<finder_test::Placement> &tiles) {
  for (const auto &p : tiles) rack.erase(rack.find(static_cast<char>(p.tile)), 1);
  return rack;
}

// The best score rack can make on the board as it stands, by the brute force; the move
// in best.
int BestScore(FinderGame &fg, const std::string &rack, LegalMove *best = nullptr) {
  // The rack must be set before the brute force, which plays the current seat's rack.
  fg.SetRack(rack);
  // Starting from zero means a rack with no scoring move gives 0 and leaves best untouched; the
  // strict comparison keeps the first of equal scores in MoveKey order.
  int score = 0;
  for (const auto &entry : finder_test::BruteForceMoves(fg))
    if (entry.second.score > score) {
      score = entry.second.score;
      if (best) *best = entry.second;
    }
  return score;
}

// CheckPlacement lays the tiles, checks them and takes them off again, so the board is unchanged;
// the move must be legal, and the key's word and start square fill the TBestMove.
TBestMove AsMove(FinderGame &fg, const LegalMove &legal) {
  finder_test::MoveKey key;
  int score = 0;
  EXPECT_EQ(finder_test::CheckPlacement(fg, legal.tiles, &key, &score), 0);
  TBestMove move;
  move.Score = score;
  move.Direction = static_cast<std::uint8_t>(key.direction);
  move.Row = key.row;
  move.Col = key.col;
  move.Word = key.word;
  move.TilesLaid = static_cast<int>(legal.tiles.size());
  return move;
}

// A move's hand value is its score, minus the best reply's score, plus the best score our kept
// tiles and refill then make; with every unseen tile an S, that value is exact.
TEST(MasterSimulation, ChoosesWhatAHandCalculationChooses) {
  // Every unseen tile is an S, so each continuation is the same: the other seat's rack is
  // SSS, our refill Ss. The move scoring most opens a hook for the reply.
  FinderGame fg({"cat", "cats", "cot", "cots", "coat", "coats", "zoa", "zas", "at", "to", "taco", "tacos", "scat"});
  fg.Place(5, 3, 0, "CAT");
  const std::string rack = "OSAT";
  fg.SetRack(rack);
  std::vector<TBestMove> candidates;
  std::vector<int> handValues;
  for (const auto &entry : finder_test::BruteForceMoves(fg)) {
    const LegalMove &move = entry.second;
    // Each candidate is played on the shared game, so the position is saved here and put back
    // after its replies.
    const GameState saved = fg.game.State;
    TBestMove asMove = AsMove(fg, move);
    finder_test::PlayMove(fg, move);
    const std::string kept = WithoutTiles(rack, move.tiles);
    // The other seat holds three tiles, matching OpponentTiles below, all S.
    const int replyScore = BestScore(fg, "SSS");
    // The bag holds two tiles, so laying three refills only "SS" and laying one refills "S".
    const std::string refill = std::string(std::min<std::size_t>(move.tiles.size(), 2), 'S');
    // Only moves whose best replies all leave the same next move: their continuation is fixed.
    std::set<int> values;
    const GameState played = fg.game.State;
    fg.SetRack("SSS");
    for (const auto &reply : finder_test::BruteForceMoves(fg)) {
      // Only the best-scoring replies count, since the hand calculation assumes the other seat
      // plays its top move.
      if (reply.second.score != replyScore) continue;
      finder_test::PlayMove(fg, reply.second);
      values.insert(move.score - replyScore + BestScore(fg, kept + refill));
      // Each reply starts from the position right after our move.
      fg.game.State = played;
    }
    // When no reply scores, the other seat passes, and our next move follows directly.
    if (replyScore == 0) values.insert(move.score + BestScore(fg, kept + refill));
    fg.game.State = saved;
    // Different best replies leading to different values would make the simulation's result depend
    // on its draws, so such moves are left out of the comparison.
    if (values.size() != 1) continue;
    candidates.push_back(asMove);
    handValues.push_back(*values.begin());
  }
  ASSERT_GE(candidates.size(), 3u);
  // Index of the highest hand value, used to check the simulation's choice.
  const auto best = std::max_element(handValues.begin(), handValues.end()) - handValues.begin();
  MasterSearcher master;
  master.UseLexicon(fg.game.Lexicon);
  SimPosition p;
  p.Board = fg.game.State.BoardLetters;
  p.Heights = fg.game.State.BoardHeights;
  p.Rack = rack;
  // Three S on the other rack plus two in the bag, matching BagCount and OpponentTiles.
  p.Unseen = "SSSSS";
  p.BagCount = 2;
  p.OpponentTiles = 3;
  MasterSettings settings;
  settings.Iterations = 4;
  settings.Threads = 1;
  // The candidates are passed in, so the result holds exactly these moves in this order, and index
  // i of sim.Moves pairs with handValues[i].
  const SimulationResult sim = master.Simulate(p, settings, {}, &candidates);
  ASSERT_EQ(sim.Moves.size(), candidates.size());
  for (std::size_t i = 0; i < candidates.size(); ++i)
    EXPECT_DOUBLE_EQ(sim.Moves[i].Equity, handValues[i]) << candidates[i].Word << " at " << candidates[i].Row << ","
                                                         << candidates[i].Col;
  ASSERT_GE(sim.Chosen, 0);
  // Values are compared rather than indices because two moves may tie on hand value.
  EXPECT_EQ(handValues[static_cast<std::size_t>(sim.Chosen)], handValues[static_cast<std::size_t>(best)]);
  // The best-scoring move is not the one to play here.
  const auto topScore = std::max_element(candidates.begin(), candidates.end(),
                                         [](const TBestMove &a, const TBestMove &b) { return a.Score < b.Score; });
  // The highest-scoring candidate must value strictly lower, so picking by score alone would fail
  // this test.
  EXPECT_LT(handValues[static_cast<std::size_t>(topScore - candidates.begin())], handValues[static_cast<std::size_t>(best)]);
}

TEST(MasterSimulation, TheSameSeedChoosesTheSameOnOneAndTwoThreads) {
  LexiconStore lexicon;
  ASSERT_TRUE(lexicon.LoadLexicon(std::string(VORPANE_LEXICON_DIR) + "/OSPD.vr1").ok());
  auto leaves = std::make_shared<LeaveValues>();
  ASSERT_TRUE(LoadLeaveValues(std::string(VORPANE_LEXICON_DIR) + "/" + LeaveFileName, *leaves).ok());
  SimPosition p;
  // Each text starts at column 1, so character col - 1 belongs to column col.
  const std::vector<std::pair<int, std::string>> rows = {{4, "  QUIRE   "}, {5, "     A    "}, {6, "  TONGS   "}};
  for (const auto &[row, text] : rows)
    for (int col = 1; col <= BoardSize; ++col)
      if (text[static_cast<std::size_t>(col - 1)] != ' ') {
        p.Board[row][col] = static_cast<unsigned char>(text[static_cast<std::size_t>(col - 1)]);
        p.Heights[row][col] = 1;
      }
  // Every square without a tile, row and column 0 included, shows a space, as the game's board
  // does.
  for (int r = 0; r <= BoardSize; ++r)
    for (int c = 0; c <= BoardSize; ++c)
      if (p.Heights[r][c] == 0) p.Board[r][c] = ' ';
  p.Rack = "AEIRST@";
  p.Unseen = "AAAABBCDDEEEEEEFGHIIIIJKLLMNNNOOOOPRRRSSTTUUVWXYZ@";
  // Seven of the unseen tiles are on the other rack; the rest are in the bag.
  p.BagCount = static_cast<int>(p.Unseen.size()) - 7;
  MasterSettings settings;
  settings.Iterations = 16;
  // Eight candidates, so each result must hold eight moves.
  settings.Candidates = 8;
  settings.Seed = 42;
  std::vector<SimulationResult> results;
  for (const int threads : {1, 2}) {
    MasterSearcher master;
    master.UseLexicon(lexicon);
    master.UseLeaves(leaves);
    settings.Threads = threads;
    results.push_back(master.Simulate(p, settings));
  }
  ASSERT_EQ(results[0].Moves.size(), 8u);
  EXPECT_EQ(results[0].Chosen, results[1].Chosen);
  // Equal continuation counts and equal per-move iterations and equities show that the work split
  // between two threads draws the same racks as one thread.
  EXPECT_EQ(results[0].Continuations, results[1].Continuations);
  for (std::size_t i = 0; i < results[0].Moves.size(); ++i) {
    EXPECT_EQ(results[0].Moves[i].Move.Word, results[1].Moves[i].Move.Word);
    EXPECT_EQ(results[0].Moves[i].Iterations, results[1].Moves[i].Iterations);
    EXPECT_DOUBLE_EQ(results[0].Moves[i].Equity, results[1].Moves[i].Equity);
  }
  // Another seed draws other racks.
  MasterSearcher master;
  master.UseLexicon(lexicon);
  master.UseLeaves(leaves);
  // A new searcher with another seed must change at least one equity, or the seed would have no
  // effect.
  settings.Seed = 43;
  const SimulationResult other = master.Simulate(p, settings);
  bool differs = false;
  for (std::size_t i = 0; i < other.Moves.size(); ++i) differs |= other.Moves[i].Equity != results[0].Moves[i].Equity;
  EXPECT_TRUE(differs);
}

// Brute force over every line of play to the end, no pruning, moves from the move check.
int Charge(const std::string &rack) {
  return 5 * static_cast<int>(std::count_if(rack.begin(), rack.end(), [](char c) { return c != '@' && c != ' '; }));
}

// Negamax over every legal move and a pass, returning the spread from side's view; racks is
// changed during recursion and put back before each return.
int BruteEndGame(FinderGame &fg, std::string racks[2], int side, bool passed) {
  const std::string rack = racks[side];
  const std::string other = racks[1 - side];
  // A pass after a pass ends the game, each side losing the charge of its own tiles, so "S"
  // against "O" gives 0; otherwise the pass hands the turn over with passed set.
  int best = passed ? Charge(other) - Charge(rack) : -BruteEndGame(fg, racks, 1 - side, true);
  fg.SetRack(rack);
  for (const auto &entry : finder_test::BruteForceMoves(fg)) {
    const LegalMove &move = entry.second;
    const std::string kept = WithoutTiles(rack, move.tiles);
    int value;
    // Going out ends the game and wins the other rack's charge, with nothing left to subtract.
    if (kept.empty()) {
      value = move.score + Charge(other);
    } else {
      const GameState saved = fg.game.State;
      finder_test::PlayMove(fg, move);
      racks[side] = kept;
      // The reply's value is from the other side's view, so it is negated; a move clears passed,
      // so two passes must be consecutive to end the game.
      value = move.score - BruteEndGame(fg, racks, 1 - side, false);
      racks[side] = rack;
      fg.game.State = saved;
    }
    best = std::max(best, value);
  }
  return best;
}

TEST(MasterEndGame, FindsTheSpreadBruteForceFinds) {
  struct Case {
    const char *board;  // on row 5 from column 3
    const char *mine;
    const char *theirs;
  };
  const std::vector<Case> cases = {
      {"CAT", "S", "O"},      {"CAT", "SO", "Z"},   {"CAT", "OT", "SA"},  {"TO", "CAZ", "S"},
      {"COT", "AS", "TZ"},    {"CAT", "ZZ", "S"},   {"OAT", "CS", "ZO"},  {"TACO", "ST", "OC"},
  };
  const std::vector<std::string> words = {"cat",  "cats", "cot", "cots", "coat", "coats", "zo",  "oz",
                                          "zoa",  "at",   "to",  "taco", "tacos", "scat", "oat", "oats",
                                          "sat",  "act",  "acts", "tao", "taos",  "so",   "os"};
  for (const Case &c : cases) {
    FinderGame fg(words);
    fg.Place(5, 3, 0, c.board);
    std::string racks[2] = {c.mine, c.theirs};
    const int brute = BruteEndGame(fg, racks, 0, false);
    // Solve takes the board as arrays, so the searcher's own game can be a fresh one with the same
    // lexicon.
    FinderGame helper(words);
    EndGameSearch search(helper.game);
    const EndGameResult solved = search.Solve(fg.game.State.BoardLetters, fg.game.State.BoardHeights, c.mine, c.theirs,
                                              std::chrono::steady_clock::now() + std::chrono::seconds(60));
    ASSERT_TRUE(solved.Solved) << c.board << " " << c.mine << " " << c.theirs;
    EXPECT_EQ(solved.Spread, brute) << c.board << " " << c.mine << " " << c.theirs;
  }
}

TEST(MasterEndGame, OutOfTimeOrStoppedItSaysSo) {
  FinderGame fg({"cat", "cats", "at", "ta", "act", "acts", "scat", "sat"});
  fg.Place(5, 3, 0, "CAT");
  EndGameSearch search(fg.game);
  // A deadline already past must end the search unsolved rather than return a partial spread.
  const EndGameResult late = search.Solve(fg.game.State.BoardLetters, fg.game.State.BoardHeights, "SAT", "CAT",
                                          std::chrono::steady_clock::now() - std::chrono::seconds(1));
  EXPECT_FALSE(late.Solved);
  // A stop callback returning false ends the search unsolved.
  const EndGameResult stopped = search.Solve(fg.game.State.BoardLetters, fg.game.State.BoardHeights, "SAT", "CAT",
                                             std::chrono::steady_clock::now() + std::chrono::seconds(60),
                                             [] { return false; });
  EXPECT_FALSE(stopped.Solved);
  // A node limit of 3 stops the search after exactly three nodes, as Nodes reports.
  const EndGameResult bounded = search.Solve(fg.game.State.BoardLetters, fg.game.State.BoardHeights, "SAT", "CAT",
                                             std::chrono::steady_clock::now() + std::chrono::seconds(60), {}, false, 3);
  EXPECT_FALSE(bounded.Solved);
  EXPECT_EQ(bounded.Nodes, 3);
  // The search plays moves on the game it was built on, so the board must come back as it was.
  EXPECT_EQ(fg.game.State.BoardLetters[5][3], 'C') << "the board is put back";
}

TEST(MasterSetting, TheSeatSwitchAndTheBudgetAreKeptInTheSettings) {
  FinderGame fg({"cat"});
  WindowPreferences window;
  // Seat 2 turns master with Master=1, seat 3 does not with Master=9, and the budget is read from
  // MasterMs.
  LoadSettingsText(fg.game, window, "[Player2]\nSort=2\nEasy=4\nMaster=1\n[Player3]\nMaster=9\n[Options]\nMasterMs=750\n");
  EXPECT_TRUE(fg.game.State.Master[2]);
  EXPECT_FALSE(fg.game.State.Master[3]);
  EXPECT_TRUE(IsMasterSeat(fg.game.State, 2));
  EXPECT_EQ(fg.game.MasterOptions.BudgetMs, 750);
  LoadSettingsText(fg.game, window, "[Options]\nMasterMs=5\n");
  // A budget of 5 ms comes back as 300.
  EXPECT_EQ(fg.game.MasterOptions.BudgetMs, 300);
  // Being a master seat also depends on the seat's easy level: seat 2 loaded with 4 counts, and
  // level 3 does not.
  fg.game.State.EasyLevel[2] = 3;
  EXPECT_FALSE(IsMasterSeat(fg.game.State, 2));
}

}  // namespace
