/*
 * Runs the search command. It collects the lexicon path, one pattern and the optional --min and
 * --key, and checks all of them before it loads the lexicon. It then prints each line that
 * ListMatches returns. Plain letters list the words built from them; any '#' switches to pattern
 * matching, and there --min and --key are refused.
 */
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "CliCommands.h"
#include "CliInput.h"
#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"
#include "lexicon/WordSearch.h"
#include "base/Text.h"

namespace vorpane::cli {

namespace {

const char *const kSearchUsage =
    "usage: vorpane-cli search --lexicon FILE.vr1 LETTERS [--min N] [--key L]\n"
    "       vorpane-cli search --lexicon FILE.vr1 PATTERN\n"
    "  LETTERS: up to 10 letters (QU or Q for the Qu tile); lists every word\n"
    "  made from them, at least N letters long (2 by default) and holding L if given.\n"
    "  PATTERN: up to 10 letters and '#' wildcards; lists the words that fit it.\n";

// Every argument error prints the full usage, then passes the message to BadInput.
int Usage(const std::string &message) {
  std::cout << kSearchUsage;
  return BadInput("search: " + message);
}

}  // namespace

int SearchCommand(const Args &args) {
  std::string lexicon;
  std::string pattern;
  std::string minText;
  std::string keyText;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    const bool hasValue = i + 1 < args.size();
    // An option is taken only when a value follows it; a trailing "--min" falls through and is
    // reported as an unexpected argument.
    if (arg == "--lexicon" && hasValue) {
      lexicon = args[++i];
    } else if (arg == "--min" && hasValue) {
      minText = args[++i];
    } else if (arg == "--key" && hasValue) {
      keyText = args[++i];
    } else if (arg.rfind("--", 0) == 0 || !pattern.empty()) {
      return Usage("unexpected argument '" + Excerpt(arg) + "'");
    } else {
      pattern = StoredForm(arg);
    }
  }
  if (lexicon.empty() || pattern.empty()) return Usage("missing arguments");
  // Length and characters are checked on the result of StoredForm, not on the text as typed.
  if (pattern.size() > MaxPatternLength) return Usage("'" + Excerpt(pattern) + "' is longer than 10 characters");
  for (const char ch : pattern)
    if ((ch < 'A' || ch > 'Z') && ch != PatternWildcard)
      return Usage("'" + Excerpt(pattern) + "' may hold only letters A to Z and '#'");
  const bool wild = pattern.find(PatternWildcard) != std::string::npos;
  if (wild && (!minText.empty() || !keyText.empty()))
    return Usage("--min and --key apply to letters, not to a pattern with '#'");

  int minLength = 2;
  if (!minText.empty()) {
    char *end = nullptr;
    const long value = std::strtol(minText.c_str(), &end, 10);
    // end must reach the end of the text, so "3x" fails; the accepted range is
    // 2..MaxPatternLength.
    if (!end || *end != '\0' || value < 2 || value > MaxPatternLength)
      return Usage("--min takes a number from 2 to 10");
    minLength = static_cast<int>(value);
  }
  char key = 0;
  if (!keyText.empty()) {
    const std::string upper = StoredForm(keyText);
    // The key must be one character that occurs in the pattern; key stays 0 when no --key was
    // given.
    if (upper.size() != 1 || pattern.find(upper[0]) == std::string::npos)
      return Usage("--key takes one of the letters searched");
    key = upper[0];
  }

  auto store = std::make_unique<LexiconStore>();
  const Result<> loaded = store->LoadLexicon(lexicon);
  if (!loaded.ok()) return BadInput(loaded.message());
  // The lines are gathered into one string and written with a single fwrite.
  std::string out;
  for (const std::string &line : ListMatches(*store, pattern, minLength, key).lines) {
    out += line;
    out += '\n';
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

}  // namespace vorpane::cli
