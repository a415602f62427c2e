/*
 * Reads, checks and rewrites the tile style INI file while keeping the rest of its text.
 * ReadStyleText loads the text into SimpleIni and reads each of the sixteen keys through
 * IniReader. IniReader parses numbers with ParseIniInteger and falls back to the value the style
 * already holds. StyleTextWithValues splits the old text into lines, sets each pair from
 * StyleEntries with SetLineValue and joins the lines with CR LF. WriteStyleValues hands that
 * result to ReplaceStyleFile. UnreadableStyleValues loads the file again to list the values that
 * were present but not numbers.
 */
#include "imaging/TileStyle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <cstdint>
#include <vector>

// Debian's header keeps the template bodies behind SI_IMPLEMENTATION.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "base/FileWrite.h"

namespace vorpane::imaging {

TTileStyle TTileStyle::GameDefaults() { return TTileStyle{}; }

// Starts from the game defaults and changes five fields; the other eleven keep the game's values.
TTileStyle TTileStyle::EditorDefaults() {
  TTileStyle s;
  s.LetterFontColor = 0;
  s.ValueFontStyle = 0;
  s.ValueFontColor = 128;
  s.GradientStart = 0;
  s.GradientEnd = 0;
  return s;
}

// Compares all sixteen fields; a field left out of this list would be ignored by the comparison.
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
  // "dir" and "dir/" both give "dir/ConfigVorpane.ini"; an empty folder gives the bare file name.
  if (!path.isEmpty() && !path.endsWith('/')) path += '/';
  return path + StyleBaseName(forVorpane) + QStringLiteral(".ini");
}

std::optional<QByteArray> DefaultStyleText(bool forVorpane) {
  // The resource name has no ".ini" suffix, unlike the path built by StyleFilePath.
  QFile file(QStringLiteral(":/IniFile/") + StyleBaseName(forVorpane));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool ExtractDefaultStyle(const QString &path, bool forVorpane) {
  const std::optional<QByteArray> text = DefaultStyleText(forVorpane);
  if (!text) return false;
  QFile file(path);
  // NewOnly makes the open fail when path already exists, so a user's file is not overwritten.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  const bool complete = file.write(*text) == text->size() && file.flush();
  file.close();
  // A half-written default would be read as a damaged style; better no file at all.
  if (!complete) file.remove();
  return complete;
}

// Examples: " -12" gives -12, "$FF" gives 255, "0x" gives nullopt, "2147483648" gives nullopt,
// "-2147483648" gives INT32_MIN.
std::optional<std::int32_t> ParseIniInteger(const std::string &text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  // The sign comes before any hex prefix, so "-$1" is accepted and "$-1" is not.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Empty text, text of only spaces and sign, or a prefix with no digits is not a number.
  if (i >= text.size()) return std::nullopt;
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && std::isxdigit(c))
      digit = std::tolower(c) - 'a' + 10;
    else
      return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    // Checking after each digit keeps the sum within 64 bits and rejects anything wider than 32
    // bits in either base.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (base == 10) {
    // Decimal must fit a signed 32-bit integer.
    if (negative ? value > 0x80000000ull : value > 0x7FFFFFFFull) return std::nullopt;
    const std::int64_t v = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(v);
  }
  // Hexadecimal holds the 32 bits as they stand, so "$80000005" is a system colour.
  const std::uint32_t bits = static_cast<std::uint32_t>(value);
  // A negative hex value is its two's complement: "-$1" becomes 0xFFFFFFFF, which is -1.
  const std::uint32_t signedBits = negative ? 0u - bits : bits;
  return static_cast<std::int32_t>(signedBits);
}

namespace {

struct IniReader {
  CSimpleIniA ini{false, true, false};  // first of duplicate keys wins, as on Windows

