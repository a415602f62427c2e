/*
 * Sets the game's program and data folders, prepares the data folder, checks that a lexicon is
 * present, then reads the settings and selects a dictionary whose file exists. A missing lexicon
 * is shown through the game's shell and stops the steps with ok left false; problems with the
 * folder and the settings are gathered as notes.
 */
#include "app/Startup.h"

#include <QCoreApplication>
#include <QDir>

#include "engine/Dictionaries.h"
#include "engine/Game.h"
#include "base/qt/ProgramFiles.h"

namespace vorpane {

namespace {

std::string WithSeparator(const QString &folder) {
  QString f = QDir::cleanPath(folder);
  // cleanPath drops a trailing slash except on the root, so one is added back: "data/" cleans to
  // "data" and leaves as "data/".
  if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
  return f.toStdString();
}

}  // namespace

std::string DataFolderFor(const std::string &programFolder) {
  const QString user = UserDataFolder();
  return user.isEmpty() ? programFolder : WithSeparator(user);
}

StartupResult PrepareStartup(Game &game, const QString &programFolder) {
  StartupResult result;
  Folders &paths = game.Paths;
  paths.ProgramFolder = WithSeparator(
      programFolder.isEmpty() ? ShippedFilesFolder(QCoreApplication::applicationDirPath()) : programFolder);
  paths.DataFolder = DataFolderFor(paths.ProgramFolder);
  const std::string folderProblem = PrepareDataFolder(game);
  if (!folderProblem.empty()) result.notes.push_back(folderProblem);
  const Result<> present = CheckDictionaries(game);
  if (!present.ok()) {
    game.shell().ShowError(present.message());
    return result;
  }

  for (std::string &note : LoadSettings(game, result.preferences)) result.notes.push_back(std::move(note));
  // The settings may name a dictionary whose file has gone since it was chosen.
  result.notice = SelectPresentDictionary(game);
  result.ok = true;
  return result;
}

}  // namespace vorpane
