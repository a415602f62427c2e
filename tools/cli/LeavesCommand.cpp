// leaves: fits the expert's leave values from self-play and writes the leave file.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>

#include "CliCommands.h"
#include "CliInput.h"
#include "engine/LeaveFit.h"
#include "lexicon/LexiconStore.h"
#include "base/Text.h"

namespace vorpane::cli {

int LeavesCommand(const Args &args) {
  std::string lexiconPath, out;
  LeaveFitSetup setup;
  // Every argument must be an option followed by its value. Anything not starting with "--", or a
  // last option with no value, is rejected. Options may repeat, and the last one wins.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &name = args[i];
    if (name.rfind("--", 0) != 0) return BadInput("leaves: unexpected argument '" + Excerpt(name) + "'");
    if (i + 1 >= args.size()) return BadInput("leaves: " + name + " needs a value");
    const std::string &value = args[++i];
    long long number = 0;
    if (name == "--lexicon") {
      lexiconPath = value;
    } else if (name == "--out") {
      out = value;
    } else if (name == "--games") {
      if (!ParseNumber(value, 1, 10000000, number)) return BadInput("leaves: --games must be a whole number from 1");
      setup.Games = number;
    } else if (name == "--rounds") {
      if (!ParseNumber(value, 1, 10, number)) return BadInput("leaves: --rounds must be 1..10");
      setup.Rounds = static_cast<int>(number);
    } else if (name == "--seed") {
      if (!ParseNumber(value, 0, std::numeric_limits<long long>::max(), number))
        return BadInput("leaves: --seed must be a whole number");
      // The range stops at the largest long long, so every accepted seed fits the unsigned field
      // unchanged.
      setup.Seed = static_cast<std::uint64_t>(number);
    } else if (name == "--jobs") {
      if (!ParseNumber(value, 1, 64, number)) return BadInput("leaves: --jobs must be 1..64");
      setup.Jobs = static_cast<int>(number);
    } else {
      return BadInput("leaves: unknown option " + name);
    }
  }
  if (lexiconPath.empty()) return BadInput("leaves: --lexicon FILE.vr1 is required");
  if (out.empty()) return BadInput("leaves: --out FILE is required");

  LexiconStore lexicon;
  const Result<> loaded = lexicon.LoadLexicon(lexiconPath);
  if (!loaded.ok()) return BadInput("leaves: " + loaded.message());
  // The callback prints each progress line from the fit to stderr with the command's prefix.
  const LeaveValues values =
      FitLeaves(lexicon, setup, [](const std::string &line) { std::cerr << "leaves: " << line << "\n"; });

  // Only the file name goes in the header. find_last_of returns npos when there is no '/', and
  // npos + 1 wraps to 0, so then the whole path is kept.
  const std::string lexiconName = lexiconPath.substr(lexiconPath.find_last_of('/') + 1);
  // --jobs is left out of the recorded command, since the header states the file does not depend
  // on it.
  const std::string header =
      "The expert's leave values, in tenths of a point: what keeping these tiles is worth to\n"
      "the turns that follow, against drawing a whole new rack. Written by\n"
      "  vorpane-cli leaves --lexicon " + lexiconName + " --games " + std::to_string(setup.Games) +
      " --rounds " + std::to_string(setup.Rounds) + " --seed " + std::to_string(setup.Seed) +
      "\n"
      "(scripts/fit-leaves); the same command writes the same file on any number of jobs.\n"
      "first T: the first tile T kept (@ the blank); extra T: each further T;\n"
      "mix K V: K tiles kept of which V are vowels.";
  // Writing a .part file and renaming it over out leaves out either as it was or replaced by a
  // complete file; a failed write leaves the .part file behind.
  const std::string part = out + ".part";
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    file << LeaveValuesText(values, header);
    // The check runs while the stream is still open and catches a failed open or write; the block
    // closes the file before the rename.
    if (!file) return BadInput("leaves: cannot write " + part);
  }
  if (std::rename(part.c_str(), out.c_str()) != 0) return BadInput("leaves: cannot write " + out);
  return 0;
}

}  // namespace vorpane::cli