  std::int32_t Integer(const char *section, const char *key, std::int32_t def) const {
    const char *value = ini.GetValue(section, key, nullptr);
    if (!value) return def;
    // An unparsable value gives the default, exactly as an absent key does.
    return ParseIniInteger(value).value_or(def);
  }
  bool Boolean(const char *section, const char *key, bool def) const {
    // Any nonzero number is true, so "2" enables the skin; a non-number keeps def.
    return Integer(section, key, def ? 1 : 0) != 0;
  }
  FontStyleByte Style(const char *section, const char *key, FontStyleByte def) const {
    // Only the low byte is kept: 257 becomes 1, which is bold.
    return static_cast<FontStyleByte>(Integer(section, key, def) & 0xFF);
  }
  QString Text(const char *section, const char *key, const QString &def) const {
    const char *value = ini.GetValue(section, key, nullptr);
    if (!value) return def;
    // Names are cut to kMaxFontNameLength characters, the same limit StyleEntries writes.
    return QString::fromUtf8(value).left(kMaxFontNameLength);
  }
};

// One key=value for the writer, in writing order.
struct IniEntry {
  QByteArray section;
  QByteArray key;
  QByteArray value;
};

// The vector order is the order that appended keys take within a section. Each value is the
// style's number in decimal, which UnreadableStyleValues also shows as the replacement.
std::vector<IniEntry> StyleEntries(const TTileStyle &s, bool withDropShadow) {
  auto num = [](long long v) { return QByteArray::number(v); };
  std::vector<IniEntry> e{
      {"Skin", "Enabled", s.SkinEnabled ? "1" : "0"},
      {"Tiles", "LetterFontName", s.LetterFontName.left(kMaxFontNameLength).toUtf8()},
      {"Tiles", "LetterFontStyle", num(s.LetterFontStyle)},
      {"Tiles", "LetterFontColor", num(s.LetterFontColor)},
      {"Tiles", "BlankFontColor", num(s.BlankFontColor)},
      {"Tiles", "BlankFontStyle", num(s.BlankFontStyle)},
      {"Tiles", "ValueFontName", s.ValueFontName.left(kMaxFontNameLength).toUtf8()},
      {"Tiles", "ValueFontStyle", num(s.ValueFontStyle)},
      {"Tiles", "ValueFontColor", num(s.ValueFontColor)},
  };
  if (withDropShadow) e.push_back({"Tiles", "DropShadowColor", num(s.DropShadowColor)});
  e.push_back({"Tiles", "GradientStartHot", num(s.GradientStartHot)});
  e.push_back({"Tiles", "GradientEndHot", num(s.GradientEndHot)});
  e.push_back({"Tiles", "GradientStart", num(s.GradientStart)});
  e.push_back({"Tiles", "GradientEnd", num(s.GradientEnd)});
  e.push_back({"FullScreen", "StartColor", num(s.FullScreenStartColor)});
  e.push_back({"FullScreen", "EndColor", num(s.FullScreenEndColor)});
  return e;
}

bool IsSectionLine(const QByteArray &trimmed) { return trimmed.startsWith('['); }

// "[ Tiles ]" has ']' at index 8, so mid(1, 7) trimmed and lowered gives "tiles". Without ']' the
// rest of the line is used. Lowering makes section matching ignore case.
QByteArray SectionName(const QByteArray &trimmed) {
  const int close = trimmed.indexOf(']');
  return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed().toLower();
}

QByteArray KeyName(const QByteArray &trimmed) {
  // Comment lines never count as keys, so ";Enabled=1" is left alone.
  if (trimmed.startsWith(';')) return {};
  const int eq = trimmed.indexOf('=');
  // A line without '=' yields an empty name, which matches no real key.
  return eq < 0 ? QByteArray() : trimmed.left(eq).trimmed().toLower();
}

// Sets key=value in lines: in place of the key's first line in the section, else after
// the section's last non-empty line, else in a new section at the end.
void SetLineValue(std::vector<QByteArray> &lines, const IniEntry &entry) {
  const QByteArray section = entry.section.toLower();
  const QByteArray key = entry.key.toLower();
  // The key is written in the entry's spelling, whatever case the file used.
  const QByteArray line = entry.key + '=' + entry.value;
  int sectionStart = -1;
  int lastInSection = -1;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const QByteArray t = lines[static_cast<size_t>(i)].trimmed();
    if (IsSectionLine(t)) {
      // Reaching the next header ends the search, so a later section of the same name is not
      // searched.
      if (sectionStart >= 0) break;  // the first matching section is the one used
      // lastInSection starts at the header, so a key for an empty section goes right under it.
      if (SectionName(t) == section) sectionStart = lastInSection = i;
      continue;
    }
    if (sectionStart < 0) continue;
    if (KeyName(t) == key) {
      lines[static_cast<size_t>(i)] = line;
      return;
    }
    // Blank lines are not counted, so an appended key lands before the blank lines that separate
    // sections.
    if (!t.isEmpty()) lastInSection = i;
  }
  if (sectionStart >= 0) {
    lines.insert(lines.begin() + lastInSection + 1, line);
    return;
  }
  // Adds one blank line between the old text and the new section.
  if (!lines.empty() && !lines.back().trimmed().isEmpty()) lines.emplace_back();
  lines.push_back('[' + entry.section + ']');
  lines.push_back(line);
}

}  // namespace

void ReadStyleFile(const QString &path, TTileStyle &s) {
  // Only a regular file of a style file's size: a pipe would block the open, and a huge
  // file is no style file.
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > kLargestStyleFile) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  ReadStyleText(file.readAll(), s);
}

