// How the editor window looks, skinned or not. A style sheet change re-polishes every
// control and can hand it the application's font, so each control carries its font
// explicitly and gets it back after every change of skin.
#pragma once

#include <QFont>
#include <QFrame>
#include <QTabBar>
#include <QWidget>

namespace gildry {

// "Arial" (or its metric-compatible substitute) at px pixels, every property set so
// that nothing is inherited.
QFont ArialPx(int px, bool bold = false);

// The window's font: Arial, 11 pixels.
QFont WindowFont();

// Gives w a font of its own, which HoldFonts keeps.
void SetOwnFont(QWidget *w, const QFont &font);

// Sets the window's font on window and every control in it, or the control's own.
void HoldFonts(QWidget *window);

// A sunken frame with all four edges in sight: the platform's styled frame without the
// skin, the skin's lowered border (property "lowered") with it.
void MakeLowered(QFrame *frame);

// Tabs with a narrower margin beside their caption, so that six captions fit the
// window's width in the platform style too (the skin sets its own).
void UseCompactTabs(QTabBar *bar);

}  // namespace gildry
