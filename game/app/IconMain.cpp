// Writes the program's icon as a PNG file at build time: vorpane-icon OUT.png SIZE
#include <QGuiApplication>

#include "app/AppIcon.h"

int main(int argc, char *argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 3) return 2;
  return vorpane::DrawAppIcon(QString::fromLocal8Bit(argv[2]).toInt()).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
