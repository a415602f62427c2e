#include "lexicon/FilePieces.h"

#include <cstring>

#include "lexicon/EntryScan.h"
#include "lexicon/LexiconCheck.h"

namespace vorpane {

namespace {

// Fletcher's sum over eight-byte words: cheap next to the reading, and a change of a
// byte or of the length all but surely changes it.
std::uint64_t BlockSum(const unsigned char *bytes, std::size_t size) {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    low += word;
    high += low;
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, bytes + i, size - i);
  low += tail;
  high += low;
  return (high * 0x9E3779B97F4A7C15ull) ^ low ^ size;
}

bool IsFirstLetter(unsigned char byte) { return static_cast<unsigned char>(byte - kFirstLetterLow) <= kLetterSpan; }

}  // namespace

FilePieces::~FilePieces() {
  if (file_) std::fclose(file_);
}

bool FilePieces::Open(const std::string &path) {
  file_ = std::fopen(path.c_str(), "rb");
  // Straight into the buffer given, with no copy through one of the library's own.
  return file_ && std::setvbuf(file_, nullptr, _IONBF, 0) == 0;
}

namespace {

// Up to size bytes; fewer only at the end of the file. -1 when a read fails (a folder's
// included).
long ReadOn(std::FILE *file, unsigned char *into, std::size_t size) {
  const std::size_t got = std::fread(into, 1, size, file);
  if (got < size && std::ferror(file)) return -1;
  return static_cast<long>(got);
}

}  // namespace

FilePieces::Outcome FilePieces::Read(const Entries &entries, const Terminator &terminator) {
  if (!buffer_) {
    buffer_.reset(new unsigned char[kMostCarried + kBlock]);
  }
  const bool first = !readBefore_;
  readBefore_ = true;
  if (std::fseek(file_, 0, SEEK_SET) != 0) return Outcome::Unreadable;
  unsigned char *const data = buffer_.get();
  std::size_t carried = 0;  // bytes at data kept from the block before: an entry not yet handed on
  for (std::size_t block = 0;; ++block) {
    const long got = ReadOn(file_, data + carried, kBlock);
    if (got < 0) return Outcome::Unreadable;
    const auto size = static_cast<std::size_t>(got);
    const std::uint64_t sum = BlockSum(data + carried, size);
    if (first)
      sums_.push_back(sum);
    else if (block >= sums_.size() || sums_[block] != sum)
      return Outcome::Changed;
    const std::size_t total = carried + size;

    if (size < kBlock) {  // the end of the file
      if (total < kLexiconTerminatorBytes || !IsLexiconTerminator(data + total - kLexiconTerminatorBytes))
        return Outcome::Refused;
      if (!entries(data, total - kLexiconTerminatorBytes, total)) return Outcome::Refused;
      terminator(data + total - kLexiconTerminatorBytes);
      return Outcome::Done;
    }
    // The piece ends where the last entry read starts: it may go on in the next block.
    std::size_t end = total;
    while (end > 0 && !IsFirstLetter(data[end - 1])) --end;
    if (end <= 1 || total - (end - 1) > kMostCarried) return Outcome::Refused;
    --end;
    if (!entries(data, end, total)) return Outcome::Refused;
    carried = total - end;
    std::memmove(data, data + end, carried);
  }
}

}  // namespace vorpane
