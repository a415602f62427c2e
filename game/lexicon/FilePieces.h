// A lexicon file read in pieces through one small buffer, so that a load holds no copy
// of the whole file beside the store it fills: once to check it, and once more to fill
// the store. The second reading makes sure each block is what the first one read, so
// that nothing unchecked reaches the store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorpane {

class FilePieces {
 public:
  enum class Outcome {
    Done,        // every piece handed on, then the terminator
    Unreadable,  // a read failed
    Refused,     // not a lexicon file's layout, or a piece was refused
    Changed,     // the file is not what the first reading read
  };
  // Takes the words of bytes[0..end) (whole entries, bytes[end, readable) there to read
  // as well); false refuses the file.
  using Entries = std::function<bool(const unsigned char *bytes, std::size_t end, std::size_t readable)>;
  // Takes the terminator entry's bytes, after every entry.
  using Terminator = std::function<void(const unsigned char *bytes)>;

  FilePieces() = default;
  ~FilePieces();
  FilePieces(const FilePieces &) = delete;
  FilePieces &operator=(const FilePieces &) = delete;

  // False when the file is missing, a folder, or cannot be opened.
  bool Open(const std::string &path);
  // Reads the file from its start, handing on its words in pieces that each start at an
  // entry, then its terminator.
  Outcome Read(const Entries &entries, const Terminator &terminator);

 private:
  static constexpr std::size_t kBlock = 64 * 1024;
  static constexpr std::size_t kMostCarried = 64;  // an entry and the terminator take 19 bytes at most

  std::FILE *file_ = nullptr;
  std::unique_ptr<unsigned char[]> buffer_;
  bool readBefore_ = false;
  std::vector<std::uint64_t> sums_;  // of each block the first reading read
};

}  // namespace vorpane
