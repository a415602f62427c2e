// The wrappers: each looks up the real call once (the next definition after this
// program's, in the C library or a sanitizer's interceptor) and fails it while a
// matching fault is armed.
#include "FaultInjection.h"

#include <dlfcn.h>
#include <sys/syscall.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

// At most eight faults at once: each slot is one bit of the unsigned masks in g_marks.
constexpr int kSlots = 8;
// Descriptors 0 to 4095 are tracked; a file on a higher descriptor is never failed by Write, Read,
// Sync or Close faults and its bytes are not counted.
constexpr int kFds = 4096;

struct Slot {
  // Set last when a fault is armed, so a wrapper that sees it true also sees the other fields.
  std::atomic<bool> active{false};
  faults::Call call = faults::Call::Write;
  int error = 0;
  // Matched as a plain substring of the path as passed; arming refuses a part of 512 bytes or
  // more, so the terminating NUL always remains.
  char pathPart[512] = {};
  std::size_t allowBytes = 0;
  std::atomic<int> hits{0};
};

Slot g_slots[kSlots];
// Per open file: which slots its path matched when it was opened, and bytes written.
std::atomic<unsigned> g_marks[kFds];
// Bytes written since the file was opened, counted whether or not a fault is armed, so allowBytes
// applies to each file from its open.
std::atomic<std::size_t> g_written[kFds];

bool Matches(const Slot &slot, const char *path) {
  return path != nullptr && std::strstr(path, slot.pathPart) != nullptr;
}

// The slot armed for call on path, or null.
Slot *Armed(faults::Call call, const char *path) {
  // The first active matching slot in index order wins.
  for (Slot &slot : g_slots)
    if (slot.active.load() && slot.call == call && Matches(slot, path)) return &slot;
  return nullptr;
}

// The slot armed for call on the file open as fd, or null.
Slot *ArmedOnFile(faults::Call call, int fd) {
  if (fd < 0 || fd >= kFds) return nullptr;
  const unsigned marks = g_marks[fd].load();
  for (int i = 0; i < kSlots; ++i)
    if ((marks & (1u << i)) && g_slots[i].active.load() && g_slots[i].call == call) return &g_slots[i];
  return nullptr;
}

// Gives the caller the usual C failure, -1 with errno set to the slot's error, and counts the hit.
int Fail(Slot &slot) {
  ++slot.hits;
  errno = slot.error;
  return -1;
}

// Marks come from the faults armed at open time: a Fault armed later does not reach a file already
// open, and a reused descriptor starts its byte count from zero.
void MarkOpened(int fd, const char *path) {
  if (fd < 0 || fd >= kFds) return;
  unsigned marks = 0;
  for (int i = 0; i < kSlots; ++i)
    if (g_slots[i].active.load() && Matches(g_slots[i], path)) marks |= 1u << i;
  g_marks[fd] = marks;
  g_written[fd] = 0;
}

template <typename F>
F Real(const char *name) {
  // RTLD_NEXT skips this program's own definition and returns the next one in search order.
  void *symbol = dlsym(RTLD_NEXT, name);
  if (symbol == nullptr) {
    static const char message[] = "fault injection: a real call is missing\n";
    (void)!::syscall(SYS_write, 2, message, sizeof message - 1);  // write(2, ...) without recursion
    std::abort();
  }
  return reinterpret_cast<F>(symbol);
}

// Any write access or O_CREAT counts as Create: O_RDONLY|O_CREAT is a Create, plain O_RDONLY an
// OpenToRead.
bool Writes(int flags) { return (flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT) != 0; }

mode_t ModeOf(int flags, va_list args) {
  // The mode argument exists only with O_CREAT or O_TMPFILE; O_TMPFILE is tested as a whole mask
  // because it shares bits with O_DIRECTORY, and the value is fetched as int because variadic
  // arguments are promoted.
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

template <typename Open>
int OpenChecked(const char *path, int flags, Open open) {
  // The fault is checked before the real open, so a failed Create never makes the file.
  if (Slot *slot = Armed(Writes(flags) ? faults::Call::Create : faults::Call::OpenToRead, path)) return Fail(*slot);
  const int fd = open();
  MarkOpened(fd, path);
  return fd;
}

}  // namespace

