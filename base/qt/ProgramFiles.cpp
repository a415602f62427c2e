#include "base/qt/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>

namespace vorpane {

QString ShippedFilesFolder(const QString &programFolder) {
  const QDir bin(programFolder);
  // Installed programs cannot count on writing beside themselves, and the usual Linux
  // layout keeps data apart from programs.
  const QString shared = QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/vorpane")));
  // Debian keeps games in <prefix>/games, tools in <prefix>/bin.
  const bool installed = bin.dirName() == QLatin1String("bin") || bin.dirName() == QLatin1String("games");
  if (installed && QFileInfo(shared).isDir()) return shared;
  return QDir::cleanPath(bin.absolutePath());
}

}  // namespace vorpane
