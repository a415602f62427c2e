// TForm1: the editor's one window. Every control writes straight into the fields of
// one editor-variant tile renderer and redraws the preview; nothing reaches the disk
// until Save.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QWidget>
#include <memory>

#include "editor/ClickImage.h"
#include "editor/ColorPicker.h"
#include "editor/FontBox.h"
#include "imaging/TileMaker.h"

namespace gildry {

using vorpane::imaging::TKzTileMaker;
using vorpane::imaging::TTileState;

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  // folder: where the style files are read and written (the program's own folder).
  // folder holds the shipped style file; userFolder, when not empty, the user's copy.
  explicit TForm1(const QString &folder, const QString &userFolder = {}, QWidget *parent = nullptr);
  ~TForm1() override;

  // Shows the window in the middle of the screen.
  void ShowCentred();

  TKzTileMaker &Renderer() { return *renderer_; }
  const QImage &PreviewImage() const { return previewImage_; }
  const QImage &BackImage() const { return backImage_; }
  const QImage &TestImage() const { return testImage_; }
  bool SkinActive() const { return !styleSheet().isEmpty(); }

  // Pages of pcDesigner, in order.
  enum Page { pgGame, pgGradient, pgFont, pgBackground, pgSaveRestore, pgAbout };

  // The controls (tests drive them as a user would).
  QTabWidget *pcDesigner;
  QRadioButton *rbTessalin, *rbVorpane;
  QFrame *pnPreview;
  TClickImage *imPreview;
  QCheckBox *cbActualSize, *cbSkinned;
  QFrame *pnTileState;
  QRadioButton *rbNormal, *rbBlank, *rbHot;
  QFrame *pnScrollLetter, *pnScrollValue;
  QToolButton *btnFaceLetterDn, *btnFaceLetterUp, *btnFaceValueDn, *btnFaceValueUp;
  QLabel *lbFaceLetter1, *lbFaceValue1;
  TkzColorPicker *clpkGradient, *clpkFont, *clpkBackground;
  QRadioButton *rbGradientStart, *rbGradientEnd;
  QFrame *pnFont;
  TFontBox *cmbFont;
  QCheckBox *cbFontBold, *cbFontItalic;
  QRadioButton *rbFontLetter, *rbFontValue, *rbDropShadow;
  QFrame *pnBack;
  TClickImage *imBack;
  QRadioButton *rbBackStart, *rbBackEnd;
  QFrame *pnTest;
  QLabel *imTest;
  QPushButton *btnSave, *btnReset, *btnRestore;
  QLabel *imIcon;
  TClickImage *imTessalin, *imVorpane;
  QLabel *lbWebsite;
  QTextBrowser *redInstructions;

  // Handlers reachable from tests.
  void btnSaveRestoreClick(int tag);
  void imMouseDown(TClickImage *sender, QPoint pos);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void BuildGamePage(QWidget *page);
  void BuildGradientPage(QWidget *page);
  void BuildFontPage(QWidget *page);
  void BuildBackgroundPage(QWidget *page);
  void BuildSaveRestorePage(QWidget *page);
  void BuildAboutPage(QWidget *page);

  void pcDesignerChange(int index);
  void rbGameClick();
  void rbTileStateClick(int tag);
  void btnStepClick(QToolButton *sender, bool letter);
  void btnStepMouseUp(QToolButton *sender, bool letter);
  void cbActualSizeClick();
  void cbSkinnedClick();
  void rb2Click(int tag);
  void clpkGradientColorChange(WinColor c);
  void rbFontClick();
  void cmbFontChange();
  void cbFontStyleClick();
  void clpkFontColorChange(WinColor c);
  void rbBackClick(int tag);
  void clpkBackgroundColorChange(WinColor c);
  // The installed documentation the About page opens: tag 0 the editor's, 2 the game's
  // (in "doc" beside the programs); empty for tag 1.
  QString DocumentPath(int tag) const;
  void InternetClick(int tag);

  // A value of the style file that could not be used, or a failed save.
  void TellStyleWarning(const QString &text);
  void ShowStyleWarnings();

  void ApplySkin();
  void RefreshPreview();
  void CentrePreview();
  void DrawBackdrop();
  void DrawTestStrip();
  void ShowFont(const QString &name, int style);
  bool IsTessalin() const { return !renderer_->ForVorpane; }

  std::unique_ptr<TKzTileMaker> renderer_;
  QImage previewImage_;
  QImage backImage_;
  QImage testImage_;
  QToolButton *lastReleasedButton_ = nullptr;
  bool settingFont_ = false;
  bool saving_ = false;
  QStringList styleWarnings_;
};

}  // namespace gildry
