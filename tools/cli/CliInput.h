// What every sub-command does with bad input: one line to stderr and exit code 2.
#pragma once

#include <string>

namespace vorpane::cli {

// Prints "vorpane-cli: message" to stderr and returns 2.
int BadInput(const std::string &message);
// A whole number written in digits, with an optional leading '-', within low..high.
bool ParseNumber(const std::string &text, long long low, long long high, long long &value);
// A word or pattern as a person writes it (QUEEN, queen) or as the lexicon stores it
// (QEEN), in the stored form: upper case, each QU a Q.
std::string StoredForm(const std::string &written);

}  // namespace vorpane::cli
