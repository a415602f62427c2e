// Fixtures of the word finder tests: small lexicons, hand-set positions, a brute-force
// move generator that asks the real CheckMove about every placement, and random
// positions reached by playing legal moves from an empty board.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "shell/HeadlessShell.h"

namespace finder_test {

// A headless shell whose draws from 0..2 (the tie-break of equal ratings) can be
// scripted; every other draw comes from the seeded source.
class ScriptedShell : public vorpane::HeadlessShell {
 public:
  explicit ScriptedShell(std::uint64_t seed = 1) : HeadlessShell(seed) {}
  int Random(int n) override {
    if (n == 3 && tieDraw >= 0) return tieDraw;
    return HeadlessShell::Random(n);
  }
  int tieDraw = -1;  // -1: use the seeded source
};

// A few hundred common words (a Q word among them), in the listed spelling.
const std::vector<std::string> &SmallWordList();

// The stored spellings of listed words, as the lexicon keeps them (no heads).
std::vector<std::string> StoredWords(const std::vector<std::string> &listed);

// A game on a headless shell with the given words (listed spelling) as its lexicon, an
// empty board, seat 1 a person to move, FirstMove true.
struct FinderGame {
  explicit FinderGame(const std::vector<std::string> &listed, std::uint64_t seed = 1);
  ScriptedShell shell;
  vorpane::Game game;
  std::vector<std::string> words;  // stored spellings

  // Puts text on the board from (row, col) along a row (direction 0) or down a
  // column (1), each letter one tile high unless heights says otherwise; lower-case
  // letters are blanks. FirstMove becomes false.
  void Place(int row, int col, int direction, const std::string &text, int height = 1);
  void SetRack(const std::string &rack);
};

// One move as the move check records it.
struct MoveKey {
  int direction = 0;
  int row = 0;
  int col = 0;
  std::string word;  // upper case
  bool operator<(const MoveKey &o) const;
  bool operator==(const MoveKey &o) const;
  std::string Text() const;
};

struct Placement {
  int row = 0;
  int col = 0;
  unsigned char tile = 0;    // rack character ('@' for a blank)
  unsigned char letter = 0;  // the letter the tile shows (a blank's chosen letter)
};

struct LegalMove {
  int score = 0;
  std::vector<Placement> tiles;
};

// Lays tiles as pending, runs CheckMove, takes them off again; the board and the rack
// end as they were. Returns MoveErrorCode; on 0, key and score describe the move.
int CheckPlacement(FinderGame &fg, const std::vector<Placement> &tiles, MoveKey *key, int *score);

// Every legal move of the current seat's rack, found by trying every line, start
// square, lexicon word and way of laying rack tiles (blanks included) with CheckMove.
std::map<MoveKey, LegalMove> BruteForceMoves(FinderGame &fg);

// Runs the finder's full search (no early stop) on the current rack and returns the
// best move; every candidate it would offer lands in candidates with its score.
vorpane::TBestMove RunFinder(FinderGame &fg, std::map<MoveKey, int> *candidates = nullptr,
                             std::vector<MoveKey> *order = nullptr);

// Commits a legal move as a turn does: lay, CheckMove, CommitPendingTiles.
void PlayMove(FinderGame &fg, const LegalMove &move);

// Compares the finder with the brute force on the position as it stands; returns a
// description of every difference (empty when they agree).
std::string CompareWithBruteForce(FinderGame &fg, int *bestScore = nullptr);

// Plays random legal moves with random racks from an empty board and compares the
// finder with the brute force at every position; returns the first few differences.
struct RandomRunResult {
  int positions = 0;
  int withMoves = 0;
  int stacked = 0;  // positions with a stack of two or more
  std::string failures;
};
RandomRunResult RandomPositionsRun(int positions, std::uint64_t seed);

}  // namespace finder_test
