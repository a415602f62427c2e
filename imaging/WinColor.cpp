#include "imaging/WinColor.h"

namespace vorpane::imaging {

namespace {

// The classic desktop scheme, by system colour index; there is no system to ask.
constexpr WinColor kSystemColours[] = {
    MakeWinColor(200, 200, 200),  // scroll bar
    MakeWinColor(0, 0, 0),        // desktop
    MakeWinColor(153, 180, 209),  // active caption
    MakeWinColor(191, 205, 219),  // inactive caption
    MakeWinColor(240, 240, 240),  // menu
    MakeWinColor(255, 255, 255),  // window
    MakeWinColor(100, 100, 100),  // window frame
    MakeWinColor(0, 0, 0),        // menu text
    MakeWinColor(0, 0, 0),        // window text
    MakeWinColor(0, 0, 0),        // caption text
    MakeWinColor(180, 180, 180),  // active border
    MakeWinColor(244, 247, 252),  // inactive border
    MakeWinColor(171, 171, 171),  // application workspace
    MakeWinColor(0, 120, 215),    // highlight
    MakeWinColor(255, 255, 255),  // highlight text
    MakeWinColor(240, 240, 240),  // button face
    MakeWinColor(160, 160, 160),  // button shadow
    MakeWinColor(109, 109, 109),  // grey text
    MakeWinColor(0, 0, 0),        // button text
    MakeWinColor(0, 0, 0),        // inactive caption text
    MakeWinColor(255, 255, 255),  // button highlight
    MakeWinColor(105, 105, 105),  // 3D dark shadow
    MakeWinColor(227, 227, 227),  // 3D light
    MakeWinColor(0, 0, 0),        // tooltip text
    MakeWinColor(255, 255, 225),  // tooltip background
    MakeWinColor(0, 0, 0),        // (unused)
    MakeWinColor(0, 102, 204),    // hot-track
    MakeWinColor(185, 209, 234),  // gradient active caption
    MakeWinColor(215, 228, 242),  // gradient inactive caption
    MakeWinColor(51, 153, 255),   // menu highlight
    MakeWinColor(240, 240, 240),  // menu bar
};

}  // namespace

WinColor ColorToRGB(WinColor c) {
  if (c < 0) {
    const int index = c & 0xFF;
    const int count = static_cast<int>(sizeof kSystemColours / sizeof kSystemColours[0]);
    return index < count ? kSystemColours[index] : 0;
  }
  return c & kMaxRgbColor;
}

QColor ToQColor(WinColor c) {
  const WinColor rgb = ColorToRGB(c);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

WinColor FromQColor(const QColor &c) { return MakeWinColor(c.red(), c.green(), c.blue()); }

}  // namespace vorpane::imaging
