#include "HugePages.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vorpane::cli {

void BackBigBuffersWithHugePages() {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kHuge = 2 << 20;
  constexpr std::size_t kRoom = 16 << 20;
  // Big blocks from the heap rather than a mapping each, and the heap keeps what it grew:
  // grown by 16 MB at once (untouched, so nothing is spent yet) and given back to it.
  if (mallopt(M_MMAP_THRESHOLD, 32 << 20) == 0 || mallopt(M_TRIM_THRESHOLD, 64 << 20) == 0) return;
  void *const volatile room = std::malloc(kRoom);  // volatile: the pair is not to be left out
  if (!room) return;
  std::free(room);
  const auto start = reinterpret_cast<std::uintptr_t>(room);
  const auto heapEnd = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (start + kRoom > heapEnd || heapEnd - start > 2 * kRoom) return;  // not from the heap's end
  const std::uintptr_t begin = (start + kHuge - 1) & ~(kHuge - 1);
  const std::uintptr_t end = heapEnd & ~(kHuge - 1);
  if (end <= begin || madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE) != 0) return;
  // What is allocated next starts at the first 2 MB boundary: the space before it is
  // taken and never touched.
  if (begin - start > 64) {
    void *const volatile before = std::malloc(begin - start - 32);
    static_cast<void>(before);
  }
#endif
}

}  // namespace vorpane::cli
