// The finder's rack, first letters, first move, ratings, tie-breaks, early stop, and
// the hint and solve searches that lay their suggestion on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/GameScratch.h"
#include "engine/MoveCheck.h"
#include "engine/WordFinder.h"
#include "finder/FinderSupport.h"
#include "lexicon/LexiconBuilder.h"
#include "lexicon/LexiconWords.h"
#include "engine/Sounds.h"

namespace finder_test {
namespace {

using namespace vorpane;

TEST(FinderRack, SortedWithBlankFirstAndDistinctFirstLetters) {
  FinderGame fg({"at"});
  fg.game.State.PlayerRacks[1] = "T@ E AT";
  PrepareSolverRack(fg.game);
  EXPECT_EQ(fg.game.Finder.SolverRack, "@AETT");
  EXPECT_EQ(fg.game.Finder.SolverFirstLetters, "@AET");
  EXPECT_EQ(fg.game.Finder.TilesFree, 5);
}

TEST(FinderRack, UseAndReleaseTiles) {
  FinderGame fg({"at"});
  fg.game.State.PlayerRacks[1] = "TA@";
  PrepareSolverRack(fg.game);  // "@AT"
  unsigned char letter = 'A';
  EXPECT_TRUE(UseRackTile(fg.game, letter, 1));
  EXPECT_EQ(letter, 'A');  // the real tile before the blank
  letter = 'A';
  EXPECT_TRUE(UseRackTile(fg.game, letter, 2));
  EXPECT_EQ(letter, 'a');  // then the blank
  letter = 'T';
  EXPECT_TRUE(UseRackTile(fg.game, letter, 3));
  letter = 'T';
  EXPECT_FALSE(UseRackTile(fg.game, letter, 4));
  EXPECT_EQ(fg.game.Finder.TilesFree, 0);
  ReleaseRackTiles(fg.game, 2);
  EXPECT_EQ(fg.game.Finder.TilesFree, 2);
  letter = 'A';
  EXPECT_TRUE(UseRackTile(fg.game, letter, 2));
  EXPECT_EQ(letter, 'a');  // the real A is still held at depth 1
}

// Without a blank only the rack's letters begin words on an empty square; a blank
// lets every letter of the lexicon begin one.
TEST(FinderFirstLetters, BlankTriesEveryFirstLetter) {
  const std::vector<std::string> words = {"za", "at", "ta"};
  FinderGame plain(words);
  plain.SetRack("AT");
  std::map<MoveKey, int> offered;
  RunFinder(plain, &offered);
  for (const auto &entry : offered) EXPECT_NE(entry.first.word[0], 'Z');

  FinderGame blank(words);
  blank.SetRack("A@");
  offered.clear();
  const TBestMove best = RunFinder(blank, &offered);
  EXPECT_TRUE(std::any_of(offered.begin(), offered.end(),
                          [](const auto &entry) { return entry.first.word == "ZA"; }));
  EXPECT_EQ(best.Score, 4);
  EXPECT_EQ(CompareWithBruteForce(blank), "");
}

TEST(FinderFirstMove, OnlyCentreRowsAndColumns) {
  FinderGame fg(SmallWordList());
  fg.SetRack("AERST@L");
  std::map<MoveKey, int> offered;
  RunFinder(fg, &offered);
  ASSERT_FALSE(offered.empty());
  for (const auto &entry : offered) {
    const MoveKey &k = entry.first;
    const int line = k.direction == 0 ? k.row : k.col;
    const int from = k.direction == 0 ? k.col : k.row;
    const int to = from + static_cast<int>(k.word.size()) - 1;
    EXPECT_TRUE(line == 5 || line == 6) << k.Text();
    EXPECT_TRUE(from <= 6 && to >= 5) << k.Text();
  }
  EXPECT_EQ(CompareWithBruteForce(fg), "");
}

// Every shipped lexicon keeps its siblings in letter order, so the finder searches it
// through its own tree rather than the slower walk over the store.
TEST(FinderLexiconChange, ShippedListsUseTheTree) {
  for (const char *name : {"OSPD", "English(UK)", "English(US)"}) {
    FinderGame fg({});
    const std::string path = std::string(VORPANE_LEXICON_DIR) + "/" + name + ".vr1";
    ASSERT_TRUE(fg.game.Lexicon.LoadLexicon(path).ok()) << path;
    fg.SetRack("AEINRST");
    RunFinder(fg);
    EXPECT_TRUE(fg.game.Finder.TreeUsable) << name;
  }
}

// The finder keeps tables derived from the lexicon between searches (its own tree, the
// letters each column word allows); a lexicon that changes underneath must be seen by
// the next search, in both directions.
TEST(FinderLexiconChange, NextSearchSeesWordsAddedAndRemoved) {
  FinderGame fg({"at", "ta"});
  fg.Place(5, 4, 0, "AT");  // a row word; columns 4 and 5 then take cross words from the rack
  fg.SetRack("OX");
  std::map<MoveKey, int> offered;
  RunFinder(fg, &offered);
  const auto offers = [&offered](const std::string &word) {
    return std::any_of(offered.begin(), offered.end(), [&word](const auto &e) { return e.first.word == word; });
  };
  EXPECT_FALSE(offers("OX"));

  const auto reload = [&fg](const std::vector<std::string> &listed) {
    ASSERT_TRUE(fg.game.Lexicon.LoadLexiconBytes(BuildLexicon(listed).bytes, "test lexicon").ok());
    fg.words = StoredWords(listed);
  };
  reload({"at", "ta", "ox", "tox", "ato"});
  offered.clear();
  RunFinder(fg, &offered);
  EXPECT_TRUE(offers("OX"));
  EXPECT_TRUE(offers("TOX") || offers("ATO"));
  EXPECT_EQ(CompareWithBruteForce(fg), "");

  reload({"at", "ta"});
  offered.clear();
  RunFinder(fg, &offered);
  EXPECT_FALSE(offers("OX"));
  EXPECT_FALSE(offers("TOX") || offers("ATO"));
  EXPECT_EQ(CompareWithBruteForce(fg), "");
}

// Every candidate here scores 4; with the draw scripted, the later of equal words
// takes the place only on a 0.
TEST(FinderTies, LaterEqualWordWinsOnlyOnADrawOfZero) {
  for (int draw : {0, 1, 2}) {
    FinderGame fg({"at", "ta"}, 3);
    fg.shell.tieDraw = draw;
    fg.SetRack("AT");
    std::vector<MoveKey> order;
    const TBestMove best = RunFinder(fg, nullptr, &order);
    ASSERT_GT(order.size(), 2u);
    const MoveKey expected = draw == 0 ? order.back() : order.front();
    EXPECT_EQ(best.Word, expected.word) << "draw " << draw;
    EXPECT_EQ(best.Row, expected.row) << "draw " << draw;
    EXPECT_EQ(best.Col, expected.col) << "draw " << draw;
    EXPECT_EQ(best.Direction, expected.direction) << "draw " << draw;
  }
}

// A computer seat with LongWeight 2 rates AT (4 - 2*2) and TAT (6 - 3*2) alike: the
// shorter wins whatever comes first, and a longer one never displaces it on a draw
// other than 0.
TEST(FinderTies, ShorterWinsEqualRatings) {
  bool longerCameFirst = false;
  for (std::uint64_t seed = 1; seed <= 20 && !longerCameFirst; ++seed) {
    FinderGame fg({"at", "tat"}, seed);
    fg.shell.tieDraw = 1;
    fg.game.State.PlayerKinds[1] = pkComputer;
    fg.game.State.LongWeight[1] = 2;
    fg.SetRack("ATT");
    std::vector<MoveKey> order;
    const TBestMove best = RunFinder(fg, nullptr, &order);
    const auto firstShort =
        std::find_if(order.begin(), order.end(), [](const MoveKey &k) { return k.word == "AT"; });
    ASSERT_NE(firstShort, order.end());
    longerCameFirst = firstShort != order.begin();
    EXPECT_EQ(best.Word, "AT");
    EXPECT_EQ(best.Rating, 0);
    EXPECT_EQ(best.Row, firstShort->row);
    EXPECT_EQ(best.Col, firstShort->col);
    EXPECT_EQ(best.Direction, firstShort->direction);
  }
  EXPECT_TRUE(longerCameFirst) << "no shuffle put TAT before AT";
}

struct PersonalityCase {
  const char *name;
  std::vector<std::string> words;
  const char *rack;
  TPlayerKind kind;
  int longWeight;
  const char *expected;
};

TEST(FinderPersonality, RatingsChangeTheChoice) {
  const PersonalityCase cases[] = {
      {"person by score", {"at", "sat"}, "SAT", pkHuman, 0, "SAT"},
      {"computer keeps its S", {"at", "sat"}, "SAT", pkComputer, 0, "AT"},
      {"person by score", {"at", "tat"}, "ATT", pkHuman, 2, "TAT"},
      {"computer favours long", {"at", "tat"}, "ATT", pkComputer, -2, "TAT"},
      {"computer favours short", {"at", "tat"}, "ATT", pkComputer, 2, "AT"},
  };
  for (const PersonalityCase &c : cases) {
    FinderGame fg(c.words, 11);
    fg.shell.tieDraw = 1;
    fg.game.State.PlayerKinds[1] = c.kind;
    fg.game.State.LongWeight[1] = c.longWeight;
    fg.SetRack(c.rack);
    EXPECT_EQ(UpperWord(RunFinder(fg).Word), c.expected) << c.name;
  }
}

// A board with a tile in every row and column, so that every line has moves.
void SetUpRichPosition(FinderGame &fg) {
  for (int i = 1; i <= BoardSize; ++i) fg.Place(i, i, 0, "A");
  fg.SetRack("ETONRSA");
  fg.game.State.PlayerKinds[1] = pkComputer;
  fg.game.State.BagCount = 40;
}

TEST(FinderEarlyStop, LinesSearchedFollowEasyLevel) {
  for (int level = 0; level <= 4; ++level) {
    FinderGame fg(SmallWordList(), 21);
    SetUpRichPosition(fg);
    fg.game.State.EasyLevel[1] = level;
    ComputerSearch(fg.game);
    EXPECT_EQ(fg.game.Finder.LinesSearched, std::min(20, 4 * (level + 1))) << "level " << level;
    EXPECT_GT(fg.game.State.BestMove.TilesLaid, 1);
  }
}

TEST(FinderEarlyStop, FullSearchWhenPassedBagEmptyOrSingleTiles) {
  enum Variant { kPassed, kBagEmpty, kSingleTile };
  for (Variant v : {kPassed, kBagEmpty, kSingleTile}) {
    FinderGame fg(SmallWordList(), 22);
    SetUpRichPosition(fg);
    fg.game.State.EasyLevel[1] = 0;
    if (v == kPassed) fg.game.State.PassCount[1] = 1;
    if (v == kBagEmpty) fg.game.State.BagCount = 0;
    if (v == kSingleTile) fg.SetRack("T");
    ComputerSearch(fg.game);
    EXPECT_EQ(fg.game.Finder.LinesSearched, 20) << "variant " << v;
    EXPECT_GT(fg.game.State.BestMove.Score, 0) << "variant " << v;
  }
}

TEST(FinderEarlyStop, AbortStopsTheSearch) {
  FinderGame fg(SmallWordList(), 23);
  SetUpRichPosition(fg);
  fg.game.State.EasyLevel[1] = 4;
  int calls = 0;
  fg.shell.onMessages = [&] {
    if (++calls == 3) fg.game.State.AbortRequested = true;
  };
  ComputerSearch(fg.game);
  EXPECT_LT(fg.game.Finder.LinesSearched, 20);
}

// Window events run during the search (the status pauses, the per-line message
// processing), but never while the board is transposed.
TEST(FinderSearch, EventsNeverSeeATransposedBoard) {
  FinderGame fg(SmallWordList(), 24);
  fg.Place(2, 3, 0, "CAT");
  fg.Place(3, 5, 1, "TEA");
  fg.SetRack("SEAT@RN");
  const LetterGrid upright = fg.game.State.BoardLetters;
  int events = 0;
  bool sawTransposed = false;
  fg.shell.onMessages = [&] {
    ++events;
    // The suggestion's pending tiles appear at the end; every other square must be as it was.
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c) {
        const unsigned char now = fg.game.State.BoardLetters[r][c];
        if (!IsPending(now) && now != upright[r][c]) sawTransposed = true;
      }
  };
  HintSearch(fg.game, true);
  EXPECT_GT(events, 20);
  EXPECT_FALSE(sawTransposed);
}

TEST(FinderHint, LaysTheSuggestionAsPendingTilesThatCheckMoveAccepts) {
  FinderGame fg(SmallWordList(), 31);
  fg.Place(5, 4, 0, "TEA");
  fg.Place(4, 6, 1, "HAT");
  fg.SetRack("QIT@ERS");
  const std::string rackBefore = fg.game.State.PlayerRacks[1];
  const TBestMove found = HintSearch(fg.game);
  ASSERT_GT(found.Score, 0);
  EXPECT_EQ(fg.game.State.BestMove.Score, 0);  // reset after laying
  int pending = 0;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) pending += IsPending(fg.game.State.BoardLetters[r][c]) ? 1 : 0;
  EXPECT_EQ(pending, found.TilesLaid);
  int rackTiles = 0;
  for (char t : fg.game.State.PlayerRacks[1]) rackTiles += t != ' ';
  EXPECT_EQ(rackTiles, static_cast<int>(rackBefore.size()) - found.TilesLaid);

