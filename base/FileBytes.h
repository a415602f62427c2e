// A whole file read into memory in one go, and which file a path named when it was read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vorpane {

struct FileBytes {
  std::unique_ptr<unsigned char[]> data;
  std::size_t size = 0;
};

// Which file a path named when it was read: another file put in its place, or the same
// file written again, has another identity.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileIdentity &o) const {
    return device == o.device && inode == o.inode && size == o.size && modifiedNs == o.modifiedNs;
  }
  bool operator!=(const FileIdentity &o) const { return !(*this == o); }
};

// False when the file cannot be opened or read (a folder included). identity, when
// given, receives the identity of the file read.
bool ReadFileBytes(const std::string &path, FileBytes &bytes, FileIdentity *identity = nullptr);
// The same into a string.
bool ReadWholeFile(const std::string &path, std::string &bytes);
// The identity of the file at path now; false when there is none to examine.
bool IdentifyFile(const std::string &path, FileIdentity &identity);

}  // namespace vorpane
