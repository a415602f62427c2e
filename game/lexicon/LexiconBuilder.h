// Builds lexicon files from plain word lists: the filter that decides which words a
// lexicon keeps and how they are spelled in it, and the encoder of the file itself.
#pragma once

#include <string>
#include <vector>

namespace vorpane {

// The stored spelling of a listed word, or "" when the word is not kept: only letters
// a..z (capitals, apostrophes and accents drop the word), every q followed by u and
// stored as Q alone, 2 to 10 stored letters.
std::string StoredSpelling(const std::string &listed);

// The lines of a plain word list: one word per line, blank lines and lines starting
// with '#' skipped, surrounding spaces and a trailing carriage return removed.
std::vector<std::string> ParseWordList(const std::string &text);

// The stored spellings kept from listed, sorted by byte, without repeats, with the
// one-letter head in front of each initial letter's block.
std::vector<std::string> LexiconEntries(const std::vector<std::string> &listed);

struct LexiconBuild {
  std::string bytes;  // the complete file, terminator included
  int words = 0;      // kept words, heads not counted
  int heads = 0;      // one-letter block heads
  int characters = 0; // characters the file fills in the store
};
LexiconBuild BuildLexicon(const std::vector<std::string> &listed);

}  // namespace vorpane
