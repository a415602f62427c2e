// The in-memory lexicon: a depth-annotated prefix tree laid out in file order with a
// skip link on every character, in arrays (1-based) sized to the file loaded and never
// beyond LexiconCapacity, an index of its words for IsWord, and the cursor of the one
// walk that the word finder and the dictionary panel share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/FileBytes.h"
#include "base/Result.h"
#include "base/Text.h"
#include "lexicon/LexiconCheck.h"
#include "lexicon/WordIndex.h"

namespace vorpane {

extern const char *const TerminatorWord;  // "[KZQ07"

// Why bytes are not a valid lexicon file, or empty when they are. Checks exactly what
// LoadLexiconBytes checks, without touching any store.
std::string LexiconProblem(const std::string &bytes);
// The same for a file: also reports a missing or unreadable file.
std::string LexiconFileProblem(const std::string &path);

// Whether a load builds the word index. Without it IsWord walks the tree, with the same
// answers: cheaper for a program that asks about a few words once.
enum class WordIndexing { Build, WalkOnly };

class LexiconStore {
 public:
  LexiconStore();

  // Replaces the content with the file's, or leaves it exactly as it was and says why.
  Result<> LoadLexicon(const std::string &path, WordIndexing indexing = WordIndexing::Build);
  // The same from bytes already in memory; name is used in messages.
  Result<> LoadLexiconBytes(const std::string &bytes, const std::string &name);

  int Count() const { return count_; }  // n: characters in the store

  // Why the file at path is no longer the one this store was loaded from ("is missing",
  // "has been replaced or changed since it was loaded"); empty when it still is, when it
  // cannot be examined, or when the store did not come from path. An edit writes the store back over the file, so
  // it must not run over a file someone else has put there.
  std::string ChangeSinceLoad(const std::string &path) const;

  // Loads keep the word index in step themselves; code that changes the arrays by hand
  // calls this afterwards.
  void RebuildWordIndex();
  // Changes with every load and every RebuildWordIndex, so that tables other code
  // derives from the arrays know when to derive them again.
  std::uint64_t Revision() const { return revision_; }
  // 1 or 0 when the index can answer for word, -1 when only the tree walk can (a
  // character the index does not encode).
  int IndexedWord(const std::string &word) const;

  std::vector<unsigned char> LexiconChars;     // [1..n]
  std::vector<unsigned char> LexiconDepth;     // [1..n], 1..10
  std::vector<std::int32_t> LexiconNext;       // [1..n]
  std::vector<unsigned char> LexiconWordEnd;   // [1..n], 0 or 1
  std::array<std::int32_t, 256> LexiconFirstIndex{};  // by character 'A'..'['
  std::string LexiconFirstLetters;
  std::int32_t LexiconWordCount = 0;

  // Walk cursor.
  std::int32_t LexCursor = 0;
  std::int32_t LexBlockEnd = 0;
  std::string CandidateWord;
  bool WalkFound = false;

 private:
  Result<> Load(const unsigned char *bytes, std::size_t size, const std::string &name,
                         WordIndexing indexing);

  int count_ = 0;
  std::uint64_t revision_ = 0;
  std::string loadedPath_;  // empty when the content came from bytes
  FileIdentity loadedIdentity_;
  WordIndex wordIndex_;
};

}  // namespace vorpane
