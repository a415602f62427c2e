// Colours as the style file stores them: red + 256 * green + 65536 * blue. Negative
// values are system colours (0x80000000 | index), allowed only where noted.
#pragma once

#include <QColor>
#include <cstdint>

namespace vorpane::imaging {

using WinColor = std::int32_t;

inline constexpr WinColor kMaxRgbColor = 16777215;

// True for a plain RGB value, the only kind a tile field may hold.
constexpr bool IsRgbColor(WinColor c) { return c >= 0 && c <= kMaxRgbColor; }

constexpr int RedOf(WinColor c) { return c & 0xFF; }
constexpr int GreenOf(WinColor c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(WinColor c) { return (c >> 16) & 0xFF; }
constexpr WinColor MakeWinColor(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Plain RGB value of any colour: system colours become the classic desktop values,
// anything else keeps its low three bytes.
WinColor ColorToRGB(WinColor c);

// QColor of a colour value after ColorToRGB.
QColor ToQColor(WinColor c);
WinColor FromQColor(const QColor &c);

}  // namespace vorpane::imaging
