/*
 * Finds embedded resources by trying each known type folder and loads them as bytes, images or
 * cursors. The loaders fall back quietly (empty bytes, a null image, the arrow), so
 * LoadSharedResources checks for itself and throws when the cursors or the board picture are
 * absent.
 */
#include "controls/SharedResources.h"

#include <QFile>
#include <QPixmap>
#include <stdexcept>

namespace vorpane {

QString ResourcePath(const QString &name, const QString &type) {
  return QStringLiteral(":/") + type + QLatin1Char('/') + name;
}

QString ResourcePath(const QString &name) {
  static const char *const types[] = {"WAVE", "BITMAP", "CURSOR", "JPEG", "Skin", "HTML", "IniFile"};
  // Types are tried in this order, so a name present under two types resolves to the earlier one,
  // for example WAVE before BITMAP.
  for (const char *type : types) {
    const QString path = ResourcePath(name, QString::fromLatin1(type));
    if (QFile::exists(path)) return path;
  }
  return QStringLiteral(":/") + name;
}

bool ResourceExists(const QString &name) { return QFile::exists(ResourcePath(name)); }

QByteArray LoadResourceBytes(const QString &name) {
  QFile file(ResourcePath(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QImage LoadBitmapResource(const QString &name) {
  QImage image;
  // Empty bytes leave the image null, which is how callers see a missing bitmap.
  image.loadFromData(LoadResourceBytes(name));
  return image;
}

QCursor LoadCursorResource(const QString &name) {
  const QImage picture = LoadBitmapResource(name);
  if (picture.isNull()) return QCursor(Qt::ArrowCursor);
  // A missing hot-spot text reads as 0, the top-left corner.
  const int x = picture.text(QStringLiteral("HotSpotX")).toInt();
  const int y = picture.text(QStringLiteral("HotSpotY")).toInt();
  return QCursor(QPixmap::fromImage(picture), x, y);
}

SharedResources LoadSharedResources() {
  SharedResources shared;
  shared.Cursors[0] = QCursor(Qt::ArrowCursor);
  const char *names[] = {"C1", "C2", "C3"};
  for (int i = 0; i < 3; ++i) {
    const QString name = QString::fromLatin1(names[i]);
    // Checked first, because LoadCursorResource would quietly return the arrow.
    if (!ResourceExists(name))
      throw std::runtime_error("The cursor resource \"" + name.toStdString() + "\" is missing");
    shared.Cursors[static_cast<std::size_t>(i + 1)] = LoadCursorResource(name);
  }
  shared.BoardSquares = LoadBitmapResource(QStringLiteral("BOARDTILES"));
  // A null image covers both a missing resource and data that does not decode.
  if (shared.BoardSquares.isNull())
    throw std::runtime_error("The bitmap resource \"BOARDTILES\" is missing or unreadable");
  return shared;
}

}  // namespace vorpane
