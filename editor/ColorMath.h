// Hue/saturation/value arithmetic of the colour picker, in whole numbers.
#pragma once

#include <QString>

namespace gildry {

struct THSV {
  int H = 0;  // 0..360 degrees
  int S = 0;  // 0..255
  int V = 0;  // 0..255
  bool operator==(const THSV &o) const { return H == o.H && S == o.S && V == o.V; }
};

struct TRGB {
  int R = 0, G = 0, B = 0;
  bool operator==(const TRGB &o) const { return R == o.R && G == o.G && B == o.B; }
};

int Clamp(int x, int lo, int hi);
THSV RGBToHSV(int r, int g, int b);
// Clamps its inputs, so out-of-range picks still give a colour.
TRGB HSVToRGB(THSV t);
// Upper-case hexadecimal digits only; empty is 0, any other character makes it 0.
int ParseHex(const QString &text);

}  // namespace gildry
