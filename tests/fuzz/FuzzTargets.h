// The readers under fuzzing, one entry each with libFuzzer's signature. Each entry
// feeds one input through a reader and aborts when the reader breaks a promise (an
// accepted file that the game would not write back the same, a value out of range);
// crashes, hangs and sanitizer reports speak for themselves.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vorpane::fuzz {

int FuzzLexicon(const std::uint8_t *data, std::size_t size);
int FuzzSavedGame(const std::uint8_t *data, std::size_t size);
int FuzzSettings(const std::uint8_t *data, std::size_t size);
#ifdef VORPANE_FUZZ_GUI
int FuzzStyle(const std::uint8_t *data, std::size_t size);
int FuzzJpeg(const std::uint8_t *data, std::size_t size);
// The network protocol's parser of a client's message.
int FuzzMessage(const std::uint8_t *data, std::size_t size);
#endif

// Stops the run with a message; libFuzzer keeps the input as a crash.
[[noreturn]] void Broken(const char *what);

}  // namespace vorpane::fuzz
