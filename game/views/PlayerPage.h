// The four seat pages (notebook pages 2..5): the seat's kind, a computer's three
// strength bars, the score sheet, the mini rack and the seat-name editor in the title.
// One object serves all four seats; ShowPlayerPage switches it to a seat.
#pragma once

#include <QObject>
#include <QStringList>
#include <array>

class QAction;
class QLabel;
class QMenu;
class QMouseEvent;

#include "controls/KzPanel.h"
#include "controls/PlainControls.h"
#include "engine/Display.h"
#include "engine/Game.h"
#include "views/KindChooser.h"
#include "views/PageContext.h"
#include "views/PageWidgets.h"

namespace vorpane {

class PressElsewhere;

// The player settings panel: the kind chooser row, and below it the three strength bars.
// The Easy bar's right-click menu holds the seat's Expert and Master switches; the bar's
// right caption reads "Expert" or "Master" instead of "Hard" while one plays.
class TNoteControlPanel : public TKzPanel {
  Q_OBJECT
 public:
  explicit TNoteControlPanel(QWidget *parent);
  TNTrackBar *LongBar = nullptr;
  TNTrackBar *OpenBar = nullptr;
  TNTrackBar *EasyBar = nullptr;
  QLabel *HardCaption = nullptr;
  QMenu *EasyMenu = nullptr;
  QAction *ExpertSwitch = nullptr;
  QAction *MasterSwitch = nullptr;
};

class PlayerPage : public QObject, public Display {
  Q_OBJECT
 public:
  PlayerPage(QWidget *background, Game &game, const PageResources &resources, const NotebookCaptions &captions);

  // The player-page steps of ShowPage: show page (2..5), hide on leaving for newPage.
  void ShowPlayerPage(int page);
  void HidePlayerPage(int newPage);
  // 0 while no seat page is shown.
  int ShownSeat() const { return seat_; }

  // 77 high when the seat shown is a computer, else the chooser row alone.
  void SetSettingsHeight();
  void PaintMiniRackCell(int slot, unsigned char code);
  void PaintMiniRack(int seat);

  // Display calls this page answers.
  void SeatSheetChanged(int seat) override;
  void SeatNameChanged(int seat) override;
  void PaintRackSlot(int slot, unsigned char tile, bool alsoMini) override;
  void PaintRack() override;
  void OptionsChanged() override;
  void EnableControl(GameControl control, bool enabled) override;

  // The controls, for the notebook and for tests.
  TNoteControlPanel &SettingsPanel() { return *settings_; }
  TPComboBox &KindChooser() { return *chooser_; }
  TPListPanel &KindDropDown() { return *dropDown_; }
  TNListBox &ScoreSheet(int seat) { return *sheets_[static_cast<std::size_t>(seat)]; }
  TKzPanel &MiniRackPanel() { return *miniPanel_; }
  BufferImage &MiniRackImage() { return *miniImage_; }
  TNEdit &NameEditor() { return *nameEditor_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void BuildSettingsPanel();
  void ChooserPressed(Qt::MouseButton button, QPoint at);
  void ChooserReleased(Qt::MouseButton button);
  void KindPicked(int row);
  void DismissDropDown();
  // press: the title press that began it.
  void BeginNameEdit(const QMouseEvent *press);
  void FinishNameEdit(bool restore);
  void CommitName();
  void BarChanged(int bar, int position);
  void ExpertSwitched(bool on);
  void MasterSwitched(bool on);
  void ShowExpertState();
  void FillSheet(int seat);
  void TellMiniRack(int slot, unsigned char code);

  Game &game_;
  PageResources resources_;
  NotebookCaptions captions_;
  QWidget *background_;
  int seat_ = 0;
  bool finishingEdit_ = false;
  QStringList miniShown_ = QStringList(RackSize, QStringLiteral("empty"));
  PressElsewhere *pressElsewhere_ = nullptr;  // a child of this page

  TNoteControlPanel *settings_ = nullptr;
  TPListPanel *dropDown_ = nullptr;
  TPComboBox *chooser_ = nullptr;
  std::array<TNListBox *, MaxPlayers + 1> sheets_{};
  TKzPanel *miniPanel_ = nullptr;
  BufferImage *miniImage_ = nullptr;
  TNEdit *nameEditor_ = nullptr;
};

// A seat name as the editor commits it: trimmed, at most 8 characters, only the first
// letter in upper case, "Player s" when empty, then shortened while wider than 55 pixels
// in font.
QString CommittedSeatName(const QString &typed, int seat, const QFont &font);

}  // namespace vorpane
