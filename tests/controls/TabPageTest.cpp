// The notebook's tab column: the tab table, drawing order, captions and the hit test
// with its overlap rules, driven with real clicks.
#include <QSignalSpy>
#include <QtTest>

#include "TestSupport.h"
#include "controls/KzTabPage.h"

using vorpane::TkzTabPage;
using namespace testsupport;

class TabPageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QWidget> host_;
  TkzTabPage *tabs_ = nullptr;

 private slots:
  void init() {
    host_ = std::make_unique<QWidget>();
    host_->resize(240, 400);
    tabs_ = new TkzTabPage(host_.get());
    tabs_->move(200, 0);
    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
  }
  void cleanup() { host_.reset(); }

  void tableRowsAre23Bytes() {
    QCOMPARE(sizeof(vorpane::TabRow), std::size_t{23});
    const auto &t = vorpane::InitialTabTable();
    QCOMPARE(t[1].Top, 9);
    QCOMPARE(t[9].Top, 314);
    QCOMPARE(t[6].Caption(), QStringLiteral("Dictionary"));
    QCOMPARE(t[8].FontColour, 0x00000000u);
    QCOMPARE(t[2].Colour, 0x025058B0u);
    QCOMPARE(tabs_->geometry(), QRect(200, 0, 18, 378));
    QCOMPARE(tabs_->CurrentTab(), 1);
  }

  void hitTest_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("selected");  // 0: click ignored, no event
    QTest::newRow("y 9 is above the first tab") << 1 << 9 << 0;
    QTest::newRow("y 10 selects tab 1") << 5 << 10 << 1;
    QTest::newRow("y 60 with tab 5 in front gives tab 2") << 5 << 60 << 2;
    QTest::newRow("y 60 with tab 1 in front keeps tab 1") << 1 << 60 << 1;
    QTest::newRow("y 60 with tab 2 in front keeps tab 2") << 2 << 60 << 2;
    QTest::newRow("y 100 with tab 1 in front gives tab 2") << 1 << 100 << 2;
    QTest::newRow("y 100 with tab 9 in front gives tab 3") << 9 << 100 << 3;
    QTest::newRow("y 368 is the last pixel of tab 9") << 1 << 368 << 9;
    QTest::newRow("y 369 is below the last tab") << 5 << 369 << 0;
    QTest::newRow("y 330 in tab 9 alone") << 4 << 330 << 9;
  }
  void hitTest() {
    QFETCH(int, current);
    QFETCH(int, y);
    QFETCH(int, selected);
    tabs_->SetCurrentTab(current);
    QSignalSpy downs(tabs_, &TkzTabPage::mouseDown);
    QTest::mousePress(tabs_, Qt::LeftButton, {}, QPoint(5, y));
    if (selected == 0) {
      QCOMPARE(downs.count(), 0);
      QCOMPARE(tabs_->CurrentTab(), current);
    } else {
      QCOMPARE(downs.count(), 1);
      QCOMPARE(tabs_->CurrentTab(), selected);
    }
    QCOMPARE(tabs_->HitTest(y), selected == 0 ? 0 : selected);
  }

  void theClickPixelDecidesBetweenPixels() {
    // Scaled screens report positions between pixels; y 9.5 lies on row 9, above tab 1.
    tabs_->SetCurrentTab(5);
    QSignalSpy downs(tabs_, &TkzTabPage::mouseDown);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 9.5), tabs_->mapToGlobal(QPointF(5, 9.5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tabs_, &press);
    QCOMPARE(downs.count(), 0);
    QCOMPARE(tabs_->CurrentTab(), 5);
  }

  void xIsNotExamined() {
    tabs_->SetCurrentTab(7);
    QTest::mousePress(tabs_, Qt::LeftButton, {}, QPoint(17, 200));
    QCOMPARE(tabs_->CurrentTab(), 6);
  }

  void clickingTheCurrentTabRaisesTheEventWithoutRedrawing() {
    tabs_->SetCurrentTab(3);
    const int drawn = tabs_->TabsDrawn();
    QSignalSpy downs(tabs_, &TkzTabPage::mouseDown);
    QTest::mousePress(tabs_, Qt::LeftButton, {}, QPoint(5, 100));
    QCOMPARE(downs.count(), 1);
    QCOMPARE(tabs_->TabsDrawn(), drawn);
  }

  void selectRedrawsOnlyTheTabsBetween() {
    tabs_->SetCurrentTab(2);
    int drawn = tabs_->TabsDrawn();
    tabs_->SelectTab(5);
    QCOMPARE(tabs_->TabsDrawn() - drawn, 4);  // 2, 3, 4, 5
    drawn = tabs_->TabsDrawn();
    tabs_->SelectTab(5);
    QCOMPARE(tabs_->TabsDrawn() - drawn, 1);
    drawn = tabs_->TabsDrawn();
    tabs_->SelectTab(1);
    QCOMPARE(tabs_->TabsDrawn() - drawn, 5);  // 5 down to 1
    drawn = tabs_->TabsDrawn();
    tabs_->SetCurrentTab(4);
    QCOMPARE(tabs_->TabsDrawn() - drawn, 10);  // 1..4, then 9..4
  }

  void frontTabCarriesTheSilverLeftEdge() {
    tabs_->SetCurrentTab(8);
    const QImage &b = tabs_->BackBuffer();
    const int top = 275;
    for (int y = top; y < top + 55; ++y) QCOMPARE(Rgb(b, 0, y), 0xC0C0C0u);
    // Tile Bag is in front: its fill covers where tab 7 and tab 9 overlap it.
    QCOMPARE(Rgb(b, 5, top + 4), 0xC0C0C0u);
    QCOMPARE(Rgb(b, 5, top + 52), 0xC0C0C0u);
    // A tab behind shows its own colour at its left edge, not silver.
    QCOMPARE(Rgb(b, 0, 240), 0xB058A8u);
  }

  void tabOutlines() {
    const QImage &b = tabs_->BackBuffer();
    const int t = 161;  // tab 5
    // With tab 1 in front each tab covers the one below it: tab 5's bottom shows.
    QCOMPARE(Rgb(b, 17, t + 50), 0x000000u);   // black right edge
    QCOMPARE(Rgb(b, 16, t + 50), 0xC0C0C0u);   // silver inner right edge
    QCOMPARE(Rgb(b, 8, t + 55), 0x808080u);    // grey bottom
    QCOMPARE(Rgb(b, 8, t + 56), 0x000000u);    // black line under it
    QCOMPARE(Rgb(b, 16, t + 55), 0x000000u);
    QCOMPARE(Rgb(b, 0, t + 40), 0x5864B0u);    // its own colour (0x02B06458) at the left edge
    // With tab 9 in front each tab covers the one above it: tab 5's top shows.
    tabs_->SetCurrentTab(9);
    QCOMPARE(Rgb(b, 8, t), 0xFFFFFFu);         // white top
    QCOMPARE(Rgb(b, 8, t + 1), 0xC0C0C0u);
    QCOMPARE(Rgb(b, 16, t + 1), 0xFFFFFFu);    // white corner
    QCOMPARE(Rgb(b, 16, t + 10), 0xC0C0C0u);
  }

  void captions() {
    tabs_->SetCurrentTab(2);
    tabs_->SetTabCaption(QStringLiteral("Bartholomew The Great"));
    QCOMPARE(tabs_->Tabs()[2].Caption(), QStringLiteral("Bartholome"));
    tabs_->SetTabCaption(QString());
    QCOMPARE(tabs_->Tabs()[2].Caption(), QStringLiteral("Bartholome"));
    // Other instances start from the initial table.
    QCOMPARE(vorpane::InitialTabTable()[2].Caption(), QStringLiteral("Player 1"));
  }

  void otherButtonsRaiseTheEventWithoutSelecting() {
    tabs_->SetCurrentTab(1);
    QSignalSpy downs(tabs_, &TkzTabPage::mouseDown);
    QTest::mousePress(tabs_, Qt::RightButton, {}, QPoint(5, 200));
    QCOMPARE(downs.count(), 1);
    QCOMPARE(tabs_->CurrentTab(), 1);
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(TabPageTest)
#include "TabPageTest.moc"
