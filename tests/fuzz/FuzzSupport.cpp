/*
 * Writes the broken promise to standard error and aborts, so libFuzzer keeps the input.
 */
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"

namespace vorpane::fuzz {

void Broken(const char *what) {
  std::fprintf(stderr, "reader broke a promise: %s\n", what);
  std::abort();
}

}  // namespace vorpane::fuzz
