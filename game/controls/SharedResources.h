// Embedded resources by name. Every program embeds its set with the CMake function
// vorpane_add_game_resources (or the editor's). A resource lives at ":/<type>/<name>",
// the type as the old resource types had it: "WAVE", "BITMAP", "CURSOR", "JPEG",
// "Skin", "HTML" (the editor's instructions), "IniFile"; help pages under ":/help/".
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QImage>
#include <QString>
#include <array>

namespace vorpane {

QString ResourcePath(const QString &name, const QString &type);
// The path of name under whichever type holds it, or ":/<name>" when none does.
QString ResourcePath(const QString &name);
bool ResourceExists(const QString &name);
// Empty when the resource is missing.
QByteArray LoadResourceBytes(const QString &name);
QImage LoadBitmapResource(const QString &name);
// A cursor picture with its hot spot (stored in the picture's "HotSpotX"/"HotSpotY"
// text); the arrow when the resource is missing.
QCursor LoadCursorResource(const QString &name);

// The screen cursors (0 the arrow, 1 over a tile that can be picked up, 2 a tile in
// hand, 3 choosing a blank's letter) and the empty-square pictures of the board.
struct SharedResources {
  // The arrow, then the cursor resources "C1".."C3", in the order of ScreenCursor.
  std::array<QCursor, 4> Cursors;
  QImage BoardSquares;
};

// Loads "C1".."C3" and "BOARDTILES"; throws std::runtime_error naming the first
// resource that is missing.
SharedResources LoadSharedResources();

}  // namespace vorpane
