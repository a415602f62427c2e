#include "lexicon/WordIndex.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "lexicon/Prefault.h"

namespace vorpane {

namespace {

constexpr int kMaxDepth = 10;

// Without a build for a processor that counts bits in one instruction, the compiler's
// own count is a library call.
unsigned BitCount(std::uint32_t v) {
  v -= v >> 1 & 0x55555555u;
  v = (v & 0x33333333u) + (v >> 2 & 0x33333333u);
  return ((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u >> 24;
}

bool IsLetter(unsigned char c) { return c >= 'A' && c <= 'Z'; }

// Whether the walk reads every block of a letter as the tree its paths spell: depths
// that start at 1 and deepen one at a time, siblings in ascending order, each skip link
// to the next character no deeper (0 or past the end where there is none), and each
// letter's first index on its block, or 0 without one. Then a word of letters is found
// by the walk exactly when a character ending a word spells it, which the index answers.
bool WalkReadsPaths(const unsigned char *chars, const unsigned char *depth, const std::int32_t *next,
                    const std::array<std::int32_t, 256> &firstIndex, int n) {
  std::int32_t path[kMaxDepth + 1] = {};  // path[d]: the character at depth d awaiting its skip link
  int length = 0;
  bool inLetterBlock = false;
  bool headed[256] = {};
  for (int k = 1; k <= n; ++k) {
    const int d = depth[k];
    if (d < 1 || d > kMaxDepth || d > length + 1) return false;
    if (inLetterBlock) {
      for (int q = d; q <= length; ++q)
        if (next[path[q]] != k) return false;
      if (d > 1 && d <= length && chars[path[d]] >= chars[k]) return false;
    }
    if (d == 1) {
      inLetterBlock = IsLetter(chars[k]);
      if (inLetterBlock && (headed[chars[k]] || firstIndex[chars[k]] != k)) return false;
      headed[chars[k]] = true;
    }
    path[d] = k;
    length = d;
  }
  if (inLetterBlock)
    for (int q = 1; q <= length; ++q)
      if (next[path[q]] >= 1 && next[path[q]] <= n) return false;
  for (int c = 'A'; c <= 'Z'; ++c)
    if (!headed[c] && firstIndex[static_cast<std::size_t>(c)] != 0) return false;
  return true;
}

// The first place from `from` on where the children of the character at from - 1 (at
// depth d - 1) end, or where one of them is s or sorts after it; past n when none.
// Siblings ascend and a character's subtree follows it, so this is a plain forward scan
// over bytes next to each other: the skip links would be a chain of loads, each waiting
// for the one before.
std::int32_t ChildFrom(const unsigned char *chars, const unsigned char *depth, std::int32_t from, unsigned d,
                       unsigned char s, std::int32_t n) {
#if defined(__SSE2__)
  const __m128i depths = _mm_set1_epi8(static_cast<char>(d));
  const __m128i letters = _mm_set1_epi8(static_cast<char>(s));
  for (; from + 16 <= n + 1; from += 16) {
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i *>(depth + from));
    const __m128i cv = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chars + from));
    const __m128i notDeeper = _mm_cmpeq_epi8(_mm_min_epu8(dv, depths), dv);
    const __m128i sibling = _mm_cmpeq_epi8(dv, depths);
    const __m128i notBelow = _mm_cmpeq_epi8(_mm_max_epu8(cv, letters), cv);
    // No deeper, and not a sibling that sorts before s.
    const __m128i stop = _mm_andnot_si128(_mm_andnot_si128(notBelow, sibling), notDeeper);
    const auto bits = static_cast<unsigned>(_mm_movemask_epi8(stop));
    if (bits != 0) return from + __builtin_ctz(bits);
  }
#endif
  for (; from <= n; ++from)
    if (depth[from] < d || (depth[from] == d && chars[from] >= s)) return from;
  return n + 1;
}

}  // namespace

WordIndex::Writer::Writer(WordIndex &index, int prefixes)
    : index_(index), capacity_(static_cast<std::size_t>(prefixes)) {
  ReserveForLoad(index_.branches_, kPrefixes);
  ReserveForLoad(index_.characters_, capacity_);
}

