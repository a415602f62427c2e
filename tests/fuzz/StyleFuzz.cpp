/*
 * Reads each input as style text over the game's default style; both font names must stay within
 * the length limit.
 */
#include <QByteArray>

#include "FuzzTargets.h"
#include "imaging/TileStyle.h"

namespace vorpane::fuzz {

int FuzzStyle(const std::uint8_t *data, std::size_t size) {
  // The reader changes the style it is given, so each input starts from the defaults.
  imaging::TTileStyle style = imaging::TTileStyle::GameDefaults();
  imaging::ReadStyleText(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)), style);
  if (style.LetterFontName.size() > imaging::kMaxFontNameLength ||
      style.ValueFontName.size() > imaging::kMaxFontNameLength)
    Broken("a font name longer than the limit");
  return 0;
}

}  // namespace vorpane::fuzz
