// The tile style: the sixteen settings of "ConfigVorpane.ini" / "ConfigTessalin.ini",
// the value rules of the INI reader and the embedded default texts.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>

#include "imaging/WinColor.h"

namespace vorpane::imaging {

// Font style byte: 1 bold, 2 italic, 4 underline, 8 strike-out; higher bits mean nothing.
using FontStyleByte = std::uint8_t;
inline constexpr FontStyleByte fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;

inline constexpr int kMaxFontNameLength = 255;
// Far beyond any style file; a larger file is not read at all.
inline constexpr qint64 kLargestStyleFile = 1 << 20;

struct TTileStyle {
  bool SkinEnabled = true;
  QString LetterFontName = QStringLiteral("Arial");
  FontStyleByte LetterFontStyle = fsBold;
  WinColor LetterFontColor = 921813;
  WinColor BlankFontColor = 8388608;
  FontStyleByte BlankFontStyle = fsBold;
  QString ValueFontName = QStringLiteral("Arial");
  FontStyleByte ValueFontStyle = fsBold;
  WinColor ValueFontColor = 0;
  WinColor DropShadowColor = 10526880;
  WinColor GradientStartHot = 15724527;
  WinColor GradientEndHot = 11579568;
  WinColor GradientStart = 15728639;
  WinColor GradientEnd = 11591904;
  WinColor FullScreenStartColor = 8388608;
  WinColor FullScreenEndColor = 0;

  // Values that hold when a key is absent: the game's and the editor's.
  static TTileStyle GameDefaults();
  static TTileStyle EditorDefaults();

  bool operator==(const TTileStyle &o) const;
  bool operator!=(const TTileStyle &o) const { return !(*this == o); }
};

// "ConfigVorpane" or "ConfigTessalin": the file's base name and its embedded resource.
QString StyleBaseName(bool forVorpane);
// folder + base name + ".ini"; folder may or may not end in a separator.
QString StyleFilePath(const QString &folder, bool forVorpane);

// The embedded default text (Qt resource ":/IniFile/<base name>"), or nullopt when this
// program does not carry it.
std::optional<QByteArray> DefaultStyleText(bool forVorpane);

// Writes the embedded default to path as a new file. Every failure (no resource, a
// read-only folder, a full disk) is reported by false and otherwise ignored.
bool ExtractDefaultStyle(const QString &path, bool forVorpane);

// An integer the way the INI reader takes it: optional sign, decimal, or hexadecimal
// after "0x"/"0X"/"$" (32 bits, so "$80000005" is a system colour). nullopt when
// the text is not a number or does not fit.
std::optional<std::int32_t> ParseIniInteger(const std::string &text);

// Reads the sixteen keys in file order; each absent or unparsable key keeps the value
// style already holds. A missing or unreadable file changes nothing.
void ReadStyleFile(const QString &path, TTileStyle &style);
// The same from the text of a style file.
void ReadStyleText(const QByteArray &data, TTileStyle &style);

// data with the sixteen values set, each in place of its key's line (absent keys are
// appended to their section); DropShadowColor only when withDropShadow. Keeps CR LF.
QByteArray StyleTextWithValues(const QByteArray &data, const TTileStyle &style, bool withDropShadow);
// Makes text the whole content of path through a synced file beside it, so a failed
// write leaves the old file whole. Returns an empty string or the error.
QString ReplaceStyleFile(const QString &path, const QByteArray &text);

// Writes the sixteen values into the existing file at path, each in place of its key's
// line (absent keys are appended to their section). DropShadowColor only when
// withDropShadow. Keeps CR LF line ends. Returns an empty string or the error.
QString WriteStyleValues(const QString &path, const TTileStyle &style, bool withDropShadow);

// The values of the file at path that are not numbers, each told with the value that
// stands in its place in style (as ReadStyleFile left it).
QStringList UnreadableStyleValues(const QString &path, const TTileStyle &style);

}  // namespace vorpane::imaging
