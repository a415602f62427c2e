/*
 * Maps tiles to 27 leave kinds, values a kept multiset from the fitted terms, and reads and writes
 * those terms as a line-based text file. A value is the sum of First for each kind present, Extra
 * for each extra copy, and the Mix cell for the number kept and how many of them are vowels.
 * LeaveValuesText writes every entry ParseLeaveValues requires, in the form it reads.
 */
#include "engine/LeaveValues.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <sstream>

#include "engine/GameState.h"
#include "base/Text.h"

namespace vorpane {

namespace {

// Kinds 0..25 are A..Z and kind 26 is the blank.
constexpr int kBlankKind = 26;
constexpr int kMaxKept = RackSize - 1;

// The inverse of LeaveKindOf for kinds 0..26.
char KindChar(int kind) { return kind == kBlankKind ? static_cast<char>(BlankTile) : static_cast<char>('A' + kind); }

Result<> Refused(const std::string &name, int line, const std::string &why) {
  return Fail("leave file " + name + (line > 0 ? ", line " + std::to_string(line) : "") + ": " + why);
}

// Reads one whitespace-separated word and accepts it only if all of it is an integer within
// low..high; "12x", an out-of-range value or a missing word give false.
bool ReadInt(std::istringstream &in, long long low, long long high, long long &value) {
  std::string word;
  if (!(in >> word)) return false;
  std::size_t used = 0;
  try {
    value = std::stoll(word, &used);
  } catch (...) {
    return false;
  }
  return used == word.size() && value >= low && value <= high;
}

}  // namespace

int LeaveKindOf(unsigned char tile) {
  if (tile >= 'A' && tile <= 'Z') return tile - 'A';
  return tile == BlankTile ? kBlankKind : -1;
}

// Kinds 0, 4, 8, 14 and 20 are A, E, I, O and U.
bool IsLeaveVowel(int kind) { return kind == 0 || kind == 4 || kind == 8 || kind == 14 || kind == 20; }

// Bytes that are neither A..Z nor the blank are skipped, so spaces in a rack count as nothing.
LeaveCounts CountLeave(const std::string &tiles) {
  LeaveCounts counts{};
  for (const char c : tiles) {
    const int kind = LeaveKindOf(static_cast<unsigned char>(c));
    if (kind >= 0) ++counts[static_cast<std::size_t>(kind)];
  }
  return counts;
}

// Two Es and an R give First[E] + Extra[E] + First[R] + Mix[3][1]. An empty leave is 0, and a
// leave above kMaxKept tiles gets no mix part.
std::int32_t LeaveValues::Value(const LeaveCounts &kept) const {
  std::int32_t value = 0;
  int total = 0;
  int vowels = 0;
  for (int kind = 0; kind < LeaveKinds; ++kind) {
    const int n = kept[static_cast<std::size_t>(kind)];
    if (n == 0) continue;
    value += First[static_cast<std::size_t>(kind)] + (n - 1) * Extra[static_cast<std::size_t>(kind)];
    total += n;
    if (IsLeaveVowel(kind)) vowels += n;
  }
  if (total >= 1 && total <= kMaxKept) value += Mix[static_cast<std::size_t>(total)][static_cast<std::size_t>(vowels)];
  return value;
}

Result<> ParseLeaveValues(const std::string &text, const std::string &name, LeaveValues &values) {
  LeaveValues read;
  // Each entry must appear exactly once; these flags catch repeats while reading and gaps at the
  // end.
  std::array<bool, LeaveKinds> haveFirst{}, haveExtra{};
  std::array<std::array<bool, 8>, 8> haveMix{};
  constexpr long long kLimit = 100000;  // tenths of a point: far beyond any real value
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // Strips a trailing carriage return so files with CRLF line ends read the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    // Blank lines, and lines whose first non-blank character is '#', are skipped.
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream in(line);
    std::string entry;
    in >> entry;
    long long value = 0;
    if (entry == "first" || entry == "extra") {
      std::string tile;
      in >> tile;
      // The tile must be a single character; "AB" or a missing word gives kind -1.
      const int kind = tile.size() == 1 ? LeaveKindOf(static_cast<unsigned char>(tile[0])) : -1;
      if (kind < 0) return Refused(name, number, "'" + Excerpt(tile) + "' is not a tile (A..Z or @)");
      auto &seen = entry == "first" ? haveFirst : haveExtra;
      // Repeats are checked before the value is read, so a repeated entry is refused even when its
      // number is bad.
      if (seen[static_cast<std::size_t>(kind)]) return Refused(name, number, entry + " " + tile + " given twice");
      if (!ReadInt(in, -kLimit, kLimit, value)) return Refused(name, number, "expected a whole number of tenths");
      seen[static_cast<std::size_t>(kind)] = true;
      (entry == "first" ? read.First : read.Extra)[static_cast<std::size_t>(kind)] = static_cast<std::int32_t>(value);
    } else if (entry == "mix") {
      long long kept = 0, vowels = 0;
      // vowels is bounded by the kept value just read, so "mix 3 4" is refused.
      if (!ReadInt(in, 1, kMaxKept, kept) || !ReadInt(in, 0, kept, vowels))
        return Refused(name, number, "mix takes tiles kept 1..6 and vowels 0..kept");
      auto &seen = haveMix[static_cast<std::size_t>(kept)][static_cast<std::size_t>(vowels)];
      if (seen) return Refused(name, number, "mix " + std::to_string(kept) + " " + std::to_string(vowels) + " given twice");
      if (!ReadInt(in, -kLimit, kLimit, value)) return Refused(name, number, "expected a whole number of tenths");
      seen = true;
      read.Mix[static_cast<std::size_t>(kept)][static_cast<std::size_t>(vowels)] = static_cast<std::int32_t>(value);
    } else {
      return Refused(name, number, "unknown entry '" + Excerpt(entry) + "'");
    }
    // Any word after the value fails the line.
    std::string rest;
    if (in >> rest) return Refused(name, number, "unexpected '" + Excerpt(rest) + "' at the end");
  }
  for (int kind = 0; kind < LeaveKinds; ++kind) {
    if (!haveFirst[static_cast<std::size_t>(kind)])
      return Refused(name, 0, std::string("no entry first ") + KindChar(kind) + " (the file is cut short or damaged)");
    if (!haveExtra[static_cast<std::size_t>(kind)])
      return Refused(name, 0, std::string("no entry extra ") + KindChar(kind) + " (the file is cut short or damaged)");
  }
  for (int kept = 1; kept <= kMaxKept; ++kept)
    for (int vowels = 0; vowels <= kept; ++vowels)
      if (!haveMix[static_cast<std::size_t>(kept)][static_cast<std::size_t>(vowels)])
        return Refused(name, 0, "no entry mix " + std::to_string(kept) + " " + std::to_string(vowels) +
                                    " (the file is cut short or damaged)");
  // values changes only once every check has passed, so a failed parse leaves the caller's values
  // unchanged.
  values = read;
  return {};
}

