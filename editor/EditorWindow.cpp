/*
 * The style editor window. The constructor builds six tab pages, creates the TKzTileMaker that
 * owns the style record and renders tiles, fills the controls from it, and connects the handlers
 * last. Radio buttons choose which style field a picker or control edits. Page and selection
 * handlers load that field into the picker with SetPickColor, and the colorChanged, font and step
 * handlers write back into renderer_->Style and redraw the preview. A single preview panel moves
 * between the Game, Gradient and Font pages. Style warnings are gathered and shown in one box once
 * the window is visible, except during a save.
 */
#include "editor/EditorWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "editor/Look.h"
#include "game/controls/SharedResources.h"
#include "imaging/Gradients.h"

namespace gildry {

using vorpane::imaging::FillVerticalGradient;
using vorpane::imaging::fsBold;
using vorpane::imaging::fsItalic;
using vorpane::imaging::goVertical;
using vorpane::imaging::ToQColor;
using vorpane::imaging::FromQColor;

namespace {

// Client size of the fixed window; the tab widget fills all of it.
constexpr int kClientWidth = 395, kClientHeight = 185;

// A sunken frame at a fixed geometry; the pages are laid out in absolute pixels rather than with
// layouts.
QFrame *LoweredPanel(QWidget *parent, const QRect &geometry) {
  auto *panel = new QFrame(parent);
  MakeLowered(panel);
  panel->setGeometry(geometry);
  return panel;
}

QRadioButton *Radio(QWidget *parent, const QString &text, int x, int y, int w = 110, int h = 17) {
  auto *button = new QRadioButton(text, parent);
  button->setGeometry(x, y, w, h);
  return button;
}

// A 32 x 32 tile-like icon with a letter, for the About page.
QPixmap LetterIcon(QChar letter, const QColor &top, const QColor &bottom) {
  // A transparent ARGB canvas, so the rounded corners show whatever lies behind the icon.
  QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, 32, 32);
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  p.setBrush(gradient);
  p.setPen(QPen(QColor(60, 60, 60), 1));
  // The half-pixel offset puts the 1-pixel pen on pixel centres, giving a crisp border inside the
  // 32 x 32 image.
  p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
  p.setFont(ArialPx(22, true));
  p.setPen(QColor(20, 20, 20));
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString(letter));
  return QPixmap::fromImage(image);
}

}  // namespace

