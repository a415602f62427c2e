// Writing files so that a full disk or an I/O error never leaves half of one: every
// save of the programs (preferences, saved games, lexicon edits, tile styles) goes
// through here. Plain POSIX calls, so what the disk answers is what the caller hears.
#pragma once

#include <functional>
#include <string>

#include "base/Result.h"

namespace vorpane {

// A failure's message names the step and gives the system's words for it, e.g. "cannot
// write /x/Vorpane.ini.tmp: No space left on device"; its systemError is that step's errno.

// Makes bytes the whole content of path: a new file beside it, written, synced to the
// disk and renamed over the old one. On any failure the old file (or its absence) stays
// as it was and the new one is removed. A path that is a folder is refused.
Result<> ReplaceFileContents(const std::string &path, const std::string &bytes);

// Creates path (or empties it) and writes bytes, synced to the disk. For callers with a
// protocol of their own for the old file; a failure may leave a partial file at path.
// afterCreate, when given, runs once the (empty) file exists, before any byte is written.
Result<> WriteFileSynced(const std::string &path, const std::string &bytes,
                         const std::function<void()> &afterCreate = {});

// Why folder cannot take new files (it is missing and cannot be made, or is read-only),
// found by creating it when needed and creating and removing a probe file; empty when
// it can.
std::string FolderWriteProblem(const std::string &folder);

}  // namespace vorpane
