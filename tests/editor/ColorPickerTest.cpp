// The colour picker: arithmetic, the field and the strip, the edits.
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "editor/ColorPicker.h"

using namespace gildry;

class ColorPickerTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives an RGB colour, the H, S and V that RGBToHSV must give for it, and the blue that
  // HSVToRGB gives back from that HSV; for orange, S is 150*255/200 = 191.25 kept as 191, and blue
  // comes back as 51, not 50.
  void arithmetic_data() {
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("backB");  // blue after the round trip
    // Maroon: V is the largest channel (128), and with the other two at zero S is full.
    QTest::newRow("maroon") << 128 << 0 << 0 << 0 << 255 << 128 << 0;
    QTest::newRow("grey") << 90 << 90 << 90 << 0 << 0 << 90 << 90;
    // H is 60*(100-50)/(200-50) = 20; the rounded S and H make the way back land on 51 for blue.
    QTest::newRow("orange rounds blue up") << 200 << 100 << 50 << 20 << 191 << 200 << 51;
    // Blue above green puts the hue below zero, so it comes back as 330, near the top of the
    // circle.
    QTest::newRow("magenta wraps below zero") << 255 << 0 << 128 << 330 << 255 << 255 << 128;
  }
  void arithmetic() {
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(int, h);
    QFETCH(int, s);
    QFETCH(int, v);
    QFETCH(int, backB);
    // Only blue is compared on the way back, since it is the channel the rows pick to show
    // rounding.
    const THSV t = RGBToHSV(r, g, b);
    QCOMPARE(t.H, h);
    QCOMPARE(t.S, s);
    QCOMPARE(t.V, v);
    QCOMPARE(HSVToRGB(t).B, backB);
  }

  // HSV values outside their ranges must still give a valid colour: H past either end wraps to
  // red, and a negative V gives black whatever H and S are.
  void hsvClampsOutOfRange() {
    QCOMPARE(HSVToRGB({400, 300, -5}), (TRGB{0, 0, 0}));
    QCOMPARE(HSVToRGB({-20, 255, 255}), (TRGB{255, 0, 0}));
    QCOMPARE(HSVToRGB({360, 255, 255}), (TRGB{255, 0, 0}));
  }

  // ParseHex takes upper-case digits only; an empty string, lower case or a non-hex letter all
  // give 0.
  void parseHex() {
    QCOMPARE(ParseHex(QString()), 0);
    QCOMPARE(ParseHex(QStringLiteral("1F")), 31);
    QCOMPARE(ParseHex(QStringLiteral("1f")), 0);  // the key filter upper-cases first
    QCOMPARE(ParseHex(QStringLiteral("G")), 0);
  }

  // A new picker is 100 by 130 pixels and starts on 128, which its edits show as red 128, green 0,
  // blue 0; so red sits in the lowest byte of PickColor.
  void newPickerShowsMaroon() {
    QWidget host;
    TkzColorPicker picker(&host);
    QCOMPARE(picker.size(), QSize(100, 130));
    QCOMPARE(picker.PickColor(), 128);
    QCOMPARE(picker.SVField()->Marker(), QPoint(87, 44));
    QCOMPARE(picker.HueStrip()->Marker(), QPoint(0, 4));
    QCOMPARE(picker.RGBEdits()->Edit(0)->text(), QStringLiteral("128"));
    QCOMPARE(picker.RGBEdits()->Edit(1)->text(), QStringLiteral("0"));
    QCOMPARE(picker.RGBEdits()->Edit(2)->text(), QStringLiteral("0"));
  }

  // SetPickColor changes the colour without emitting colorChanged; only a person's edit does.
  void settingFromCodeRaisesNothing() {
    QWidget host;
    TkzColorPicker picker(&host);
    QSignalSpy spy(&picker, &TkzColorPicker::colorChanged);
    picker.SetPickColor(0x3264C8);
    QCOMPARE(spy.count(), 0);
    // 0x3264C8 is red 200, green 100, blue 50, the orange row; the edits are filled from the HSV
    // form, so blue shows as 51.
    QCOMPARE(picker.RGBEdits()->Edit(2)->text(), QStringLiteral("51"));  // via HSV
  }

  // The window must be active for the simulated clicks to reach the field and the strip.
  void hueStripAndFieldPick() {
    QWidget host;
    TkzColorPicker picker(&host);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    QSignalSpy spy(&picker, &TkzColorPicker::colorChanged);
    // A third of the strip is hue 120: the field keeps saturation and value of maroon.
    QTest::mouseClick(picker.HueStrip(), Qt::LeftButton, {}, QPoint(29, 4));
    QCOMPARE(spy.count(), 1);
    // A click on the strip turns the field's hue to match, and the edits show the RGB of the new
    // colour.
    QCOMPARE(picker.SVField()->HSV().H, 119);
    QCOMPARE(picker.PickColor(), picker.RGBEdits()->Colour());
    QCOMPARE(picker.RGBEdits()->Edit(1)->text(), QStringLiteral("128"));
    // Top-right corner of the field: full saturation and value of that hue.
    QTest::mouseClick(picker.SVField(), Qt::LeftButton, {}, QPoint(87, 0));
    QCOMPARE(spy.count(), 2);
    // The field's top-right corner gives S 252 rather than 255; the expected colour is built from
    // that same HSV.
    const TRGB c = HSVToRGB({119, 252, 255});
    QCOMPARE(picker.PickColor(), vorpane::imaging::MakeWinColor(c.R, c.G, c.B));
    QCOMPARE(picker.HueStrip()->HSV().S, 252);
    // The signal's second argument carries the new colour, the same value PickColor returns.
    QCOMPARE(spy.last().at(1).toInt(), picker.PickColor());
  }

  // The move event is sent by hand because QTest's mouseMove carries no held button, and the field
  // tracks only moves with the left button down.
  void dragBeyondFieldKeepsMarkerInside() {
    QWidget host;
    TkzColorPicker picker(&host);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    TkzGraphicPanel *field = picker.SVField();
    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(40, 40));
    QMouseEvent move(QEvent::MouseMove, QPointF(130, 40), QPointF(130, 40), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(130, 40));
    QCOMPARE(field->Marker().x(), 87);
    // The stored S follows the pointer past the field's edge; only the marker and the drawn colour
    // are held in range.
    QCOMPARE(picker.RGBEdits()->HSV().S, 377);  // beyond the range, clamped when drawn
    QCOMPARE(vorpane::imaging::BlueOf(picker.PickColor()), 0);  // full saturation
  }

  // Typing into an edit goes through its key filter, so the checks below see what a person would.
  void editsStayInStep() {
    QWidget host;
    TkzColorPicker picker(&host);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    QLineEdit *green = picker.RGBEdits()->Edit(1);
    green->setFocus();
    green->clear();
    QSignalSpy spy(&picker, &TkzColorPicker::colorChanged);
    QTest::keyClicks(green, QStringLiteral("64"));
    // Every change raises the event; the colour is kept exactly as typed.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(picker.PickColor(), vorpane::imaging::MakeWinColor(128, 64, 0));
    QCOMPARE(picker.SVField()->HSV(), RGBToHSV(128, 64, 0));
    // (128, 64, 0) has hue 60*64/128 = 30, which the strip now shows.
    QCOMPARE(picker.HueStrip()->HSV().H, 30);
    // Letters are refused in decimal mode.
    QTest::keyClicks(green, QStringLiteral("F"));
    QCOMPARE(green->text(), QStringLiteral("64"));
    // Cleared counts as 0 while typing; leaving writes "0".
    green->clear();
    QCOMPARE(picker.PickColor(), 128);
    picker.RGBEdits()->Edit(2)->setFocus();
    QCOMPARE(green->text(), QStringLiteral("0"));
    // Leaving clamps and normalises.
    QLineEdit *blue = picker.RGBEdits()->Edit(2);
    blue->clear();
    QTest::keyClicks(blue, QStringLiteral("300"));
    green->setFocus();
    QCOMPARE(blue->text(), QStringLiteral("255"));
    QCOMPARE(picker.PickColor(), vorpane::imaging::MakeWinColor(128, 0, 255));
  }

  // In hex mode each edit holds two upper-case digits: red 128 shows as "80".
  void hexEdits() {
    QWidget host;
    TkzColorPicker picker(&host);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    picker.SetHexEdit(true);
    QLineEdit *red = picker.RGBEdits()->Edit(0);
    QCOMPARE(red->text(), QStringLiteral("80"));
    QCOMPARE(red->maxLength(), 2);
    red->setFocus();
    red->clear();
    // The key filter upper-cases "f", refuses "g", and the two-character limit would stop any
    // third digit.
    QTest::keyClicks(red, QStringLiteral("1fg"));
    QCOMPARE(red->text(), QStringLiteral("1F"));
    QCOMPARE(picker.PickColor(), 31);
    picker.SetHexEdit(false);
    // Leaving hex mode rewrites the same value in decimal.
    QCOMPARE(red->text(), QStringLiteral("31"));
  }

  // setText bypasses the key filter, so a non-number can reach the edit; the colour must stay as
  // it was.
  void pastedNonNumberKeepsTheColour() {
    QWidget host;
    TkzColorPicker picker(&host);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    QSignalSpy spy(&picker, &TkzColorPicker::colorChanged);
    QLineEdit *red = picker.RGBEdits()->Edit(0);
    red->setFocus();
    red->setText(QStringLiteral("x1"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(picker.PickColor(), 128);
    // Moving the focus away writes the kept value back into the edit.
    picker.RGBEdits()->Edit(1)->setFocus();
    QCOMPARE(red->text(), QStringLiteral("128"));
  }

  // Hiding the edits takes 17 pixels off the picker's height, and showing them gives them back.
  void hidingEditsShrinks() {
    QWidget host;
    TkzColorPicker picker(&host);
    picker.SetEditVisible(false);
    QCOMPARE(picker.height(), 113);
    picker.SetEditVisible(true);
    QCOMPARE(picker.height(), 130);
  }

  // Saves a picture of the picker on a set colour into the grab folder, for looking at by eye.
  void grabPicker() {
    QWidget host;
    host.resize(120, 140);
    TkzColorPicker picker(&host);
    picker.SetPickColor(0x2080E0);
    host.show();
    QVERIFY(host.grab().save(QStringLiteral(GILDRY_GRAB_DIR "/picker.png")));
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(ColorPickerTest)
#include "ColorPickerTest.moc"
