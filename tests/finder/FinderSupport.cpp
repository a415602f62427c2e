/*
 * Builds the harness that checks the engine's move finder against its move check. FinderGame wraps
 * a headless game with a lexicon built from a word list. BruteForceMoves tries every stored word
 * at every start of every row and column and gives the laid letters every assignment of rack tiles
 * and blanks. It asks CheckMove about each one through CheckPlacement and keeps the best score per
 * reported move key. RunFinder runs the real search with a hook recording each candidate, and
 * Differences compares the two maps. CheckPlacement, RunFinder and PlayMove each reset the turn
 * state they touch, so one game can serve them all in turn.
 */
#include "finder/FinderSupport.h"

#include <algorithm>
#include <sstream>

#include "engine/GameScratch.h"
#include "engine/GameTables.h"
#include "engine/MoveCheck.h"
#include "engine/WordFinder.h"
#include "lexicon/LexiconBuilder.h"
#include "lexicon/LexiconWords.h"

namespace finder_test {

using namespace vorpane;

// The list is built once on the first call and returned by reference, so every FinderGame and
// lexicon made from it sees the same list.
const std::vector<std::string> &SmallWordList() {
  static const std::vector<std::string> words = {
      // two letters
      "ab", "ad", "ah", "am", "an", "as", "at", "ax", "be", "by", "do", "ex", "go", "he", "hi", "if",
      "in", "is", "it", "jo", "ma", "me", "my", "no", "of", "oh", "on", "or", "ox", "pa", "re", "so",
      "ta", "to", "up", "us", "we", "ye", "yo", "za",
      // three letters
      "ace", "act", "add", "ado", "age", "ago", "aid", "ail", "aim", "air", "ale", "all", "and", "ant",
      "any", "ape", "arc", "are", "arm", "art", "ash", "ask", "ate", "awe", "axe", "bad", "bag", "ban",
      "bar", "bat", "bed", "bee", "bet", "bid", "big", "bin", "bit", "boa", "bob", "bog", "box", "boy",
      "bud", "bug", "bus", "but", "cab", "can", "cap", "car", "cat", "cod", "cog", "con", "cot", "cow",
      "cub", "cue", "cup", "cut", "dab", "dad", "day", "den", "dew", "did", "die", "dig", "dim", "din",
      "dog", "dot", "dry", "due", "dug", "ear", "eat", "ebb", "eel", "egg", "ego", "elf", "elk", "end",
      "era", "eve", "ewe", "eye", "fad", "fan", "far", "fat", "fax", "fed", "fee", "few", "fig", "fin",
      "fit", "fix", "fly", "foe", "fog", "for", "fox", "fun", "fur", "gag", "gap", "gas", "gel", "gem",
      "get", "gin", "got", "gum", "gun", "gut", "guy", "had", "ham", "has", "hat", "hay", "hen", "her",
      "hex", "hid", "him", "hip", "his", "hit", "hog", "hop", "hot", "how", "hub", "hue", "hug", "hut",
      "ice", "icy", "ill", "ink", "inn", "ion", "its", "ivy", "jab", "jam", "jar", "jaw", "jet", "jig",
      "job", "jog", "jot", "joy", "jug", "keg", "key", "kid", "kin", "kit", "lab", "lad", "lap", "law",
      "lay", "led", "leg", "let", "lid", "lie", "lip", "lit", "log", "lot", "low", "mad", "man", "map",
      "mat", "men", "met", "mix", "mob", "mop", "mud", "mug", "nab", "nag", "nap", "net", "new", "nib",
      "nil", "nip", "nit", "nod", "nor", "not", "now", "nut", "oak", "oar", "oat", "odd", "ode", "off",
      "oil", "old", "one", "opt", "orb", "ore", "our", "out", "owe", "owl", "own", "pad", "pal", "pan",
      "par", "pat", "paw", "pay", "pea", "peg", "pen", "pet", "pie", "pig", "pin", "pit", "pod", "pot",
      "pro", "pub", "pun", "pup", "put", "rag", "ram", "ran", "rap", "rat", "raw", "ray", "red", "rib",
      "rid", "rig", "rim", "rip", "rob", "rod", "rot", "row", "rub", "rug", "run", "rut", "sad", "sag",
      "sat", "saw", "say", "sea", "see", "set", "sew", "she", "shy", "sin", "sip", "sir", "sit", "six",
      "ski", "sky", "sly", "sob", "sod", "son", "sop", "sot", "sow", "soy", "spa", "spy", "sty", "sub",
      "sum", "sun", "tab", "tad", "tag", "tan", "tap", "tar", "tax", "tea", "tee", "ten", "the", "tie",
      "tin", "tip", "toe", "ton", "too", "top", "tot", "tow", "toy", "try", "tub", "tug", "two", "use",
      "van", "vat", "vet", "vex", "via", "vie", "vow", "wad", "wag", "war", "was", "wax", "way", "web",
      "wed", "wet", "who", "why", "wig", "win", "wit", "woe", "won", "wow", "yak", "yam", "yes", "yet",
      "you", "zap", "zed", "zen", "zip", "zoo",
      // longer
      "able", "also", "area", "bare", "bear", "beat", "best", "boat", "cart", "coat", "date", "dear",
      "east", "eats", "gate", "hate", "heat", "late", "mate", "meat", "near", "neat", "note", "once",
      "rate", "read", "rest", "road", "sate", "seat", "star", "stare", "state", "tear", "team", "tone",
      "treat", "water", "later", "otter", "rotten", "senator", "treason", "oaten", "atone",
      "quit", "quiz", "quest", "quote", "squat", "aqua", "balance", "tessera", "orates", "stoner"};
  return words;
}

// Entries shorter than two letters are dropped, since no move forms a one-letter word; the brute
// force tries only what remains.
std::vector<std::string> StoredWords(const std::vector<std::string> &listed) {
  std::vector<std::string> entries = LexiconEntries(listed);
  entries.erase(std::remove_if(entries.begin(), entries.end(), [](const std::string &w) { return w.size() < 2; }),
                entries.end());
  return entries;
}

// The shell is seeded and the game is bound to it before the lexicon, built from the same list as
// words, is loaded.
FinderGame::FinderGame(const std::vector<std::string> &listed, std::uint64_t seed)
    : shell(seed), game(shell), words(StoredWords(listed)) {
  const LexiconBuild build = BuildLexicon(listed);
  game.Lexicon.LoadLexiconBytes(build.bytes, "test lexicon");
  GameState &s = game.State;
  // Seat 0 is unused: seat 1 is the human to move and seat 2 a computer.
  s.PlayerKinds = {pkOff, pkHuman, pkComputer, pkOff, pkOff};
  s.CurrentPlayer = 1;
  s.FirstMove = true;
  s.BagCount = 50;  // the bag's content does not matter to a search
  s.GameOptions.PlayFast = true;
  s.GameOptions.SoundEffects = false;
  // The turn starts from the board as it stands, with no tiles pending.
  s.TurnStartLetters = s.BoardLetters;
}

// Direction 1 steps down rows and any other value across columns. A space skips its square but
// still advances, and every letter laid gets the same height. Any call, even one that lays
// nothing, ends the first move.
void FinderGame::Place(int row, int col, int direction, const std::string &text, int height) {
  GameState &s = game.State;
  for (size_t i = 0; i < text.size(); ++i) {
    const int r = row + (direction == 1 ? static_cast<int>(i) : 0);
    const int c = col + (direction == 1 ? 0 : static_cast<int>(i));
    if (text[i] == ' ') continue;
    s.BoardLetters[r][c] = static_cast<unsigned char>(text[i]);
    s.BoardHeights[r][c] = height;
  }
  s.TurnStartLetters = s.BoardLetters;
  s.FirstMove = false;
}

void FinderGame::SetRack(const std::string &rack) {
  std::string slots = rack;
  slots.resize(RackSize, ' ');
  game.State.PlayerRacks[game.State.CurrentPlayer] = slots;
}

// Keys are ordered by direction, then row, column and word, so a map holds the same word at the
// same start across and down as two moves.
bool MoveKey::operator<(const MoveKey &o) const {
  if (direction != o.direction) return direction < o.direction;
  if (row != o.row) return row < o.row;
  if (col != o.col) return col < o.col;
  return word < o.word;
}

bool MoveKey::operator==(const MoveKey &o) const {
  return direction == o.direction && row == o.row && col == o.col && word == o.word;
}

std::string MoveKey::Text() const {
  std::ostringstream out;
  out << word << (direction == 1 ? " down from (" : " across from (") << row << "," << col << ")";
  return out.str();
}

namespace {

// Lays tiles as pending tiles and scripts their blanks' letters in the order the move
// check asks for them: reading order, which is the word's order.
void LayPending(FinderGame &fg, const std::vector<Placement> &tiles) {
  // Sorting by row, then column, queues blank letters in the order the move check asks for them:
  // tiles at (6,7) and (4,7) give (4,7)'s letter first.
  GameState &s = fg.game.State;
  fg.shell.blankLetters.clear();
  std::vector<Placement> ordered = tiles;
  std::sort(ordered.begin(), ordered.end(), [](const Placement &a, const Placement &b) {
    return a.row != b.row ? a.row < b.row : a.col < b.col;
  });
  for (const Placement &p : ordered) {
    // A pending tile is its tile byte shifted by PendingOffset; a blank's letter comes from the
    // scripted queue instead.
    s.BoardLetters[p.row][p.col] = static_cast<unsigned char>(p.tile + PendingOffset);
    if (p.tile == BlankTile) fg.shell.blankLetters.push_back(p.letter);
  }
}

}  // namespace

// Snapshots the board so only the laid squares differ from the turn's start, runs CheckMove, and
// reads the key and score only when the code is 0. Afterwards the board, BestMove, TurnDone, the
// error code and the sounds are put back, so calls can follow one another on one game. The return
// value is CheckMove's code.
int CheckPlacement(FinderGame &fg, const std::vector<Placement> &tiles, MoveKey *key, int *score) {
  GameState &s = fg.game.State;
  const LetterGrid before = s.BoardLetters;
  s.TurnStartLetters = before;
  LayPending(fg, tiles);
  s.BestMove.Reset();
  s.TimeOut = false;
  CheckMove(fg.game);
  const int code = s.MoveErrorCode;
  if (code == 0) {
    if (key) {
      key->direction = s.BestMove.Direction;
      key->row = s.BestMove.Row;
      key->col = s.BestMove.Col;
      // The word is upper-cased so a blank's lower-case letter keys the same move as a real tile.
      key->word = UpperWord(s.BestMove.Word);
    }
    if (score) *score = s.BestMove.Score;
  }
  s.BoardLetters = before;
  s.BestMove.Reset();
  s.TurnDone = false;
  s.MoveErrorCode = 0;
  fg.shell.sounds.clear();
  return code;
}

namespace {

bool Occupied(const GameState &s, int r, int c) {
  // Squares off the board count as empty, so a word may run to the edge.
  return r >= 1 && r <= BoardSize && c >= 1 && c <= BoardSize && s.BoardLetters[r][c] != ' ';
}

// Every way of giving the laid letters real tiles or blanks from the rack.
void ForEachAssignment(const std::vector<Placement> &laid, const std::string &rack,
                       const std::function<void(const std::vector<Placement> &)> &visit) {
  // Works depth-first over the laid letters: each one takes a real tile if any is left, then a
  // blank if any is left, and the count is restored after each branch. Rack B@ with B laid gives
  // two assignments: the B tile, and a blank shown as b.
  int counts[256] = {};
  for (char t : rack)
    if (t != ' ') ++counts[static_cast<unsigned char>(t)];
  std::vector<Placement> current = laid;
  std::function<void(size_t)> step = [&](size_t i) {
    if (i == laid.size()) {
      visit(current);
      return;
    }
    const unsigned char letter = laid[i].letter;
    if (counts[letter] > 0) {
      --counts[letter];
      current[i].tile = letter;
      current[i].letter = letter;
      step(i + 1);
      ++counts[letter];
    }
    if (counts[BlankTile] > 0) {
      --counts[BlankTile];
      current[i].tile = BlankTile;
      // A blank keeps the lower-case form of the upper-case letter it stands for.
      current[i].letter = static_cast<unsigned char>(letter - 'A' + 'a');
      step(i + 1);
      ++counts[BlankTile];
    }
  };
  step(0);
}

}  // namespace

// Direction 0 reads rows and 1 reads columns. square maps a word index to its board square, with
// index -1 and index length being the squares just outside the word. A square already showing the
// word's letter uses that tile; any other square gets a new tile, on top of a stack or on an empty
// square.
std::map<MoveKey, LegalMove> BruteForceMoves(FinderGame &fg) {
  std::map<MoveKey, LegalMove> moves;
  const GameState &s = fg.game.State;
  const std::string rack = s.PlayerRacks[s.CurrentPlayer];
  std::vector<Placement> laid;
  for (int direction = 0; direction <= 1; ++direction) {
    for (int line = 1; line <= BoardSize; ++line) {
      for (int start = 1; start <= BoardSize; ++start) {
        auto square = [&](int i, int &r, int &c) {
          r = direction == 1 ? start + i : line;
          c = direction == 1 ? line : start + i;
        };
        for (const std::string &word : fg.words) {
          const int length = static_cast<int>(word.size());
          if (start + length - 1 > BoardSize) continue;
          // A placement whose word runs on into a tile reads as another word, which
          // is tried on its own.
          int r, c;
          square(-1, r, c);
          if (Occupied(s, r, c)) continue;
          square(length, r, c);
          if (Occupied(s, r, c)) continue;
          laid.clear();
          bool possible = true;
          bool touches = s.FirstMove;
          for (int i = 0; i < length && possible; ++i) {
            square(i, r, c);
            const unsigned char top = s.BoardLetters[r][c];
            const auto letter = static_cast<unsigned char>(word[static_cast<size_t>(i)]);
            if (top != ' ') touches = true;
            if (top != ' ' && UpperByte(top) == letter) continue;  // the tile there is used
            // A stack at MaxStackHeight takes no more tiles, so the word cannot be laid here.
            if (s.BoardHeights[r][c] >= MaxStackHeight) possible = false;
            laid.push_back({r, c, letter, letter});
            const bool across = direction == 0;
            // A tile with a neighbour across the line joins a cross word, so it connects.
            if (across ? (Occupied(s, r - 1, c) || Occupied(s, r + 1, c))
                       : (Occupied(s, r, c - 1) || Occupied(s, r, c + 1)))
              touches = true;
          }
          // An unconnected placement is never legal; skipping it only saves time.
          if (!possible || laid.empty() || !touches) continue;
          // The key is what CheckMove reports, not the placement tried, so a lone tile read as a
          // row word is stored under that row word. Among all assignments and placements reaching
          // one key, the highest score is kept.
          ForEachAssignment(laid, rack, [&](const std::vector<Placement> &tiles) {
            MoveKey key;
            int score = 0;
            if (CheckPlacement(fg, tiles, &key, &score) != 0) return;
            auto it = moves.find(key);
            if (it == moves.end() || it->second.score < score) moves[key] = LegalMove{score, tiles};
          });
        }
      }
    }
  }
  return moves;
}

TBestMove RunFinder(FinderGame &fg, std::map<MoveKey, int> *candidates, std::vector<MoveKey> *order) {
  Game &game = fg.game;
  // The hook captures its arguments by reference, so it is cleared before returning. For down
  // moves the check's row and column fields are read swapped, so the key's row comes from
  // CheckCol.
  game.Finder.CandidateHook = [&](Game &g, int score, int) {
    MoveKey key;
    key.direction = g.Check.CheckDirection;
    key.row = key.direction == 1 ? g.Check.CheckCol : g.Check.CheckRow;
    key.col = key.direction == 1 ? g.Check.CheckRow : g.Check.CheckCol;
    key.word = UpperWord(g.Lexicon.CandidateWord);
    if (candidates) {
      auto it = candidates->find(key);
      // Only the highest score per key is kept; order records every call, repeats included, in
      // search order.
      if (it == candidates->end() || it->second < score) (*candidates)[key] = score;
    }
    if (order) order->push_back(key);
  };
  PrepareSolverRack(game);
  game.State.BestMove.Reset();
  ShuffleSearchLines(game);
  SearchAllLines(game, false);
  game.Finder.CandidateHook = nullptr;
  // The best move is copied out, then BestMove is cleared so the next search or check starts
  // empty.
  TBestMove best = game.State.BestMove;
  game.State.BestMove.Reset();
  return best;
}

// Lays the move as pending tiles, has CheckMove read it, commits the tiles, and resets the turn so
// the next search starts from the new board.
void PlayMove(FinderGame &fg, const LegalMove &move) {
  GameState &s = fg.game.State;
  s.TurnStartLetters = s.BoardLetters;
  LayPending(fg, move.tiles);
  s.BestMove.Reset();
  CheckMove(fg.game);
  CommitPendingTiles(fg.game);
  s.BestMove.Reset();
  s.TurnDone = false;
  s.TurnStartLetters = s.BoardLetters;
  s.FirstMove = false;
  fg.shell.sounds.clear();
}

namespace {

std::string Differences(const std::map<MoveKey, LegalMove> &legal, const std::map<MoveKey, int> &offered,
                        const TBestMove &best, int *bestScore) {
  std::ostringstream out;
  int maximum = 0;
  // With no legal move the maximum stays 0, so the finder must then report a score of 0.
  for (const auto &entry : legal) maximum = std::max(maximum, entry.second.score);
  if (bestScore) *bestScore = maximum;
  if (best.Score != maximum)
    out << "best score " << best.Score << " (" << best.Word << "), brute force " << maximum << "\n";
  // Each line names one disagreement: a move the check refuses, a score that differs, or, in the
  // loop after, a legal move never offered. An empty string means full agreement.
  for (const auto &entry : offered) {
    auto it = legal.find(entry.first);
    if (it == legal.end())
      out << "offered " << entry.first.Text() << " for " << entry.second << ", which CheckMove refuses\n";
    else if (it->second.score != entry.second)
      out << "offered " << entry.first.Text() << " for " << entry.second << ", CheckMove gives "
          << it->second.score << "\n";
  }
  for (const auto &entry : legal)
    if (offered.find(entry.first) == offered.end())
      out << "missed " << entry.first.Text() << " for " << entry.second.score << "\n";
  return out.str();
}

}  // namespace

std::string CompareWithBruteForce(FinderGame &fg, int *bestScore) {
  const std::map<MoveKey, LegalMove> legal = BruteForceMoves(fg);
  std::map<MoveKey, int> offered;
  const TBestMove best = RunFinder(fg, &offered);
  return Differences(legal, offered, best, bestScore);
}

namespace {

// Prints one line per row: its letters between bars, then each square's stack height as digits.
std::string Describe(const GameState &s) {
  std::ostringstream out;
  out << "rack \"" << s.PlayerRacks[s.CurrentPlayer] << "\" first move " << s.FirstMove << "\n";
  for (int r = 1; r <= BoardSize; ++r) {
    out << "  |" << RowText(s.BoardLetters, r) << "|  ";
    for (int c = 1; c <= BoardSize; ++c) out << s.BoardHeights[r][c];
    out << "\n";
  }
  return out.str();
}

std::string RandomRack(std::mt19937_64 &random) {
  // Shuffles the first tile distribution and takes its first RackSize tiles, so a rack holds only
  // tiles the set has, in their proportions.
  std::string tiles = TileDistributions[0];
  std::shuffle(tiles.begin(), tiles.end(), random);
  return tiles.substr(0, RackSize);
}

}  // namespace

RandomRunResult RandomPositionsRun(int positions, std::uint64_t seed) {
  RandomRunResult result;
  std::mt19937_64 random(seed);
  int failures = 0;
  while (result.positions < positions) {
    // Each game is seeded from the run's seed plus the positions done so far, so each game's shell
    // gets its own seed.
    FinderGame fg(SmallWordList(), seed + static_cast<std::uint64_t>(result.positions));
    int misses = 0;
    // One game: random racks, a random legal move each turn, until the board jams.
    for (int turn = 0; turn < 30 && misses < 3 && result.positions < positions; ++turn) {
      fg.SetRack(RandomRack(random));
      const std::string before = Describe(fg.game.State);
      std::map<MoveKey, LegalMove> legal = BruteForceMoves(fg);
      std::map<MoveKey, int> offered;
      const TBestMove best = RunFinder(fg, &offered);
      ++result.positions;
      const std::string problems = Differences(legal, offered, best, nullptr);
      // failures counts every failing position, but only the first three are written out, each
      // with the board as it stood before the search.
      if (!problems.empty() && failures++ < 3) result.failures += before + problems + "\n";
      bool stacked = false;
      for (int r = 1; r <= BoardSize; ++r)
        for (int c = 1; c <= BoardSize; ++c) stacked = stacked || fg.game.State.BoardHeights[r][c] > 1;
      if (stacked) ++result.stacked;
      // Three turns in a row without a legal move end the game; any move resets the count.
      if (legal.empty()) {
        ++misses;
        continue;
      }
      ++result.withMoves;
      misses = 0;
      auto pick = legal.begin();
      // random() % size picks an index and advance walks the map to it; the chosen move's tiles
      // are then played.
      std::advance(pick, static_cast<long>(random() % legal.size()));
      PlayMove(fg, pick->second);
    }
  }
  return result;
}

}  // namespace finder_test
