// The words of a store, for IsWord without a walk of the tree: words of one and two
// letters in a small table, longer ones as sorted keys grouped by their first three
// letters. File order is sorted order, so a load writes the keys as it meets the words,
// and a lookup is a short binary search among the words that share those three letters.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vorpane {

class WordIndex {
 public:
  // Letters 4..11 of a word as five-bit digits, 'A' 1 to 'Z' 26 and 0 past the end, the
  // fourth letter highest, so keys sort as the words do; five bytes hold one.
  static constexpr int kKeyBytes = 5;
  static constexpr int kPrefixes = 26 * 26 * 26;

  // Appends words met in ascending order, all of letters 'A'..'Z'. A plain value with
  // inline steps, so that a load's loop keeps it in registers.
  struct Appender {
    unsigned char *shortWords;
    std::uint32_t *start;
    unsigned char *keys;
    std::uint32_t count;
    int filledPrefixes;

    // A word of one or two letters, as 0..25 codes (second = -1 for one letter).
    void AddShort(int first, int second) { shortWords[ShortSlot(first, second)] = 1; }
    // A longer word: the number of its first three letters, the key of the rest.
    void AddLong(int prefix, std::uint64_t key) {
      while (filledPrefixes <= prefix) start[filledPrefixes++] = count;
      // Eight bytes, little-endian: the three past the key are the next key's or padding.
      std::memcpy(keys + static_cast<std::size_t>(count) * kKeyBytes, &key, sizeof key);
      ++count;
    }
  };

  // Rewrites the index from at most `words` words.
  class SortedWriter {
   public:
    // Allocates everything it needs, so that what follows cannot fail; the index keeps
    // its old content until Begin.
    SortedWriter(WordIndex &index, int words);
    // Clears the index, from here on being rewritten by the appender returned.
    Appender Begin();
    void Finish(const Appender &appender);

   private:
    WordIndex &index_;
    std::size_t capacity_;
  };

  // The number of a three-letter prefix, from 0..25 codes.
  static int Prefix(int a, int b, int c) { return (a * 26 + b) * 26 + c; }
  // The key of eight digits 0..26 given as bytes, the first in the lowest byte.
  static std::uint64_t Key(std::uint64_t digits) {
    std::uint64_t v = __builtin_bswap64(digits);  // the first digit highest
    v = (v & 0xFF00FF00FF00FF00ull) >> 3 | (v & 0x00FF00FF00FF00FFull);
    v = (v & 0xFFFF0000FFFF0000ull) >> 6 | (v & 0x0000FFFF0000FFFFull);
    return (v & 0xFFFFFFFF00000000ull) >> 12 | (v & 0x00000000FFFFFFFFull);
  }

  // From arrays in any state (for arrays changed by hand): words with a character other
  // than 'A'..'Z' are left out, and IsWord walks the tree for those.
  void Rebuild(const unsigned char *chars, const unsigned char *depth, const unsigned char *wordEnd, int n);
  // Leaves the index unbuilt, so that IsWord walks the tree.
  void Clear() { built_ = false; }
  // 1 or 0 for a word of 1..10 letters 'A'..'Z'; -1 for any other, or before a build.
  int Find(const std::string &word) const;

 private:
  static int ShortSlot(int first, int second) { return (first + 1) * 27 + second + 1; }

  bool built_ = false;
  std::array<unsigned char, 27 * 27> short_{};
  std::vector<std::uint32_t> start_;  // [prefix]: first key of that prefix; [kPrefixes]: the count
  std::vector<unsigned char> keys_;   // kKeyBytes each, padded for eight-byte reads
};

}  // namespace vorpane
