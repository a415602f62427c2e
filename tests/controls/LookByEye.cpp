// Pictures of the controls for a look by eye, not a test: nothing here is checked.
// `controls_look` (built beside the tests, never run by CTest) writes them into the
// control tests' grab folder, build/tests/controls/grabs/.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

#include "TestSupport.h"
#include "controls/KzImage.h"
#include "views/KzStatusPanel.h"
#include "controls/KzTabPage.h"
#include "controls/NbButtons.h"
#include "controls/ScrollUpDown.h"
#include "controls/SharedResources.h"
#include "imaging/JpegPicture.h"
#include "imaging/WinColor.h"

using namespace vorpane;
using namespace testsupport;

class LookByEye : public QObject {
  Q_OBJECT

 private slots:
  // The game window's textured parts: board, notebook, status panel and blank picker.
  void texturedWindow() {
    // The back image covers the whole window, and its buffer becomes the shared backdrop for the
    // board, notebook and picker. It is declared first, so it is destroyed last and outlives every
    // part that holds a pointer to its buffer.
    QWidget window;
    window.resize(695, 529);
    TKzImage back(&window);
    back.SetBounds(0, 0, 695, 529);
    back.LoadBackground(QStringLiteral("Default"));
    // A reference into back's own buffer, not a copy. It must already hold the loaded background
    // before each later part calls RefreshBackdrop.
    const QImage &shared = back.BackBuffer();
    TKzImage board(&window);
    board.SetBounds(0, 0, 469, 469);
    board.SetBackdrop(&shared);
    board.SetFrameStyle(2);
    board.RefreshBackdrop();
    const SharedResources res = LoadSharedResources();
    // Lays a 10 by 10 grid of 46-pixel squares 45 pixels apart, so neighbours share one row and
    // one column. For example, c = 9 gives x = 9 + 405 = 414, ending at 459 inside the 469-wide
    // board.
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) {
        // Only the four middle squares, with rows and columns 4 or 5, take the second square of
        // BoardSquares. That square starts at y = 45 because the 46 by 92 strip stacks two squares
        // that share row 45.
        const bool centre = (r == 4 || r == 5) && (c == 4 || c == 5);
        // A new painter for each square ends when its iteration ends. It paints after
        // RefreshBackdrop, so the squares lie on top of the backdrop.
        QPainter p(&board.BackBuffer());
        p.drawImage(QPoint(9 + 45 * c, 9 + 45 * r), res.BoardSquares, QRect(0, centre ? 45 : 0, 46, 46));
      }
    TKzImage notebook(&window);
    notebook.SetBounds(469, 0, 226, 379);
    notebook.SetBackdrop(&shared);
    notebook.SetFrameStyle(2);
    notebook.RefreshBackdrop();
    // The status panel takes the window, notebook and board as given. The fields below only get
    // sample text for the picture.
    TKzStatusPanel panel(window, notebook, board);
    panel.TilesLeftField->setText(QStringLiteral("88"));
    panel.ElapsedField->setText(QStringLiteral("00:03:17"));
    panel.BestMoveField->setText(QStringLiteral("24 QUIZ"));
    panel.MessageStrip->SetColour(imaging::ToQColor(0x025058B0));
    panel.MessageStrip->SetFontColour(Qt::white);
    panel.MessageStrip->SetCaption(QStringLiteral(" Player 1 pick a tile"));
    panel.MessageStrip->show();
    // The picker's rectangle (x 495 to 651, y 341 to 418) overlaps the bottom of the notebook (y 0
    // to 379). raise() keeps it above its siblings there.
    TKzImage picker(&window);
    picker.SetBounds(495, 341, 156, 77);
    picker.SetBackdrop(&shared);
    picker.SetFrameStyle(1);
    picker.RefreshBackdrop();
    picker.raise();
    window.show();
    // The window must be exposed before grabbing; otherwise the grab could show unpainted content.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SaveGrab(Grab(window), QStringLiteral("textured-window"));
  }

  // Word buttons: normal, hot, pressed, and two unframed.
  void wordButtons() {
    QWidget panel;
    panel.resize(300, 120);
    panel.setStyleSheet(QStringLiteral("background: #405060"));
    // All five buttons keep a reference to this one flag. Leaving it false lets them react to the
    // mouse for the hot and pressed faces.
    bool busy = false;
    TNbButton normal(SmallStrip(), busy, &panel), hot(SmallStrip(), busy, &panel),
        pressed(SmallStrip(), busy, &panel), plain(SmallStrip(), busy, &panel), tick(SmallStrip(), busy, &panel);
    normal.SetCaption(QStringLiteral("DONE"));
    normal.move(10, 10);
    hot.SetCaption(QStringLiteral("HINT"));
    hot.move(100, 10);
    pressed.SetCaption(QStringLiteral("PASS"));
    pressed.move(190, 10);
    plain.SetFramed(false);
    plain.SetCaption(QStringLiteral("ABCXYZ"));
    plain.move(10, 50);
    tick.SetFramed(false);
    tick.SetCaption(QStringLiteral("\\@[]^"));
    tick.move(10, 80);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Set after showing, so the grab shows the pressed face rather than the normal one.
    pressed.SetUp(false);
    // Qt drops a move to the position the mouse already has: step beside it first.
    QTest::mouseMove(&hot, QPoint(6, 6));
    QTest::mouseMove(&hot, QPoint(5, 5));
    SaveGrab(Grab(panel), QStringLiteral("word-buttons"));
  }

  // The tab column with the fifth and then the eighth tab current, three times as large.
  void tabs() {
    QWidget host;
    host.resize(240, 400);
    host.setStyleSheet(QStringLiteral("background: #2a3a4a"));
    // Owned by host through the parent, so it is deleted with host and needs no delete here.
    auto *tabs = new TkzTabPage(&host);
    tabs->move(200, 0);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    tabs->SetCurrentTab(5);
    tabs->SetTabCaption(QStringLiteral("Alice"));
    QImage shot = Grab(*tabs);
    // QImage::scaled uses fast nearest-pixel scaling by default, so each pixel becomes a sharp 3
    // by 3 block.
    SaveGrab(shot.scaled(shot.width() * 3, shot.height() * 3), QStringLiteral("tabs-5-current"));
    tabs->SetCurrentTab(8);
    shot = Grab(*tabs);
    SaveGrab(shot.scaled(shot.width() * 3, shot.height() * 3), QStringLiteral("tabs-8-current"));
  }

  // The arrow buttons, the upper one pressed, four times as large.
  void arrows() {
    QWidget host;
    host.resize(100, 60);
    host.setStyleSheet(QStringLiteral("background: #405060"));
    auto *up = new TNUpDown(SmallStrip(), &host);
    up->move(20, 10);
    auto *down = new TNUpDown(SmallStrip(), &host);
    down->Downward = true;
    down->move(20, 22);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Only the upper arrow is put into its pressed state before the shared grab of both.
    up->SetPressed(true);
    const QImage shot = Grab(host);
    SaveGrab(shot.scaled(shot.width() * 4, shot.height() * 4), QStringLiteral("arrows"));
  }

  // A dialog and an editor-like page control with the standard controls, skinned.
  void skin() {
    QDialog window;
    window.resize(420, 230);
    // A style sheet set on the dialog also applies to every child added below, including the pages
    // and the buttons.
    window.setStyleSheet(QString::fromUtf8(LoadResourceBytes(QStringLiteral("Skin1"))));
    auto *tabs = new QTabWidget(&window);
    tabs->setGeometry(8, 8, 404, 170);
    // Created with no parent. addTab reparents it into the tab widget, which then owns it, as it
    // owns the two empty pages.
    auto *page = new QWidget;
    tabs->addTab(page, QStringLiteral("Game"));
    tabs->addTab(new QWidget, QStringLiteral("Gradient"));
    tabs->addTab(new QWidget, QStringLiteral("Font"));
    auto *radio = new QRadioButton(QStringLiteral(" Vorpane"), page);
    radio->setGeometry(10, 10, 120, 20);
    radio->setChecked(true);
    (new QRadioButton(QStringLiteral(" Tessalin"), page))->setGeometry(10, 34, 120, 20);
    auto *check = new QCheckBox(QStringLiteral("Skinned"), page);
    check->setGeometry(150, 10, 100, 20);
    check->setChecked(true);
    auto *combo = new QComboBox(page);
    combo->addItems({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    combo->setGeometry(150, 40, 150, 24);
    auto *edit = new QLineEdit(QStringLiteral("Player 1"), page);
    edit->setGeometry(10, 64, 120, 22);
    auto *slider = new QSlider(Qt::Horizontal, page);
    slider->setGeometry(150, 74, 150, 20);
    slider->setValue(40);
    auto *label = new QLabel(QStringLiteral("Face letter"), page);
    label->setGeometry(10, 100, 100, 20);
    (new QPushButton(QStringLiteral("Save"), &window))->setGeometry(230, 190, 80, 28);
    (new QPushButton(QStringLiteral("Default"), &window))->setGeometry(320, 190, 80, 28);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SaveGrab(QImage(window.grab().toImage()), QStringLiteral("skin"));
  }

  // The embedded artwork on one sheet: splash, about, board tiles, flags and cursors.
  void artwork() {
    // Filled mid-grey so any area no picture covers stands out. The 320-wide splash ends at x 320
    // and the About picture (294 wide) at x 624, leaving the column from 630 for the small
    // bitmaps.
    QImage sheet(700, 360, QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter p(&sheet);
    p.drawImage(0, 0, imaging::LoadJpegResource(QStringLiteral("Splash")).Image);
    p.drawImage(330, 0, imaging::LoadJpegResource(QStringLiteral("About")).Image);
    p.drawImage(QRect(630, 0, 46 * 1, 92), LoadBitmapResource(QStringLiteral("BOARDTILES")));
    for (int i = 0; i < 3; ++i)
      p.drawImage(QRect(630, 100 + 30 * i, 40, 26), LoadBitmapResource(QStringLiteral("FLAG%1").arg(i)));
    const char *cursors[] = {"C1", "C2", "C3", "PICKER"};
    // The four 32 by 32 cursors fill a 2 by 2 grid 34 pixels apart. For example, i = 3 lands at
    // (664, 234).
    for (int i = 0; i < 4; ++i)
      p.drawImage(QPoint(630 + (i % 2) * 34, 200 + (i / 2) * 34), LoadBitmapResource(QString::fromLatin1(cursors[i])));
    // Ends the painter before the sheet is saved, so all drawing has finished.
    p.end();
    SaveGrab(sheet, QStringLiteral("artwork"));
  }
};

QTEST_MAIN(LookByEye)
#include "LookByEye.moc"
