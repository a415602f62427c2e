/*
 * Reads a whole file into one heap buffer and records which file was read as its device, inode,
 * size and modification time. On Unix-like systems it opens the file, takes its identity with
 * fstat, sizes the buffer from the file, then reads until end of file. On other systems it reads
 * with stdio from a 64 KiB start, and IdentifyFile reports no identity. Grow serves both readers
 * by copying the kept bytes into a larger array and prefaulting only its fresh tail.
 */
#include "base/FileBytes.h"

#include <cstring>

#include "base/Prefault.h"

#if defined(__unix__) || defined(__APPLE__)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <cstdio>
#endif

namespace vorpane {

namespace {

// Room for at least `wanted` bytes, keeping the first `used`.
void Grow(FileBytes &buffer, std::size_t &capacity, std::size_t used, std::size_t wanted) {
  // A fresh array takes the kept bytes, and the old one is freed when bigger replaces it; only
  // [used, wanted) is prefaulted, since memcpy has just written the head.
  std::unique_ptr<unsigned char[]> bigger(new unsigned char[wanted]);
  if (used > 0) std::memcpy(bigger.get(), buffer.data.get(), used);
  buffer.data = std::move(bigger);
  capacity = wanted;
  PrefaultForWriting(buffer.data.get() + used, wanted - used);
}

}  // namespace

#if defined(__unix__) || defined(__APPLE__)

namespace {

FileIdentity IdentityOf(const struct stat &info) {
  FileIdentity id;
  id.device = static_cast<std::uint64_t>(info.st_dev);
  id.inode = static_cast<std::uint64_t>(info.st_ino);
  id.size = static_cast<std::uint64_t>(info.st_size);
  // Nanoseconds in one integer, e.g. 2 s and 5 ns give 2000000005, so two writes within the same
  // second differ when the file system records the nanoseconds.
  id.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return id;
}

}  // namespace

bool IdentifyFile(const std::string &path, FileIdentity &identity) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  identity = IdentityOf(info);
  return true;
}

bool ReadFileBytes(const std::string &path, FileBytes &bytes, FileIdentity *identity) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return false;
  }
  if (identity) *identity = IdentityOf(info);
  // Sized by the file, plus one byte so that the read which finds the end needs no
  // second buffer; read on to the end in case the file has grown meanwhile.
  FileBytes buffer;
  std::size_t capacity = 0;
  std::size_t used = 0;
  // Only a regular file's size is used; anything else starts at one byte. A 1000-byte file gets
  // 1001: reads fill 1000, and the read that returns 0 goes into the spare byte with no growth.
  const std::size_t expected = S_ISREG(info.st_mode) && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
  Grow(buffer, capacity, 0, expected + 1);
  for (;;) {
    // Reached when the file grew or its size was not known; capacity doubles, e.g. 1, 2, 4 for a
    // pipe.
    if (used == capacity) Grow(buffer, capacity, used, capacity * 2);
    const ssize_t got = ::read(fd, buffer.data.get() + used, capacity - used);
    // A read interrupted by a signal is retried, not taken as failure.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  ::close(fd);
  buffer.size = used;
  // bytes is replaced only here, so on any failure the caller's buffer is left as it was.
  bytes = std::move(buffer);
  return true;
}

#else

bool IdentifyFile(const std::string &, FileIdentity &) { return false; }

bool ReadFileBytes(const std::string &path, FileBytes &bytes, FileIdentity *) {
  std::FILE *file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  FileBytes buffer;
  std::size_t capacity = 0;
  std::size_t used = 0;
  Grow(buffer, capacity, 0, 1 << 16);
  std::size_t got;
  for (;;) {
    // With no size known, the buffer starts at 64 KiB (line above) and doubles whenever it is
    // full.
    if (used == capacity) Grow(buffer, capacity, used, capacity * 2);
    got = std::fread(buffer.data.get() + used, 1, capacity - used, file);
    // fread returns 0 both at end of file and on an error; ferror below tells the two apart.
    if (got == 0) break;
    used += got;
  }
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  if (!ok) return false;
  buffer.size = used;
  bytes = std::move(buffer);
  return true;
}

#endif

bool ReadWholeFile(const std::string &path, std::string &bytes) {
  FileBytes file;
  if (!ReadFileBytes(path, file)) return false;
  // The bytes are copied into the string; an empty file gives an empty string.
  bytes.assign(reinterpret_cast<const char *>(file.data.get()), file.size);
  return true;
}

}  // namespace vorpane
