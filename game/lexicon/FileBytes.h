// A whole file read into memory in one go.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace vorpane {

struct FileBytes {
  std::unique_ptr<unsigned char[]> data;
  std::size_t size = 0;
};

// False when the file cannot be opened or read (a folder included).
bool ReadFileBytes(const std::string &path, FileBytes &bytes);

}  // namespace vorpane