Result<> LoadLeaveValues(const std::string &path, LeaveValues &values) {
  // Opened in binary so line ends reach the parser unchanged; the parser strips the carriage
  // returns.
  std::ifstream in(path, std::ios::binary);
  if (!in) return Refused(path, 0, "cannot be read (missing?)");
  std::ostringstream text;
  text << in.rdbuf();
  // Only a hard read error is reported here; an empty file goes on to the parser and fails on its
  // missing entries.
  if (in.bad()) return Refused(path, 0, "cannot be read");
  return ParseLeaveValues(text.str(), path, values);
}

// Each header line becomes a '#' line, which the parser skips; all first entries follow, then
// extra, then mix.
std::string LeaveValuesText(const LeaveValues &values, const std::string &header) {
  std::ostringstream out;
  std::istringstream lines(header);
  for (std::string line; std::getline(lines, line);) out << "# " << line << "\n";
  for (int kind = 0; kind < LeaveKinds; ++kind)
    out << "first " << KindChar(kind) << " " << values.First[static_cast<std::size_t>(kind)] << "\n";
  for (int kind = 0; kind < LeaveKinds; ++kind)
    out << "extra " << KindChar(kind) << " " << values.Extra[static_cast<std::size_t>(kind)] << "\n";
  for (int kept = 1; kept <= kMaxKept; ++kept)
    for (int vowels = 0; vowels <= kept; ++vowels)
      out << "mix " << kept << " " << vowels << " "
          << values.Mix[static_cast<std::size_t>(kept)][static_cast<std::size_t>(vowels)] << "\n";
  return out.str();
}

}  // namespace vorpane
