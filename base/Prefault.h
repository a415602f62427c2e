// Buffers a load writes from end to end. Their fresh pages are mapped in one call
// rather than faulted in one at a time: on the virtual machines the game is measured on,
// a page fault costs about 10 microseconds, more than the load's work on that page.
#pragma once

#include <cstddef>
#include <vector>

namespace vorpane {

// Maps the pages of [data, data + bytes) writable now; does nothing where the system
// cannot, or for a buffer of a few pages.
void PrefaultForWriting(void *data, std::size_t bytes);

// Room for size elements. Grows with some slack, so the few characters an edit adds do
// not move the store; the content stays as it was either way.
template <class T>
void ReserveForLoad(std::vector<T> &v, std::size_t size) {
  if (v.capacity() >= size) return;
  v.reserve(size + size / 64);
  PrefaultForWriting(v.data() + v.size(), (size - v.size()) * sizeof(T));
}

}  // namespace vorpane
