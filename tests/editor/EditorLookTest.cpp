// What a person sees of the editor window: its fonts and layout stay put whatever the
// skin does, every control state is plain to see, and the font list holds text faces.
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "editor/EditorWindow.h"

using namespace gildry;

// A failed look check ends the test there, not only the helper.
#define CHECK_LOOK(fonts, after)                  \
  do {                                            \
    CheckLook(fonts, after);                      \
    if (QTest::currentTestFailed()) return;       \
  } while (false)

namespace {

struct FontSeen {
  QString family;
  int pixelSize;
  bool bold;
  bool italic;
  bool operator==(const FontSeen &o) const {
    return family == o.family && pixelSize == o.pixelSize && bold == o.bold && italic == o.italic;
  }
};

FontSeen Seen(const QWidget *w) {
  const QFontInfo info(w->font());
  return {info.family(), info.pixelSize(), info.bold(), info.italic()};
}

// Shown when its page is: hidden parts (a scroll bar not needed) do not count.
bool Shown(const QWidget *w) {
  for (; w && !w->isWindow(); w = w->parentWidget())
    if (w->isHidden() && !qobject_cast<const QStackedWidget *>(w->parentWidget())) return false;
  return true;
}

QString Describe(const QWidget *w) {
  QString name = w->objectName();
  if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
  if (auto *b = qobject_cast<const QAbstractButton *>(w)) name += QLatin1Char(' ') + b->text();
  return name;
}

// Part of a grab of the window: the rectangle r of widget w.
QImage Part(const QImage &shot, const QWidget *w, const QRect &r) {
  return shot.copy(QRect(w->mapTo(w->window(), r.topLeft()), r.size()));
}

// The strongest difference in grey level inside an image.
int Contrast(const QImage &image) {
  int lo = 255, hi = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int g = qGray(image.pixel(x, y));
      lo = std::min(lo, g);
      hi = std::max(hi, g);
    }
  return hi - lo;
}

// Mean colour distance of two images of one size.
int Distance(const QImage &a, const QImage &b) {
  long long sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
             std::abs(p.blue() - q.blue());
    }
  return static_cast<int>(sum / std::max(1, a.width() * a.height()));
}

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
         std::abs(qBlue(a) - qBlue(b));
}

// The inside of a check box's or radio button's indicator, without its border.
QRect IndicatorInside(const QAbstractButton *b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  const bool radio = qobject_cast<const QRadioButton *>(b);
  const QRect r = b->style()->subElementRect(
      radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
  return r.adjusted(3, 3, -3, -3);
}

}  // namespace

class EditorLookTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TForm1> form_;

  TForm1 &Open(bool withVorpane = false) {
    form_.reset();
    dir_ = std::make_unique<QTemporaryDir>();
    if (withVorpane) {
      QFile stand(dir_->filePath(QStringLiteral("Vorpane")));
      if (!stand.open(QIODevice::WriteOnly)) qFatal("cannot write the stand-in game");
    }
    form_ = std::make_unique<TForm1>(dir_->path());
    form_->ShowCentred();
    if (!QTest::qWaitForWindowExposed(form_.get())) qFatal("window not shown");
    return *form_;
  }

  // Clicks the middle of the indicator side of a check box or radio button.
  static void Tick(QAbstractButton *b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  }
  void ShowPage(int page) {
    QTabBar *bar = form_->pcDesigner->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    QCOMPARE(form_->pcDesigner->currentIndex(), page);
  }

  // Every widget keeps the font it had when the window opened, every tab lies inside
  // the window, and no caption or colour number is clipped.
  void CheckLook(const std::map<const QWidget *, FontSeen> &fonts, const char *after) {
    TForm1 &f = *form_;
    for (const auto &[w, seen] : fonts)
      QVERIFY2(Seen(w) == seen, qPrintable(QStringLiteral("%1: font of %2 changed to %3 %4px")
                                               .arg(QLatin1String(after), Describe(w),
                                                    Seen(w).family)
                                               .arg(Seen(w).pixelSize)));
    const QTabBar *bar = f.pcDesigner->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
      if (!bar->isTabVisible(i)) continue;
      const QRect tab(bar->mapTo(&f, bar->tabRect(i).topLeft()), bar->tabRect(i).size());
      QVERIFY2(f.rect().contains(tab), qPrintable(QStringLiteral("%1: tab %2 at %3,%4 %5 wide")
                                                      .arg(QLatin1String(after), bar->tabText(i))
                                                      .arg(tab.x()).arg(tab.y()).arg(tab.width())));
    }
    for (QAbstractButton *b : f.findChildren<QAbstractButton *>()) {
      if (!qobject_cast<QCheckBox *>(b) && !qobject_cast<QRadioButton *>(b)) continue;
      QVERIFY2(b->sizeHint().width() <= b->width(),
               qPrintable(QStringLiteral("%1: %2 needs %3 pixels, has %4")
                              .arg(QLatin1String(after), Describe(b))
                              .arg(b->sizeHint().width()).arg(b->width())));
    }
    // A line edit keeps two pixels free on either side of its text.
    for (TkzColorPicker *picker : {f.clpkGradient, f.clpkFont, f.clpkBackground})
      for (int i = 0; i < 3; ++i) {
        const QLineEdit *edit = picker->RGBEdits()->Edit(i);
        const int needed = edit->fontMetrics().horizontalAdvance(QStringLiteral("255")) + 4;
        QVERIFY2(needed <= edit->width(), qPrintable(QStringLiteral("%1: colour edit needs %2, has %3")
                                                         .arg(QLatin1String(after)).arg(needed)
                                                         .arg(edit->width())));
      }
  }

 private slots:
  void cleanup() {
    form_.reset();
    dir_.reset();
  }

  void fontAndLayoutSurviveSwitching() {
    TForm1 &f = Open();
    const QFontInfo window(f.font());
    QCOMPARE(window.pixelSize(), 11);
    QCOMPARE(window.family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
    std::map<const QWidget *, FontSeen> fonts;
    QCOMPARE(QFontInfo(f.pcDesigner->tabBar()->font()).pixelSize(), 11);
    for (const QWidget *w : f.findChildren<QWidget *>())
      if (Shown(w)) fonts[w] = Seen(w);
    CHECK_LOOK(fonts, "opened");

    Tick(f.rbVorpane);
    QVERIFY(f.Renderer().ForVorpane);
    CHECK_LOOK(fonts, "Vorpane chosen");
    Tick(f.rbTessalin);
    CHECK_LOOK(fonts, "Tessalin chosen again");
    Tick(f.cbSkinned);
    QVERIFY(!f.SkinActive());
    CHECK_LOOK(fonts, "skin off");
    Tick(f.cbSkinned);
    QVERIFY(f.SkinActive());
    CHECK_LOOK(fonts, "skin on");
    ShowPage(TForm1::pgSaveRestore);
    QTest::mouseClick(f.btnReset, Qt::LeftButton);
    CHECK_LOOK(fonts, "Reset");
    QTest::mouseClick(f.btnRestore, Qt::LeftButton);
    CHECK_LOOK(fonts, "Default");
    // Blank hides a tab: the rest still fit, and on the Font page too.
    ShowPage(TForm1::pgGame);
    Tick(f.rbBlank);
    ShowPage(TForm1::pgFont);
    CHECK_LOOK(fonts, "Blank");
  }

  void statesArePlainToSee_data() {
    QTest::addColumn<bool>("skinned");
    QTest::newRow("skinned") << true;
    QTest::newRow("without the skin") << false;
  }
  void statesArePlainToSee() {
    QFETCH(bool, skinned);
    TForm1 &f = Open(true);
    if (!skinned) Tick(f.cbSkinned);
    QCOMPARE(f.SkinActive(), skinned);

    // A chosen box or button carries a mark, not just another fill.
    QAbstractButton *off[] = {f.cbActualSize, f.rbBlank};
    for (QAbstractButton *b : off) {
      const QImage before = Part(f.grab().toImage(), b, IndicatorInside(b));
      Tick(b);
      QVERIFY(b->isChecked());
      const QImage after = Part(f.grab().toImage(), b, IndicatorInside(b));
      QVERIFY2(Contrast(before) < 60, qPrintable(Describe(b) + QStringLiteral(" unchecked")));
      QVERIFY2(Contrast(after) >= 100, qPrintable(Describe(b) + QStringLiteral(" checked")));
    }
    Tick(f.rbNormal);

    // The tab row ends in the colour of the pages (no block of another colour), with
    // all tabs and with one hidden.
    for (QAbstractButton *state : {static_cast<QAbstractButton *>(f.rbNormal),
                                   static_cast<QAbstractButton *>(f.rbBlank)}) {
      Tick(state);
      const QImage shot = f.grab().toImage();
      const QTabBar *bar = f.pcDesigner->tabBar();
      const int end = bar->mapTo(&f, bar->rect().topRight()).x();
      const int h = bar->height();
      QVERIFY(end < f.width() - 8);
      const QWidget *page = f.pcDesigner->widget(TForm1::pgGame);
      const QRgb pane = Part(shot, page, QRect(160, 150, 1, 1)).pixel(0, 0);
      for (const QPoint p : {QPoint(end + 4, h / 2), QPoint(f.width() - 3, 3)})
        QVERIFY2(Distance(shot.pixel(p), pane) < 45,
                 qPrintable(QStringLiteral("tab row end %1 vs page %2")
                                .arg(QColor(shot.pixel(p)).name(), QColor(pane).name())));
    }

    // The font box and the style boxes look disabled when they are.
    Tick(f.rbNormal);
    ShowPage(TForm1::pgFont);
    Tick(f.rbFontLetter);
    const QImage enabled = f.grab().toImage();
    Tick(f.rbDropShadow);
    QVERIFY(!f.cmbFont->isEnabled() && !f.cbFontBold->isEnabled());
    const QImage disabled = f.grab().toImage();
    for (QWidget *w : {static_cast<QWidget *>(f.cmbFont), static_cast<QWidget *>(f.cbFontBold)}) {
      const QRect r = w->rect();
      QVERIFY2(Distance(Part(enabled, w, r), Part(disabled, w, r)) >= 12,
               qPrintable(Describe(w) + QStringLiteral(" looks the same disabled")));
    }

    // Lowered panels show all four edges against the page.
    ShowPage(TForm1::pgGame);
    const QImage shot = f.grab().toImage();
    const QFrame *panel = f.pnPreview;
    const QRgb page = Part(shot, panel->parentWidget(), QRect(160, 150, 1, 1)).pixel(0, 0);
    const int w = panel->width(), h = panel->height();
    const std::pair<const char *, QPoint> edges[] = {{"left", {0, h / 2}},
                                                     {"top", {w / 2, 0}},
                                                     {"right", {w - 1, h / 2}},
                                                     {"bottom", {w / 2, h - 1}}};
    for (const auto &[name, at] : edges) {
      const QRgb edge = Part(shot, panel, QRect(at, QSize(1, 1))).pixel(0, 0);
      QVERIFY2(Distance(edge, page) >= 60,
               qPrintable(QStringLiteral("%1 edge %2 on page %3")
                              .arg(QLatin1String(name), QColor(edge).name(), QColor(page).name())));
    }
  }

  void fontListHoldsTextFacesOnly() {
    QStringList symbolFaces;
    for (const QString &family : QFontDatabase::families())
      if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol))
        symbolFaces << family;
    QVERIFY2(!symbolFaces.isEmpty(),
             "no symbol or dingbat font installed to leave out (scripts/setup installs one)");
    TForm1 &f = Open();
    ShowPage(TForm1::pgFont);
    QStringList listed;
    for (int i = 0; i < f.cmbFont->count(); ++i) listed << f.cmbFont->itemText(i);
    QVERIFY(listed.contains(QStringLiteral("Liberation Sans")));
    for (const QString &face : listed) {
      QVERIFY2(!face.contains(QLatin1Char('[')), qPrintable(face));
      QVERIFY2(!QFontDatabase::writingSystems(face).contains(QFontDatabase::Symbol),
               qPrintable(face + QStringLiteral(" is a symbol font")));
    }
    for (const QString &symbol : symbolFaces) {
      const QString bare = symbol.section(QStringLiteral(" ["), 0, 0);
      QVERIFY2(!listed.contains(bare), qPrintable(bare + QStringLiteral(" is listed")));
    }
  }

  void fontNamesShowWhole() {
    TForm1 &f = Open();
    ShowPage(TForm1::pgFont);
    TFontBox *box = f.cmbFont;
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *list = box->view();
    QTRY_VERIFY(list->isVisible());
    QVERIFY2(list->sizeHintForColumn(0) <= list->viewport()->width(),
             qPrintable(QStringLiteral("the list needs %1 pixels, shows %2")
                            .arg(list->sizeHintForColumn(0)).arg(list->viewport()->width())));
    // Choose the longest name in the list, as a person would.
    int longest = 0;
    for (int i = 1; i < box->count(); ++i)
      if (box->fontMetrics().horizontalAdvance(box->itemText(i)) >
          box->fontMetrics().horizontalAdvance(box->itemText(longest)))
        longest = i;
    const QModelIndex row = list->model()->index(longest, 0);
    list->scrollTo(row);
    // A release soon after the list opens belongs to the click that opened it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
    QTRY_VERIFY(!list->isVisible());
    const QString name = box->itemText(longest);
    QCOMPARE(box->currentText(), name);
    QCOMPARE(f.Renderer().Style.LetterFontName, name);
    QCOMPARE(box->toolTip(), name);
    const QString shown = box->ShownText();
    QVERIFY2(shown == name || shown.endsWith(QChar(0x2026)), qPrintable(shown));
    // "Liberation Sans" fits whole.
    box->setCurrentIndex(box->findText(QStringLiteral("Liberation Sans")));
    QCOMPARE(box->ShownText(), QStringLiteral("Liberation Sans"));
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(EditorLookTest)
#include "EditorLookTest.moc"
