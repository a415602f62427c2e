// The finder's rack and its walk over one letter block of the lexicon store.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/Game.h"
#include "engine/GameScratch.h"
#include "engine/RankedMoves.h"
#include "engine/MoveCheck.h"
#include "engine/WordFinder.h"
#include "lexicon/LexiconWords.h"
#include "engine/Pacing.h"
#include "base/Text.h"

namespace vorpane {

namespace {

constexpr std::uint32_t kAllLetters = (1u << 26) - 1;
constexpr std::uint32_t kBlankBit = 1u << 26;
constexpr int kBlankKind = 26;

// The FreeCount index of a rack character: 0..25 for a letter, 26 for the blank, -1 else.
int TileKind(unsigned char tile) {
  if (tile >= 'A' && tile <= 'Z') return tile - 'A';
  return tile == BlankTile ? kBlankKind : -1;
}

void Take(WordFinderState &f, int slot, int depth) {
  f.RackUse[slot] = depth;
  --f.TilesFree;
  const int kind = f.SlotKind[slot];
  if (kind >= 0 && --f.FreeCount[kind] == 0) f.FreeLetters &= ~(1u << kind);
}

void Free(WordFinderState &f, int slot) {
  f.RackUse[slot] = 0;
  ++f.TilesFree;
  const int kind = f.SlotKind[slot];
  if (kind >= 0 && f.FreeCount[kind]++ == 0) f.FreeLetters |= 1u << kind;
}

// The walk's own rack use: it takes one tile a depth by kind, never by slot (equal tiles
// are alike to it), and gives back everything from a depth on before it lays the next.
[[gnu::always_inline]] inline void WalkTake(WordFinderState &f, int kind, int depth) {
  --f.TilesFree;
  if (--f.FreeCount[static_cast<std::size_t>(kind)] == 0) f.FreeLetters &= ~(1u << kind);
  f.WalkKind[static_cast<std::size_t>(depth)] = static_cast<std::int8_t>(kind);
  f.WalkDeepest = depth;
}

[[gnu::always_inline]] inline void WalkGiveBack(WordFinderState &f, int depth) {
  for (int d = f.WalkDeepest; d >= depth; --d) {
    const int kind = f.WalkKind[static_cast<std::size_t>(d)];
    if (kind < 0) continue;
    ++f.TilesFree;
    if (f.FreeCount[static_cast<std::size_t>(kind)]++ == 0) f.FreeLetters |= 1u << kind;
    f.WalkKind[static_cast<std::size_t>(d)] = -1;
  }
  f.WalkDeepest = depth - 1;
}

// The first free slot holding tile, or 0. Equal tiles sit together in the sorted rack.
int FreeSlotOf(const WordFinderState &f, int kind, unsigned char tile) {
  const int n = static_cast<int>(f.SolverRack.size());
  for (int slot = f.FirstSlot[kind]; slot >= 1 && slot <= n; ++slot) {
    if (static_cast<unsigned char>(f.SolverRack[static_cast<std::size_t>(slot - 1)]) != tile) break;
    if (f.RackUse[slot] == 0) return slot;
  }
  return 0;
}

// Letters a free rack tile can show: the free letters, or all of them with a free blank.
std::uint32_t ShowableLetters(const WordFinderState &f) {
  return (f.FreeLetters & kBlankBit) != 0 ? kAllLetters : f.FreeLetters & kAllLetters;
}

std::uint32_t LettersThatFit(const WordFinderState &f, int col) {
  return f.BoardLetterBit[static_cast<std::size_t>(col)] |
         (f.LayableLetters[static_cast<std::size_t>(col)] & ShowableLetters(f));
}

}  // namespace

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
  f.FirstSlot.fill(0);
  f.FreeCount.fill(0);
  f.FreeLetters = 0;
  f.SlotKind.fill(-1);
  for (std::size_t i = n; i-- > 0;) {
    const int kind = TileKind(static_cast<unsigned char>(f.SolverRack[i]));
    f.SlotKind[i + 1] = static_cast<std::int8_t>(kind);
    if (kind < 0) continue;
    f.FirstSlot[kind] = static_cast<std::uint8_t>(i + 1);
    ++f.FreeCount[kind];
    f.FreeLetters |= 1u << kind;
  }
}

