// Finding the entries of a lexicon file's words 64 bytes at a time. Read a byte at a
// time, the branch between an entry's first letter and its further letters mispredicts
// about once an entry; here the entries' starts come from a bit mask, and the checks of
// the bytes' places are made on whole blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vorpane {

// Bytes of the words part of a file: an entry's first letter is a complemented upper
// case letter ~'Z'..~'A', then comes its depth byte 1..10, then complemented lower case
// letters ~'z'..~'a'.
constexpr unsigned char kFirstLetterLow = 0xA5, kLetterLow = 0x85, kLetterSpan = 25;
constexpr unsigned char kDepthLow = 1, kDepthSpan = 9;

namespace entry_scan {

// Bit i set when block[i] is in low..low+span.
inline std::uint64_t InRange(const unsigned char *block, unsigned char low, unsigned char span) {
#if defined(__SSE2__)
  std::uint64_t bits = 0;
  const __m128i lowV = _mm_set1_epi8(static_cast<char>(low));
  const __m128i spanV = _mm_set1_epi8(static_cast<char>(span));
  for (int part = 0; part < 4; ++part) {
    const __m128i v = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 16 * part)), lowV);
    const __m128i in = _mm_cmpeq_epi8(_mm_min_epu8(v, spanV), v);
    bits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(in))) << (16 * part);
  }
  return bits;
#else
  std::uint64_t bits = 0;
  for (int i = 0; i < 64; ++i)
    bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(block[i] - low) <= span) << i;
  return bits;
#endif
}

struct Block {
  std::uint64_t starts;  // bit i: byte base + i is an entry's first letter
  bool wrong;            // with the check: a byte is not what its place needs
};

// The block of 64 bytes at base (fewer at the end). depthCarry: the block before ended
// with a first letter, so this one starts with its depth byte.
template <bool kCheck>
inline Block ReadBlock(const unsigned char *bytes, std::size_t base, std::size_t end, std::uint64_t &depthCarry) {
  const unsigned char *block = bytes + base;
  unsigned char padded[64];
  std::uint64_t inside = ~std::uint64_t{0};
  if (end - base < 64) {
    std::memcpy(padded, block, end - base);
    std::memset(padded + (end - base), 0, 64 - (end - base));
    block = padded;
    inside = (std::uint64_t{1} << (end - base)) - 1;
  }
  const std::uint64_t starts = InRange(block, kFirstLetterLow, kLetterSpan) & inside;
  if (!kCheck) return {starts, false};
  const std::uint64_t letters = InRange(block, kLetterLow, kLetterSpan);
  const std::uint64_t depths = InRange(block, kDepthLow, kDepthSpan);
  const std::uint64_t depthPlaces = starts << 1 | depthCarry;
  depthCarry = starts >> 63;
  const std::uint64_t wrong = (depthPlaces & ~depths) | (~depthPlaces & ~(starts | letters));
  return {starts, (wrong & inside) != 0};
}

}  // namespace entry_scan

// Calls entry(start, run) for the entries of bytes[0..end) in order, start being the
// place of the entry's first letter and run the count of letters after its depth byte;
// stops and returns false when entry does. With kCheck, first makes sure of every
// byte's class for its place (no other check), a block ahead of the entries it gives,
// and returns false without a call where a byte fails; without it, the bytes must have
// passed that check before. Inlined with entry, so that the loop's state stays in
// registers.
template <bool kCheck, class Entry>
[[gnu::always_inline]] inline bool ForEachEntry(const unsigned char *bytes, std::size_t end, Entry &&entry) {
  if (end == 0) return true;
  // The first byte starts an entry, and the last is no entry's first letter, whose depth
  // byte would be the terminator's first byte.
  if (kCheck && (static_cast<unsigned char>(bytes[0] - kFirstLetterLow) > kLetterSpan ||
                 static_cast<unsigned char>(bytes[end - 1] - kFirstLetterLow) <= kLetterSpan))
    return false;
  std::size_t base = 0;
  std::size_t nextBase = 0;
  std::uint64_t starts = 0;
  std::uint64_t depthCarry = 0;
  bool wrong = false;
  auto nextStart = [&](std::size_t &at) __attribute__((always_inline)) {
    while (starts == 0) {
      if (nextBase >= end) return false;
      const entry_scan::Block block = entry_scan::ReadBlock<kCheck>(bytes, nextBase, end, depthCarry);
      base = nextBase;
      nextBase += 64;
      starts = block.starts;
      if (kCheck && block.wrong) {
        wrong = true;
        return false;
      }
    }
    at = base + static_cast<std::size_t>(__builtin_ctzll(starts));
    starts &= starts - 1;
    return true;
  };
  std::size_t start = 0;
  bool more = nextStart(start);
  while (more) {
    std::size_t next = end;
    more = nextStart(next);
    if (kCheck && wrong) return false;
    if (!entry(start, next - start - 2)) return false;
    start = next;
  }
  return !wrong;
}

}  // namespace vorpane
