#include "base/qt/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

QString UserDataFolder() {
  // Without a home the platform would name a folder under "/", no place for one user's data.
  if (qEnvironmentVariableIsEmpty("HOME") && qEnvironmentVariableIsEmpty("XDG_DATA_HOME")) return {};
  const QString common = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (common.isEmpty()) return {};
  return QDir::cleanPath(common + QStringLiteral("/Plenfor Software/Vorpane"));
}

QString UserCopiesFolder(const QString &programFolder) {
  if (ShippedFilesFolder(programFolder) == QDir::cleanPath(QDir(programFolder).absolutePath())) return {};
  return UserDataFolder();
}

}  // namespace vorpane
