/*
 * Shows one seat's page at a time in the notebook, for seats 1..MaxPlayers: the kind chooser and
 * its drop-down list, a computer's strength bars, the seat's score sheet, a small copy of its rack
 * and an editor over the title for the seat's name. The constructor builds one score-sheet list
 * per seat and a single set of the other controls. ShowPlayerPage loads that set from the game
 * state for the seat (page minus one). HidePlayerPage closes any edit or open list and sets seat_
 * back to 0, and most handlers do nothing while seat_ is 0. A left press on the title opens the
 * name editor. Return, Enter, Escape, focus loss or a press elsewhere closes it, and CommitName
 * writes the name to the game and to every caption that shows it.
 */
#include "views/PlayerPage.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

#include "controls/Hint.h"
#include "controls/Canvas.h"
#include "imaging/WinColor.h"
#include "controls/StripButton.h"
#include "engine/Pacing.h"
#include "engine/MasterSearch.h"
#include "engine/TableSetup.h"
#include "views/PressElsewhere.h"

namespace vorpane {

namespace {

// Full height shows the chooser row and the three bar rows. 23 is the chooser row alone, ending
// just below the separator at 21..22.
constexpr int kSettingsFull = 77;
constexpr int kSettingsRow = 23;
constexpr int kNameLimit = 8;
constexpr int kNameWidth = 55;

// One strength bar: its left and right captions, its range and its hint. Row i becomes bar number
// i + 1, which BarChanged reads as 1 Long, 2 Open, 3 Easy.
struct StrengthRow {
  const char *left;
  const char *right;
  int minimum;
  int maximum;
  const char *hint;
};
const StrengthRow kStrengthRows[] = {
    {"Long", "Short", -2, 2, "Set long or short words bias"},
    {"Open", "Closed", -2, 2, "Set open or closed game bias"},
    {"Easy", "Hard", 0, 4, "Set level of difficulty"},
};

// The suffix is added before the cut, so the limit counts it too. For example, "Alexander" gives
// "Alexander's score" (17) whole at 18, but "Alexander's scor" at 16.
QString SeatScoreLabel(const std::string &name, int limit) {
  return (ToQt(name) + QStringLiteral("'s score")).left(limit);
}

}  // namespace

// For example, "  mARY ann " is trimmed to "mARY ann" (8 characters, within the limit), lowered
// and capitalised to "Mary ann". An empty entry for seat 3 gives "Player 3", which is left as it
// is.
QString CommittedSeatName(const QString &typed, int seat, const QFont &font) {
  QString name = typed.trimmed().left(kNameLimit);
  if (name.isEmpty()) {
    name = QStringLiteral("Player %1").arg(seat);
  } else {
    name = name.toLower();
    name[0] = name[0].toUpper();
  }
  const QFontMetrics metrics(font);
  while (name.size() > 1 && metrics.horizontalAdvance(name) > kNameWidth) name.chop(1);
  return name;
}

TNoteControlPanel::TNoteControlPanel(QWidget *parent) : TKzPanel(parent) {}

PlayerPage::PlayerPage(QWidget *background, Game &game, const PageResources &resources,
                       const NotebookCaptions &captions)
    : QObject(background), game_(game), resources_(resources), captions_(captions), background_(background) {
  // Index 0 of sheets_ stays null. A seat's page is s + 1, hence the colour for s + 1. Each sheet
  // starts hidden, already holding the seat's lines.
  for (int s = 1; s <= MaxPlayers; ++s) {
    auto *sheet = new TNListBox(background);
    sheet->setGeometry(28, 58, 152, 126);
    sheet->Tag = s;
    StylePageList(*sheet, PageColour(s + 1));
    sheet->setUniformItemSizes(true);
    sheet->hide();
    sheets_[static_cast<std::size_t>(s)] = sheet;
    FillSheet(s);
  }
  BuildSettingsPanel();

  miniPanel_ = new TKzPanel(background);
  miniPanel_->setGeometry(46, 304, 117, 21);
  miniPanel_->SetBevelOuter(TKzPanel::Bevel::Lowered);
  miniPanel_->hide();
  // Inset 2 pixels inside the lowered bevel; PaintMiniRackCell adds the same 2 when it finds the
  // backdrop under a cell.
  miniImage_ = new BufferImage(miniPanel_, QRect(2, 2, 113, 17));

  // The editor lies over the title caption. The filter on the editor handles its keys and focus
  // loss, and the filter on the title starts the edit.
  nameEditor_ = new TNEdit(&captions_.title);
  nameEditor_->setGeometry(2, 4, 108, 16);
  nameEditor_->setFrame(false);
  nameEditor_->setFont(PageFont(13, true));
  nameEditor_->setMaxLength(kNameLimit);
  nameEditor_->setCursor(Qt::ArrowCursor);
  nameEditor_->hide();
  nameEditor_->installEventFilter(this);
  captions_.title.installEventFilter(this);
  pressElsewhere_ = new PressElsewhere(*nameEditor_, [this] { FinishNameEdit(false); }, this);
}

void PlayerPage::BuildSettingsPanel() {
  settings_ = new TNoteControlPanel(background_);
  // Full height at first; SetSettingsHeight cuts it to the chooser row when the seat is not a
  // computer.
  settings_->setGeometry(26, 219, 156, kSettingsFull);
  settings_->SetColour(imaging::ToQColor(0xE4EBEB));
  settings_->SetBevelOuter(TKzPanel::Bevel::Lowered);
  settings_->hide();

  auto *separator = new QFrame(settings_);
  separator->setGeometry(1, 21, 153, 2);
  separator->setFrameStyle(QFrame::HLine | QFrame::Raised);

  for (int i = 0; i < 3; ++i) {
    const StrengthRow &row = kStrengthRows[i];
    // Rows start at 28, 41 and 54. Each has a left caption at x 4, the bar from 31 to 120 and a
    // right caption at 120.
    const int top = 28 + 13 * i;
    for (const auto &[x, text] : {std::pair{4, row.left}, std::pair{120, row.right}}) {
      auto *label = new QLabel(QString::fromLatin1(text), settings_);
      // "Closed" needs a pixel or two more than 32 here: the right captions may run to
      // the bevel.
      label->setGeometry(x, top, x == 4 ? 32 : 34, 13);
      label->setFont(PageFont(11, false));
      label->setAttribute(Qt::WA_TranslucentBackground);
      // The Easy row's right caption, which ShowExpertState rewrites.
      if (i == 2 && x == 120) settings_->HardCaption = label;
    }
    auto *bar = new TNTrackBar(settings_);
    bar->setGeometry(31, top, 89, 21);
    bar->setRange(row.minimum, row.maximum);
    bar->setPageStep(1);
    bar->setSingleStep(1);
    bar->setTickPosition(QSlider::NoTicks);
    SetHint(*bar, QString::fromLatin1(row.hint));
    bar->Tag = i + 1;
    // The lambda passes the bar number, so one handler serves all three bars.
    connect(bar, &QSlider::valueChanged, this, [this, i](int position) { BarChanged(i + 1, position); });
    (i == 0 ? settings_->LongBar : i == 1 ? settings_->OpenBar : settings_->EasyBar) = bar;
  }
  // The expert is level 4 with its leave values; a switch beside the level keeps the
  // level's own scale (and what saved games store) as it is.
  settings_->EasyMenu = new QMenu(settings_->EasyBar);
  settings_->ExpertSwitch = settings_->EasyMenu->addAction(QStringLiteral("Expert at Hard"));
  settings_->ExpertSwitch->setCheckable(true);
  connect(settings_->ExpertSwitch, &QAction::toggled, this, &PlayerPage::ExpertSwitched);
  settings_->MasterSwitch = settings_->EasyMenu->addAction(QStringLiteral("Master at Hard"));
  settings_->MasterSwitch->setCheckable(true);
  connect(settings_->MasterSwitch, &QAction::toggled, this, &PlayerPage::MasterSwitched);
  // The menu opens at the click point, mapped from bar coordinates to the screen.
  settings_->EasyBar->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(settings_->EasyBar, &QWidget::customContextMenuRequested, this,
          [this](QPoint at) { settings_->EasyMenu->popup(settings_->EasyBar->mapToGlobal(at)); });

  dropDown_ = new TPListPanel(settings_);
  // The list spans y 23..75, below the chooser row. It only fits while the panel has its full
  // height, so ChooserPressed resizes the panel before opening it.
  dropDown_->Place(QRect(2, 23, 152, 52));
  chooser_ = new TPComboBox(settings_, dropDown_, *resources_.smallStrip);
  chooser_->setGeometry(2, 2, 152, 19);
  dropDown_->SetChooser(chooser_->Image);
  connect(chooser_->Image, &BufferImage::pressed, this, &PlayerPage::ChooserPressed);
  connect(chooser_->Image, &BufferImage::released, this,
          [this](Qt::MouseButton button, QPoint) { ChooserReleased(button); });
  connect(dropDown_, &TPListPanel::picked, this, &PlayerPage::KindPicked);
  connect(dropDown_, &TPListPanel::released, this, &PlayerPage::ChooserReleased);
  // However the list closes, the panel takes back its own height.
  connect(dropDown_, &TPListPanel::closed, this, &PlayerPage::SetSettingsHeight);
}

void PlayerPage::ShowPlayerPage(int page) {
  // Pages outside 2..MaxPlayers + 1 are ignored.
  const int seat = page - 1;
  if (seat < 1 || seat > MaxPlayers) return;
  // This runs while seat_ still names the old seat, so an open edit commits to the seat it was
  // typed for.
  if (seat_ != 0 && seat_ != seat) {
    FinishNameEdit(false);
    DismissDropDown();
  }
  seat_ = seat;
  const GameState &s = game_.State;
  SetHint(captions_.title, QStringLiteral("L click - Edit player name"));
  captions_.valueLabel.setText(SeatScoreLabel(s.PlayerNames[seat], 18));
  captions_.valuePanel.SetCaption(ToQt(s.ScoreSheets[seat].TotalText));

  // Signals are blocked so that loading the seat's stored values does not reach BarChanged and go
  // back to the game as changes.
  for (TNTrackBar *bar : {settings_->LongBar, settings_->OpenBar, settings_->EasyBar}) bar->blockSignals(true);
  settings_->LongBar->setValue(s.LongWeight[seat]);
  settings_->OpenBar->setValue(s.OpenWeight[seat]);
  settings_->EasyBar->setValue(s.EasyLevel[seat]);
  for (TNTrackBar *bar : {settings_->LongBar, settings_->OpenBar, settings_->EasyBar}) bar->blockSignals(false);
  ShowExpertState();

  chooser_->FillColour = PageColour(page);
  chooser_->DrawKindChooser(s.PlayerKinds[seat]);
  chooser_->DropPressed = false;

  SetSettingsHeight();
  settings_->show();

  PaintMiniRack(seat);
  miniPanel_->show();

  // Only the seat's own sheet is left visible. Scrolling to the bottom shows the latest line.
  for (int other = 1; other <= MaxPlayers; ++other)
    if (other != seat) sheets_[static_cast<std::size_t>(other)]->hide();
  TNListBox &sheet = ScoreSheet(seat);
  sheet.show();
  sheet.raise();
  sheet.scrollToBottom();
  sheet.update();
  captions_.valuePanel.SetColour(PageColour(page));
}

void PlayerPage::HidePlayerPage(int newPage) {
  if (seat_ == 0) return;
  FinishNameEdit(false);
  DismissDropDown();
  // Moving to another seat page keeps the panels up, because ShowPlayerPage reloads them at once.
  // Only leaving the seat pages hides them and clears the title hint.
  const bool toSeat = newPage >= 2 && newPage <= 5;
  if (!toSeat) {
    SetHint(captions_.title, QString());
    settings_->hide();
    miniPanel_->hide();
  }
  ScoreSheet(seat_).hide();
  seat_ = 0;
}

void PlayerPage::SetSettingsHeight() {
  // A computer seat shows the bars. A person or empty seat shows the chooser row only, which clips
  // the bars from view.
  const bool computer = seat_ != 0 && game_.State.PlayerKinds[seat_] == pkComputer;
  settings_->resize(settings_->width(), computer ? kSettingsFull : kSettingsRow);
  // Bars cut off below a person's or an empty seat's row take no keys.
  for (TNTrackBar *bar : {settings_->LongBar, settings_->OpenBar, settings_->EasyBar}) {
    bar->setFocusPolicy(computer ? Qt::StrongFocus : Qt::NoFocus);
    if (!computer && bar->hasFocus()) bar->clearFocus();
  }
}

void PlayerPage::PaintMiniRackCell(int slot, unsigned char code) {
  if (slot < 1 || slot > RackSize) return;
  QImage &image = miniImage_->Buffer();
  const QPoint at(SmallCellPitch * (slot - 1), 0);
  // Codes BlankTile..'Z' are tiles. A face-up tile takes column code − 64, so 'C' (67) is read
  // from x = 3 × SmallCellPitch. Every face-down tile shares the strip cell at x 432.
  if (code >= BlankTile && code <= 'Z') {
    const bool faceDown = seat_ != 0 && !TilesFaceUp(game_.State, seat_);
    const QPoint source = faceDown ? QPoint(432, CellTop(SmallCellSize, SmallRowHot)) : QPoint(SmallCellPitch * (code - 64), CellTop(SmallCellSize, SmallRowNormal));
    CopyFromStrip(image, at, *resources_.smallStrip, SmallCellSize, QRect(source, QSize(SmallCellSize, SmallCellSize)));
  } else {
    // Empty, or any mark that is not a tile: the backdrop under the cell, outlined.
    if (resources_.backdrop) {
      // The backdrop is in window coordinates: notebook origin, plus the panel's position, plus
      // the cell's x and the 2-pixel inset.
      const QPoint origin = resources_.notebook ? resources_.notebook->pos() : resources_.notebookOrigin;
      const QPoint under = origin + miniPanel_->pos() + QPoint(at.x() + 2, 2);
      CopyBlock(image, at, *resources_.backdrop, QRect(under, QSize(SmallCellSize, SmallCellSize)));
    } else {
      FillRect(image, at.x(), 0, at.x() + SmallCellSize, SmallCellSize, QColor(0x80, 0x80, 0x80));
    }
    const int left = SmallCellPitch * (slot - 1);
    const int right = SmallCellPitch * slot;
    // Outline from one pitch boundary to the next, 16 high.
    Polyline(image, {{left, 0}, {right, 0}, {right, 16}, {left, 16}, {left, 0}}, Qt::black);
  }
  // Repaints now so each cell shows as it is drawn, then updates the screen-reader text.
  miniImage_->RepaintNow();
  TellMiniRack(slot, code);
}

void PlayerPage::TellMiniRack(int slot, unsigned char code) {
  // miniShown_ starts as RackSize "empty" entries and is indexed from 0.
  QString &shown = miniShown_[slot - 1];
  if (code < BlankTile || code > 'Z')
    shown = QStringLiteral("empty");
  else if (seat_ != 0 && !TilesFaceUp(game_.State, seat_))
    shown = QStringLiteral("face down");
  else
    shown = code == BlankTile ? QStringLiteral("blank") : QString(QChar(code));
  // A screen reader reads the seat's tiles as the page shows them, face down included.
  miniImage_->setAccessibleName(QStringLiteral("Tiles: ") + miniShown_.join(QStringLiteral(", ")));
}

void PlayerPage::PaintMiniRack(int seat) {
  if (seat < 1 || seat > MaxPlayers) return;
  const std::string &rack = game_.State.PlayerRacks[seat];
  for (int i = 1; i <= RackSize; ++i)
    PaintMiniRackCell(i, i <= static_cast<int>(rack.size()) ? static_cast<unsigned char>(rack[static_cast<std::size_t>(i - 1)]) : ' ');
}

void PlayerPage::SeatSheetChanged(int seat) {
  if (seat < 1 || seat > MaxPlayers) return;
  // Every seat's sheet is refilled, shown or not. The total and the mini rack change only for the
  // shown seat.
  FillSheet(seat);
  if (seat != seat_) return;
  captions_.valuePanel.SetTextNow(ToQt(game_.State.ScoreSheets[seat].TotalText));
  PaintMiniRack(seat_);
}

void PlayerPage::SeatNameChanged(int seat) {
  if (seat != seat_ || seat == 0) return;
  const std::string &name = game_.State.PlayerNames[seat];
  captions_.title.SetCaption(ToQt(name));
  captions_.valueLabel.setText(SeatScoreLabel(name, 16));
}

void PlayerPage::PaintRackSlot(int slot, unsigned char tile, bool alsoMini) {
  // The main rack holds the current player's tiles, so the mini rack follows it only when the
  // shown seat is the one to move.
  if (alsoMini && seat_ != 0 && seat_ == game_.State.CurrentPlayer) PaintMiniRackCell(slot, tile);
}

void PlayerPage::PaintRack() {
  if (seat_ != 0) PaintMiniRack(seat_);
}

void PlayerPage::OptionsChanged() {
  // Each cell's face depends on TilesFaceUp at paint time, so the whole rack is redrawn.
  if (seat_ != 0) PaintMiniRack(seat_);
}

void PlayerPage::EnableControl(GameControl control, bool enabled) {
  if (control != GameControl::Notebook) return;
  // The list is closed first, so it is not left open over a disabled panel.
  if (!enabled) DismissDropDown();
  settings_->setEnabled(enabled);
}

void PlayerPage::FillSheet(int seat) {
  TNListBox &list = ScoreSheet(seat);
  const std::vector<std::string> &lines = game_.State.ScoreSheets[seat].Lines;
  int have = list.count();
  // Lines are only ever appended during a game; anything else is a new sheet.
  const bool continues = have <= static_cast<int>(lines.size()) &&
                         (have == 0 || list.item(have - 1)->text() == ToQt(lines[static_cast<std::size_t>(have - 1)]));
  if (!continues) {
    list.clear();
    have = 0;
  }
  // Nothing new, so the list is not scrolled.
  if (have == static_cast<int>(lines.size())) return;
  QStringList added;
  for (std::size_t i = static_cast<std::size_t>(have); i < lines.size(); ++i) added << ToQt(lines[i]);
  list.addItems(added);
  list.scrollToBottom();
}

void PlayerPage::BarChanged(int bar, int position) {
  if (seat_ == 0) return;
  SetSeatWeight(game_, seat_, bar == 1 ? SeatWeight::Long : bar == 2 ? SeatWeight::Open : SeatWeight::Easy, position);
  // Only the level changes the Easy row's caption.
  if (bar == 3) ShowExpertState();
}

void PlayerPage::ExpertSwitched(bool on) {
  if (seat_ == 0) return;
  SetSeatExpert(game_, seat_, on);
  ShowExpertState();
}

void PlayerPage::MasterSwitched(bool on) {
  if (seat_ == 0) return;
  SetSeatMaster(game_, seat_, on);
  ShowExpertState();
}

void PlayerPage::ShowExpertState() {
  if (seat_ == 0) return;
  const GameState &s = game_.State;
  QAction &expert = *settings_->ExpertSwitch;
  // The blockers keep setChecked from firing toggled, which would call the switch handlers and
  // write back to the game.
  const QSignalBlocker quiet(&expert);
  expert.setChecked(s.Expert[seat_]);
  // Without its leave values the expert cannot play; say why rather than hide it.
  expert.setEnabled(game_.Leaves != nullptr);
  expert.setText(game_.Leaves ? QStringLiteral("Expert at Hard")
                              : QStringLiteral("Expert at Hard (%1)").arg(ToQt(game_.LeavesProblem)));
  QAction &master = *settings_->MasterSwitch;
  const QSignalBlocker quietMaster(&master);
  master.setChecked(s.Master[seat_]);
  master.setEnabled(game_.Leaves != nullptr);
  master.setText(game_.Leaves ? QStringLiteral("Master at Hard")
                              : QStringLiteral("Master at Hard (%1)").arg(ToQt(game_.LeavesProblem)));
  // Master is checked before Expert, so Master names the caption when both play.
  settings_->HardCaption->setText(MasterPlays(game_, seat_)   ? QStringLiteral("Master")
                                  : ExpertPlays(game_, seat_) ? QStringLiteral("Expert")
                                                              : QStringLiteral("Hard"));
}

void PlayerPage::ChooserPressed(Qt::MouseButton button, QPoint at) {
  if (button != Qt::LeftButton || seat_ == 0) return;
  // A press while the list is open only closes it.
  if (dropDown_->isVisible()) {
    DismissDropDown();
    return;
  }
  dropDown_->Prepare(chooser_->FillColour);
  // x > 134 is the drop button at the right of the 152-pixel chooser. It is drawn pressed, and
  // DropPressed makes the release play a sound.
  if (at.x() > 134) {
    chooser_->DrawKindButton(true);
    chooser_->DropPressed = true;
  }
  settings_->resize(settings_->width(), kSettingsFull);
  dropDown_->Open();
}

void PlayerPage::ChooserReleased(Qt::MouseButton button) {
  if (button != Qt::LeftButton) return;
  chooser_->DrawKindButton(false);
  // The sound plays only if the press drew the button down, so a release with no such press stays
  // silent.
  if (chooser_->DropPressed) {
    chooser_->DropPressed = false;
    QueueSound(game_, Sound::ButtonUp);
  }
}

void PlayerPage::KindPicked(int row) {
  dropDown_->hide();
  // A press before the mouse moved over any row chose nothing: the kind stays.
  if (row >= pkOff && row <= pkHuman && seat_ != 0) {
    chooser_->WriteKindName(row);
    SetSeatKind(game_, seat_, static_cast<TPlayerKind>(row));
  }
  // The picked kind may change whether the bars show.
  SetSettingsHeight();
}

void PlayerPage::DismissDropDown() {
  // Returns early when closed, so any caller can close the list without checking first.
  if (!dropDown_->isVisible()) return;
  dropDown_->ToggleFrame();
  dropDown_->hide();
  SetSettingsHeight();
}

void PlayerPage::BeginNameEdit(const QMouseEvent *press) {
  if (seat_ == 0 || nameEditor_->isVisible()) return;
  QPalette palette = nameEditor_->palette();
  // The editor takes the page's colours so it blends with the title it covers.
  palette.setColor(QPalette::Base, PageColour(seat_ + 1));
  palette.setColor(QPalette::Text, PageFontColour(seat_ + 1));
  nameEditor_->setPalette(palette);
  nameEditor_->setText(ToQt(game_.State.PlayerNames[seat_]));
  nameEditor_->show();
  nameEditor_->raise();
  nameEditor_->setFocus(Qt::MouseFocusReason);
  // The press that began the edit travels on to the title's parents; PressElsewhere must not treat
  // those events as a press elsewhere.
  pressElsewhere_->Start(press);
}

void PlayerPage::FinishNameEdit(bool restore) {
  // Hiding the editor moves focus away, and the FocusOut that follows comes back here. The flag,
  // with the visibility check, keeps the name from being committed twice.
  if (finishingEdit_ || !nameEditor_->isVisible()) return;
  finishingEdit_ = true;
  pressElsewhere_->Stop();
  // Escape puts back the stored name, so the commit writes it again, normalised by
  // CommittedSeatName.
  if (restore) nameEditor_->setText(ToQt(game_.State.PlayerNames[seat_]));
  nameEditor_->hide();
  CommitName();
  finishingEdit_ = false;
}

void PlayerPage::CommitName() {
  if (seat_ == 0) return;
  const QString name = CommittedSeatName(nameEditor_->text(), seat_, background_->font());
  SetSeatName(game_, seat_, FromQt(name));
  // The tab caption changes only while this seat's page is the current tab.
  if (captions_.tabs.CurrentTab() == seat_ + 1) captions_.tabs.SetTabCaption(name);
  SeatNameChanged(seat_);
  game_.display().SeatNameChanged(seat_);
}

bool PlayerPage::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (watched == nameEditor_) {
    if (type == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        // The key is consumed, so the editor never acts on it.
        FinishNameEdit(key == Qt::Key_Escape);
        return true;
      }
    } else if (type == QEvent::FocusOut) {
      FinishNameEdit(false);
    }
  }
  // A left press on the title begins the edit of the seat's name.
  if (watched == &captions_.title && type == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
    BeginNameEdit(static_cast<QMouseEvent *>(event));
  // The press still reaches the title.
  return false;
}

}  // namespace vorpane
