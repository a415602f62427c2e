/*
 * Writes files with plain POSIX calls and turns each failing step into a Failure that names the
 * step, the path and errno. ReplaceFileContents writes path + ".tmp", syncs it, closes it and
 * renames it over path, then syncs the folder, removing the temporary file on any failure.
 * WriteFileSynced writes in place, and both share WriteAllAndSync and CloseChecked.
 * FolderWriteProblem checks a folder by creating it and then creating and removing a probe file.
 */
#include "base/FileWrite.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorpane {

namespace {

Failure Failed(const std::string &what, const std::string &path, int error) {
  return Fail("cannot " + what + " " + path + ": " + std::strerror(error), error);
}

// Writes all of bytes to fd, then syncs it; the first failure is the answer.
Result<> WriteAllAndSync(int fd, const std::string &path, const std::string &bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked, so the loop resumes from done until all are out.
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return Failed("write", path, errno);
    // A write that takes no bytes would loop forever; it is reported as a full disk.
    if (wrote == 0) return Failed("write", path, ENOSPC);
    done += static_cast<std::size_t>(wrote);
  }
  if (::fsync(fd) != 0) return Failed("write", path, errno);
  return {};
}

// Closes fd; a delayed write error shows here on some file systems.
Result<> CloseChecked(int fd, const std::string &path) {
  // An interrupted close counts as success; any other close error is reported as a write failure.
  if (::close(fd) != 0 && errno != EINTR) return Failed("write", path, errno);
  return {};
}

std::string FolderOfPath(const std::string &path) {
  const std::size_t slash = path.find_last_of('/');
  // "a.ini" gives ".", "/a.ini" gives "/", "/x/a.ini" gives "/x".
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The rename itself reaches the disk only with its folder; a failure here loses nothing.
void SyncFolder(const std::string &path) {
  const int fd = ::open(FolderOfPath(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

Result<> ReplaceFileContents(const std::string &path, const std::string &bytes) {
  struct stat info {};
  // A folder is refused before any temporary file is made beside it; a path that does not exist
  // yet passes.
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return Failed("replace", path, EISDIR);
  // A fixed name beside the file: a leftover of a crash is simply written over next time.
  const std::string temporary = path + ".tmp";
  // O_NOFOLLOW makes the open fail when the temporary name is a symbolic link, and O_TRUNC empties
  // a leftover file.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return Failed("create", temporary, errno);
  Result<> result = WriteAllAndSync(fd, temporary, bytes);
  const Result<> closed = CloseChecked(fd, temporary);
  // A write or sync failure takes precedence over a close failure; the rename runs only when both
  // succeeded.
  if (result.ok()) result = closed;
  if (result.ok() && ::rename(temporary.c_str(), path.c_str()) != 0) result = Failed("replace", path, errno);
  if (!result.ok()) {
    ::unlink(temporary.c_str());
    return result;
  }
  // Runs only after a successful rename; its outcome does not change the result.
  SyncFolder(path);
  return {};
}

Result<> WriteFileSynced(const std::string &path, const std::string &bytes,
                         const std::function<void()> &afterCreate) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Failed("create", path, errno);
  // If afterCreate throws, the descriptor is closed and the exception passes on, leaving the empty
  // file at path.
  if (afterCreate) {
    try {
      afterCreate();
    } catch (...) {
      ::close(fd);
      throw;
    }
  }
  Result<> result = WriteAllAndSync(fd, path, bytes);
  const Result<> closed = CloseChecked(fd, path);
  return result.ok() ? closed : result;
}

std::string FolderWriteProblem(const std::string &folder) {
  if (folder.empty()) return "no folder is known";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot create " + folder + ": " + ec.message();
  std::string probe = folder;
  if (probe.back() != '/') probe += '/';
  // The process id keeps two processes from probing with the same name; O_EXCL fails rather than
  // reuse an existing file.
  probe += ".write-check-" + std::to_string(::getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return "cannot write in " + folder + ": " + std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

}  // namespace vorpane