  // DONE on the suggestion: the blank's letter is asked and the move scores the same.
  for (char ch : found.Word)
    if (ch >= 'a' && ch <= 'z') fg.shell.blankLetters.push_back(static_cast<unsigned char>(ch));
  CheckMove(fg.game);
  EXPECT_EQ(fg.game.State.MoveErrorCode, 0);
  EXPECT_EQ(fg.game.State.BestMove.Score, found.Score);
  EXPECT_EQ(fg.game.State.BestMove.Word, found.Word);

  // A second hint takes the suggestion back first and finds the same best score.
  fg.game.State.BestMove.Reset();
  const TBestMove again = HintSearch(fg.game);
  EXPECT_EQ(again.Score, found.Score);
}

TEST(FinderHint, NoWordsAndEmptyRack) {
  FinderGame fg({"at"});
  fg.SetRack("QQ");
  const TBestMove none = HintSearch(fg.game);
  EXPECT_EQ(none.Score, 0);
  EXPECT_EQ(fg.game.State.MoveErrorCode, 7);

  FinderGame empty({"at"});
  empty.SetRack("");
  empty.game.State.GameOptions.SoundEffects = true;
  empty.shell.sounds.clear();
  EXPECT_EQ(HintSearch(empty.game).Score, 0);
  EXPECT_NE(std::find(empty.shell.sounds.begin(), empty.shell.sounds.end(), SoundResource(Sound::Refusal)), empty.shell.sounds.end());
}

