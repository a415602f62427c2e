/*
 * Integer conversions between RGB and the hue/saturation/value triple, plus the hex parser the RGB
 * edits use. Hue runs 0..360 degrees, saturation and value 0..255, and scaled products go through
 * MulDiv.
 */
#include "editor/ColorMath.h"

#include <algorithm>

#include "imaging/TileMaker.h"

namespace gildry {

using vorpane::imaging::MulDiv;

int Clamp(int x, int lo, int hi) { return x < lo ? lo : (x > hi ? hi : x); }

THSV RGBToHSV(int r, int g, int b) {
  const int v = std::max({r, g, b});
  const int m = std::min({r, g, b});
  if (v == m) return {0, 0, v};
  const int d = v - m;
  THSV t;
  t.V = v;
  t.S = MulDiv(d, 255, v);
  if (r == v)
    t.H = MulDiv(60, g - b, d);
  else if (g == v)
    t.H = MulDiv(60, b - r, d) + 120;
  else
    t.H = MulDiv(60, r - g, d) + 240;
  // Hues just short of red come out negative and wrap: r = 255, g = 0, b = 128 gives about -30
  // here, stored as about 330.
  if (t.H < 0) t.H += 360;
  return t;
}

TRGB HSVToRGB(THSV t) {
  const int h = Clamp(t.H, 0, 360), s = Clamp(t.S, 0, 255), v = Clamp(t.V, 0, 255);
  if (s == 0) return {v, v, v};
  const int e = s * v;
  // 15300 below is 255 * 60, which undoes both the saturation scale and the 60 degrees of a
  // sector. H = 360 folds to sector 0, so it gives the same red as H = 0.
  const int f = (h % 360) % 60;
  const int sector = (h % 360) / 60;
  const int p = v - e / 255;
  const int q = v - (e * f) / 15300;
  const int u = v - (e * (60 - f)) / 15300;
  switch (sector) {
    case 0: return {v, u, p};
    case 1: return {q, v, p};
    case 2: return {p, v, u};
    case 3: return {p, q, v};
    case 4: return {u, p, v};
    default: return {v, p, q};
  }
}

int ParseHex(const QString &text) {
  int value = 0;
  for (const QChar c : text) {
    int digit;
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
      digit = c.unicode() - '0';
    else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
      digit = c.unicode() - 'A' + 10;
    else
      return 0;
    // The edits hold at most three characters; cap anyway so a long paste cannot overflow.
    value = std::min(value * 16 + digit, 0xFFFFFF);
  }
  return value;
}

}  // namespace gildry