TForm1::TForm1(const QString &folder, const QString &userFolder, QWidget *parent) : QWidget(parent) {
  // A fixed-size window with minimise and close buttons but no maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(WindowFont());
  setWindowTitle(QStringLiteral("Gildry - Normal"));
  setFixedSize(kClientWidth, kClientHeight);

  pcDesigner = new QTabWidget(this);
  pcDesigner->setGeometry(0, 0, kClientWidth, kClientHeight);
  // Six tabs in a fixed width: squeeze them rather than scroll in the plain style.
  pcDesigner->setUsesScrollButtons(false);
  pcDesigner->setElideMode(Qt::ElideNone);
  UseCompactTabs(pcDesigner->tabBar());
  const char *const titles[] = {"Game", "Gradient", "Font", "Background", "Save / Restore",
                                "About"};
  // pages is filled in the order of titles and then indexed by the pg constants, so those
  // constants must run 0..5 in the same order.
  QWidget *pages[6];
  for (int i = 0; i < 6; ++i) {
    pages[i] = new QWidget;
    pcDesigner->addTab(pages[i], QString::fromLatin1(titles[i]));
  }
  BuildGamePage(pages[pgGame]);
  BuildGradientPage(pages[pgGradient]);
  BuildFontPage(pages[pgFont]);
  BuildBackgroundPage(pages[pgBackground]);
  BuildSaveRestorePage(pages[pgSaveRestore]);
  BuildAboutPage(pages[pgAbout]);

  // The renderer is created only after every control exists, because the lines below set controls
  // from its state.
  renderer_ = std::make_unique<TKzTileMaker>(vorpane::imaging::TTileMakerVariant::Editor, folder, userFolder);
  renderer_->OnInformation = [this](const QString &text) {
    QMessageBox::information(this, QStringLiteral("Gildry"), text);
  };
  // Problems of loading the style are told once the window is on the screen.
  styleWarnings_ = renderer_->Warnings;
  // Later warnings arrive through this callback; those from the load in the constructor were taken
  // from renderer_->Warnings just above.
  renderer_->OnWarning = [this](const QString &text) { TellStyleWarning(text); };
  // Checked before the handlers are connected, so this selects the game without running
  // rbGameClick.
  if (renderer_->ForVorpane) rbVorpane->setChecked(true);
  // Drop Shadow shows only when ForVorpane is set, and the face value only when IsTessalin()
  // holds; rbGameClick redoes this when the game changes.
  rbDropShadow->setVisible(renderer_->ForVorpane);
  rbFontValue->setVisible(IsTessalin());
  pnScrollValue->setVisible(IsTessalin());

  ApplySkin();
  cbSkinned->setChecked(renderer_->Style.SkinEnabled);

  lbFaceLetter1->setText(renderer_->FaceLetter);
  lbFaceValue1->setText(QString::number(renderer_->FaceValue));
  RefreshPreview();

  // The backdrop image uses the background picker's cursor as its eyedropper.
  imBack->setCursor(clpkBackground->PickCursor());
  DrawBackdrop();

  redInstructions->setHtml(
      QString::fromUtf8(vorpane::LoadResourceBytes(QStringLiteral("Instructions"))));
  const QPixmap icon = LetterIcon(QLatin1Char('G'), QColor(255, 250, 235), QColor(210, 170, 90));
  setWindowIcon(icon);
  imIcon->setPixmap(icon);

  // Connected last: building the controls must not run the handlers.
  connect(pcDesigner, &QTabWidget::currentChanged, this, &TForm1::pcDesignerChange);
  // toggled fires for the button going off as well as for the one coming on; the on test runs each
  // handler once per change.
  for (QRadioButton *rb : {rbTessalin, rbVorpane})
    connect(rb, &QRadioButton::toggled, this, [this](bool on) {
      if (on) rbGameClick();
    });
  // Tags 0, 1 and 2 are the Normal, Blank and Hot states that rbTileStateClick switches on.
  const std::pair<QRadioButton *, int> states[] = {{rbNormal, 0}, {rbBlank, 1}, {rbHot, 2}};
  for (const auto &[rb, tag] : states)
    connect(rb, &QRadioButton::toggled, this, [this, tag = tag](bool on) {
      if (on) rbTileStateClick(tag);
    });
  for (QToolButton *b : {btnFaceLetterDn, btnFaceLetterUp, btnFaceValueDn, btnFaceValueUp}) {
    const bool letter = b == btnFaceLetterDn || b == btnFaceLetterUp;
    // A press starts afresh: a release off the button armed the swallow without a click.
    connect(b, &QToolButton::pressed, this, [this] { lastReleasedButton_ = nullptr; });
    // clicked repeats while auto-repeat runs; the preview is redrawn on release, in
    // btnStepMouseUp.
    connect(b, &QToolButton::clicked, this, [this, b, letter] { btnStepClick(b, letter); });
    connect(b, &QToolButton::released, this, [this, b, letter] { btnStepMouseUp(b, letter); });
  }
  connect(cbActualSize, &QCheckBox::toggled, this, &TForm1::cbActualSizeClick);
  connect(cbSkinned, &QCheckBox::toggled, this, &TForm1::cbSkinnedClick);
  connect(rbGradientStart, &QRadioButton::toggled, this, [this](bool on) { if (on) rb2Click(0); });
  connect(rbGradientEnd, &QRadioButton::toggled, this, [this](bool on) { if (on) rb2Click(1); });
  connect(clpkGradient, &TkzColorPicker::colorChanged, this,
          [this](TkzColorPicker *, WinColor c) { clpkGradientColorChange(c); });
  for (QRadioButton *rb : {rbFontLetter, rbFontValue, rbDropShadow})
    connect(rb, &QRadioButton::toggled, this, [this](bool on) { if (on) rbFontClick(); });
  connect(cmbFont, &QComboBox::currentIndexChanged, this, [this] { cmbFontChange(); });
  connect(cbFontBold, &QCheckBox::toggled, this, &TForm1::cbFontStyleClick);
  connect(cbFontItalic, &QCheckBox::toggled, this, &TForm1::cbFontStyleClick);
  connect(clpkFont, &TkzColorPicker::colorChanged, this,
          [this](TkzColorPicker *, WinColor c) { clpkFontColorChange(c); });
  connect(rbBackStart, &QRadioButton::toggled, this, [this](bool on) { if (on) rbBackClick(0); });
  connect(rbBackEnd, &QRadioButton::toggled, this, [this](bool on) { if (on) rbBackClick(1); });
  connect(clpkBackground, &TkzColorPicker::colorChanged, this,
          [this](TkzColorPicker *, WinColor c) { clpkBackgroundColorChange(c); });
  // Both images report clicks to one handler, which uses the current page to decide which picker
  // and image apply.
  connect(imPreview, &TClickImage::mouseDown, this, &TForm1::imMouseDown);
  connect(imBack, &TClickImage::mouseDown, this, &TForm1::imMouseDown);
  // Tags 0, 1 and 2 are save, reload the saved style, and restore defaults.
  connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveRestoreClick(0); });
  connect(btnReset, &QPushButton::clicked, this, [this] { btnSaveRestoreClick(1); });
  connect(btnRestore, &QPushButton::clicked, this, [this] { btnSaveRestoreClick(2); });
}