bool UseRackTile(Game &game, unsigned char &letter, int depth) {
  WordFinderState &f = game.Finder;
  const int kind = TileKind(letter);
  int slot = 0;
  if (kind >= 0 && f.FreeCount[kind] > 0) {
    slot = FreeSlotOf(f, kind, letter);
  } else if (kind < 0) {
    // Not a tile's letter: only an equal rack character may stand for it.
    for (int s = 1; s <= static_cast<int>(f.SolverRack.size()) && slot == 0; ++s)
      if (f.RackUse[s] == 0 && static_cast<unsigned char>(f.SolverRack[static_cast<std::size_t>(s - 1)]) == letter)
        slot = s;
  }
  if (slot == 0) {
    // The blank sorts before every letter, so it stands in for any letter above it.
    if (letter <= BlankTile || f.FreeCount[kBlankKind] == 0) return false;
    slot = FreeSlotOf(f, kBlankKind, BlankTile);
    if (slot == 0) return false;
    letter = LowerByte(letter);
  }
  Take(f, slot, depth);
  return true;
}

void ReleaseRackTiles(Game &game, int depth) {
  WordFinderState &f = game.Finder;
  for (int slot = 1; slot <= RackSize; ++slot)
    if (f.RackUse[slot] >= depth && f.RackUse[slot] != 0) Free(f, slot);
}

namespace {

constexpr std::uint32_t kNoCrossWord = 1u << 26;

// The letters that make pattern (a column word with '?' at hole) a word. A move changes
// few columns, so most patterns recur from line to line and turn to turn: each is asked
// of IsWord once per lexicon revision.
std::uint32_t CrossLettersOf(Game &game, std::string &pattern, std::size_t hole) {
  WordFinderState &f = game.Finder;
  const LexiconStore &lex = game.Lexicon;
  if (f.CrossCacheRevision != lex.Revision() || f.CrossCache.size() > 8192) {
    f.CrossCache.clear();
    f.CrossCacheRevision = lex.Revision();
  }
  if (const auto known = f.CrossCache.find(pattern); known != f.CrossCache.end()) return known->second;
  std::uint32_t allowed = 0;
  std::string word = pattern;
  for (int letter = 0; letter < 26; ++letter) {
    word[hole] = static_cast<char>('A' + letter);
    if (IsWord(lex, word)) allowed |= 1u << letter;
  }
  f.CrossCache.emplace(pattern, allowed);
  return allowed;
}

}  // namespace

