/*
 * Implements the lexicon sub-command. LexiconCommand checks the argument count for build, dump or
 * check and hands off to a helper. Build turns a plain word list into a lexicon file; dump and
 * check load an existing file into a store and either print every stored word or answer for each
 * word. Each failure goes through BadInput, so errors give exit code 2 with one stderr line.
 */
#include <cstdio>
#include <iostream>
#include <memory>

#include "CliCommands.h"
#include "CliInput.h"
#include "base/FileBytes.h"
#include "lexicon/LexiconBuilder.h"
#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"
#include "base/Text.h"

namespace vorpane::cli {

namespace {

const char *const kLexiconUsage =
    "usage: vorpane-cli lexicon build WORDLIST OUT.vr1\n"
    "       vorpane-cli lexicon dump FILE.vr1\n"
    "       vorpane-cli lexicon check FILE.vr1 WORD...\n";

int Usage() {
  std::cout << kLexiconUsage;
  // The usage goes to stdout, the error line to stderr, and the exit code is 2.
  return BadInput("lexicon: missing arguments");
}

int Build(const std::string &listPath, const std::string &outPath) {
  std::string text;
  if (!ReadWholeFile(listPath, text)) return BadInput("cannot read word list \"" + listPath + "\"");
  const LexiconBuild build = BuildLexicon(ParseWordList(text));
  // A list whose store would exceed LexiconCapacity is refused before the output file is opened,
  // so no file is created.
  if (build.characters > LexiconCapacity)
    return BadInput("the word list needs " + std::to_string(build.characters) +
                    " store characters, more than " + std::to_string(LexiconCapacity));
  std::FILE *file = std::fopen(outPath.c_str(), "wb");
  bool ok = file != nullptr;
  if (ok) {
    ok = std::fwrite(build.bytes.data(), 1, build.bytes.size(), file) == build.bytes.size();
    // fclose runs even when the write fell short, and either failure makes ok false; a partly
    // written file may be left.
    ok = std::fclose(file) == 0 && ok;
  }
  if (!ok) return BadInput("cannot write \"" + outPath + "\"");
  std::cout << build.words << " words, " << build.characters << " store characters\n";
  return 0;
}

// Loads a lexicon file into a store owned by the caller, or prints why not.
bool Load(LexiconStore &store, const std::string &path, int &exitCode,
          WordIndexing indexing = WordIndexing::Build) {
  const Result<> result = store.LoadLexicon(path, indexing);
  if (!result.ok()) exitCode = BadInput(result.message());
  return result.ok();
}

int Dump(const std::string &path) {
  auto store = std::make_unique<LexiconStore>();
  int code = 0;
  // Dump walks the whole tree once, so it loads with WalkOnly and skips building the word index.
  if (!Load(*store, path, code, WordIndexing::WalkOnly)) return code;
  std::string out;
  for (const std::string &word : RebuildWords(*store)) {
    out += word;
    out += '\n';
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

int Check(const std::string &path, const Args &words) {
  auto store = std::make_unique<LexiconStore>();
  int code = 0;
  // A few words asked once: walking the tree for each costs less than building the index.
  if (!Load(*store, path, code, WordIndexing::WalkOnly)) return code;
  for (const std::string &word : words)
    std::cout << word << ' ' << (IsWord(*store, StoredForm(word)) ? 1 : 0) << '\n';
  return 0;
}

}  // namespace

int LexiconCommand(const Args &args) {
  if (args.empty()) return Usage();
  const std::string &sub = args[0];
  if (sub == "build") {
    // build takes exactly a list and an output path; check needs a file and at least one word.
    if (args.size() != 3) return Usage();
    return Build(args[1], args[2]);
  }
  if (sub == "dump") {
    if (args.size() != 2) return Usage();
    return Dump(args[1]);
  }
  if (sub == "check") {
    if (args.size() < 3) return Usage();
    return Check(args[1], Args(args.begin() + 2, args.end()));
  }
  // An unknown sub-command prints the usage like a missing one, but the error names the word,
  // shortened by Excerpt.
  std::cout << kLexiconUsage;
  return BadInput("lexicon: unknown sub-command '" + Excerpt(sub) + "'");
}

}  // namespace vorpane::cli
