// Faults of the machine for the tests, at the C library's door: a program linked with
// FaultInjection.cpp answers its own calls of open, write, fsync, close, rename, mkdir
// and read (and those of Qt and the C++ library) with an error while a Fault is armed,
// for paths that contain a given part. Works the same for root and for anyone else,
// where permissions would not stop root.
#pragma once

#include <cstddef>
#include <string>

namespace faults {

enum class Call {
  OpenToRead,   // open without write access
  Create,       // open with write access or O_CREAT
  Write,        // write to a file opened on a matching path
  Sync,         // fsync or fdatasync of such a file
  Close,        // close of such a file (a delayed write error)
  Rename,       // rename whose source or target matches
  MakeFolder,   // mkdir
  Read,         // read from a file opened on a matching path
};

// While it lives, every `call` on a path containing pathPart fails with `error`. For
// Write, the first allowBytes bytes of each file still go through, so a file can be
// left half written when the code under test does not clean up.
class Fault {
 public:
  Fault(Call call, int error, std::string pathPart, std::size_t allowBytes = 0);
  ~Fault();
  Fault(const Fault &) = delete;
  Fault &operator=(const Fault &) = delete;

  // How many calls this fault has failed so far: a test that expects an error checks
  // that the error came from here.
  int Hits() const;

 private:
  int slot_;
};

// True when the wrappers are linked in and reach the real calls.
bool Installed();

}  // namespace faults