void PrepareCrossLetters(Game &game) {
  WordFinderState &f = game.Finder;
  const GameState &s = game.State;
  const int row = game.Check.CheckRow;
  std::string cross;
  for (int col = 1; col <= BoardSize; ++col) {
    std::uint32_t &allowed = f.CrossLetters[static_cast<std::size_t>(col)];
    const unsigned char square = UpperByte(s.BoardLetters[row][col]);
    f.BoardLetterBit[static_cast<std::size_t>(col)] =
        square >= 'A' && square <= 'Z' ? 1u << (square - 'A') : 0;
    int top = row;
    while (top > 1 && s.BoardLetters[top - 1][col] != ' ') --top;
    int bottom = row;
    while (bottom < BoardSize && s.BoardLetters[bottom + 1][col] != ' ') ++bottom;
    // A word is connected when it covers a tile or lays one beside a tile; the first
    // word must cover the centre.
    const bool touch = s.FirstMove ? (row == 5 || row == 6) && (col == 5 || col == 6)
                                   : square != ' ' || top != row || bottom != row;
    f.TouchSquares[static_cast<std::size_t>(col)] = touch;
    f.CrossTop[static_cast<std::size_t>(col)] = top;
    f.CrossBottom[static_cast<std::size_t>(col)] = bottom;
    f.CrossScores[static_cast<std::size_t>(col)] = -1;
    // On the first move only the centre counts; elsewhere a lone square makes no word.
    if (s.FirstMove || (top == row && bottom == row)) {
      allowed = kNoCrossWord;
    } else {
      cross.clear();
      for (int r = top; r <= bottom; ++r) cross += static_cast<char>(UpperByte(s.BoardLetters[r][col]));
      cross[static_cast<std::size_t>(row - top)] = '?';
      allowed = CrossLettersOf(game, cross, static_cast<std::size_t>(row - top));
    }
    f.LayableLetters[static_cast<std::size_t>(col)] =
        s.BoardHeights[row][col] >= MaxStackHeight ? 0 : (allowed & kNoCrossWord) != 0 ? kAllLetters : allowed;
  }
  f.CrossLettersKnown = true;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c)
      if (IsPending(s.BoardLetters[r][c])) f.CrossLettersKnown = false;
  f.BoardLetterBit[BoardSize + 1] = 0;
  f.LayableLetters[BoardSize + 1] = 0;
  // Tiles needed to reach the nearest square that connects, counting from each square.
  constexpr int kNever = RackSize + 1;
  f.TilesToConnect[BoardSize + 1] = kNever;
  for (int col = BoardSize; col >= 1; --col) {
    const auto at = static_cast<std::size_t>(col);
    const bool empty = s.BoardLetters[row][col] == ' ';
    const int further = f.TilesToConnect[at + 1] >= kNever ? kNever : f.TilesToConnect[at + 1] + (empty ? 1 : 0);
    f.TilesToConnect[at] = f.TouchSquares[at] ? (empty ? 1 : 0) : std::min(further, kNever);
  }
}

namespace {

// What the walk does on reaching a letter that can stand on its square.
struct Visit {
  bool found;             // letters 1..depth make a candidate
  std::uint32_t nextFits;  // the children's letters to visit below it; 0: do not descend
};

// Lays the letter at depth (the board's tile, a rack tile, or a blank), and says whether
// the word so far is a candidate and which of its children can follow. Words of one
// letter are block heads, never moves; a word must lay a tile, must not run on into an
// occupied square, and must connect (else no rule accepts it). It descends only where
// some letter can stand on the next square, and where a word not yet connected still
// has the tiles to connect.
[[gnu::always_inline]] inline Visit VisitLetter(WordFinderState &f, const GameState &s, int row, int start,
                                                int depth, unsigned kind, bool wordEnd, std::uint32_t childLetters) {
  if (depth <= f.WalkDeepest) WalkGiveBack(f, depth);
  const int col = start + depth - 1;
  auto letter = static_cast<unsigned char>('A' + kind);
  if ((f.BoardLetterBit[static_cast<std::size_t>(col)] >> kind & 1u) != 0) {
    // The tile on the board is used; keep its own spelling so a blank stays lower case.
    letter = s.BoardLetters[row][col];
  } else if (f.FreeCount[kind] > 0) {
    WalkTake(f, static_cast<int>(kind), depth);
  } else {
    WalkTake(f, kBlankKind, depth);
    letter = LowerByte(letter);
  }
  f.WordBuffer[static_cast<std::size_t>(depth - 1)] = static_cast<char>(letter);
  const bool connected =
      f.TouchSquares[static_cast<std::size_t>(col)] || f.DepthConnects[static_cast<std::size_t>(depth - 1)];
  f.DepthConnects[static_cast<std::size_t>(depth)] = connected;
  const bool nextEmpty = col == BoardSize || f.RowPattern[static_cast<std::size_t>(col)] == ' ';
  const bool found = depth >= 2 && f.TilesFree < static_cast<int>(f.SolverRack.size()) && nextEmpty &&
                     connected && wordEnd;
  std::uint32_t nextFits =
      col < BoardSize && depth < MaxWordLength ? LettersThatFit(f, col + 1) & childLetters : 0;
  if (!connected && f.TilesFree < f.TilesToConnect[static_cast<std::size_t>(col + 1)]) nextFits = 0;
  return {found, nextFits};
}

// Bits set in x: the place of a letter among its siblings in the tree.
inline int BitCount(std::uint32_t x) { return __builtin_popcount(x); }

// The walk over Finder.Tree: at each depth only the fitting letters of one child group,
// lowest first, which is the store's order. True when it stops at a candidate.
// Built twice on x86, the processor picking at start: counting bits is one instruction
// where it has one.
#if defined(__x86_64__) || defined(__i386__)
#define VORPANE_BIT_COUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define VORPANE_BIT_COUNT_CLONES
#endif
VORPANE_BIT_COUNT_CLONES bool NextTreeCandidate(Game &game) {
  WordFinderState &f = game.Finder;
  const GameState &s = game.State;
  const int row = game.Check.CheckRow;
  const int start = game.Check.CheckCol;
  const FinderTreeNode *const tree = f.Tree.data();
  int depth = f.WalkDepth;
  while (depth >= 1) {
    const auto d = static_cast<std::size_t>(depth);
    const std::uint32_t left = f.LettersLeft[d];
    if (left == 0) {
      --depth;
      continue;
    }
    const auto kind = static_cast<unsigned>(__builtin_ctz(left));
    f.LettersLeft[d] = left & (left - 1);
    const FinderTreeNode node = tree[f.GroupFirst[d] + BitCount(f.GroupLetters[d] & ((1u << kind) - 1))];
    const Visit visit = VisitLetter(f, s, row, start, depth, kind, node.WordEnd(), node.ChildLetters());
    const int wordLength = depth;
    if (visit.nextFits != 0) {
      ++depth;
      f.GroupFirst[d + 1] = node.FirstChild;
      f.GroupLetters[d + 1] = node.ChildLetters();
      f.LettersLeft[d + 1] = visit.nextFits;
    }
    if (visit.found) {
      game.Lexicon.CandidateWord.assign(f.WordBuffer.data(), static_cast<std::size_t>(wordLength));
      f.WalkDepth = depth;
      return true;
    }
  }
  f.WalkDepth = 0;
  return false;
}

}  // namespace