extern "C" {

int open(const char *path, int flags, ...) {
  // Looked up once, on the first call, through the function-local static.
  static const auto real = Real<int (*)(const char *, int, ...)>("open");
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenChecked(path, flags, [&] { return real(path, flags, mode); });
}

int open64(const char *path, int flags, ...) {
  static const auto real = Real<int (*)(const char *, int, ...)>("open64");
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenChecked(path, flags, [&] { return real(path, flags, mode); });
}

int openat(int dir, const char *path, int flags, ...) {
  static const auto real = Real<int (*)(int, const char *, int, ...)>("openat");
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  // The path is matched as given, not joined to dir, so a relative path matches only on its own
  // text.
  return OpenChecked(path, flags, [&] { return real(dir, path, flags, mode); });
}

int openat64(int dir, const char *path, int flags, ...) {
  static const auto real = Real<int (*)(int, const char *, int, ...)>("openat64");
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenChecked(path, flags, [&] { return real(dir, path, flags, mode); });
}

ssize_t write(int fd, const void *buffer, size_t count) {
  static const auto real = Real<ssize_t (*)(int, const void *, size_t)>("write");
  if (Slot *slot = ArmedOnFile(faults::Call::Write, fd)) {
    const std::size_t done = g_written[fd].load();
    // Example: allowBytes 20 with 15 already written lets a 10-byte write pass 5 bytes; the next
    // write fails.
    if (done >= slot->allowBytes) return Fail(*slot);
    if (count > slot->allowBytes - done) count = slot->allowBytes - done;
  }
  const ssize_t wrote = real(fd, buffer, count);
  // Counts what the real call wrote, not what was asked.
  if (wrote > 0 && fd >= 0 && fd < kFds) g_written[fd] += static_cast<std::size_t>(wrote);
  return wrote;
}

ssize_t read(int fd, void *buffer, size_t count) {
  static const auto real = Real<ssize_t (*)(int, void *, size_t)>("read");
  if (Slot *slot = ArmedOnFile(faults::Call::Read, fd)) return Fail(*slot);
  return real(fd, buffer, count);
}

int fsync(int fd) {
  static const auto real = Real<int (*)(int)>("fsync");
  if (Slot *slot = ArmedOnFile(faults::Call::Sync, fd)) return Fail(*slot);
  return real(fd);
}

int fdatasync(int fd) {
  static const auto real = Real<int (*)(int)>("fdatasync");
  if (Slot *slot = ArmedOnFile(faults::Call::Sync, fd)) return Fail(*slot);
  return real(fd);
}

int close(int fd) {
  static const auto real = Real<int (*)(int)>("close");
  // Looked up before the marks are cleared, and they are cleared before the real close so a reused
  // descriptor starts unmarked.
  Slot *slot = ArmedOnFile(faults::Call::Close, fd);
  if (fd >= 0 && fd < kFds) g_marks[fd] = 0;
  const int result = real(fd);
  // The file is closed all the same, as after a delayed write error on a network disk.
  if (slot != nullptr && result == 0) return Fail(*slot);
  return result;
}

int rename(const char *from, const char *to) {
  static const auto real = Real<int (*)(const char *, const char *)>("rename");
  // The source is checked before the target, so a fault on either fails the rename before anything
  // moves.
  if (Slot *slot = Armed(faults::Call::Rename, from)) return Fail(*slot);
  if (Slot *slot = Armed(faults::Call::Rename, to)) return Fail(*slot);
  return real(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to) {
  static const auto real = Real<int (*)(int, const char *, int, const char *)>("renameat");
  if (Slot *slot = Armed(faults::Call::Rename, from)) return Fail(*slot);
  if (Slot *slot = Armed(faults::Call::Rename, to)) return Fail(*slot);
  return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned flags) {
  static const auto real = Real<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
  if (Slot *slot = Armed(faults::Call::Rename, from)) return Fail(*slot);
  if (Slot *slot = Armed(faults::Call::Rename, to)) return Fail(*slot);
  return real(fromDir, from, toDir, to, flags);
}

int mkdir(const char *path, mode_t mode) {
  static const auto real = Real<int (*)(const char *, mode_t)>("mkdir");
  if (Slot *slot = Armed(faults::Call::MakeFolder, path)) return Fail(*slot);
  return real(path, mode);
}

}  // extern "C"

namespace faults {

Fault::Fault(Call call, int error, std::string pathPart, std::size_t allowBytes) : slot_(-1) {
  for (int i = 0; i < kSlots; ++i) {
    Slot &slot = g_slots[i];
    // Takes the first free slot; the length check runs only once one is found, and with none free
    // the constructor throws length_error.
    if (slot.active.load()) continue;
    if (pathPart.size() >= sizeof slot.pathPart) throw std::invalid_argument("fault path part too long");
    slot.call = call;
    slot.error = error;
    std::memset(slot.pathPart, 0, sizeof slot.pathPart);
    std::memcpy(slot.pathPart, pathPart.data(), pathPart.size());
    slot.allowBytes = allowBytes;
    slot.hits = 0;
    // Published last; the default sequentially consistent store makes the writes above visible to
    // a wrapper that then loads true.
    slot.active = true;
    slot_ = i;
    return;
  }
  throw std::length_error("more faults armed at once than there are slots");
}

Fault::~Fault() { g_slots[slot_].active = false; }

int Fault::Hits() const { return g_slots[slot_].hits.load(); }

bool Installed() {
  // A file opened through the wrapper, with a fault on its path, fails.
  const Fault fault(Call::OpenToRead, ENOTRECOVERABLE, "/fault-injection-probe");
  const int fd = ::open("/fault-injection-probe", O_RDONLY);
  if (fd >= 0) ::close(fd);
  return fd < 0 && errno == ENOTRECOVERABLE && fault.Hits() == 1;
}

}  // namespace faults
