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

// A face made for formulas carries the OpenType MATH table; its letters are the
// formulas' italic variables, not a face for tile letters.
bool MathFace(const QString &family) {
  QFont font(family);
  font.setPixelSize(32);
  return !QRawFont::fromFont(font).fontTable("MATH").isEmpty();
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