// The walk over Finder.Nodes in store order, for a store the tree cannot hold. It keeps
// its place in locals: this loop runs for every character the search passes, far more
// often than it finds a word. Its depth follows from the skip links (a group of siblings
// ends at its parent's link), and a letter that cannot stand on its square is passed
// without touching the rack, whose tiles are given back only where the next one is taken.
void NextCandidate(Game &game) {
  LexiconStore &lex = game.Lexicon;
  WordFinderState &f = game.Finder;
  const GameState &s = game.State;
  const int row = game.Check.CheckRow;
  const int start = game.Check.CheckCol;
  const FinderNode *const nodes = f.Nodes.data();
  const int end = lex.LexBlockEnd;
  int k = lex.LexCursor;
  int depth = f.WalkDepth;
  lex.WalkFound = false;
  while (k < end && depth >= 1) {
    int groupEnd = f.SiblingEnd[static_cast<std::size_t>(depth)];
    if (k >= groupEnd) {
      --depth;
      continue;
    }
    // Pass the siblings that cannot stand here; once no later letter can, the group.
    const std::uint32_t fitting = f.DepthFits[static_cast<std::size_t>(depth)];
    unsigned kind = nodes[k].Kind();
    while (kind >= 26 || (fitting >> kind & 1u) == 0) {
      k = kind < 26 && (fitting >> kind) == 0 ? groupEnd : nodes[k].Next;
      if (k >= groupEnd) break;
      kind = nodes[k].Kind();
    }
    if (k >= groupEnd) continue;

    const Visit visit = VisitLetter(f, s, row, start, depth, kind, nodes[k].WordEnd(), nodes[k].ChildLetters());
    const int wordLength = depth;
    if (visit.nextFits != 0) {
      ++depth;
      f.SiblingEnd[static_cast<std::size_t>(depth)] = nodes[k].Next;
      f.DepthFits[static_cast<std::size_t>(depth)] = visit.nextFits;
      k = k + 1;
    } else {
      k = nodes[k].Next;
    }
    if (visit.found) {
      lex.WalkFound = true;
      lex.CandidateWord.assign(f.WordBuffer.data(), static_cast<std::size_t>(wordLength));
      break;
    }
  }
  if (depth < 1) k = end;
  lex.LexCursor = k;
  f.WalkDepth = depth;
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
  if (game.Check.CheckDirection == 0) {
    const LetterGrid before = s.BoardLetters;
    Wait(game, 100);
    if (s.BoardLetters != before) {
      game.Finder.PauseChangedBoard = true;
      game.Finder.CrossLettersKnown = false;
    }
  } else
    game.Finder.PauseOwed += 100;
}

}  // namespace

