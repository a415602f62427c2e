// A control's hint: shown beside the mouse as a tool tip, and in the game's status line
// (through Qt's status tips, which climb to the main window) while no game runs.
#pragma once

#include <QString>
#include <QWidget>

namespace vorpane {

inline void SetHint(QWidget &control, const QString &hint) {
  control.setToolTip(hint);
  control.setStatusTip(hint);
}

}  // namespace vorpane
