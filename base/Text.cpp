/*
 * Maps the case of game words byte by byte, turns ints into decimal text and back, and shortens
 * quoted text to 80 bytes.
 */
#include "base/Text.h"

#include <charconv>

namespace vorpane {

std::string UpperWord(const std::string &word) {
  std::string out = word;
  // Only lower-class bytes move, down by 32: 'a' (97) becomes 'A' (65).
  for (char &ch : out) ch = static_cast<char>(UpperByte(static_cast<unsigned char>(ch)));
  return out;
}

std::string LowerWord(const std::string &word) {
  std::string out = word;
  for (char &ch : out) ch = static_cast<char>(LowerByte(static_cast<unsigned char>(ch)));
  return out;
}

std::string IntToText(int n) {
  // Widen first so that the most negative value has a magnitude too.
  long long v = n;
  const bool negative = v < 0;
  if (negative) v = -v;
  std::string digits;
  // The do-while makes 0 give "0"; digits are prepended, so 305 builds "5", "05", "305".
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + v % 10));
    v /= 10;
  } while (v > 0);
  return negative ? "-" + digits : digits;
}

bool ParseInteger(std::string_view text, long long &value) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  // Trims spaces and tabs at both ends: " 42\t" becomes "42".
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  // from_chars takes a minus but not a plus.
  if (text.front() == '+') {
    text.remove_prefix(1);
    // "+" alone and "+-5" are refused, so at most one sign passes.
    if (text.empty() || text.front() == '-') return false;
  }
  long long parsed = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // An out-of-range number or trailing text such as "12x" fails here.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

std::string Excerpt(const std::string &text) {
  constexpr std::size_t kLimit = 80;
  return text.size() <= kLimit ? text : text.substr(0, kLimit) + "...";
}

}  // namespace vorpane
