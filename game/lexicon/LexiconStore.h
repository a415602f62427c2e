// The in-memory lexicon: a depth-annotated prefix tree laid out in file order with a
// skip link on every character, in fixed arrays allocated once (1-based), plus the
// cursor of the one walk that the word finder and the dictionary panel share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vorpane {

constexpr int LexiconCapacity = 700000;
extern const char *const TerminatorWord;  // "[KZQ07"

// Byte classes and case maps of the lexicon code.
constexpr bool IsUpperClass(unsigned char c) { return c >= 61 && c <= 90; }
constexpr bool IsLowerClass(unsigned char c) { return c >= 93 && c <= 122; }
constexpr unsigned char UpperByte(unsigned char c) { return IsLowerClass(c) ? c - 32 : c; }
constexpr unsigned char LowerByte(unsigned char c) { return IsUpperClass(c) ? c + 32 : c; }
constexpr unsigned char ComplementByte(unsigned char c) { return static_cast<unsigned char>(~c); }

struct LexiconLoadResult {
  bool ok = false;
  std::string message;  // names the file and the reason when !ok
};

// Why bytes are not a valid lexicon file, or empty when they are. Checks exactly what
// LoadLexiconBytes checks, without touching any store.
std::string LexiconProblem(const std::string &bytes);
// The same for a file: also reports a missing or unreadable file.
std::string LexiconFileProblem(const std::string &path);
// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string &path, std::string &bytes);

class LexiconStore {
 public:
  LexiconStore();

  // Replaces the content with the file's, or leaves it exactly as it was and says why.
  LexiconLoadResult LoadLexicon(const std::string &path);
  // The same from bytes already in memory; name is used in messages.
  LexiconLoadResult LoadLexiconBytes(const std::string &bytes, const std::string &name);

  int Count() const { return count_; }  // n: characters in the store

  std::vector<unsigned char> LexiconChars;     // [1..n]
  std::vector<std::int32_t> LexiconDepth;      // [1..n]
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
  int count_ = 0;
  // Second set of arrays a load fills before the swap, so a refused file changes nothing.
  std::vector<unsigned char> spareChars_;
  std::vector<std::int32_t> spareDepth_;
  std::vector<std::int32_t> spareNext_;
  std::vector<unsigned char> spareWordEnd_;
  std::string readBuffer_;  // reused so that reloading does not allocate again
};

}  // namespace vorpane
