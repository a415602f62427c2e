// Gildry: edits the tile style of Vorpane or Tessalin: the file beside the game, or the
// user's own copy of it when the game is installed.
#include <QApplication>

#include "editor/EditorWindow.h"
#include "base/qt/CommandLine.h"
#include "base/qt/ProgramFiles.h"

int main(int argc, char *argv[]) {
  if (const auto answered = vorpane::AnswerCommandLine(argc, argv, QStringLiteral("Gildry"),
                                                      QStringLiteral("Gildry, the tile-style editor of Vorpane.")))
    return *answered;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Gildry"));
  // The style file lives with the game's shipped files, where the game reads it; an
  // installed editor saves the user's own copy, which the game reads first.
  const QString programFolder = QCoreApplication::applicationDirPath();
  gildry::TForm1 form(vorpane::ShippedFilesFolder(programFolder), vorpane::UserCopiesFolder(programFolder));
  form.ShowCentred();
  return QApplication::exec();
}