TForm1::~TForm1() = default;

// Centred on the full geometry of the window's screen; with no screen known, the window opens
// wherever Qt places it.
void TForm1::ShowCentred() {
  if (const QScreen *screen = this->screen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  show();
}

void TForm1::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Deferred to the event loop, so the warning box comes after the window has appeared;
  // ShowStyleWarnings returns early while the window is not yet visible.
  if (!styleWarnings_.isEmpty()) QTimer::singleShot(0, this, &TForm1::ShowStyleWarnings);
}

// ---- Warnings ------------------------------------------------------------------------

void TForm1::TellStyleWarning(const QString &text) {
  // During a save, each warning gets its own box at once.
  if (saving_) {
    QMessageBox::warning(this, QStringLiteral("Gildry"), text);
    return;
  }
  // Every value of one load goes into one message, shown after the handler that loaded
  // or drew the style has finished.
  if (styleWarnings_.isEmpty()) QTimer::singleShot(0, this, &TForm1::ShowStyleWarnings);
  styleWarnings_ << text;
}

void TForm1::ShowStyleWarnings() {
  // Before the window is shown, its show event brings us back.
  if (!isVisible() || styleWarnings_.isEmpty()) return;
  // The list is emptied before the modal box opens, so warnings raised while the box is shown
  // start a new batch.
  const QStringList values = std::exchange(styleWarnings_, {});
  QMessageBox::warning(
      this, QStringLiteral("Gildry"),
      QStringLiteral("%1 holds values that cannot be used. Each was replaced by its default:\n\n%2")
          .arg(QDir::toNativeSeparators(renderer_->StylePath()),
               values.join(QLatin1Char('\n'))));
}

// ---- Building the pages ------------------------------------------------------------

void TForm1::BuildGamePage(QWidget *page) {
  // rbTessalin starts checked, and the constructor may then check rbVorpane from the renderer's
  // state.
  rbTessalin = Radio(page, QStringLiteral(" Tessalin"), 168, 8, 153);
  rbVorpane = Radio(page, QStringLiteral(" Vorpane"), 168, 32, 140);
  SetOwnFont(rbTessalin, ArialPx(13, true));
  SetOwnFont(rbVorpane, ArialPx(13, true));
  rbTessalin->setChecked(true);

  // The preview panel is created on this page, but pcDesignerChange re-parents it into the
  // Gradient and Font pages as well.
  pnPreview = LoweredPanel(page, QRect(0, 0, 153, 156));
  imPreview = new TClickImage(pnPreview);
  imPreview->move(27, 11);
  cbActualSize = new QCheckBox(QStringLiteral("Actual size"), pnPreview);
  cbActualSize->setGeometry(40, 128, 85, 17);

  cbSkinned = new QCheckBox(QStringLiteral("Skinned"), page);
  cbSkinned->setGeometry(312, 32, 75, 17);

  pnTileState = LoweredPanel(page, QRect(176, 56, 190, 29));
  rbNormal = Radio(pnTileState, QStringLiteral("Normal"), 8, 7, 62);
  rbBlank = Radio(pnTileState, QStringLiteral("Blank"), 76, 7, 56);
  rbHot = Radio(pnTileState, QStringLiteral("Hot"), 144, 7, 44);
  rbNormal->setToolTip(QStringLiteral("Normal tile"));
  rbBlank->setToolTip(QStringLiteral("Blank tile"));
  rbHot->setToolTip(QStringLiteral("'Hot' tile"));
  rbNormal->setChecked(true);

  // Builds one stepper row. The arrow buttons and the value label are handed back through the
  // reference parameters, so the caller's members point at them.
  auto scroller = [](QWidget *parent, const QString &caption, QToolButton *&dn,
                     QToolButton *&up, QLabel *&shown, int top) {
    QFrame *panel = LoweredPanel(parent, QRect(176, top, 190, 29));
    auto *label = new QLabel(caption, panel);
    label->setGeometry(8, 6, 64, 17);
    dn = new QToolButton(panel);
    up = new QToolButton(panel);
    dn->setArrowType(Qt::LeftArrow);
    up->setArrowType(Qt::RightArrow);
    dn->setGeometry(74, 4, 23, 22);
    up->setGeometry(122, 4, 23, 22);
    for (QToolButton *b : {dn, up}) {
      // Holding an arrow repeats after 400 ms, then every 100 ms; btnStepMouseUp redraws the tile
      // only at the final release.
      b->setAutoRepeat(true);
      b->setAutoRepeatDelay(400);
      b->setAutoRepeatInterval(100);
    }
    shown = new QLabel(panel);
    shown->setGeometry(99, 5, 20, 19);
    shown->setAlignment(Qt::AlignCenter);
    SetOwnFont(shown, ArialPx(16, true));
    return panel;
  };
  // The face letter row sits at y 88 and the face value row at y 120, in the same column as the
  // tile-state panel.
  pnScrollLetter = scroller(page, QStringLiteral("Face letter"), btnFaceLetterDn,
                            btnFaceLetterUp, lbFaceLetter1, 88);
  pnScrollValue = scroller(page, QStringLiteral("Face value"), btnFaceValueDn, btnFaceValueUp,
                           lbFaceValue1, 120);
}

