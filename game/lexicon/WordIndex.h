// Where IsWord enters a store's tree without walking it from the top: the words of one
// to three letters as bits, and for every four-letter prefix its character in the tree,
// found through the bit mask of fourth letters of its first three. A word of five or
// more letters then walks only its last few levels from that character. File order is
// tree order, so a load appends the prefixes as it meets them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vorpane {

class WordIndex {
 public:
  static constexpr int kPrefixes = 26 * 26 * 26;
  static constexpr int kShortSlots = 26 + 26 * 26 + 26 * 26 * 26;

  // The fourth letters under a three-letter prefix, bit 0 for 'A', and the place of the
  // first of their characters in Characters().
  struct Branch {
    std::uint32_t letters;
    std::uint32_t first;
  };

  // The slot of a word of one to three letters, given as 0..25 codes (unused ones any).
  static int ShortSlot(int length, int a, int b, int c) {
    return length == 1 ? a : length == 2 ? 26 + a * 26 + b : 26 + 26 * 26 + (a * 26 + b) * 26 + c;
  }
  static int Prefix(int a, int b, int c) { return (a * 26 + b) * 26 + c; }

  // Adds words and four-letter prefixes met in tree order. A plain value with inline
  // steps, so that a load's loop keeps it in registers.
  struct Appender {
    std::uint64_t *shortWords;
    Branch *branches;
    std::int32_t *characters;
    std::uint32_t count;

    void AddShort(int slot) { shortWords[slot >> 6] |= std::uint64_t{1} << (slot & 63); }
    // The character of a four-letter prefix, 0..25 codes.
    void AddCharacter(int prefix, int fourth, std::int32_t character) {
      Branch &branch = branches[prefix];
      if (branch.letters == 0) branch.first = count;
      branch.letters |= 1u << fourth;
      characters[count++] = character;
    }
  };

  // Rewrites the index with room for `prefixes` four-letter prefixes.
  class Writer {
   public:
    // Allocates everything it needs, so that what follows cannot fail; the index keeps
    // its old content until Begin.
    Writer(WordIndex &index, int prefixes);
    // Clears the index, from here on being rewritten by the appender returned.
    Appender Begin();
    void Finish(const Appender &appender);

   private:
    WordIndex &index_;
    std::size_t capacity_;
  };

  // From arrays in any state (for arrays changed by hand). Built only when every block
  // of a letter is a tree the walk reads as a load writes it (siblings ascending, skip
  // links to the next character no deeper, the block's first index right); otherwise
  // left unbuilt, and IsWord walks the tree for every word.
  void Rebuild(const unsigned char *chars, const unsigned char *depth, const std::int32_t *next,
               const unsigned char *wordEnd, const std::array<std::int32_t, 256> &firstIndex, int n);
  // Leaves the index unbuilt, so that IsWord walks the tree.
  void Clear() { built_ = false; }

  // 1 or 0 for a word of 1..10 letters 'A'..'Z' in the store whose arrays [1..n] are
  // given; -1 for any other word, or before a build.
  int Find(const std::string &word, const unsigned char *chars, const unsigned char *depth,
           const unsigned char *wordEnd, int n) const;

 private:
  bool built_ = false;
  std::array<std::uint64_t, (kShortSlots + 63) / 64> short_{};
  std::vector<Branch> branches_;           // [prefix]
  std::vector<std::int32_t> characters_;  // in tree order
};

}  // namespace vorpane
