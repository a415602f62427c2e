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

}  // namespace vorpane::cli