void TForm1::BuildGradientPage(QWidget *page) {
  // Each colour page has its own picker at the same place, x 156, with its record radios to the
  // right at x 264.
  clpkGradient = new TkzColorPicker(page);
  clpkGradient->move(156, 0);
  rbGradientStart = Radio(page, QStringLiteral("Gradient start"), 264, 90);
  rbGradientEnd = Radio(page, QStringLiteral("Gradient end"), 264, 114);
  rbGradientStart->setChecked(true);
}

void TForm1::BuildFontPage(QWidget *page) {
  pnFont = LoweredPanel(page, QRect(259, 0, 124, 56));
  // ShowFont selects entries in this list by name.
  cmbFont = new TFontBox(pnFont);
  cmbFont->setGeometry(3, 5, 118, 22);
  cbFontBold = new QCheckBox(QStringLiteral("Bold"), pnFont);
  cbFontBold->setGeometry(9, 34, 60, 17);
  cbFontItalic = new QCheckBox(QStringLiteral("Italic"), pnFont);
  cbFontItalic->setGeometry(74, 34, 48, 17);
  clpkFont = new TkzColorPicker(page);
  clpkFont->move(156, 0);
  rbFontLetter = Radio(page, QStringLiteral("Letter"), 264, 90);
  rbFontValue = Radio(page, QStringLiteral("Value"), 264, 114);
  // Value and Drop Shadow share one spot; the constructor, rbGameClick and rbTileStateClick set
  // their visibility according to the game.
  rbDropShadow = Radio(page, QStringLiteral("Drop Shadow"), 264, 114);
  rbFontLetter->setChecked(true);
}

void TForm1::BuildBackgroundPage(QWidget *page) {
  pnBack = LoweredPanel(page, QRect(0, 0, 153, 156));
  imBack = new TClickImage(pnBack);
  // The image fills the panel's contents, and DrawBackdrop scales its picture to this size, so
  // click positions map straight onto backImage_.
  imBack->setGeometry(pnBack->contentsRect());
  clpkBackground = new TkzColorPicker(page);
  clpkBackground->move(156, 0);
  rbBackStart = Radio(page, QStringLiteral("Gradient start"), 264, 90);
  rbBackEnd = Radio(page, QStringLiteral("Gradient end"), 264, 114);
  rbBackStart->setChecked(true);
}

void TForm1::BuildSaveRestorePage(QWidget *page) {
  pnTest = LoweredPanel(page, QRect(0, 0, 153, 156));
  // DrawTestStrip gives imTest its real geometry each time it draws.
  imTest = new QLabel(pnTest);
  imTest->setGeometry(27, 11, 100, 46);
  auto button = [](QWidget *parent, const QString &text, const QString &hint, int x) {
    auto *b = new QPushButton(text, parent);
    b->setGeometry(x, 120, 75, 25);
    SetOwnFont(b, ArialPx(12));
    b->setToolTip(hint);
    return b;
  };
  // Save sits inside the test panel, while Reset and Default sit on the page beside it.
  btnSave = button(pnTest, QStringLiteral("Save"), QStringLiteral("Save settings"), 38);
  btnReset = button(page, QStringLiteral("Reset"), QStringLiteral("Reset to last saved settings"),
                    192);
  btnRestore = button(page, QStringLiteral("Default"), QStringLiteral("Restore default settings"),
                      288);
}

