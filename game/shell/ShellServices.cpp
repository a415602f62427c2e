/*
 * Gives a path's folder ending in a slash: "a/b.txt" gives "a/", and a bare file name gives "./".
 */
#include "shell/ShellServices.h"

#include <filesystem>

namespace vorpane {

std::string FolderOf(const std::string &path) {
  std::filesystem::path p(path);
  std::string folder = p.parent_path().string();
  if (folder.empty()) folder = ".";
  if (folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace vorpane
