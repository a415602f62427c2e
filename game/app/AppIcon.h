// The program's icon: a letter tile with a V, drawn rather than stored, so the window
// and the desktop entry show the same picture.
#pragma once

#include <QImage>

namespace vorpane {

QImage DrawAppIcon(int size);

}  // namespace vorpane
