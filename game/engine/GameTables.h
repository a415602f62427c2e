// Constant tables of the tile set and the move check.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/GameState.h"

namespace vorpane {

// Every tile of the set once, blanks first, then alphabetical; index as DictionaryTable.
extern const std::array<std::string, DictionaryCount> TileDistributions;
// The computer's per-letter rating adjustment, by character '@'..'Z'.
std::int32_t LetterBias(unsigned char c);
// Texts of MoveErrorCode 1..8 ([0] is empty).
extern const std::array<std::string, 9> MoveMessages;

// The board and bag pictures shown before the first game.
LetterGrid StartupBoard();
std::string StartupBag();
// The state before the first game: the start-up board, empty racks and an empty bag
// (the bag view shows StartupBag as a picture only), seat 1 current.
void SetStartupPosition(GameState &state);

}  // namespace vorpane
