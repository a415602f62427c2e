#include "editor/FontBox.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QRawFont>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace gildry {

namespace {

// Fontconfig's generic names, which Qt lists beside the installed families: each stands
// for whichever face the system prefers, so a style naming one still draws, but the
// list offers the faces themselves.
bool GenericName(const QString &family) {
  static const QStringList generic{
      QStringLiteral("Sans Serif"), QStringLiteral("Sans"), QStringLiteral("Serif"),
      QStringLiteral("Monospace"),  QStringLiteral("Mono"), QStringLiteral("System-ui"),
      QStringLiteral("Cursive"),    QStringLiteral("Fantasy"), QStringLiteral("Emoji"),
      QStringLiteral("Math")};
  return generic.contains(family, Qt::CaseInsensitive);
}

// Whether an OpenType layout table (GSUB or GPOS) lists the script tag.
bool LayoutHasScript(const QByteArray &table, const char *tag) {
  const auto u16 = [&table](int at) {
    return at + 2 <= table.size() ? (static_cast<uchar>(table[at]) << 8) | static_cast<uchar>(table[at + 1]) : -1;
  };
  const int list = u16(4);
  const int count = list < 0 ? 0 : u16(list);
  for (int i = 0; i < count; ++i) {
    const int record = list + 2 + 6 * i;
    if (record + 4 <= table.size() && table.mid(record, 4) == tag) return true;
  }
  return false;
}

// A face made for formulas carries the OpenType MATH table and lays out no Latin text
// (text faces such as DejaVu Sans carry a MATH table too); its letters are the
// formulas' variables, not a face for tile letters.
bool MathFace(const QString &family) {
  QFont font(family);
  font.setPixelSize(32);
  const QRawFont raw = QRawFont::fromFont(font);
  if (raw.fontTable("MATH").isEmpty()) return false;
  return !LayoutHasScript(raw.fontTable("GSUB"), "latn") && !LayoutHasScript(raw.fontTable("GPOS"), "latn");
}

}  // namespace

QStringList TextFaceFamilies() {
  // Fontconfig names a family offered by two foundries "Family [Foundry]".
  static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
  QStringList result;
  for (const QString &family : QFontDatabase::families(QFontDatabase::Latin)) {
    if (!QFontDatabase::isScalable(family) || QFontDatabase::isPrivateFamily(family)) continue;
    if (GenericName(family)) continue;
    // Symbol and dingbat faces map their pictures onto the letters' codes.
    if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol)) continue;
    if (MathFace(family)) continue;
    QString name = family;
    name.remove(foundry);
    if (!result.contains(name)) result << name;
  }
  std::sort(result.begin(), result.end(), [](const QString &a, const QString &b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  return result;
}

TFontBox::TFontBox(QWidget *parent) : QComboBox(parent) {
  addItems(TextFaceFamilies());
  setMaxVisibleItems(16);
  connect(this, &QComboBox::currentTextChanged, this, [this](const QString &text) {
    setToolTip(text);
  });
}

QRect TFontBox::TextRect() const {
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  // The label is drawn one pixel in from either side of the edit field.
  return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this)
      .adjusted(1, 0, -1, 0);
}

QString TFontBox::ShownText() const {
  return fontMetrics().elidedText(currentText(), Qt::ElideRight, TextRect().width());
}

void TFontBox::paintEvent(QPaintEvent *) {
  QStylePainter painter(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  painter.drawComplexControl(QStyle::CC_ComboBox, opt);
  opt.currentText = ShownText();
  painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

// The list is as wide as its longest name, however narrow the box.
void TFontBox::showPopup() {
  QAbstractItemView *list = view();
  const int scrollBar = count() > maxVisibleItems()
                            ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list)
                            : 0;
  list->setMinimumWidth(list->sizeHintForColumn(0) + scrollBar + 2 * list->frameWidth());
  QComboBox::showPopup();
}

}  // namespace gildry
