// Gildry: edits the tile style of Vorpane or Tessalin in the program's own folder.
#include <QApplication>

#include "editor/EditorWindow.h"

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Gildry"));
  gildry::TForm1 form(QCoreApplication::applicationDirPath());
  form.ShowCentred();
  return QApplication::exec();
}
