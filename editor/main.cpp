// Gildry: edits the tile style of Vorpane or Tessalin in the program's own folder.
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
  // The style file lives with the game's shipped files, where the game reads it.
  gildry::TForm1 form(vorpane::ShippedFilesFolder(QCoreApplication::applicationDirPath()));
  form.ShowCentred();
  return QApplication::exec();
}
