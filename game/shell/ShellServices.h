// Platform helpers of the shell layer that need nothing of the game.
#pragma once

#include <string>

namespace vorpane {

// The program's folder from its own path, with a trailing separator.
std::string FolderOf(const std::string &path);

}  // namespace vorpane