void TForm1::BuildAboutPage(QWidget *page) {
  imIcon = new QLabel(page);
  imIcon->setGeometry(15, 8, 32, 32);
  // Tessalin is not ours to document: its icon is a picture, not a link.
  imTessalin = new TClickImage(page);
  imTessalin->setGeometry(15, 53, 32, 32);
  imTessalin->setPixmap(LetterIcon(QLatin1Char('T'), QColor(235, 245, 255), QColor(90, 140, 210)));
  imTessalin->setToolTip(QStringLiteral("Tessalin"));
  imVorpane = new TClickImage(page);
  imVorpane->setGeometry(15, 98, 32, 32);
  imVorpane->setPixmap(LetterIcon(QLatin1Char('V'), QColor(255, 255, 240), QColor(224, 224, 176)));
  imVorpane->setCursor(Qt::PointingHandCursor);
  imVorpane->setToolTip(QStringLiteral("Click to read Vorpane's help"));
  // A click opens the document for tag 2; InternetClick reports a missing file itself.
  connect(imVorpane, &TClickImage::mouseDown, this, [this] { InternetClick(2); });
  lbWebsite = new QLabel(page);
  lbWebsite->setGeometry(237, 137, 141, 14);
  lbWebsite->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbWebsite->setText(QStringLiteral("<a href=\"gildry\" style=\"color: #2fa84f;\">Gildry documentation</a>"));
  lbWebsite->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  lbWebsite->setToolTip(QStringLiteral("Click to read these instructions in the browser"));
  // The href is not used: any activated link opens the document for tag 0.
  connect(lbWebsite, &QLabel::linkActivated, this, [this] { InternetClick(0); });
  redInstructions = new QTextBrowser(page);
  redInstructions->setGeometry(66, 8, 313, 122);
  redInstructions->setReadOnly(true);
  // Links inside the instructions do not make the viewer navigate away from them.
  redInstructions->setOpenLinks(false);
  redInstructions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A palette, not a style sheet of its own: a control with its own sheet loses its
  // font whenever it is polished again.
  QPalette white = redInstructions->palette();
  white.setColor(QPalette::Base, Qt::white);
  white.setColor(QPalette::Text, Qt::black);
  redInstructions->setPalette(white);
}

// ---- Drawing -------------------------------------------------------------------------

void TForm1::RefreshPreview() {
  // copy() takes a deep copy, so previewImage_, which imMouseDown samples, keeps these pixels
  // whatever the renderer later does with its own image.
  previewImage_ = renderer_->RenderTile().copy();
  imPreview->setPixmap(QPixmap::fromImage(previewImage_));
  // The label takes the tile's size; callers re-centre it with CentrePreview when that size can
  // change.
  imPreview->resize(previewImage_.size());
}

void TForm1::CentrePreview() {
  // Centred horizontally in the panel and vertically within its top 120 pixels, above the Actual
  // size box at y 128; for example, a 100-pixel tile in the 153-wide panel lands at x 26.
  imPreview->move((pnPreview->width() - imPreview->width()) / 2,
                  (120 - imPreview->height()) / 2);
}

void TForm1::DrawBackdrop() {
  const auto &style = renderer_->Style;
  QImage backdrop;
  FillVerticalGradient(goVertical, {style.FullScreenStartColor, style.FullScreenEndColor},
                       backdrop, 128);
  // FastTransformation picks nearest pixels, so the stretch adds no blended colours between the
  // gradient's rows.
  backImage_ = backdrop.scaled(imBack->size(), Qt::IgnoreAspectRatio,
                               Qt::FastTransformation);
  imBack->setPixmap(QPixmap::fromImage(backImage_));
}

void TForm1::DrawTestStrip() {
  // Hidden while it is rebuilt, and shown again with the new strip at the end.
  imTest->hide();
  const TTileState saved = renderer_->TileState;
  // The strip always shows real size and all three states, whatever the Game page has chosen; both
  // settings are put back below.
  renderer_->ActualSize = true;
  renderer_->TileState = TTileState::tsNormal;
  const QImage normal = renderer_->RenderTile().copy();
  const int w = normal.width(), h = normal.height();
  // Three tiles side by side, centred like the preview; for example, 40-pixel tiles make a
  // 120-wide strip starting at x 16 in the 153-wide panel.
  imTest->setGeometry((pnTest->width() - 3 * w) / 2, (120 - h) / 2, 3 * w, h);
  testImage_ = QImage(3 * w, h, QImage::Format_RGB32);
  testImage_.fill(Qt::black);
  {
    QPainter p(&testImage_);
    p.drawImage(0, 0, normal);
    renderer_->TileState = TTileState::tsBlank;
    p.drawImage(w, 0, renderer_->RenderTile());
    renderer_->TileState = TTileState::tsHot;
    p.drawImage(2 * w, 0, renderer_->RenderTile());
  }
  // Restored from the saved state and from the check box, so the Game page's preview is
  // unaffected.
  renderer_->TileState = saved;
  renderer_->ActualSize = cbActualSize->isChecked();
  imTest->setPixmap(QPixmap::fromImage(testImage_));
  imTest->show();
}

void TForm1::ApplySkin() {
  // An enabled skin puts the Skin1 style sheet from the resources onto the whole window; an empty
  // sheet returns to the platform look.
  if (renderer_->Style.SkinEnabled)
    setStyleSheet(QString::fromUtf8(vorpane::LoadResourceBytes(QStringLiteral("Skin1"))));
  else
    setStyleSheet(QString());
  HoldFonts(this);
}