// SOLVE ranks by score even for a computer seat, puts the seat back afterwards, and
// decides the first move by the board alone.
TEST(FinderSolve, ComputerSeatRanksByScoreAndIsRestored) {
  FinderGame fg({"at", "sat"});
  fg.game.State.PlayerKinds[1] = pkComputer;
  fg.SetRack("SAT");
  fg.game.State.FirstMove = false;  // the board is empty, so SOLVE treats it as the first move
  const TBestMove found = HintSearch(fg.game, true);
  EXPECT_EQ(found.Word, "SAT");
  EXPECT_EQ(found.Score, 6);
  EXPECT_EQ(fg.game.State.PlayerKinds[1], pkComputer);
  EXPECT_TRUE(fg.game.State.FirstMove);

  FinderGame later({"at", "sat"});
  later.Place(5, 5, 0, "AT");
  later.game.State.FirstMove = true;  // a stale flag on a played board
  later.SetRack("S");
  EXPECT_EQ(HintSearch(later.game, true).Score, 6);
  EXPECT_FALSE(later.game.State.FirstMove);
}

TEST(FinderAnimate, SkipsBoardTilesAndTakesBlanksFromTheRack) {
  for (TPlayerKind kind : {pkHuman, pkComputer}) {
    FinderGame fg({"cats"});
    fg.Place(5, 5, 1, "cA");
    fg.game.State.PlayerKinds[1] = kind;
    fg.game.State.GameOptions.SoundEffects = true;
    fg.SetRack("T@X");
    fg.shell.sounds.clear();
    TBestMove &move = fg.game.State.BestMove;
    move.Word = "cATs";
    move.Row = 5;
    move.Col = 5;
    move.Direction = 1;
    move.Score = 8;
    AnimateBestMove(fg.game);
    const GameState &s = fg.game.State;
    EXPECT_EQ(s.BoardLetters[5][5], 'c');
    EXPECT_EQ(s.BoardLetters[6][5], 'A');
    EXPECT_EQ(s.BoardLetters[7][5], 'T' + PendingOffset);
    EXPECT_EQ(s.BoardLetters[8][5], BlankTile + PendingOffset);
    EXPECT_EQ(s.PlayerRacks[1], "  X    ");
    // PlayFast hides a computer's tile-by-tile laying.
    const auto laid = std::count(fg.shell.sounds.begin(), fg.shell.sounds.end(), SoundResource(Sound::TileLaid));
    EXPECT_EQ(laid, kind == pkComputer ? 0 : 2);
  }
}

}  // namespace
}  // namespace finder_test
