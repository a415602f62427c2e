/*
 * Conversions for page code: tab-table colours to QColor, pixel-sized Arial fonts, and std::string
 * to and from QString as Latin-1.
 */
#include "views/PageContext.h"

#include "controls/Canvas.h"
#include "imaging/WinColor.h"

namespace vorpane {

QColor PageColour(int page) { return imaging::ToQColor(InitialTabTable()[static_cast<std::size_t>(page)].Colour); }

QColor PageFontColour(int page) { return imaging::ToQColor(InitialTabTable()[static_cast<std::size_t>(page)].FontColour); }

QFont PageFont(int pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Latin-1 maps one byte to one character, so text without wider characters round-trips byte for
// byte.
QString ToQt(const std::string &text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }

std::string FromQt(const QString &text) { return text.toLatin1().toStdString(); }

}  // namespace vorpane