// Selects the face in the list; "Arial" and the like are found through the family
// fontconfig substitutes. The style keeps the name it holds.
void TForm1::ShowFont(const QString &name, int style) {
  // settingFont_ stops cmbFontChange and cbFontStyleClick from writing these code-made selections
  // back into the style.
  settingFont_ = true;
  int index = cmbFont->findText(name, Qt::MatchFixedString);
  if (index < 0) index = cmbFont->findText(QFontInfo(QFont(name)).family(), Qt::MatchFixedString);
  // With neither name found, the index is -1 and the list shows no selection.
  cmbFont->setCurrentIndex(index);
  cbFontBold->setChecked(style & fsBold);
  cbFontItalic->setChecked(style & fsItalic);
  settingFont_ = false;
}

// ---- Handlers ------------------------------------------------------------------------

void TForm1::pcDesignerChange(int index) {
  // The eyedropper cursor is set below only on pages that pick from the preview.
  imPreview->setCursor(Qt::ArrowCursor);
  const auto &style = renderer_->Style;
  const bool normal = renderer_->TileState == TTileState::tsNormal;
  switch (index) {
    case pgGame:
    case pgGradient:
    case pgFont:
      // The single preview panel follows the Game, Gradient and Font pages; lower() keeps it
      // beneath each page's own controls.
      pnPreview->setParent(pcDesigner->widget(index));
      pnPreview->move(0, 0);
      pnPreview->show();
      pnPreview->lower();
      break;
    default:
      break;
  }
  if (index == pgGradient) {
    imPreview->setCursor(clpkGradient->PickCursor());
    const bool start = rbGradientStart->isChecked();
    // In the Blank state neither branch runs, because rbTileStateClick hides the Gradient tab in
    // that state.
    if (normal)
      clpkGradient->SetPickColor(start ? style.GradientStart : style.GradientEnd);
    else if (renderer_->TileState == TTileState::tsHot)
      clpkGradient->SetPickColor(start ? style.GradientStartHot : style.GradientEndHot);
  } else if (index == pgFont) {
    imPreview->setCursor(clpkFont->PickCursor());
    // Shows the whole record, colour included, so the picker never offers the colour
    // of another record than the one its changes go to.
    rbFontClick();
  } else if (index == pgBackground) {
    clpkBackground->SetPickColor(rbBackStart->isChecked() ? style.FullScreenStartColor
                                                          : style.FullScreenEndColor);
  } else if (index == pgSaveRestore) {
    // The test strip is rendered afresh each time the page is opened.
    DrawTestStrip();
  }
}

void TForm1::rbGameClick() {
  // Ignores toggles made before the window is shown.
  if (!isVisible()) return;
  // The renderer switches game, and its style's skin flag is then read back into the check box.
  renderer_->SetForVorpane(!rbTessalin->isChecked());
  ApplySkin();
  cbSkinned->setChecked(renderer_->Style.SkinEnabled);
  // Checking a radio that was off runs its handler; for example, rbNormal coming on from Blank
  // runs rbTileStateClick(0), which returns the renderer to the normal state.
  rbNormal->setChecked(true);
  rbGradientStart->setChecked(true);
  rbFontLetter->setChecked(true);
  pnScrollValue->setVisible(IsTessalin());
  rbFontValue->setVisible(IsTessalin());
  rbDropShadow->setVisible(renderer_->ForVorpane);
  RefreshPreview();
  CentrePreview();
  DrawBackdrop();
}

void TForm1::rbTileStateClick(int tag) {
  const bool tessalin = IsTessalin();
  // Blank tiles have no gradient or face value, so the Gradient tab and the value row go, and the
  // Font tab keeps only the letter record with its face list disabled.
  if (tag == 1) {  // Blank
    pnScrollValue->hide();
    pcDesigner->setTabVisible(pgGradient, false);
    pcDesigner->setTabVisible(pgFont, true);
    pnFont->show();
    // Checked before hiding, so the Font page edits the letter record, which is the only one that
    // applies here.
    rbFontLetter->setChecked(true);
    rbFontLetter->hide();
    rbFontValue->hide();
    rbDropShadow->hide();
    cmbFont->setEnabled(false);
    renderer_->TileState = TTileState::tsBlank;
    setWindowTitle(QStringLiteral("Gildry - Blank"));
  } else {
    pnScrollValue->setVisible(tessalin);
    pcDesigner->setTabVisible(pgGradient, true);
    // Only Normal shows the Font tab; Hot edits gradient colours alone.
    pcDesigner->setTabVisible(pgFont, tag == 0);
    if (tag == 0) {
      pnFont->show();
      rbFontLetter->show();
      rbFontValue->setVisible(tessalin);
      rbDropShadow->setVisible(!tessalin);
      cmbFont->setEnabled(true);
      renderer_->TileState = TTileState::tsNormal;
      setWindowTitle(QStringLiteral("Gildry - Normal"));
    } else {
      renderer_->TileState = TTileState::tsHot;
      setWindowTitle(QStringLiteral("Gildry - Hot"));
    }
  }
  pcDesigner->update();
  RefreshPreview();
}

