// A click made for a key: the control gets the press and release a person's click at
// the point would give it, so the key goes the same way as the mouse, refusals included.
#pragma once

#include <QPoint>
#include <QWidget>

namespace vorpane {

// False, and nothing sent, when the control cannot be clicked now (hidden or disabled).
bool ClickForKey(QWidget &control, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 Qt::MouseButton button = Qt::LeftButton);
// At the middle of the control.
bool ClickForKey(QWidget &control, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace vorpane
