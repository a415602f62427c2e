// The finder's rack and its walk over one letter block of the lexicon store.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/Game.h"
#include "engine/MoveCheck.h"
#include "engine/WordFinder.h"
#include "lexicon/LexiconWords.h"
#include "engine/Pacing.h"
#include "lexicon/Text.h"

namespace vorpane {

void PrepareSolverRack(Game &game) {
  WordFinderState &f = game.Finder;
  const std::string &rack = game.State.PlayerRacks[game.State.CurrentPlayer];
  f.SolverRack.clear();
  for (std::size_t slot = 0; slot < rack.size() && slot < static_cast<std::size_t>(RackSize); ++slot)
    if (rack[slot] != ' ') f.SolverRack += rack[slot];
  const std::size_t n = f.SolverRack.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (static_cast<unsigned char>(f.SolverRack[j]) < static_cast<unsigned char>(f.SolverRack[i]))
        std::swap(f.SolverRack[i], f.SolverRack[j]);
  f.SolverFirstLetters.clear();
  for (std::size_t i = 0; i < n; ++i)
    if (i == 0 || f.SolverRack[i] != f.SolverRack[i - 1]) f.SolverFirstLetters += f.SolverRack[i];
  f.RackUse.fill(0);
  f.TilesFree = static_cast<std::int32_t>(n);
}

bool UseRackTile(Game &game, unsigned char &letter, int depth) {
  WordFinderState &f = game.Finder;
  int blankSlot = 0;
  const int n = static_cast<int>(f.SolverRack.size());
  for (int slot = 1; slot <= n; ++slot) {
    const auto tile = static_cast<unsigned char>(f.SolverRack[static_cast<std::size_t>(slot - 1)]);
    if (tile > letter) break;
    if (f.RackUse[slot] != 0) continue;
    if (tile == letter) {
      f.RackUse[slot] = depth;
      --f.TilesFree;
      return true;
    }
    if (tile == BlankTile && blankSlot == 0) blankSlot = slot;
  }
  if (blankSlot == 0) return false;
  f.RackUse[blankSlot] = depth;
  --f.TilesFree;
  letter = LowerByte(letter);
  return true;
}

void ReleaseRackTiles(Game &game, int depth) {
  WordFinderState &f = game.Finder;
  for (int slot = 1; slot <= RackSize; ++slot)
    if (f.RackUse[slot] >= depth && f.RackUse[slot] != 0) {
      f.RackUse[slot] = 0;
      ++f.TilesFree;
    }
}

namespace {

constexpr std::uint32_t kNoCrossWord = 1u << 26;

// Whether a tile showing letter may be laid on square col of the line: a letter that
// would make a cross word outside the lexicon cannot lead to a move.
bool CrossAllows(const WordFinderState &f, int col, unsigned char letter) {
  const std::uint32_t allowed = f.CrossLetters[static_cast<std::size_t>(col)];
  if (allowed & kNoCrossWord) return true;
  const unsigned char upper = UpperByte(letter);
  return upper >= 'A' && upper <= 'Z' && (allowed & (1u << (upper - 'A'))) != 0;
}

}  // namespace

void PrepareCrossLetters(Game &game) {
  WordFinderState &f = game.Finder;
  const GameState &s = game.State;
  const int row = game.Check.CheckRow;
  std::string cross;
  for (int col = 1; col <= BoardSize; ++col) {
    std::uint32_t &allowed = f.CrossLetters[static_cast<std::size_t>(col)];
    int top = row;
    while (top > 1 && s.BoardLetters[top - 1][col] != ' ') --top;
    int bottom = row;
    while (bottom < BoardSize && s.BoardLetters[bottom + 1][col] != ' ') ++bottom;
    // On the first move only the centre counts; elsewhere a lone square makes no word.
    if (s.FirstMove || (top == row && bottom == row)) {
      allowed = kNoCrossWord;
      continue;
    }
    cross.clear();
    for (int r = top; r <= bottom; ++r) cross += static_cast<char>(UpperByte(s.BoardLetters[r][col]));
    allowed = 0;
    for (int letter = 0; letter < 26; ++letter) {
      cross[static_cast<std::size_t>(row - top)] = static_cast<char>('A' + letter);
      if (IsWord(game.Lexicon, cross)) allowed |= 1u << letter;
    }
  }
}

void NextCandidate(Game &game) {
  LexiconStore &lex = game.Lexicon;
  WordFinderState &f = game.Finder;
  const GameState &s = game.State;
  const int row = game.Check.CheckRow;
  const int start = game.Check.CheckCol;
  const int rackLength = static_cast<int>(f.SolverRack.size());
  lex.WalkFound = false;
  while (!lex.WalkFound && lex.LexCursor < lex.LexBlockEnd) {
    const int k = lex.LexCursor;
    unsigned char letter = lex.LexiconChars[static_cast<std::size_t>(k)];
    const int depth = lex.LexiconDepth[static_cast<std::size_t>(k)];
    const int col = start + depth - 1;
    ReleaseRackTiles(game, depth);
    bool fits = false;
    bool occupied = false;
    if (depth >= 1 && depth <= MaxWordLength && col <= BoardSize) {
      const auto square = static_cast<unsigned char>(f.RowPattern[static_cast<std::size_t>(col - 1)]);
      occupied = square != ' ';
      if (occupied && square == letter) {
        // The tile on the board is used; keep its own spelling so a blank stays lower case.
        letter = s.BoardLetters[row][col];
        fits = true;
      } else if (letter >= 'A' && letter <= 'Z' && s.BoardHeights[row][col] < MaxStackHeight &&
                 CrossAllows(f, col, letter)) {
        // A tile, a blank included, shows a letter: a damaged lexicon may hold other bytes.
        fits = UseRackTile(game, letter, depth);
      }
    }
    if (!fits) {
      lex.LexCursor = lex.LexiconNext[static_cast<std::size_t>(k)];
      continue;
    }
    f.WordBuffer[static_cast<std::size_t>(depth - 1)] = static_cast<char>(letter);
    f.DepthTouches[static_cast<std::size_t>(depth)] =
        occupied || (depth > 1 && f.DepthTouches[static_cast<std::size_t>(depth - 1)]);
    const bool nextEmpty = col == BoardSize || f.RowPattern[static_cast<std::size_t>(col)] == ' ';
    // Words of one letter are block heads, never moves; a word must lay a tile and
    // must not run on into an occupied square.
    if (depth >= 2 && f.TilesFree < rackLength && nextEmpty && lex.LexiconWordEnd[static_cast<std::size_t>(k)]) {
      lex.WalkFound = true;
      lex.CandidateWord.assign(f.WordBuffer.data(), static_cast<std::size_t>(depth));
    }
    // Descend, unless no longer word can fit: the edge, or an empty square and no tile left.
    const bool deeperFits = col < BoardSize && !(nextEmpty && f.TilesFree == 0);
    lex.LexCursor = deeperFits ? k + 1 : lex.LexiconNext[static_cast<std::size_t>(k)];
  }
}

namespace {

// The move check reads a single laid tile along its row whenever that row word has two
// letters or more; such a move belongs to the row search, never to a column.
bool IsRowReadSingleTile(const Game &game) {
  const WordFinderState &f = game.Finder;
  const int inUse = static_cast<int>(f.SolverRack.size()) - f.TilesFree;
  return game.Check.CheckDirection == 1 && inUse == 1 && game.Check.CrossFormed;
}

void ShowImprovement(Game &game) {
  GameState &s = game.State;
  s.BestMoveText = IntToText(s.BestMove.Score) + " " + ExpandQu(UpperWord(s.BestMove.Word));
  game.display().ShowStatus(StatusField::BestMove, s.BestMoveText);
  game.display().Flush();
  // Events must not run while the board is transposed (a save would write it so):
  // a column search pays its pauses once the board is upright again.
  if (game.Check.CheckDirection == 0)
    Wait(game, 100);
  else
    game.Finder.PauseOwed += 100;
}

}  // namespace

void SearchBlock(Game &game, unsigned char firstLetter) {
  LexiconStore &lex = game.Lexicon;
  WordFinderState &f = game.Finder;
  GameState &s = game.State;
  const std::int32_t head = lex.LexiconFirstIndex[firstLetter];
  // A letter without a block starts no word.
  if (head <= 0 || head > lex.Count()) return;
  lex.LexCursor = head;
  // The head's skip link is the next block's head: the end of this block.
  lex.LexBlockEnd = lex.LexiconNext[static_cast<std::size_t>(head)];
  f.DepthTouches.fill(false);
  const int row = game.Check.CheckRow;
  const int start = game.Check.CheckCol;
  while (lex.LexCursor < lex.LexBlockEnd) {
    NextCandidate(game);
    if (!lex.WalkFound) continue;
    const std::string &word = lex.CandidateWord;
    if (!CheckCrossWords(game, word)) continue;
    const bool touches = f.DepthTouches[word.size()] || game.Check.CrossFormed || s.FirstMove;
    if (!touches || IsRowReadSingleTile(game)) continue;
    ScoreWord(game, row, start, word, true);
    const int score = game.Check.WordScore + game.Check.CrossTotal;
    const int rating =
        s.PlayerKinds[s.CurrentPlayer] == pkHuman ? score : score + game.Check.MoveRating;
    if (f.CandidateHook) f.CandidateHook(game, score, rating);
    if (OfferMove(game, score, rating)) ShowImprovement(game);
  }
}

}  // namespace vorpane
