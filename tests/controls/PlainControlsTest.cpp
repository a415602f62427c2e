// The small pieces: the panel that repaints at once, the centred edit, the controls
// without focus handling, running lists, the window menu and the shared resources.
#include <QAction>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "TestSupport.h"
#include "controls/KzPanel.h"
#include "controls/PlainControls.h"
#include "controls/SharedResources.h"
#include "controls/SystemMenu.h"

using namespace vorpane;
using namespace testsupport;

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  // Counts and returns false, so each paint still reaches the widget.
  int paints = 0;
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace

class PlainControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void panelShowsANewCaptionAtOnce() {
    QWidget window;
    window.resize(220, 40);
    TKzPanel panel(&window);
    panel.setGeometry(9, 10, 208, 17);
    panel.SetBevelOuter(TKzPanel::Bevel::None);
    panel.SetAlignment(Qt::AlignLeft);
    panel.SetColour(QColor(0xB0, 0x58, 0x50));
    panel.SetFontColour(Qt::white);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // With this attribute Qt does not clear the panel before painting, so the panel's own paint
    // must fill every pixel.
    QVERIFY(panel.testAttribute(Qt::WA_OpaquePaintEvent));
    PaintCounter counter;
    panel.installEventFilter(&counter);
    // The count is taken right after the call with no event processing, so the paint must happen
    // inside SetTextNow.
    panel.SetTextNow(QStringLiteral(" Loading dictionary..."));
    // Painted before returning, with no event loop in between.
    QCOMPARE(counter.paints, 1);
    QCOMPARE(panel.Caption(), QStringLiteral(" Loading dictionary..."));
    const QImage shot = Grab(panel);
    // With Bevel::None no edge is drawn. The first pixel and the last one, (207, 16) of the 208 by
    // 17 panel, are both the fill colour.
    QCOMPARE(Rgb(shot, 0, 0), 0xB05850u);
    QCOMPARE(Rgb(shot, 207, 16), 0xB05850u);
    SaveGrab(Grab(window), QStringLiteral("message-strip"));
  }

  void editIsCentred() {
    TNEdit edit;
    QVERIFY(edit.alignment() & Qt::AlignHCenter);
  }

  void trackBarAndListBoxIgnoreFocus() {
    QWidget window;
    TNTrackBar bar(&window);
    TNListBox list(&window);
    auto *other = new QLineEdit(&window);
    other->move(0, 100);
    list.move(0, 30);
    list.addItems({QStringLiteral("one"), QStringLiteral("two")});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets pending paints from showing finish before the counter is installed, so only paints
    // caused by focus are counted.
    QTest::qWait(50);
    PaintCounter barPaints;
    bar.installEventFilter(&barPaints);
    // Focus arrives but nothing reacts: no repaint for a focus frame, no current item.
    window.activateWindow();
    bar.setFocus();
    QCoreApplication::processEvents();
    QVERIFY(bar.hasFocus());
    QCOMPARE(barPaints.paints, 0);
    list.setFocus();
    QCoreApplication::processEvents();
    QVERIFY(list.hasFocus());
    // Taking focus made no item current: the row stays -1.
    QCOMPARE(list.currentRow(), -1);
  }

  void addListLineAppendsAndScrollsOneLine() {
    TNListBox list;
    list.resize(152, 126);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Thirty lines overflow the 126-pixel-high list, so it has already scrolled. Each new line
    // must then move the scroll bar by exactly one step and leave updates enabled.
    for (int i = 1; i <= 30; ++i) AddListLine(list, QStringLiteral("line %1").arg(i));
    QCOMPARE(list.count(), 30);
    QCOMPARE(list.item(29)->text(), QStringLiteral("line 30"));
    const int top = list.verticalScrollBar()->value();
    QVERIFY(top > 0);
    AddListLine(list, QStringLiteral("line 31"));
    QCOMPARE(list.verticalScrollBar()->value(), top + 1);
    QVERIFY(list.updatesEnabled());
  }

  void windowMenuItems() {
    QWidget window;
    QMenu &menu = WindowMenu(window);
    // A second call for the same window returns the same menu, not a new one.
    QCOMPARE(&WindowMenu(window), &menu);
    // The caption "-" makes a separator. Any other caption becomes a command whose id is stored in
    // the action's data.
    QAction *separator = AddSystemMenuItem(menu, QStringLiteral("-"), 55);
    QAction *about = AddSystemMenuItem(menu, QStringLiteral("About Vorpane"), 100);
    QVERIFY(separator->isSeparator());
    QVERIFY(!about->isSeparator());
    QCOMPARE(about->text(), QStringLiteral("About Vorpane"));
    QCOMPARE(about->data().toInt(), 100);
    QCOMPARE(menu.actions().size(), 2);
    QCOMPARE(window.contextMenuPolicy(), Qt::CustomContextMenu);
    // A command reaches the window through the menu's triggered signal with its id.
    int chosen = 0;
    QObject::connect(&menu, &QMenu::triggered, &window, [&](QAction *a) { chosen = a->data().toInt(); });
    about->trigger();
    QCOMPARE(chosen, 100);
  }

  void sharedResources() {
    const SharedResources shared = LoadSharedResources();
    QCOMPARE(shared.BoardSquares.size(), QSize(46, 92));
    // Cursor 0 is the plain arrow. Cursors 1 to 3 are 32 by 32 bitmaps, and cursor 3 has its hot
    // spot at (1, 1).
    QCOMPARE(shared.Cursors[0].shape(), Qt::ArrowCursor);
    for (int i = 1; i <= 3; ++i) {
      QCOMPARE(shared.Cursors[static_cast<std::size_t>(i)].shape(), Qt::BitmapCursor);
      QCOMPARE(shared.Cursors[static_cast<std::size_t>(i)].pixmap().size(), QSize(32, 32));
    }
    QCOMPARE(shared.Cursors[3].hotSpot(), QPoint(1, 1));
    QCOMPARE(LoadCursorResource(QStringLiteral("PICKER")).hotSpot(), QPoint(2, 29));
    // An unknown name falls back to the arrow rather than failing.
    QCOMPARE(LoadCursorResource(QStringLiteral("NO_SUCH_CURSOR")).shape(), Qt::ArrowCursor);
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(PlainControlsTest)
#include "PlainControlsTest.moc"
