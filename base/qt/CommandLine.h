// What both programs answer on their command line: --help and --version, printed
// before any window exists, so they work with no display at all. Qt's own window options
// (-style, -platform, ...) pass through to the application that follows.
#pragma once

#include <QString>
#include <optional>

namespace vorpane {

// Names the application `name` (which --version prints with the build's version) and
// reads the command line. Returns the exit code when the command line has been answered
// (help, version, or a usage error on standard error); nothing when the program should
// start as usual.
std::optional<int> AnswerCommandLine(int argc, char *argv[], const QString &name, const QString &description);

}  // namespace vorpane
