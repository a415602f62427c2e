/*
 * Builds the game's fixed tables: the tile distribution for each dictionary, the computer's letter
 * bias, the move message texts, and the start-up board and bag pictures. SetStartupPosition uses
 * the start-up board for both the board and the turn-start copy, and leaves the bag and every rack
 * as spaces.
 */
#include "engine/GameTables.h"

namespace vorpane {

namespace {

// Expands the count table into one string with each tile repeated count times, in table order, so
// it begins "@@AAAAAAA" and the counts add up to 102 characters.
std::string MakeDistribution() {
  static const struct { char tile; int count; } kCounts[] = {
      {'@', 2}, {'A', 7}, {'B', 3}, {'C', 4}, {'D', 5}, {'E', 8}, {'F', 3}, {'G', 3}, {'H', 3},
      {'I', 7}, {'J', 1}, {'K', 2}, {'L', 5}, {'M', 5}, {'N', 5}, {'O', 7}, {'P', 3}, {'Q', 1},
      {'R', 5}, {'S', 6}, {'T', 5}, {'U', 5}, {'V', 1}, {'W', 2}, {'X', 1}, {'Y', 2}, {'Z', 1},
  };
  std::string s;
  for (const auto &entry : kCounts) s.append(static_cast<size_t>(entry.count), entry.tile);
  return s;
}

}  // namespace

// All three dictionaries get the same distribution, each built by its own call.
const std::array<std::string, DictionaryCount> TileDistributions = {
    MakeDistribution(), MakeDistribution(), MakeDistribution()};

// Any byte not listed, lower-case letters included, gets 0.
std::int32_t LetterBias(unsigned char c) {
  switch (c) {
    case '@': return -5;
    case 'S': return -3;
    case 'J': case 'K': case 'V': case 'W': case 'X': case 'Y': return 2;
    case 'Q': case 'Z': return 5;
    default: return 0;
  }
}

// Indexed by move error code, so entry 0 is the empty text for no error; entry 3 begins with " - "
// so it can follow a word.
const std::array<std::string, 9> MoveMessages = {
    "",
    "Must play at least one tile or pass",
    "Only one word allowed",
    " - Not in dictionary",
    "Word is not on the centre four squares",
    "Tiles are not connected",
    "Must play at least two tiles",
    "No words found",
    "Stacked tile is the same",
};

// Row r, column c takes character (r-1)*BoardSize + c-1 of the picture; with BoardSize 10, r=2 and
// c=3 takes index 12, the 'V'. Row 0 and column 0 are never written and stay zero.
LetterGrid StartupBoard() {
  static const std::string kRows(
      "          "
      "  V       "
      "  O       "
      "  R       "
      "  PLAY    "
      "  A   W   "
      "  N   O   "
      "  E STACK "
      "      D   "
      "      S   ");
  LetterGrid grid{};
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c)
      grid[r][c] = static_cast<unsigned char>(kRows[static_cast<size_t>((r - 1) * BoardSize + c - 1)]);
  return grid;
}

// resize pads the text with spaces up to BagCapacity, or cuts it if BagCapacity is shorter.
std::string StartupBag() {
  std::string plain(
      "VORPANE   STACK   WORDS   UP   TO   FIVE   HIGH   "
      "@@AEIOU   BCDFG   HJKLM   NPQRS   TVWXY   Z         ");
  plain.resize(BagCapacity, ' ');
  return plain;
}

// Racks become RackSize spaces for seats 1..MaxPlayers, and the turn-start copy is taken after the
// board is set, so the first turn compares against the start-up picture.
void SetStartupPosition(GameState &state) {
  state.BoardLetters = StartupBoard();
  state.TileBag = std::string(BagCapacity, ' ');
  state.TotalTiles = 0;
  state.BagCount = 0;
  state.CurrentPlayer = 1;
  for (int seat = 1; seat <= MaxPlayers; ++seat) state.PlayerRacks[seat] = std::string(RackSize, ' ');
  // A turn starts from what the board shows.
  state.TurnStartLetters = state.BoardLetters;
}

}  // namespace vorpane
