// The checks a lexicon file passes before anything of it reaches a store: a quick one
// that every load runs, and a full one that says where and why a refused file is wrong.
#pragma once

#include <cstddef>
#include <string>

namespace vorpane {

struct LexiconShape {
  int characters = 0;  // n: the places the file fills in the store
  int entries = 0;     // entries before the terminator: an upper bound of the words
  int fourLetterPrefixes = 0;  // an upper bound of them
};

// The bytes every file ends with: the terminator entry, after the words.
constexpr std::size_t kLexiconTerminatorBytes = 7;
bool IsLexiconTerminator(const unsigned char *bytes);  // the kLexiconTerminatorBytes at bytes

// The quick check of a file's words given in pieces, in file order, each starting where
// an entry starts and ending where the next one starts or the terminator does.
class LexiconAcceptor {
 public:
  // False as soon as the words so far are not those of a sound file, or need more room
  // than the store has. bytes[end, readable) may be read, and is left for later pieces.
  bool Entries(const unsigned char *bytes, std::size_t end, std::size_t readable);
  // The shape of the file, once every piece passed and the terminator follows them.
  void Finish(LexiconShape &shape) const;

 private:
  static constexpr std::size_t kMaxLength = 10;
  static constexpr std::size_t kCopy = 16;  // a whole run of letters copied at once
  // The word so far as complemented lower case, where larger letters are smaller bytes.
  unsigned char word_[kMaxLength + kCopy] = {};
  std::size_t length_ = 0;  // of the word so far, and so the depth of its last letter
  std::size_t characters_ = 0;
  std::size_t entries_ = 0;
  std::size_t prefixes_ = 0;
};

// True when the bytes are a sound lexicon file. Accepts exactly what DiagnoseLexicon
// accepts, but answers only yes or no, so a load pays for the reason only when there is
// one to give.
bool AcceptLexicon(const unsigned char *bytes, std::size_t size, LexiconShape &shape);

// Why the bytes are not a sound lexicon file, naming the byte and the reason, or an
// empty string when they are; n receives the character count.
std::string DiagnoseLexicon(const unsigned char *bytes, std::size_t size, int &n);

}  // namespace vorpane
