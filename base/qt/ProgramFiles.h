// Where a program finds the files it ships with (lexicons, the tile style file): beside
// itself when it runs from the build folder, or in <prefix>/share/vorpane when it runs
// installed from <prefix>/games or <prefix>/bin.
#pragma once

#include <QString>

namespace vorpane {

// The shipped files' folder for a program in programFolder; no trailing separator.
QString ShippedFilesFolder(const QString &programFolder);

// The folder of one user's own files: "Plenfor Software/Vorpane" in the platform's
// generic data location; empty without a home to hold it.
QString UserDataFolder();

// Where a program in programFolder keeps the user's own copy of a shipped file the user
// may change (the tile style): the user's data folder when it runs installed, since the
// shipped files are root's; empty when it runs from the build folder, which it may write.
QString UserCopiesFolder(const QString &programFolder);

}  // namespace vorpane
