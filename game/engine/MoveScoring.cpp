// Cross words, word scores and the comparison of candidate moves: shared by the
// move check and the word finder.
#include <algorithm>
#include <utility>

#include "engine/Game.h"
#include "engine/GameScratch.h"
#include "engine/GameTables.h"
#include "engine/MoveCheck.h"
#include "lexicon/LexiconWords.h"
#include "base/Text.h"

namespace vorpane {

namespace {

bool IsBonusLetter(unsigned char c) {
  return c == 'J' || c == 'Q' || c == 'V' || c == 'X' || c == 'Z';
}

bool IsBlankLetter(unsigned char c) { return c >= 'a' && c <= 'z'; }

int SeatOrZero(const GameState &s) {
  return s.CurrentPlayer >= 1 && s.CurrentPlayer <= MaxPlayers ? s.CurrentPlayer : 0;
}

// Scores word over the squares squareAt(i) gives: along a row for the line's word, down a
// column for a cross word, read in place instead of on a transposed board.
template <typename SquareAt>
void ScoreSquares(Game &game, const std::string &word, bool bonus, SquareAt squareAt) {
  const GameState &s = game.State;
  MoveCheckState &ck = game.Check;
  const int seat = SeatOrZero(s);

  size_t longest = word.size();
  for (int k = 0; k < ck.CrossCount && k < MaxCrossWords; ++k)
    longest = std::max(longest, ck.CrossWords[static_cast<size_t>(k)].size());
  ck.MoveRating = -static_cast<std::int32_t>(longest) * s.LongWeight[seat] + s.OpenWeight[seat] * ck.CrossCount;
  ck.WordScore = 0;
  ck.TilesLaid = 0;

  bool groundLevel = true;
  bool letterBonus = false;
  for (size_t i = 0; i < word.size(); ++i) {
    const auto [row, col] = squareAt(static_cast<int>(i));
    if (row > BoardSize || col > BoardSize) break;
    const auto letter = static_cast<unsigned char>(word[i]);
    const unsigned char square = s.BoardLetters[row][col];
    int height;
    if (UpperByte(letter) == UpperByte(square) && !IsPending(square)) {
      height = s.BoardHeights[row][col];  // the existing tile is used
    } else {
      height = s.BoardHeights[row][col] + 1;  // a tile is laid here
      if (bonus && IsBonusLetter(letter)) letterBonus = true;
      ck.MoveRating += LetterBias(IsBlankLetter(letter) ? BlankTile : letter);
      ++ck.TilesLaid;
    }
    if (height > 1) groundLevel = false;
    ck.WordScore += height;
  }
  if (groundLevel) ck.WordScore *= 2;
  if (ck.TilesLaid == RackSize) ck.WordScore += 10;
  if (letterBonus) ck.WordScore += 2;
}

}  // namespace

namespace {

// Calls laid(col, letter) for each square of word, along Check's row from its column,
// where a tile is laid rather than the board's own used; stops where laid returns false.
template <typename Laid>
bool ForEachLaidTile(const Game &game, const std::string &word, Laid laid) {
  const GameState &s = game.State;
  const int row = game.Check.CheckRow;
  const int start = game.Check.CheckCol;
  const int length = static_cast<int>(word.size());
  for (int i = 0; i < length; ++i) {
    const int col = start + i;
    if (col > BoardSize) break;
    const auto letter = static_cast<unsigned char>(word[static_cast<size_t>(i)]);
    const unsigned char square = s.BoardLetters[row][col];
    if (UpperByte(letter) == UpperByte(square) && !IsPending(square)) continue;  // existing tile
    if (!laid(col, letter)) return false;
  }
  return true;
}

}  // namespace

bool CheckCrossWords(Game &game, const std::string &word) {
  const GameState &s = game.State;
  MoveCheckState &ck = game.Check;
  ck.CrossCount = 0;
  ck.CrossTotal = 0;
  ck.CrossFormed = false;
  ck.BadWordCandidate.clear();

  const int row = ck.CheckRow;
  const int start = ck.CheckCol;
  const int length = static_cast<int>(word.size());
  if (s.FirstMove) {
    // The first word must cover one of the four centre squares.
    return (row == 5 || row == 6) && start <= 6 && start + length - 1 >= 5;
  }

  return ForEachLaidTile(game, word, [&](int col, unsigned char letter) {
    // The word's own letter fills (row, col) whatever the board holds there.
    auto occupied = [&](int r) { return r == row || s.BoardLetters[r][col] != ' '; };
    int top = row;
    while (top > 1 && occupied(top - 1)) --top;
    std::string cross;
    for (int r = top;; ++r) {
      cross += static_cast<char>(r == row ? letter : s.BoardLetters[r][col]);
      if (r == BoardSize || !occupied(r + 1)) break;
    }
    ck.BadWordCandidate = cross;
    if (cross.size() < 2) return true;
    ck.CrossFormed = true;
    if (!IsWord(game.Lexicon, UpperWord(cross))) return false;

    if (ck.CrossCount < MaxCrossWords) ck.CrossWords[static_cast<size_t>(ck.CrossCount++)] = LowerWord(cross);
    ScoreSquares(game, cross, false, [top, col](int i) { return std::pair<int, int>(top + i, col); });
    ck.CrossTotal += ck.WordScore;
    return true;
  });
}

bool RecordCrossWords(Game &game, const std::string &word) {
  const GameState &s = game.State;
  MoveCheckState &ck = game.Check;
  WordFinderState &f = game.Finder;
  if (s.FirstMove) return CheckCrossWords(game, word);  // it asks nothing there
  ck.CrossCount = 0;
  ck.CrossTotal = 0;
  ck.CrossFormed = false;
  const int row = ck.CheckRow;
  int lastCol = 0;
  unsigned char lastLetter = 0;
  ForEachLaidTile(game, word, [&](int col, unsigned char letter) {
    lastCol = col;
    lastLetter = letter;
    const int top = f.CrossTop[static_cast<size_t>(col)];
    const int bottom = f.CrossBottom[static_cast<size_t>(col)];
    if (top == bottom) return true;
    ck.CrossFormed = true;
    if (ck.CrossCount < MaxCrossWords) {
      std::string &cross = ck.CrossWords[static_cast<size_t>(ck.CrossCount++)];
      cross.resize(static_cast<size_t>(bottom - top + 1));
      for (int r = top; r <= bottom; ++r)
        cross[static_cast<size_t>(r - top)] = static_cast<char>(LowerByte(r == row ? letter : s.BoardLetters[r][col]));
    }
    // A laid tile counts one higher than its square whatever its letter, so a column's
    // score is the same for every candidate of the line: scored once, as above.
    std::int32_t &score = f.CrossScores[static_cast<size_t>(col)];
    if (score < 0) {
      std::string cross;
      for (int r = top; r <= bottom; ++r) cross += static_cast<char>(r == row ? letter : s.BoardLetters[r][col]);
      ScoreSquares(game, cross, false, [top, col](int i) { return std::pair<int, int>(top + i, col); });
      score = ck.WordScore;
    }
    ck.CrossTotal += score;
    return true;
  });
  // The last laid tile's column word, as CheckCrossWords leaves it.
  ck.BadWordCandidate.clear();
  if (lastCol != 0)
    for (int r = f.CrossTop[static_cast<size_t>(lastCol)]; r <= f.CrossBottom[static_cast<size_t>(lastCol)]; ++r)
      ck.BadWordCandidate += static_cast<char>(r == row ? lastLetter : s.BoardLetters[r][lastCol]);
  return true;
}

void ScoreWord(Game &game, int row, int startCol, const std::string &word, bool bonus) {
  ScoreSquares(game, word, bonus, [row, startCol](int i) { return std::pair<int, int>(row, startCol + i); });
}

bool OfferMove(Game &game, int score, int rating) {
  TBestMove &best = game.State.BestMove;
  const std::string &candidate = game.Lexicon.CandidateWord;
  if (rating < best.Rating) return false;
  if (rating == best.Rating && candidate.size() >= best.Word.size() && game.shell().Random(3) != 0)
    return false;

  best = CandidateMove(game, score, rating);
  return true;
}

TBestMove CandidateMove(const Game &game, int score, int rating) {
  const MoveCheckState &ck = game.Check;
  TBestMove move;
  move.Score = score;
  move.Rating = rating;
  move.Word = game.Lexicon.CandidateWord;
  move.Direction = ck.CheckDirection;
  move.CrossCount = ck.CrossCount;
  move.CrossWords = ck.CrossWords;
  // Columns are searched transposed; the record always holds board coordinates.
  move.Row = move.Direction == 1 ? ck.CheckCol : ck.CheckRow;
  move.Col = move.Direction == 1 ? ck.CheckRow : ck.CheckCol;
  move.TilesLaid = ck.TilesLaid;
  return move;
}

std::string MoveCrossesText(const TBestMove &move) {
  std::string text = " ";
  for (int k = 0; k < move.CrossCount && k < MaxCrossWords; ++k)
    text += " " + ExpandQu(move.CrossWords[static_cast<size_t>(k)]);
  return text;
}

std::string MoveText(const TBestMove &move, const std::string &separator) {
  return IntToText(move.Score) + separator + ExpandQu(UpperWord(move.Word)) + MoveCrossesText(move);
}

std::string MoveMessageText(const TBestMove &move) { return MoveText(move, "  "); }

}  // namespace vorpane
