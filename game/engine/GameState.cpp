/*
 * Converts a 1-based grid row to and from a ten-character string, with column c at text[c - 1].
 */
#include "engine/GameState.h"

namespace vorpane {

const char *const EmptyRow = "          ";
const char *const MissingFileCaption = "Missing File";

std::string RowText(const LetterGrid &grid, int row) {
  std::string text(BoardSize, ' ');
  for (int c = 1; c <= BoardSize; ++c) text[static_cast<size_t>(c - 1)] = static_cast<char>(grid[row][c]);
  return text;
}

// A short text leaves the remaining columns as spaces, and characters past the tenth are ignored:
// "AB" fills columns 1 and 2 and blanks 3 to 10.
void SetRowText(LetterGrid &grid, int row, const std::string &text) {
  for (int c = 1; c <= BoardSize; ++c)
    grid[row][c] = c <= static_cast<int>(text.size()) ? static_cast<unsigned char>(text[static_cast<size_t>(c - 1)]) : ' ';
}

}  // namespace vorpane
