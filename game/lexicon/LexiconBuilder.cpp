/*
 * Turns a plain word list into a lexicon file: ParseWordList splits text into trimmed lines,
 * LexiconEntries keeps their stored spellings, adds a one-letter head for each initial and drops
 * repeats, and BuildLexicon encodes each entry against the one before it, then the terminator.
 */
#include "lexicon/LexiconBuilder.h"

#include <algorithm>

#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"

namespace vorpane {

std::string StoredSpelling(const std::string &listed) {
  std::string out;
  out.reserve(listed.size());
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const char ch = listed[i];
    // A capital, an apostrophe or any other byte outside a..z drops the whole word, not just that
    // letter.
    if (ch < 'a' || ch > 'z') return {};
    if (ch == 'q') {
      // A q must be followed by u: "quiz" is stored as QIZ, while "qat" or a final q drops the
      // word.
      if (i + 1 >= listed.size() || listed[i + 1] != 'u') return {};
      ++i;  // the u after Q is not stored
    }
    out += static_cast<char>(ch - 'a' + 'A');
    // Checked as each letter is added, so the eleventh stored letter ends the scan at once.
    if (out.size() > 10) return {};
  }
  // A single stored letter is refused too, so one-letter heads come only from LexiconEntries.
  return out.size() >= 2 ? out : std::string();
}

std::vector<std::string> ParseWordList(const std::string &text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::size_t first = start;
    std::size_t last = end;
    while (first < last && (text[first] == ' ' || text[first] == '\t')) ++first;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t' || text[last - 1] == '\r'))
      --last;
    if (last > first && text[first] != '#') words.emplace_back(text, first, last - first);
    start = end + 1;
  }
  return words;
}

std::vector<std::string> LexiconEntries(const std::vector<std::string> &listed) {
  std::vector<std::string> entries;
  entries.reserve(listed.size() + 26);
  bool initials[26] = {};
  for (const std::string &word : listed) {
    std::string stored = StoredSpelling(word);
    if (stored.empty()) continue;
    initials[stored[0] - 'A'] = true;
    entries.push_back(std::move(stored));
  }
  for (int letter = 0; letter < 26; ++letter)
    if (initials[letter]) entries.emplace_back(1, static_cast<char>('A' + letter));
  // Byte order puts each head before its block, as "A" sorts ahead of every longer word that
  // starts with A.
  std::sort(entries.begin(), entries.end());
  entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
  return entries;
}

LexiconBuild BuildLexicon(const std::vector<std::string> &listed) {
  LexiconBuild build;
  const std::vector<std::string> entries = LexiconEntries(listed);
  std::string previous;
  for (const std::string &entry : entries) {
    WriteLexiconWord(build.bytes, entry, previous);
    previous = entry;
    if (entry.size() == 1)
      ++build.heads;
    else
      ++build.words;
  }
  WriteLexiconWord(build.bytes, TerminatorWord, previous);
  // Every entry carries exactly one depth byte besides its characters.
  const int entryCount = static_cast<int>(entries.size()) + 1;
  build.characters = static_cast<int>(build.bytes.size()) - entryCount;
  return build;
}

}  // namespace vorpane
