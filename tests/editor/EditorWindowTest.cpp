// The editor window: its controls write the renderer's fields, redraw the preview and
// read and write the style file of the chosen game in its folder.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QAbstractItemView>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "editor/EditorWindow.h"

using namespace gildry;
using vorpane::imaging::DefaultStyleText;
using vorpane::imaging::StyleFilePath;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file fails the comparison it
// is used in.
QByteArray ReadAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate makes sure no tail of an older, longer file is left after the new bytes.
void WriteAll(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Types a colour into a picker's edits, as a person would.
void TypeColour(TkzColorPicker *picker, int r, int g, int b) {
  // Each setText is a separate change to the picker, so the window takes the colour one channel at
  // a time and ends on the full one after blue.
  const int rgb[3] = {r, g, b};
  for (int i = 0; i < 3; ++i) picker->RGBEdits()->Edit(i)->setText(QString::number(rgb[i]));
}

// Stands in for the desktop's handler of local files.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  // setUrlHandler calls the slot by the name "Open", so it has to stay a slot with that name
  // taking a QUrl.
  QList<QUrl> opened;
 public slots:
  void Open(const QUrl &url) { opened << url; }
};

}  // namespace

// Each test opens its own window on a fresh temporary folder, and cleanup removes both.
class EditorWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TForm1> form_;
  // Messages the renderer reports, caught through its hooks, so that saving shows no box and the
  // test can count them.
  QStringList messages_;

  // A window on a fresh folder; withVorpane puts a "Vorpane" program beside it.
  TForm1 &Open(bool withVorpane = false) {
    // Every call replaces the folder and the window, so a test that calls it twice gets a second
    // window on a new, empty folder.
    dir_ = std::make_unique<QTemporaryDir>();
    // Any file named "Vorpane" beside the editor is enough for it to pick that game; its content
    // is never read here.
    if (withVorpane) WriteAll(dir_->filePath(QStringLiteral("Vorpane")), "x");
    form_ = std::make_unique<TForm1>(dir_->path());
    messages_.clear();
    form_->Renderer().OnInformation = [this](const QString &t) { messages_ << t; };
    form_->Renderer().OnWarning = [this](const QString &t) { messages_ << t; };
    // Plain show rather than ShowCentred: these tests drive controls through their methods and
    // need no exposed, active window.
    form_->show();
    return *form_;
  }
  // Where the style file of either game lies inside the test folder.
  QString Path(bool forVorpane) const { return StyleFilePath(dir_->path(), forVorpane); }

 private slots:
  // The window goes first, so it is gone before the folder it reads and writes is removed.
  void cleanup() {
    form_.reset();
    dir_.reset();
  }

  // Without a game program beside it the window starts on Tessalin, whose page has the value
  // scroll panel and the value font button but no drop shadow.
  void startsInTheDetectedGame() {
    TForm1 &f = Open();
    QVERIFY(f.rbTessalin->isChecked());
    QVERIFY(!f.Renderer().ForVorpane);
    QVERIFY(!f.pnScrollValue->isHidden());
    QVERIFY(!f.rbFontValue->isHidden());
    QVERIFY(f.rbDropShadow->isHidden());
    QCOMPARE(f.windowTitle(), QStringLiteral("Gildry - Normal"));
    QCOMPARE(f.size(), QSize(395, 185));
    // Desktops that obey the hints show only the boxes asked for.
    QVERIFY(f.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(f.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!f.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // With the Vorpane program beside it the choice flips, and so do the Vorpane-only controls.
    TForm1 &v = Open(true);
    QVERIFY(v.rbVorpane->isChecked());
    QVERIFY(v.Renderer().ForVorpane);
    QVERIFY(v.pnScrollValue->isHidden());
    QVERIFY(v.rbFontValue->isHidden());
    QVERIFY(!v.rbDropShadow->isHidden());
  }

  // The Windows name counts as the game, and with both programs beside it the editor falls back to
  // Tessalin.
  void detectsTheGameBesideIt_data() {
    QTest::addColumn<QStringList>("beside");
    QTest::addColumn<bool>("vorpane");
    QTest::newRow("nothing") << QStringList() << false;
    QTest::newRow("the game") << QStringList{QStringLiteral("Vorpane")} << true;
    QTest::newRow("the game's Windows name") << QStringList{QStringLiteral("Vorpane.exe")} << true;
    QTest::newRow("both games") << QStringList{QStringLiteral("Vorpane"), QStringLiteral("Tessalin")}
                                << false;
  }
  // Constructing the window alone, without showing it, already picks the game and writes that
  // game's style file, and only that one.
  void detectsTheGameBesideIt() {
    QFETCH(QStringList, beside);
    QFETCH(bool, vorpane);
    dir_ = std::make_unique<QTemporaryDir>();
    for (const QString &name : beside) WriteAll(dir_->filePath(name), "stand-in");
    form_ = std::make_unique<TForm1>(dir_->path());
    QCOMPARE(form_->Renderer().ForVorpane, vorpane);
    QCOMPARE(form_->rbVorpane->isChecked(), vorpane);
    QVERIFY(QFile::exists(Path(vorpane)));
    QVERIFY(!QFile::exists(Path(!vorpane)));
  }

  // Vorpane's file is written after the window has opened on Tessalin, so the switch has to read
  // it from disk; GradientStart and the skin flag show that it did.
  void switchingGameLoadsTheOtherFile() {
    TForm1 &f = Open();
    QByteArray text = *DefaultStyleText(true);
    text.replace("GradientStart=15728639", "GradientStart=4660");
    text.replace("Enabled=1", "Enabled=0");
    WriteAll(Path(true), text);
    f.rbTessalin->setChecked(false);
    f.rbVorpane->setChecked(true);
    QVERIFY(f.Renderer().ForVorpane);
    QCOMPARE(f.Renderer().Style.GradientStart, 4660);
    QVERIFY(!f.cbSkinned->isChecked());
    QVERIFY(!f.SkinActive());
    QVERIFY(f.pnScrollValue->isHidden());
    QVERIFY(!f.rbDropShadow->isHidden());
    // Going back reloads Tessalin's own file, which still holds the GradientStart value the
    // Vorpane text had before the replace.
    f.rbTessalin->setChecked(true);
    QVERIFY(!f.Renderer().ForVorpane);
    QCOMPARE(f.Renderer().Style.GradientStart, 15728639);
    QVERIFY(f.SkinActive());
  }

  // A probe picker turns the style's colour into a picker value the same way the window's picker
  // does, so the comparison does not depend on how PickColor packs it.
  void gradientPickerWritesTheFieldAndRedraws() {
    TForm1 &f = Open();
    f.pcDesigner->setCurrentIndex(TForm1::pgGradient);
    QCOMPARE(f.pnPreview->parentWidget(), f.pcDesigner->widget(TForm1::pgGradient));
    TkzColorPicker probe(nullptr);
    probe.SetPickColor(f.Renderer().Style.GradientStart);
    QCOMPARE(f.clpkGradient->PickColor(), probe.PickColor());
    const QImage before = f.PreviewImage();
    TypeColour(f.clpkGradient, 10, 200, 30);
    QCOMPARE(f.Renderer().Style.GradientStart, vorpane::imaging::MakeWinColor(10, 200, 30));
    QVERIFY(f.PreviewImage() != before);
    // The start/end buttons choose which field the gradient picker writes.
    f.rbGradientEnd->setChecked(true);
    TypeColour(f.clpkGradient, 1, 2, 3);
    QCOMPARE(f.Renderer().Style.GradientEnd, vorpane::imaging::MakeWinColor(1, 2, 3));
    // The hot tile has its own pair.
    f.rbHot->setChecked(true);
    TypeColour(f.clpkGradient, 9, 9, 9);
    QCOMPARE(f.Renderer().Style.GradientEndHot, vorpane::imaging::MakeWinColor(9, 9, 9));
    QCOMPARE(f.Renderer().Style.GradientEnd, vorpane::imaging::MakeWinColor(1, 2, 3));
    // The title follows the tile state, and the Hot state has no Font page.
    QCOMPARE(f.windowTitle(), QStringLiteral("Gildry - Hot"));
    QVERIFY(!f.pcDesigner->isTabVisible(TForm1::pgFont));
  }

  // The pixel is read before the click, so the expected colour is the one the preview showed.
  void previewIsAnEyedropper() {
    TForm1 &f = Open();
    f.pcDesigner->setCurrentIndex(TForm1::pgGradient);
    f.rbGradientEnd->setChecked(true);
    const QPoint spot(50, 50);
    const QColor pixel = f.PreviewImage().pixelColor(spot);
    QTest::mouseClick(f.imPreview, Qt::LeftButton, {}, spot);
    TkzColorPicker probe(nullptr);
    probe.SetPickColor(vorpane::imaging::FromQColor(pixel));
    QCOMPARE(f.Renderer().Style.GradientEnd, probe.PickColor());
    QCOMPARE(f.clpkGradient->PickColor(), probe.PickColor());
    // No picker on the Game page: nothing changes.
    f.pcDesigner->setCurrentIndex(TForm1::pgGame);
    // A copy of the whole style, compared afterwards with ==, shows that nothing at all changed.
    const auto style = f.Renderer().Style;
    QTest::mouseClick(f.imPreview, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(f.Renderer().Style == style);
    // The backdrop picks from its own picture.
    f.pcDesigner->setCurrentIndex(TForm1::pgBackground);
    // The backdrop's own image is sampled at the very point that is clicked.
    probe.SetPickColor(vorpane::imaging::FromQColor(f.BackImage().pixelColor(10, 140)));
    QTest::mouseClick(f.imBack, Qt::LeftButton, {}, QPoint(10, 140));
    QCOMPARE(f.Renderer().Style.FullScreenStartColor, probe.PickColor());
  }

  // Style flags add up: bold is 1 and italic 2, so italic added to the default bold gives 3.
  void fontControlsWriteTheirRecord() {
    TForm1 &f = Open();
    f.pcDesigner->setCurrentIndex(TForm1::pgFont);
    // "Arial" is shown as the face fontconfig gives it, and the style keeps "Arial".
    QVERIFY(f.cmbFont->currentIndex() >= 0);
    QCOMPARE(f.Renderer().Style.LetterFontName, QStringLiteral("Arial"));
    QVERIFY(f.cbFontBold->isChecked());
    QImage before = f.PreviewImage();
    f.cbFontItalic->setChecked(true);
    QCOMPARE(int(f.Renderer().Style.LetterFontStyle), 3);
    QVERIFY(f.PreviewImage() != before);
    // Another face (a person's choice): the style takes the family the list shows.
    QVERIFY(f.cmbFont->count() > 1);
    // The modulo wraps to the first face when the current one is the last.
    f.cmbFont->setCurrentIndex((f.cmbFont->currentIndex() + 1) % f.cmbFont->count());
    QCOMPARE(f.Renderer().Style.LetterFontName, f.cmbFont->currentFont().family());
    // Changing the letter face leaves the value record on its own face.
    QCOMPARE(f.Renderer().Style.ValueFontName, QStringLiteral("Arial"));
    TypeColour(f.clpkFont, 0, 0, 255);
    QCOMPARE(f.Renderer().Style.LetterFontColor, vorpane::imaging::MakeWinColor(0, 0, 255));
    // The value record shows its own style and takes the changes.
    f.rbFontValue->setChecked(true);
    QVERIFY(!f.cbFontBold->isChecked());
    QCOMPARE(f.clpkFont->PickColor(), 128);
    QCOMPARE(int(f.Renderer().Style.LetterFontStyle), 3);  // showing changed nothing
    f.cbFontBold->setChecked(true);
    QCOMPARE(int(f.Renderer().Style.ValueFontStyle), 1);
  }

  // The list offers the installed faces themselves: every name in it is a family that
  // resolves to itself, with no generic name ("Sans Serif") and no formula face; a style
  // that names a generic name still draws, shown as the face it stands for.
  void fontListOffersInstalledFacesOnly() {
    // The file is edited after the window opened; Reset on the Save/Restore page rereads it.
    TForm1 &f = Open();
    QByteArray text = ReadAll(Path(false));
    text.replace("LetterFontName=Arial", "LetterFontName=Sans Serif");
    WriteAll(Path(false), text);
    f.pcDesigner->setCurrentIndex(TForm1::pgSaveRestore);
    QTest::mouseClick(f.btnReset, Qt::LeftButton);
    f.pcDesigner->setCurrentIndex(TForm1::pgFont);
    QCOMPARE(f.Renderer().Style.LetterFontName, QStringLiteral("Sans Serif"));
    // The box shows the family the generic name resolves to, while the style keeps the name as
    // written.
    QCOMPARE(f.cmbFont->currentText(), QFontInfo(QFont(QStringLiteral("Sans Serif"))).family());

    QTest::mouseClick(f.cmbFont, Qt::LeftButton);
    QTRY_VERIFY(f.cmbFont->view()->isVisible());
    QStringList listed;
    for (int row = 0; row < f.cmbFont->view()->model()->rowCount(); ++row)
      listed << f.cmbFont->view()->model()->index(row, 0).data().toString();
    // Escape closes the open list so that it cannot catch later input.
    QTest::keyClick(f.cmbFont->view(), Qt::Key_Escape);
    QVERIFY(listed.contains(QStringLiteral("Liberation Sans")));
    for (const QString &generic : {QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("Monospace")})
      QVERIFY2(!listed.contains(generic), qPrintable(generic));
    // A real family resolves to itself (a foundry's suffix aside), a generic name to another.
    for (const QString &family : listed)
      QVERIFY2(QFontInfo(QFont(family)).family().startsWith(family), qPrintable(family));
    // Checked only where the formula face is installed.
    const QString formulas = QStringLiteral("DejaVu Math TeX Gyre");
    if (QFontDatabase::families().contains(formulas)) QVERIFY(!listed.contains(formulas));
    for (const QString &family : listed)
      QVERIFY2(!QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol), qPrintable(family));
  }

  // 5 is bold and underline; going from record to record must keep both styles intact, including
  // the underline bit that only bold and italic boxes are driven for.
  void showingARecordKeepsUnderline() {
    TForm1 &f = Open();
    f.Renderer().Style.LetterFontStyle = 5;  // bold and underline
    f.Renderer().Style.ValueFontStyle = 2;
    f.pcDesigner->setCurrentIndex(TForm1::pgFont);
    f.rbFontValue->setChecked(true);
    f.rbFontLetter->setChecked(true);
    QCOMPARE(int(f.Renderer().Style.LetterFontStyle), 5);
    QCOMPARE(int(f.Renderer().Style.ValueFontStyle), 2);
  }

  // Choosing Blank while the value record is shown must move back to the letter record and hide
  // the record buttons, since a blank tile has only one record.
  void blankTileState() {
    TForm1 &f = Open();
    f.pcDesigner->setCurrentIndex(TForm1::pgFont);
    f.rbFontValue->setChecked(true);
    f.rbBlank->setChecked(true);
    QCOMPARE(f.windowTitle(), QStringLiteral("Gildry - Blank"));
    QVERIFY(!f.pcDesigner->isTabVisible(TForm1::pgGradient));
    QVERIFY(f.pnScrollValue->isHidden());
    QVERIFY(f.rbFontLetter->isChecked());
    QVERIFY(f.rbFontLetter->isHidden() && f.rbFontValue->isHidden() && f.rbDropShadow->isHidden());
    QVERIFY(!f.cmbFont->isEnabled());
    // The picker shows the blank's colour and changes go there.
    f.pcDesigner->setCurrentIndex(TForm1::pgGame);
    f.pcDesigner->setCurrentIndex(TForm1::pgFont);
    QCOMPARE(f.clpkFont->PickColor(), f.Renderer().Style.BlankFontColor);
    TypeColour(f.clpkFont, 0, 100, 0);
    QCOMPARE(f.Renderer().Style.BlankFontColor, vorpane::imaging::MakeWinColor(0, 100, 0));
    f.cbFontItalic->setChecked(true);
    // Italic is added to the blank record's existing bold, giving 1 + 2 = 3.
    QCOMPARE(int(f.Renderer().Style.BlankFontStyle), 3);
    // Back in Normal the Gradient page and record buttons return; on Tessalin the drop shadow
    // stays hidden.
    f.rbNormal->setChecked(true);
    QVERIFY(f.pcDesigner->isTabVisible(TForm1::pgGradient));
    QVERIFY(!f.rbFontLetter->isHidden() && !f.rbFontValue->isHidden());
    QVERIFY(f.rbDropShadow->isHidden());
    QVERIFY(f.cmbFont->isEnabled());
  }

  // The drop shadow has only a colour, so the face and style controls are disabled while it is
  // chosen.
  void dropShadowOnlyForVorpane() {
    TForm1 &f = Open(true);
    f.pcDesigner->setCurrentIndex(TForm1::pgFont);
    f.rbDropShadow->setChecked(true);
    QVERIFY(!f.cmbFont->isEnabled() && !f.cbFontBold->isEnabled());
    QCOMPARE(f.clpkFont->PickColor(), 10526880);
    TypeColour(f.clpkFont, 7, 7, 7);
    QCOMPARE(f.Renderer().Style.DropShadowColor, vorpane::imaging::MakeWinColor(7, 7, 7));
  }

  // Stepping stops at the ends, Z and A for the letter and 10 and 1 for the value, so the extra
  // clicks are absorbed; the labels follow the renderer.
  void steppingTheFace() {
    TForm1 &f = Open();
    for (int i = 0; i < 20; ++i) f.btnFaceLetterUp->click();
    QCOMPARE(f.Renderer().FaceLetter, QStringLiteral("Z"));
    QCOMPARE(f.lbFaceLetter1->text(), QStringLiteral("Z"));
    f.btnFaceLetterDn->click();
    QCOMPARE(f.Renderer().FaceLetter, QStringLiteral("Y"));  // one step per click
    for (int i = 0; i < 30; ++i) f.btnFaceLetterDn->click();
    QCOMPARE(f.Renderer().FaceLetter, QStringLiteral("A"));
    for (int i = 0; i < 12; ++i) f.btnFaceValueUp->click();
    QCOMPARE(f.Renderer().FaceValue, 10);
    for (int i = 0; i < 12; ++i) f.btnFaceValueDn->click();
    QCOMPARE(f.Renderer().FaceValue, 1);
    QCOMPARE(f.lbFaceValue1->text(), QStringLiteral("1"));
  }

  // Dragging off a held arrow steps once and clicks nothing; the next click still steps.
  void releaseOffAnArrowKeepsTheNextClick() {
    TForm1 &f = Open();
    QToolButton *up = f.btnFaceLetterUp;
    const QString start = f.Renderer().FaceLetter;
    const QPoint inside = up->rect().center();
    const QPoint outside(up->width() + 40, inside.y());
    // Events are sent directly so that the move keeps the left button held, which QTest's move
    // helpers do not do.
    const auto send = [up](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
      QMouseEvent event(type, at, up->mapToGlobal(at), button, held, Qt::NoModifier);
      QApplication::sendEvent(up, &event);
    };
    // The press alone steps once; a release outside the button is not a click, so it must add no
    // second step.
    send(QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, outside, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, outside, Qt::LeftButton, Qt::NoButton);
    // The expected letters count from the starting letter, taking M when the renderer starts with
    // none.
    const QChar first = start.isEmpty() ? QLatin1Char('M') : start[0];
    QCOMPARE(f.Renderer().FaceLetter, QString(QChar(first.unicode() + 1)));
    // A normal click afterwards still steps once, so the press state from the drag was cleared.
    QTest::mouseClick(up, Qt::LeftButton, {}, inside);
    QCOMPARE(f.Renderer().FaceLetter, QString(QChar(first.unicode() + 2)));
  }

  // In actual size the tile is 31 pixels and sits centred in the panel: across its width, and down
  // within 120 pixels, (120-31)/2 = 44.
  void actualSizeCentresTheTile() {
    TForm1 &f = Open();
    f.cbActualSize->setChecked(true);
    QCOMPARE(f.PreviewImage().width(), 31);
    QCOMPARE(f.imPreview->geometry(),
             QRect((f.pnPreview->width() - 31) / 2, (120 - 31) / 2, 31, 31));
  }

  // Saving on Tessalin writes only Tessalin's file, leaves out the Vorpane-only DropShadowColor,
  // and reports one message ending " - saved".
  void saveWritesTheGamesFile() {
    TForm1 &f = Open();
    f.Renderer().Style.GradientStart = 4660;
    f.Renderer().Style.DropShadowColor = 1;
    f.pcDesigner->setCurrentIndex(TForm1::pgSaveRestore);
    f.btnSave->click();
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].endsWith(QStringLiteral(" - saved")));
    const QByteArray text = ReadAll(Path(false));
    QVERIFY(text.contains("GradientStart=4660"));
    QVERIFY(!text.contains("DropShadowColor"));
    QVERIFY(!QFile::exists(Path(true)));
  }

  // On Vorpane: Reset rereads what was saved (77, skin on) and drops the unsaved 99 and skin off.
  void resetRereadsAndDefaultRestores() {
    TForm1 &f = Open(true);
    f.pcDesigner->setCurrentIndex(TForm1::pgSaveRestore);
    f.Renderer().Style.GradientEnd = 77;
    f.btnSave->click();
    f.Renderer().Style.GradientEnd = 99;
    f.Renderer().Style.SkinEnabled = false;
    f.btnReset->click();
    QCOMPARE(f.Renderer().Style.GradientEnd, 77);
    QVERIFY(f.cbSkinned->isChecked() && f.SkinActive());
    // Save then Reset changes nothing.
    const auto saved = f.Renderer().Style;
    f.btnSave->click();
    f.btnReset->click();
    QVERIFY(f.Renderer().Style == saved);
    // Default writes the default text into the file byte for byte and loads it again.
    f.btnRestore->click();
    QCOMPARE(ReadAll(Path(true)), *DefaultStyleText(true));
    QCOMPARE(f.Renderer().Style.GradientEnd, 11591904);
  }

  // Unticking the box writes SkinEnabled and takes the skin off at once.
  void skinFollowsTheBox() {
    TForm1 &f = Open();
    QVERIFY(f.SkinActive());
    f.cbSkinned->setChecked(false);
    QVERIFY(!f.Renderer().Style.SkinEnabled);
    QVERIFY(!f.SkinActive());
  }

  // The Save/Restore page shows three 46-pixel tiles side by side; opening it changes neither
  // actual size nor the tile state.
  void testStripShowsThreeTiles() {
    TForm1 &f = Open(true);
    f.pcDesigner->setCurrentIndex(TForm1::pgSaveRestore);
    QCOMPARE(f.TestImage().size(), QSize(3 * 46, 46));
    QVERIFY(!f.Renderer().ActualSize);
    QVERIFY(f.Renderer().TileState == TTileState::tsNormal);
  }

  // The damaged file is in place before the window exists, so the first read finds a negative
  // colour, one far out of range and a word instead of a number.
  void damagedStyleIsToldOnceOverTheWindow() {
    dir_ = std::make_unique<QTemporaryDir>();
    QByteArray text = *DefaultStyleText(false);
    text.replace("GradientStart=15728639", "GradientStart=-5");
    text.replace("LetterFontColor=0", "LetterFontColor=-2147483643");
    text.replace("GradientEndHot=11579568", "GradientEndHot=light grey");
    WriteAll(Path(false), text);

    // Each message box is read and closed as it comes up.
    struct Seen {
      QString text;
      bool windowShown;
      bool overTheWindow;
    };
    QList<Seen> boxes;
    QTimer watch;
    // A timer polls every 20 ms for a modal box, records it and accepts it, since a modal box
    // would otherwise block the test.
    connect(&watch, &QTimer::timeout, this, [&] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box) return;
      // form_ is still empty while the constructor runs, so a box raised there is recorded with
      // windowShown false.
      const bool shown = form_ && form_->isVisible();
      const bool over = shown && box->parentWidget() == form_.get() &&
                        form_->frameGeometry().contains(box->frameGeometry().center());
      boxes << Seen{box->text(), shown, over};
      box->accept();
    });
    watch.start(20);
    form_ = std::make_unique<TForm1>(dir_->path());
    form_->ShowCentred();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // All three bad values come together in one box, shown over the visible window and naming each
    // key, the bad text and the file.
    QTRY_COMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].windowShown);
    QVERIFY(boxes[0].overTheWindow);
    for (const char *value : {"GradientStart", "LetterFontColor", "GradientEndHot", "light grey",
                              "ConfigTessalin.ini"})
      QVERIFY2(boxes[0].text.contains(QLatin1String(value)), value);
    // Drawing the tile again, on any page, tells nothing new.
    QTest::mouseClick(form_->cbActualSize, Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(form_->cbActualSize->isChecked());
    form_->pcDesigner->setCurrentIndex(TForm1::pgSaveRestore);
    // The wait gives any further box time to come up before the count is checked.
    QTest::qWait(200);
    QCOMPARE(boxes.size(), 1);
    // Reading the file again tells it again, once.
    QTest::mouseClick(form_->btnReset, Qt::LeftButton);
    QTRY_COMPARE(boxes.size(), 2);
    QTest::qWait(200);
    QCOMPARE(boxes.size(), 2);
  }

  // The file handler is process-wide and sends local URLs to the catcher instead of the desktop;
  // it is removed at the end.
  void aboutLinksOpenTheInstalledDocumentation() {
    TForm1 &f = Open();
    f.ShowCentred();
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    f.pcDesigner->setCurrentIndex(TForm1::pgAbout);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QStringList boxes;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
      if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        boxes << box->text();
        box->accept();
      }
    });
    watch.start(20);

    // Not installed: said so, nothing opened.
    QTest::mouseClick(f.imVorpane, Qt::LeftButton, {}, QPoint(16, 16));
    QTRY_COMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].contains(QStringLiteral("doc")));
    QVERIFY(catcher.opened.isEmpty());

    for (const char *doc : {"doc/Gildry", "doc/Vorpane"}) {
      QVERIFY(QDir(dir_->path()).mkpath(QLatin1String(doc)));
      WriteAll(dir_->filePath(QLatin1String(doc) + QStringLiteral("/index.html")), "<html></html>");
    }
    QTest::mouseClick(f.imVorpane, Qt::LeftButton, {}, QPoint(16, 16));
    // The click lands near the label's right end, where its link text is.
    QTest::mouseClick(f.lbWebsite, Qt::LeftButton, {}, QPoint(f.lbWebsite->width() - 10, 7));
    // The Vorpane icon opens Vorpane's index page and the website label Gildry's, in the order
    // they were clicked.
    QTRY_COMPARE(catcher.opened.size(), 2);
    QCOMPARE(catcher.opened[0],
             QUrl::fromLocalFile(dir_->filePath(QStringLiteral("doc/Vorpane/index.html"))));
    QCOMPARE(catcher.opened[1],
             QUrl::fromLocalFile(dir_->filePath(QStringLiteral("doc/Gildry/index.html"))));
    // Tessalin's icon is a picture, not a link.
    QCOMPARE(f.imTessalin->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(f.imTessalin, Qt::LeftButton, {}, QPoint(16, 16));
    QTest::qWait(100);
    QCOMPARE(catcher.opened.size(), 2);
    QCOMPARE(boxes.size(), 1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  }

  // Saves a picture of every page for both games, and the Font page without the skin, into the
  // grab folder.
  void grabPages() {
    for (const bool vorpane : {false, true}) {
      TForm1 &f = Open(vorpane);
      for (int page = 0; page < f.pcDesigner->count(); ++page) {
        f.pcDesigner->setCurrentIndex(page);
        const QString name = QStringLiteral(GILDRY_GRAB_DIR "/%1-page%2.png")
                                 .arg(vorpane ? QStringLiteral("vorpane") : QStringLiteral("tessalin"))
                                 .arg(page);
        QVERIFY(f.grab().save(name));
      }
    }
    TForm1 &plain = Open();
    plain.cbSkinned->setChecked(false);
    plain.pcDesigner->setCurrentIndex(TForm1::pgFont);
    QVERIFY(plain.grab().save(QStringLiteral(GILDRY_GRAB_DIR "/plain-font.png")));
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(EditorWindowTest)
#include "EditorWindowTest.moc"
