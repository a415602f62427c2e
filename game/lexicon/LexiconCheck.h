// The checks a lexicon file passes before anything of it reaches a store: a quick one
// that every load runs, and a full one that says where and why a refused file is wrong.
#pragma once

#include <cstddef>
#include <string>

namespace vorpane {

// The most characters a store holds; a file that needs more is refused.
constexpr int LexiconCapacity = 700000;

struct LexiconShape {
  int characters = 0;  // n: the places the file fills in the store
  int entries = 0;     // entries before the terminator: an upper bound of the words
  int fourLetterPrefixes = 0;  // an upper bound of them
};

// The bytes every file ends with: the terminator entry, after the words.
constexpr std::size_t kLexiconTerminatorBytes = 7;

// True when the bytes are a sound lexicon file. Accepts exactly what DiagnoseLexicon
// accepts, but answers only yes or no, so a load pays for the reason only when there is
// one to give.
bool AcceptLexicon(const unsigned char *bytes, std::size_t size, LexiconShape &shape);

// Why the bytes are not a sound lexicon file, naming the byte and the reason, or an
// empty string when they are; n receives the character count.
std::string DiagnoseLexicon(const unsigned char *bytes, std::size_t size, int &n);

}  // namespace vorpane
