#include "lexicon/WordIndex.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/Prefault.h"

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
// The index's scan also needs such blocks to hold only letters.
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
      if (d > 1 && !IsLetter(chars[k])) return false;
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

// Below a four-letter prefix the walk is a forward scan: a character's subtree follows
// it and siblings ascend, so the walk at level L stops at the first character from
// where it stands on that is no deeper than L and not a sibling sorting before the
// letter sought. With one byte per character ordering exactly so, each level is one
// unsigned comparison over sixteen characters at once:
//   key(depth, letter)  = min(10 - depth, 7) << 5 | (letter & 31)
//   sought(L, letter)   = (10 - L) << 5 | (letter & 31)
// Deeper characters sort below every key of level L, shallower ones above, and the
// characters at L by letter; a character equal to the sought one is the letter found.
// Letter blocks hold only 'A'..'Z' (1..26 in the low bits) where the index is built.
constexpr int kWindow = 16;

unsigned char SoughtKey(std::size_t level, unsigned char letter) {
  return static_cast<unsigned char>((10 - level) << 5 | (letter & 31));
}

// The keys of sixteen characters next to each other.
class WalkWindow {
 public:
  // The characters [from, from + kWindow); past n, keys that stop every level.
  [[gnu::always_inline]] void Load(const unsigned char *chars, const unsigned char *depth, std::int32_t from,
                                   std::int32_t n) {
    if (from + kWindow <= n + 1)
      Fill(chars + from, depth + from);
    else
      FillTail(chars, depth, from, n);
  }
  // Bit i set when key i is at least sought, and when it equals it.
  [[gnu::always_inline]] unsigned AtLeast(unsigned char sought) const {
#if defined(__SSE2__)
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(keys_, _mm_set1_epi8(static_cast<char>(sought))), keys_)));
#else
    unsigned bits = 0;
    for (int i = 0; i < kWindow; ++i) bits |= static_cast<unsigned>(keys_[i] >= sought) << i;
    return bits;
#endif
  }
  [[gnu::always_inline]] unsigned Equal(unsigned char sought) const {
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(keys_, _mm_set1_epi8(static_cast<char>(sought)))));
#else
    unsigned bits = 0;
    for (int i = 0; i < kWindow; ++i) bits |= static_cast<unsigned>(keys_[i] == sought) << i;
    return bits;
#endif
  }

 private:
  [[gnu::always_inline]] void Fill(const unsigned char *chars, const unsigned char *depth) {
#if defined(__SSE2__)
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i *>(depth));
    const __m128i cv = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chars));
    const __m128i up = _mm_min_epu8(_mm_sub_epi8(_mm_set1_epi8(10), dv), _mm_set1_epi8(7));
    keys_ = _mm_or_si128(_mm_and_si128(_mm_slli_epi16(up, 5), _mm_set1_epi8(static_cast<char>(0xE0))),
                         _mm_and_si128(cv, _mm_set1_epi8(31)));
#else
    for (int i = 0; i < kWindow; ++i) {
      const int up = 10 - depth[i];
      keys_[i] = static_cast<unsigned char>((up < 7 ? up : 7) << 5 | (chars[i] & 31));
    }
#endif
  }
  [[gnu::noinline]] void FillTail(const unsigned char *chars, const unsigned char *depth, std::int32_t from,
                                  std::int32_t n) {
    unsigned char depthTail[kWindow] = {};
    unsigned char charTail[kWindow] = {};
    for (std::int32_t i = 0; from + i <= n && i < kWindow; ++i) {
      depthTail[i] = depth[from + i];
      charTail[i] = chars[from + i];
    }
    Fill(charTail, depthTail);
  }

#if defined(__SSE2__)
  __m128i keys_;
#else
  unsigned char keys_[kWindow];
#endif
};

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
  auto outside = [letters](std::size_t i) { return static_cast<unsigned>(letters[i] - 'A') >= 26u; };
  if (length <= 3) {
    for (std::size_t i = 0; i < length; ++i)
      if (outside(i)) return -1;
    const int slot = ShortSlot(static_cast<int>(length), letters[0] - 'A', length > 1 ? letters[1] - 'A' : 0,
                               length > 2 ? letters[2] - 'A' : 0);
    return static_cast<int>(short_[static_cast<std::size_t>(slot) >> 6] >> (slot & 63) & 1);
  }
  // Four at once rather than a loop whose end depends on the word's length.
  if (outside(0) | outside(1) | outside(2) | outside(3)) return -1;
  const int a = letters[0] - 'A';
  const int b = letters[1] - 'A';
  const int c = letters[2] - 'A';
  const Branch branch = branches_[static_cast<std::size_t>(Prefix(a, b, c))];
  const int d = letters[3] - 'A';
  if (!(branch.letters >> d & 1)) return 0;
  const std::int32_t at = characters_[branch.first + BitCount(branch.letters & ((1u << d) - 1))];
  if (length == 4) return wordEnd[at] != 0;
  // The word's last character lies a few places on, in all but the largest subtrees:
  // its word-end flag is fetched meanwhile rather than after the walk.
  __builtin_prefetch(wordEnd + at + length - 4);
  // The index is built only on a tree the walk reads as its paths, with only letters in
  // the blocks of letters: a word with any other character further on is not there.
  // Whether each level matches is gathered rather than branched on: a near miss differs
  // from a word only late, and a branch that goes either way at random would stall the
  // lookups that follow this one.
  WalkWindow window;
  std::int32_t from = at + 1;
  window.Load(chars, depth, from, n);
  unsigned start = 0;  // in the window, where the level's scan begins
  unsigned matched = 1;
  for (std::size_t level = 5; level <= length; ++level) {
    const unsigned char sought = SoughtKey(level, letters[level - 1]);
    unsigned bits = window.AtLeast(sought) & (~0u << start);
    while (bits == 0) {
      from += kWindow;
      window.Load(chars, depth, from, n);
      bits = window.AtLeast(sought);
    }
    start = static_cast<unsigned>(__builtin_ctz(bits));
    matched &= (window.Equal(sought) >> start) & static_cast<unsigned>(!outside(level - 1));
    ++start;
  }
  const std::int32_t last = from + static_cast<std::int32_t>(start) - 1;
  return static_cast<int>(matched & static_cast<unsigned>(last <= n) & static_cast<unsigned>(wordEnd[last <= n ? last : n] != 0));
}

}  // namespace vorpane
