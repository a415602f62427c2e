// Where a program finds the files it ships with (lexicons, the tile style file): beside
// itself when it runs from the build folder, or in <prefix>/share/vorpane when it runs
// installed from <prefix>/games or <prefix>/bin.
#pragma once

#include <QString>

namespace vorpane {

// The shipped files' folder for a program in programFolder; no trailing separator.
QString ShippedFilesFolder(const QString &programFolder);

}  // namespace vorpane