WordIndex::Appender WordIndex::Writer::Begin() {
  index_.built_ = false;
  index_.short_.fill(0);
  index_.branches_.assign(kPrefixes, Branch{0, 0});
  index_.characters_.resize(capacity_);
  return {index_.short_.data(), index_.branches_.data(), index_.characters_.data(), 0};
}

void WordIndex::Writer::Finish(const Appender &appender) {
  index_.characters_.resize(appender.count);
  index_.built_ = true;
}

void WordIndex::Rebuild(const unsigned char *chars, const unsigned char *depth, const std::int32_t *next,
                        const unsigned char *wordEnd, const std::array<std::int32_t, 256> &firstIndex, int n) {
  built_ = false;
  if (!WalkReadsPaths(chars, depth, next, firstIndex, n)) return;
  // Paths of letters only: a character of a block of some other head, or under another
  // character, spells no word the index is asked about.
  int prefixes = 0;
  bool letters[kMaxDepth + 1] = {true};  // [d]: the first d characters of the path are letters
  for (int k = 1; k <= n; ++k) {
    const int d = depth[k];
    letters[d] = letters[d - 1] && IsLetter(chars[k]);
    prefixes += d == 4 && letters[4];
  }
  Writer writer(*this, prefixes);
  Appender add = writer.Begin();
  int code[kMaxDepth] = {};
  for (int k = 1; k <= n; ++k) {
    const int d = depth[k];
    code[d - 1] = chars[k] - 'A';
    letters[d] = letters[d - 1] && IsLetter(chars[k]);
    if (!letters[d]) continue;
    if (d <= 3 && wordEnd[k]) add.AddShort(ShortSlot(d, code[0], code[1], code[2]));
    if (d == 4) add.AddCharacter(Prefix(code[0], code[1], code[2]), code[3], k);
  }
  writer.Finish(add);
}

int WordIndex::Find(const std::string &word, const unsigned char *chars, const unsigned char *depth,
                    const unsigned char *wordEnd, int n) const {
  const std::size_t length = word.size();
  if (!built_ || length == 0 || length > kMaxDepth) return -1;
  const auto *letters = reinterpret_cast<const unsigned char *>(word.data());
  unsigned outside = 0;  // a character that is no letter 'A'..'Z'
  for (std::size_t i = 0; i < length; ++i) outside |= static_cast<unsigned>(letters[i] - 'A') >= 26u;
  if (outside) return -1;
  const int a = letters[0] - 'A';
  const int b = length > 1 ? letters[1] - 'A' : 0;
  const int c = length > 2 ? letters[2] - 'A' : 0;
  if (length <= 3) {
    const auto slot = static_cast<unsigned>(ShortSlot(static_cast<int>(length), a, b, c));
    return static_cast<int>(short_[slot >> 6] >> (slot & 63) & 1);
  }
  const Branch branch = branches_[static_cast<std::size_t>(Prefix(a, b, c))];
  const int d = letters[3] - 'A';
  if (!(branch.letters >> d & 1)) return 0;
  std::int32_t at = characters_[branch.first + BitCount(branch.letters & ((1u << d) - 1))];
  // The word's last character lies a few places on, in all but the largest subtrees:
  // its word-end flag is fetched meanwhile rather than after the walk.
  __builtin_prefetch(wordEnd + at + length - 4);
  // The index is built only on a tree the walk reads as its paths. Whether each level
  // matches is gathered rather than branched on: a near miss differs from a word only
  // late, and a branch that goes either way at random would stall the lookups that
  // follow this one.
  unsigned matched = 1;
  for (std::size_t level = 5; level <= length; ++level) {
    const unsigned char s = letters[level - 1];
    const std::int32_t child = ChildFrom(chars, depth, at + 1, static_cast<unsigned>(level), s, n);
    at = child <= n ? child : n;
    matched &= static_cast<unsigned>(child <= n) & static_cast<unsigned>(depth[at] == level) &
               static_cast<unsigned>(chars[at] == s);
  }
  return static_cast<int>(matched & static_cast<unsigned>(wordEnd[at] != 0));
}

}  // namespace vorpane
