/*
 * Builds the fonts, frames and tab bars of the editor window. SetOwnFont stores a font in a widget
 * property, and HoldFonts reads it back, so HoldFonts has to run after each skin change to give
 * every control either its own font or the window font.
 */
#include "editor/Look.h"

#include <QCoreApplication>
#include <QProxyStyle>
#include <QVariant>

namespace gildry {

namespace {

// Property name under which SetOwnFont stores a control's font; HoldFonts checks every child for
// it.
constexpr char kOwnFont[] = "gildryOwnFont";

class TCompactTabStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption *option,
                  const QWidget *widget) const override {
    // Tabs get 12 pixels of horizontal space; every other metric comes from the underlying style.
    if (metric == PM_TabBarTabHSpace) return 12;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

QFont ArialPx(int px, bool bold) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(px);
  f.setBold(bold);
  f.setItalic(false);
  f.setUnderline(false);
  f.setStrikeOut(false);
  return f;
}

QFont WindowFont() { return ArialPx(11); }

void SetOwnFont(QWidget *w, const QFont &font) {
  w->setProperty(kOwnFont, font);
  w->setFont(font);
}

void HoldFonts(QWidget *window) {
  window->setFont(WindowFont());
  for (QWidget *w : window->findChildren<QWidget *>()) {
    const QVariant own = w->property(kOwnFont);
    // A control without the property yields an invalid QVariant and falls back to the window font.
    w->setFont(own.isValid() ? own.value<QFont>() : WindowFont());
  }
}

void MakeLowered(QFrame *frame) {
  frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  frame->setLineWidth(1);
  frame->setProperty("lowered", true);
}

void UseCompactTabs(QTabBar *bar) {
  // Widgets do not own their style; the application outlives every window.
  auto *style = new TCompactTabStyle;
  // Parented to the application object, the style is deleted with it, not with the bar.
  style->setParent(QCoreApplication::instance());
  bar->setStyle(style);
}

}  // namespace gildry