// Checks, scores and offers the walk's candidate, Lexicon.CandidateWord, as a word
// from (row, start).
void OfferCandidate(Game &game, int row, int start) {
  const GameState &s = game.State;
  const MoveCheckState &ck = game.Check;
  WordFinderState &f = game.Finder;
  const std::string &word = game.Lexicon.CandidateWord;
  if (f.RecordingWalk) f.Walked.push_back({start, f.TilesFree, word});
  if (f.CrossLettersKnown ? !RecordCrossWords(game, word) : !CheckCrossWords(game, word)) return;
  // The walk reports only words that connect, so no further test of that here.
  if (IsRowReadSingleTile(game)) {
    // Leaves Check as the full check does when no ScoreWord follows.
    if (f.CrossLettersKnown) CheckCrossWords(game, word);
    return;
  }
  ScoreWord(game, row, start, word, true);
  const int score = ck.WordScore + ck.CrossTotal;
  const int rating = f.RatingHook ? f.RatingHook(game, score)
                     : s.PlayerKinds[s.CurrentPlayer] == pkHuman ? score
                                                                 : score + ck.MoveRating;
  if (f.CandidateHook) f.CandidateHook(game, score, rating);
  if (f.Ranking) f.Ranking->Offer(CandidateMove(game, score, rating));
  if (OfferMove(game, score, rating) && !f.Quiet) ShowImprovement(game);
}

void SearchBlock(Game &game, unsigned char firstLetter) {
  LexiconStore &lex = game.Lexicon;
  WordFinderState &f = game.Finder;
  const std::int32_t head = lex.LexiconFirstIndex[firstLetter];
  // A letter without a block starts no word.
  if (head <= 0 || head > lex.Count()) return;
  // The head's skip link is the next block's head: the end of this block.
  lex.LexBlockEnd = lex.LexiconNext[static_cast<std::size_t>(head)];
  f.DepthConnects.fill(false);
  f.WalkKind.fill(-1);
  f.WalkDeepest = 0;
  const int row = game.Check.CheckRow;
  const int start = game.Check.CheckCol;
  const std::uint32_t fits = LettersThatFit(f, start);
  f.WalkDepth = 1;
  if (f.TreeUsable) {
    const std::int32_t at = f.TreeHead[firstLetter];
    if (at != 0) {
      f.GroupFirst[1] = at;
      f.GroupLetters[1] = 1u << (lex.LexiconChars[static_cast<std::size_t>(head)] - 'A');
      f.LettersLeft[1] = fits & f.GroupLetters[1];
      while (NextTreeCandidate(game)) OfferCandidate(game, row, start);
    }
    WalkGiveBack(f, 1);
    // Where the store walk would leave its cursor.
    lex.LexCursor = lex.LexBlockEnd;
    lex.WalkFound = false;
    return;
  }
  lex.LexCursor = head;
  f.SiblingEnd[1] = lex.LexBlockEnd;
  f.DepthFits[1] = fits;
  while (lex.LexCursor < lex.LexBlockEnd) {
    NextCandidate(game);
    if (lex.WalkFound) OfferCandidate(game, row, start);
  }
  WalkGiveBack(f, 1);
}

}  // namespace vorpane
