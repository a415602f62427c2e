// What the tiles a move keeps on the rack (its leave) are worth to the seat's next turn,
// as the expert computer rates its moves: a table read from "ExpertLeaves.txt" beside
// the program, fitted from self-play by `vorpane-cli leaves` (scripts/fit-leaves).
//
// A leave's value is a sum of table entries, never a search: each kind of tile kept
// (the first of it, and each further one), and the count of vowels among the tiles
// kept for each number kept. Values are tenths of a point; an empty leave is worth 0,
// so a value says how much better the leave is than drawing a whole new rack.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Result.h"

namespace vorpane {

constexpr int LeaveKinds = 27;  // 'A'..'Z', then the blank
constexpr const char *LeaveFileName = "ExpertLeaves.txt";

// Tiles kept, counted by kind (0..25 a letter, 26 the blank).
using LeaveCounts = std::array<std::uint8_t, LeaveKinds>;

// The kind of a rack character, or -1 when it is not a tile.
int LeaveKindOf(unsigned char tile);
bool IsLeaveVowel(int kind);
LeaveCounts CountLeave(const std::string &tiles);

struct LeaveValues {
  std::array<std::int32_t, LeaveKinds> First{};  // the first tile of a kind kept
  std::array<std::int32_t, LeaveKinds> Extra{};  // each further tile of that kind
  // [kept][vowels], kept 1..6: how the mix of vowels and the rest is worth more or less
  // than its tiles alone.
  std::array<std::array<std::int32_t, 8>, 8> Mix{};

  std::int32_t Value(const LeaveCounts &kept) const;
};

// The file's text: a comment header, then one entry a line ("first A 12", "extra E -30",
// "mix 3 1 8"). Every entry must be there once; anything else is refused with the line.
Result<> ParseLeaveValues(const std::string &text, const std::string &name, LeaveValues &values);
Result<> LoadLeaveValues(const std::string &path, LeaveValues &values);
// The text ParseLeaveValues reads back; header lines are written as comments.
std::string LeaveValuesText(const LeaveValues &values, const std::string &header);

}  // namespace vorpane
