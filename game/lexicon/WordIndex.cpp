#include "lexicon/WordIndex.h"

#include <algorithm>

#include "lexicon/Prefault.h"

namespace vorpane {

namespace {

constexpr int kMaxLength = 10;
constexpr std::size_t kPadding = 8 - WordIndex::kKeyBytes;  // the last key is read as eight bytes too
constexpr std::uint64_t kKeyMask = (std::uint64_t{1} << (8 * WordIndex::kKeyBytes)) - 1;

std::uint64_t KeyAt(const unsigned char *at) {
  std::uint64_t value;
  std::memcpy(&value, at, sizeof value);  // little-endian: the key's bytes are the low ones
  return value & kKeyMask;
}

}  // namespace

WordIndex::SortedWriter::SortedWriter(WordIndex &index, int words)
    : index_(index), capacity_(static_cast<std::size_t>(words) * kKeyBytes + kPadding) {
  ReserveForLoad(index_.start_, kPrefixes + 1);
  ReserveForLoad(index_.keys_, capacity_);
}

WordIndex::Appender WordIndex::SortedWriter::Begin() {
  index_.built_ = false;
  index_.short_.fill(0);
  index_.start_.resize(kPrefixes + 1);
  index_.keys_.resize(capacity_);
  return {index_.short_.data(), index_.start_.data(), index_.keys_.data(), 0, 0};
}

void WordIndex::SortedWriter::Finish(const Appender &appender) {
  for (int prefix = appender.filledPrefixes; prefix <= kPrefixes; ++prefix)
    index_.start_[static_cast<std::size_t>(prefix)] = appender.count;
  index_.keys_.resize(static_cast<std::size_t>(appender.count) * kKeyBytes + kPadding);
  index_.built_ = true;
}

void WordIndex::Rebuild(const unsigned char *chars, const unsigned char *depth, const unsigned char *wordEnd,
                        int n) {
  // Arrays changed by hand need not be in order: gather, sort, then write as a load does.
  std::vector<std::uint64_t> longWords;  // prefix above the key
  std::vector<std::pair<int, int>> shortWords;
  int code[kMaxLength] = {};
  bool letters[kMaxLength + 1] = {true};  // [d]: the first d characters of the path are letters
  for (int k = 1; k <= n; ++k) {
    const int d = depth[k];
    if (d < 1 || d > kMaxLength) continue;
    const int c = chars[k] - 'A';
    code[d - 1] = c;
    letters[d] = letters[d - 1] && c >= 0 && c < 26;
    if (!wordEnd[k] || !letters[d]) continue;
    if (d <= 2) {
      shortWords.emplace_back(code[0], d == 2 ? code[1] : -1);
      continue;
    }
    std::uint64_t digits = 0;
    for (int i = 3; i < d; ++i) digits |= static_cast<std::uint64_t>(code[i] + 1) << (8 * (i - 3));
    const std::uint64_t key = Key(digits);
    longWords.push_back(static_cast<std::uint64_t>(Prefix(code[0], code[1], code[2])) << (8 * kKeyBytes) | key);
  }
  std::sort(longWords.begin(), longWords.end());
  longWords.erase(std::unique(longWords.begin(), longWords.end()), longWords.end());

  SortedWriter writer(*this, static_cast<int>(longWords.size()));
  Appender add = writer.Begin();
  for (const auto &[first, second] : shortWords) add.AddShort(first, second);
  for (const std::uint64_t word : longWords) add.AddLong(static_cast<int>(word >> (8 * kKeyBytes)), word & kKeyMask);
  writer.Finish(add);
}

int WordIndex::Find(const std::string &word) const {
  const std::size_t length = word.size();
  if (!built_ || length == 0 || length > kMaxLength) return -1;
  const auto *letters = reinterpret_cast<const unsigned char *>(word.data());
  unsigned outside = 0;  // a character that is no letter 'A'..'Z'
  for (std::size_t i = 0; i < length; ++i) outside |= static_cast<unsigned>(letters[i] - 'A') >= 26u;
  if (outside) return -1;
  if (length <= 2) return short_[static_cast<std::size_t>(ShortSlot(letters[0] - 'A', length == 2 ? letters[1] - 'A' : -1))];

  std::uint64_t digits = 0;
  for (std::size_t i = 3; i < length; ++i) digits |= static_cast<std::uint64_t>(letters[i] - '@') << (8 * (i - 3));
  const std::uint64_t key = Key(digits);
  const auto prefix = static_cast<std::size_t>(Prefix(letters[0] - 'A', letters[1] - 'A', letters[2] - 'A'));
  std::size_t count = start_[prefix + 1] - start_[prefix];
  if (count == 0) return 0;
  // Branch-free halving, the next probes fetched ahead: the comparisons go either way at
  // random, and each probe would otherwise wait for memory in turn.
  const unsigned char *at = keys_.data() + static_cast<std::size_t>(start_[prefix]) * kKeyBytes;
  while (count > 1) {
    const std::size_t half = count / 2;
    __builtin_prefetch(at + (half / 2) * kKeyBytes);
    __builtin_prefetch(at + (half + half / 2) * kKeyBytes);
    at = KeyAt(at + half * kKeyBytes) <= key ? at + half * kKeyBytes : at;
    count -= half;
  }
  return KeyAt(at) == key ? 1 : 0;
}

}  // namespace vorpane