void TForm1::btnStepClick(QToolButton *sender, bool letter) {
  // The clicked that follows a release already handled by btnStepMouseUp is swallowed, so one
  // press steps only once.
  if (sender == lastReleasedButton_) {
    lastReleasedButton_ = nullptr;
    return;
  }
  // -1 for the left arrows, 1 for the right ones.
  const int tag = (sender == btnFaceLetterDn || sender == btnFaceValueDn) ? -1 : 1;
  if (letter) {
    QString &face = renderer_->FaceLetter;
    // An empty letter steps from M. The bounds compare the whole text with A and Z: C steps down
    // to B, while A stepping down or Z stepping up stays put.
    const QChar first = face.isEmpty() ? QLatin1Char('M') : face[0];
    if (tag == -1 && face > QLatin1String("A"))
      face = QString(QChar(first.unicode() - 1));
    else if (tag == 1 && face < QLatin1String("Z"))
      face = QString(QChar(first.unicode() + 1));
    lbFaceLetter1->setText(face);
  } else {
    int &value = renderer_->FaceValue;
    // The face value stays within 1..10.
    if (tag == -1 && value > 1) --value;
    if (tag == 1 && value < 10) ++value;
    lbFaceValue1->setText(QString::number(value));
  }
  // Cleared here, so only btnStepMouseUp, which sets it after calling this method, arms the
  // swallow.
  lastReleasedButton_ = nullptr;
}

// Qt sends released before the final clicked; the auto-repeat's own releases come while
// the button is still down and only the last one draws the tile.
void TForm1::btnStepMouseUp(QToolButton *sender, bool letter) {
  if (sender->isDown()) return;
  btnStepClick(sender, letter);
  // Armed after the step, because btnStepClick clears it on its way out; the clicked that Qt sends
  // next then finds it set.
  lastReleasedButton_ = sender;
  RefreshPreview();
}

void TForm1::cbActualSizeClick() {
  // The tile's size changes with this flag, so the preview is re-centred.
  renderer_->ActualSize = cbActualSize->isChecked();
  RefreshPreview();
  CentrePreview();
}

void TForm1::cbSkinnedClick() {
  renderer_->Style.SkinEnabled = cbSkinned->isChecked();
  ApplySkin();
}

void TForm1::rb2Click(int tag) {
  const auto &style = renderer_->Style;
  // Any state other than Normal loads the hot pair.
  if (renderer_->TileState == TTileState::tsNormal)
    clpkGradient->SetPickColor(tag == 0 ? style.GradientStart : style.GradientEnd);
  else
    clpkGradient->SetPickColor(tag == 0 ? style.GradientStartHot : style.GradientEndHot);
}

void TForm1::clpkGradientColorChange(WinColor c) {
  auto &style = renderer_->Style;
  const bool start = rbGradientStart->isChecked();
  // The field written is decided by the Normal radio and the start/end radio at the moment of the
  // change.
  if (rbNormal->isChecked())
    (start ? style.GradientStart : style.GradientEnd) = c;
  else
    (start ? style.GradientStartHot : style.GradientEndHot) = c;
  RefreshPreview();
}

void TForm1::rbFontClick() {
  // The drop shadow is a colour only, so the face and style controls are disabled for it; the face
  // list is also off for Blank tiles.
  const bool shadow = rbDropShadow->isChecked();
  cmbFont->setEnabled(!shadow && renderer_->TileState != TTileState::tsBlank);
  cbFontBold->setEnabled(!shadow);
  cbFontItalic->setEnabled(!shadow);
  const auto &style = renderer_->Style;
  if (shadow) {
    clpkFont->SetPickColor(style.DropShadowColor);
    return;
  }
  if (rbFontLetter->isChecked()) {
    if (renderer_->TileState == TTileState::tsNormal) {
      ShowFont(style.LetterFontName, style.LetterFontStyle);
      clpkFont->SetPickColor(style.LetterFontColor);
    } else {
      // The blank tile is drawn with the letter's face.
      ShowFont(style.LetterFontName, style.BlankFontStyle);
      clpkFont->SetPickColor(style.BlankFontColor);
    }
  } else {
    ShowFont(style.ValueFontName, style.ValueFontStyle);
    clpkFont->SetPickColor(style.ValueFontColor);
  }
}

void TForm1::cmbFontChange() {
  if (settingFont_) return;
  // With Letter checked the letter face is written, otherwise the value face; the list is disabled
  // while Drop Shadow is chosen.
  const QString face = cmbFont->currentText();
  (rbFontLetter->isChecked() ? renderer_->Style.LetterFontName
                             : renderer_->Style.ValueFontName) = face;
  RefreshPreview();
}

