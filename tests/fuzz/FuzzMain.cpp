// The libFuzzer entry of one harness; VORPANE_FUZZ_TARGET names it.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  return vorpane::fuzz::VORPANE_FUZZ_TARGET(data, size);
}
