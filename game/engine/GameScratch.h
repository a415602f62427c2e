// The working values of the move check and the word finder, which the game holds
// for them between calls. Only the engine's own sources (and its tests and tools)
// read them; the views see a Game without them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GameState.h"

namespace vorpane {

class Game;
class RankedMoves;

// Working values of one move check, shared with the word finder's candidates.
struct MoveCheckState {
  std::int32_t CheckRow = 0;
  std::int32_t CheckCol = 0;
  std::uint8_t CheckDirection = 0;
  std::array<std::string, MaxCrossWords> CrossWords;
  std::int32_t CrossCount = 0;
  std::int32_t CrossTotal = 0;
  bool CrossFormed = false;  // a cross word of two or more letters was formed
  std::int32_t WordScore = 0;
  std::int32_t MoveRating = 0;
  std::int32_t TilesLaid = 0;
  std::string BadWord;
  std::string BadWordCandidate;  // the last cross word built
  std::string LineWord;  // the word CheckLine read; a blank's chosen letter in lower case
  // Letters chosen for the pending blanks of the line CheckLine reads, in reading order:
  // asked before the board is turned, so no event ever sees it transposed.
  std::string BlankLetters;
  bool Connected = false;
  bool Abandoned = false;  // the window closed while a blank's letter was chosen
};

// One character of the lexicon store packed for the word finder's walk: what it reads of
// a character in one place, with the letters of the character's children, so the walk
// never descends to a character none of whose children can stand on the next square.
struct FinderNode {
  static constexpr unsigned kNotALetter = 31;
  std::int32_t Next = 0;   // the store's skip link
  std::uint32_t Bits = kNotALetter << 26;  // 0..25: children's letters; 26..30: own letter; 31: word end
  unsigned Kind() const { return (Bits >> 26) & 31u; }  // 0 for 'A'; kNotALetter otherwise
  std::uint32_t ChildLetters() const { return Bits & ((1u << 26) - 1); }
  bool WordEnd() const { return (Bits >> 31) != 0; }
};

// One letter of the finder's tree, which holds the store's characters with the children
// of each together in letter order: the walk reaches a fitting child by its letter (its
// place is FirstChild plus the children's letters below it) and never reads one that
// does not fit. Letters with the same words below them share one group of children.
struct FinderTreeNode {
  std::int32_t FirstChild = 0;
  std::uint32_t Bits = 0;  // 0..25: the children's letters; 31: word end
  std::uint32_t ChildLetters() const { return Bits & ((1u << 26) - 1); }
  bool WordEnd() const { return (Bits >> 31) != 0; }
};

// Working values of the word finder.
struct WordFinderState {
  std::string SolverRack;
  std::string SolverFirstLetters;
  std::array<std::int32_t, RackSize + 1> RackUse{};
  std::int32_t TilesFree = 0;
  // RackUse read the other way round, so tiles are taken without scanning the rack: the
  // first slot and free count of each letter (26: the blank), and the letters with a
  // free tile as bits (bit 26: a free blank).
  std::array<std::uint8_t, 27> FirstSlot{};
  std::array<std::uint8_t, 27> FreeCount{};
  std::uint32_t FreeLetters = 0;
  std::array<std::int8_t, RackSize + 1> SlotKind{};
  // The walk's tiles, kept apart from RackUse: [d] the kind taken at depth d (-1: none),
  // and the deepest depth that may hold one. The walk gives them all back as it ends.
  std::array<std::int8_t, MaxWordLength + 2> WalkKind{};
  std::int32_t WalkDeepest = 0;
  std::array<std::array<std::int32_t, 2>, 21> SearchLines{};  // [1..20] = {line, direction}
  std::string RowPattern;
  // Milliseconds of improvement pauses owed until the board is upright again.
  std::int32_t PauseOwed = 0;
  // Per square of the line searched: the letters (bit 0 = 'A') a tile laid there may
  // show without spoiling the word it makes across the line; bit 26: it makes none.
  std::array<std::uint32_t, BoardSize + 1> CrossLetters{};
  // Per square of the line, as letter bits: the board's letter there (an existing
  // tile the word may use), and the letters a rack tile may be laid as (none on a full
  // stack). Together they tell the walk which letters can stand on a square at all.
  std::array<std::uint32_t, BoardSize + 2> BoardLetterBit{};
  // Whether every cross word a candidate of this line makes is known to be a word: the
  // letters a tile may show there were asked of the lexicon. Not with pending tiles on
  // the board (their squares read differently), nor once the board has changed.
  bool CrossLettersKnown = false;
  // Per square of the line: the rows the column word through it spans (equal: none),
  // and that word's score once known (-1 until then).
  std::array<std::int32_t, BoardSize + 1> CrossTop{};
  std::array<std::int32_t, BoardSize + 1> CrossBottom{};
  std::array<std::int32_t, BoardSize + 1> CrossScores{};
  std::array<std::uint32_t, BoardSize + 2> LayableLetters{};
  // [d]: where the walk's siblings at depth d end, the skip link of their parent;
  // siblings are in alphabetical order, so past the last letter that can fit, none does.
  std::array<std::int32_t, MaxWordLength + 2> SiblingEnd{};
  // [d]: the letters that can stand at depth d, fixed while the walk stays below it.
  std::array<std::uint32_t, MaxWordLength + 2> DepthFits{};
  std::int32_t WalkDepth = 0;  // the depth of the character at LexCursor
  // The store's characters as the store walk reads them, one entry each. The finder's
  // copies are derived again whenever the store's revision (or size) changes.
  std::vector<FinderNode> Nodes;
  std::uint64_t NodesRevision = 0;
  std::size_t NodesStoreSize = 0;  // LexiconChars.size() when derived
  // The same characters as a tree ([0] unused), with the tree index of each first
  // letter's block head (0: the block starts no word). Used whenever the store's skip
  // links, depths and strictly ascending sibling letters agree, as loads keep them;
  // otherwise the walk follows Nodes, which is then the only copy made.
  bool TreeUsable = false;
  std::vector<FinderTreeNode> Tree;
  std::array<std::int32_t, 256> TreeHead{};
  // The tree walk's place at depth d: the child group (first index, letters) and the
  // fitting letters of it not yet visited.
  std::array<std::int32_t, MaxWordLength + 2> GroupFirst{};
  std::array<std::uint32_t, MaxWordLength + 2> GroupLetters{};
  std::array<std::uint32_t, MaxWordLength + 2> LettersLeft{};
  // CrossLetters already worked out, by column word with '?' on the line's square.
  std::unordered_map<std::string, std::uint32_t> CrossCache;
  std::uint64_t CrossCacheRevision = 0;
  // Squares of the line a word connects through (a tile, a tile beside it, or on the
  // first move the centre); from each square, the tiles needed to reach the nearest;
  // and [d]: the walk's letters 1..d connect. Words that cannot connect are never moves.
  std::array<bool, BoardSize + 2> TouchSquares{};
  std::array<std::int32_t, BoardSize + 2> TilesToConnect{};
  std::array<bool, MaxWordLength + 2> DepthConnects{};
  // The walk's letters by depth; CandidateWord takes them when a word is found.
  std::array<char, MaxWordLength + 1> WordBuffer{};
  // The first move's lines through the centre of an empty board are one walk four
  // times: the first one's candidates, in the order offered, are kept with the walk's
  // inputs and offered again on a line whose inputs are equal, instead of walking.
  struct WalkedCandidate {
    std::int32_t Start = 0;
    std::int32_t TilesFree = 0;
    std::string Word;
  };
  bool RecordingWalk = false;
  // An improvement pause of the line being searched saw the board change.
  bool PauseChangedBoard = false;
  std::string WalkedInputs;  // empty: nothing kept
  std::vector<WalkedCandidate> Walked;
  std::int32_t WalkedCursor = 0;    // where the walk left the store's cursor
  std::int32_t WalkedBlockEnd = 0;
  std::int32_t WalkedCheckCol = 0;  // the start square the walk ended on
  // Entries of SearchLines the last search covered (fewer after an early stop).
  std::int32_t LinesSearched = 0;
  // Called with (score, rating) for every legal candidate before it is offered; lets
  // tests and tools watch the whole search. Empty in the game.
  std::function<void(Game &, int, int)> CandidateHook;
  // While set, every legal candidate is also kept here, ranked by score (HINT's steps,
  // solve's list).
  RankedMoves *Ranking = nullptr;
  // When set, rates every legal candidate (given its score) in place of the seat's
  // personality rating; the expert's search sets it for its own turn only.
  std::function<int(Game &, int)> RatingHook;
  // A search run inside a turn's own thinking: no improvement shown, no pause.
  bool Quiet = false;
};

}  // namespace vorpane