void TForm1::cbFontStyleClick() {
  // Showing a record ticks the boxes from code; only a person's tick changes the style.
  if (settingFont_) return;
  const auto style = static_cast<vorpane::imaging::FontStyleByte>(
      (cbFontBold->isChecked() ? fsBold : 0) | (cbFontItalic->isChecked() ? fsItalic : 0));
  auto &s = renderer_->Style;
  // In the Blank state the style goes to the blank record, whichever radio is checked.
  if (renderer_->TileState == TTileState::tsBlank)
    s.BlankFontStyle = style;
  else
    (rbFontLetter->isChecked() ? s.LetterFontStyle : s.ValueFontStyle) = style;
  RefreshPreview();
}

void TForm1::clpkFontColorChange(WinColor c) {
  auto &s = renderer_->Style;
  // Blank with Letter is tested first, so the blank tile's letter colour does not overwrite the
  // normal letter's. With neither Letter nor Value checked, the drop shadow takes the colour.
  if (rbFontLetter->isChecked() && rbBlank->isChecked())
    s.BlankFontColor = c;
  else if (rbFontLetter->isChecked())
    s.LetterFontColor = c;
  else if (rbFontValue->isChecked())
    s.ValueFontColor = c;
  else
    s.DropShadowColor = c;
  RefreshPreview();
}

void TForm1::rbBackClick(int tag) {
  clpkBackground->SetPickColor(tag == 0 ? renderer_->Style.FullScreenStartColor
                                        : renderer_->Style.FullScreenEndColor);
}

void TForm1::clpkBackgroundColorChange(WinColor c) {
  (rbBackStart->isChecked() ? renderer_->Style.FullScreenStartColor
                            : renderer_->Style.FullScreenEndColor) = c;
  // The backdrop is redrawn from the style, which also refreshes backImage_ for the next pick.
  DrawBackdrop();
  imBack->update();
}

void TForm1::imMouseDown(TClickImage *sender, QPoint pos) {
  TkzColorPicker *picker = nullptr;
  // Picking works only on pages with a picker; on the Game, Save/Restore and About pages clicks
  // are ignored.
  switch (pcDesigner->currentIndex()) {
    case pgGradient: picker = clpkGradient; break;
    case pgFont: picker = clpkFont; break;
    case pgBackground: picker = clpkBackground; break;
    default: return;
  }
  const QImage &source = picker == clpkBackground ? backImage_ : previewImage_;
  // Each picker samples only its own image: the background picker samples the backdrop, and the
  // others sample the tile preview.
  if ((picker == clpkBackground) != (sender == imBack)) return;
  // Clicks outside the image's pixels do nothing.
  if (!source.valid(pos)) return;
  // SetPickColor raises no colorChanged, so the matching handler is called directly below. It gets
  // the colour read back from the picker, which is what the picker shows after its HSV round trip.
  picker->SetPickColor(FromQColor(source.pixelColor(pos)));
  const WinColor c = picker->PickColor();
  if (picker == clpkGradient)
    clpkGradientColorChange(c);
  else if (picker == clpkFont)
    clpkFontColorChange(c);
  else
    clpkBackgroundColorChange(c);
}

void TForm1::btnSaveRestoreClick(int tag) {
  if (tag == 0) {
    // saving_ makes TellStyleWarning show each save warning at once instead of batching it.
    saving_ = true;
    renderer_->SaveStyle();
    saving_ = false;
    return;
  }
  if (tag == 1)
    renderer_->ReloadStyle();
  else
    renderer_->ResetStyle();
  // Reload and reset replace the whole style, so the skin, check box, test strip, preview and
  // backdrop are all redrawn from it.
  ApplySkin();
  cbSkinned->setChecked(renderer_->Style.SkinEnabled);
  DrawTestStrip();
  RefreshPreview();
  DrawBackdrop();
}

QString TForm1::DocumentPath(int tag) const {
  // Tags 0 and 2 map to the two doc folders under ProgramFolder(); any other tag has no document.
  if (tag == 0) return renderer_->ProgramFolder() + QStringLiteral("/doc/Gildry/index.html");
  if (tag == 2) return renderer_->ProgramFolder() + QStringLiteral("/doc/Vorpane/index.html");
  return {};
}

void TForm1::InternetClick(int tag) {
  const QString path = DocumentPath(tag);
  // An empty path means there is no document for this tag, and nothing happens.
  if (path.isEmpty()) return;
  const QString shown = QDir::toNativeSeparators(QDir::cleanPath(path));
  // A missing file is reported here, before any browser is asked to open it.
  if (!QFileInfo(path).isFile()) {
    QMessageBox::warning(this, QStringLiteral("Gildry"),
                         QStringLiteral("The documentation is not installed:\n%1").arg(shown));
    return;
  }
  // openUrl returns false when no handler could be started for the file URL.
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
    QMessageBox::warning(this, QStringLiteral("Gildry"),
                         QStringLiteral("No program to show web pages was found, so "
                                        "this page cannot be opened:\n%1").arg(shown));
}

}  // namespace gildry
