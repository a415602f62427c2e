/*
 * Shared helpers for the sub-commands: printing a bad-input line with exit code 2, reading whole
 * numbers within bounds, and turning a written word into the lexicon's stored form.
 */
#include "CliInput.h"

#include <iostream>

#include "base/Text.h"

namespace vorpane::cli {

int BadInput(const std::string &message) {
  std::cerr << "vorpane-cli: " << message << "\n";
  return 2;
}

bool ParseNumber(const std::string &text, long long low, long long high, long long &value) {
  long long parsed = 0;
  if (!ParseInteger(text, parsed) || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

std::string StoredForm(const std::string &written) {
  const std::string upper = UpperWord(written);
  std::string stored;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    stored += upper[i];
    // Skipping the U after a Q turns QUEEN into QEEN; a Q at the end or before another letter
    // stays as it is.
    if (upper[i] == 'Q' && i + 1 < upper.size() && upper[i + 1] == 'U') ++i;
  }
  return stored;
}

}  // namespace vorpane::cli
