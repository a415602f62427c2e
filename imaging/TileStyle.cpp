#include "imaging/TileStyle.h"

namespace vorpane::imaging {

TTileStyle TTileStyle::GameDefaults() { return TTileStyle{}; }

TTileStyle TTileStyle::EditorDefaults() {
  TTileStyle s;
  s.LetterFontColor = 0;
  s.ValueFontStyle = 0;
  s.ValueFontColor = 128;
  s.GradientStart = 0;
  s.GradientEnd = 0;
  return s;
}

bool TTileStyle::operator==(const TTileStyle &o) const {
  return SkinEnabled == o.SkinEnabled && LetterFontName == o.LetterFontName &&
         LetterFontStyle == o.LetterFontStyle && LetterFontColor == o.LetterFontColor &&
         BlankFontColor == o.BlankFontColor && BlankFontStyle == o.BlankFontStyle &&
         ValueFontName == o.ValueFontName && ValueFontStyle == o.ValueFontStyle &&
         ValueFontColor == o.ValueFontColor && DropShadowColor == o.DropShadowColor &&
         GradientStartHot == o.GradientStartHot && GradientEndHot == o.GradientEndHot &&
         GradientStart == o.GradientStart && GradientEnd == o.GradientEnd &&
         FullScreenStartColor == o.FullScreenStartColor &&
         FullScreenEndColor == o.FullScreenEndColor;
}

QString StyleBaseName(bool forVorpane) {
  return forVorpane ? QStringLiteral("ConfigVorpane") : QStringLiteral("ConfigTessalin");
}

QString StyleFilePath(const QString &folder, bool forVorpane) {
  QString path = folder;
  if (!path.isEmpty() && !path.endsWith('/')) path += '/';
  return path + StyleBaseName(forVorpane) + QStringLiteral(".ini");
}

std::optional<QByteArray> DefaultStyleText(bool) { return std::nullopt; }
bool ExtractDefaultStyle(const QString &, bool) { return false; }
std::optional<std::int32_t> ParseIniInteger(const std::string &) { return std::nullopt; }
void ReadStyleFile(const QString &, TTileStyle &) {}
QString WriteStyleValues(const QString &, const TTileStyle &, bool) { return {}; }

}  // namespace vorpane::imaging