void ReadStyleText(const QByteArray &data, TTileStyle &s) {
  IniReader r;
  // A load failure leaves s as it was.
  if (r.ini.LoadData(data.constData(), static_cast<size_t>(data.size())) < 0) return;
  // Each read passes the field's current value as its default, so the caller's starting style
  // decides what absent keys mean.
  s.SkinEnabled = r.Boolean("Skin", "Enabled", s.SkinEnabled);
  s.LetterFontName = r.Text("Tiles", "LetterFontName", s.LetterFontName);
  s.LetterFontStyle = r.Style("Tiles", "LetterFontStyle", s.LetterFontStyle);
  s.LetterFontColor = r.Integer("Tiles", "LetterFontColor", s.LetterFontColor);
  s.BlankFontColor = r.Integer("Tiles", "BlankFontColor", s.BlankFontColor);
  s.BlankFontStyle = r.Style("Tiles", "BlankFontStyle", s.BlankFontStyle);
  s.ValueFontName = r.Text("Tiles", "ValueFontName", s.ValueFontName);
  s.ValueFontStyle = r.Style("Tiles", "ValueFontStyle", s.ValueFontStyle);
  s.ValueFontColor = r.Integer("Tiles", "ValueFontColor", s.ValueFontColor);
  s.DropShadowColor = r.Integer("Tiles", "DropShadowColor", s.DropShadowColor);
  s.GradientStartHot = r.Integer("Tiles", "GradientStartHot", s.GradientStartHot);
  s.GradientEndHot = r.Integer("Tiles", "GradientEndHot", s.GradientEndHot);
  s.GradientStart = r.Integer("Tiles", "GradientStart", s.GradientStart);
  s.GradientEnd = r.Integer("Tiles", "GradientEnd", s.GradientEnd);
  s.FullScreenStartColor = r.Integer("FullScreen", "StartColor", s.FullScreenStartColor);
  s.FullScreenEndColor = r.Integer("FullScreen", "EndColor", s.FullScreenEndColor);
}

QByteArray StyleTextWithValues(const QByteArray &data, const TTileStyle &style, bool withDropShadow) {
  // Lines without their CR LF; the last line of the default text has no line end.
  std::vector<QByteArray> lines;
  if (!data.isEmpty()) {
    // For "a\r\nb\r\n", split gives "a\r", "b\r" and "", which become "a", "b" and "".
    for (QByteArray &l : data.split('\n')) {
      if (l.endsWith('\r')) l.chop(1);
      lines.push_back(l);
    }
    // The empty piece after a final newline is dropped here and the line end is added back when
    // joining.
    if (data.endsWith('\n')) lines.pop_back();
  }
  for (const IniEntry &e : StyleEntries(style, withDropShadow)) SetLineValue(lines, e);

  QByteArray out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "\r\n";
    out += lines[i];
  }
  // The result ends in CR LF only if data ended in a newline. LF-only input comes out with CR LF
  // line ends.
  if (data.endsWith('\n')) out += "\r\n";
  return out;
}

QString ReplaceStyleFile(const QString &path, const QByteArray &text) {
  const Result<> written =
      ReplaceFileContents(QFile::encodeName(path).toStdString(), std::string(text.constData(), static_cast<size_t>(text.size())));
  // The error text from ReplaceFileContents is turned into a QString through the local 8-bit
  // encoding.
  return written.ok() ? QString() : QString::fromLocal8Bit(written.message().c_str());
}

QString WriteStyleValues(const QString &path, const TTileStyle &style, bool withDropShadow) {
  QByteArray data;
  {
    QFile file(path);
    // A missing file is treated as empty text, so every key is written into new sections: [Skin],
    // [Tiles], then [FullScreen].
    if (file.exists()) {
      // If an existing file cannot be read, nothing is written, so its contents are never replaced
      // by a file built from nothing.
      if (!file.open(QIODevice::ReadOnly)) return file.errorString();
      data = file.readAll();
    }
  }
  return ReplaceStyleFile(path, StyleTextWithValues(data, style, withDropShadow));
}

QStringList UnreadableStyleValues(const QString &path, const TTileStyle &style) {
  // Only a regular file of a style file's size: a pipe would block the open.
  const QFileInfo info(path);
  // The same size and file-type limit as ReadStyleFile, so only files that could have been read
  // are checked.
  if (!info.isFile() || info.size() > kLargestStyleFile) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  IniReader r;
  if (r.ini.LoadData(data.constData(), static_cast<size_t>(data.size())) < 0) return {};
  QStringList result;
  // Passing true includes DropShadowColor so all sixteen keys are checked.
  for (const IniEntry &entry : StyleEntries(style, true)) {
    // Font names are skipped because IniReader::Text accepts any text.
    if (entry.key.endsWith("FontName")) continue;  // any text is a name
    const char *value = r.ini.GetValue(entry.section.constData(), entry.key.constData(), nullptr);
    // Absent keys are not reported, only present values that ParseIniInteger rejects.
    if (value && !ParseIniInteger(value))
      result << QStringLiteral("%1 value \"%2\" is not a number; using %3")
                    .arg(QString::fromLatin1(entry.key), QString::fromUtf8(value),
                         QString::fromLatin1(entry.value));
  }
  return result;
}

}  // namespace vorpane::imaging
