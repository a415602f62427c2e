#include "views/Notebook.h"

#include <QMetaObject>

#include "controls/Canvas.h"
#include "controls/Hint.h"
#include "imaging/WinColor.h"
#include "engine/BagMoves.h"
#include "engine/Game.h"
#include "engine/GameMessage.h"
#include "engine/OperationGuard.h"
#include "engine/Pacing.h"
#include "engine/SavedGame.h"
#include "engine/Settings.h"
#include "engine/TableSetup.h"
#include "engine/TurnLoop.h"
#include "views/BagGeometry.h"
#include "views/PageNumbers.h"

namespace vorpane {

namespace {

// Which of the notebook's own controls each page shows (pages 1..9; 0 is before the
// first page). Nothing else shows or hides them.
struct OwnControls {
  bool listFrame;  // the bevel around a page's list
  bool value;      // the value label and panel under it
  bool letters;    // the letter buttons
  bool start;      // START/ABORT
  bool options;    // the Options page's switches and file buttons
  bool bag;        // the tile bag view (SOLVE shows only when allowed)
};
constexpr OwnControls kShownOn[TabCount + 1] = {
    {false, false, false, false, false, false},  // none yet
    {false, false, false, true, false, false},   // Summary
    {true, true, false, false, false, false},    // seat 1
    {true, true, false, false, false, false},    // seat 2
    {true, true, false, false, false, false},    // seat 3
    {true, true, false, false, false, false},    // seat 4
    {true, true, true, false, false, false},     // Dictionary
    {false, false, false, false, true, false},   // Options
    {false, false, false, false, false, true},   // Tile Bag
    {true, false, true, false, false, false},    // Tools
};

QFont ArialPixels(int pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

TNoteBook::TNoteBook(Game &game, const NotebookHost &host, std::vector<NotebookParts *> parts)
    : TKzImage(host.window), game_(game), host_(host), parts_(std::move(parts)) {
  Build();
}

void TNoteBook::Build() {
  const QRect bounds = notebook::BackgroundBounds;
  SetBounds(bounds.left(), bounds.top(), bounds.width(), bounds.height());
  SetFrameStyle(2);
  if (host_.windowBackground) TKzImage::SetBackdrop(&host_.windowBackground->BackBuffer());
  BuildOwnControls();
  // The pages' controls lie above the frames and below the bag, the options and the buttons.
  for (NotebookParts *part : parts_) part->Build(*this);
  bag_ = new TNoteTileBag(game_, *host_.smallStrip, *host_.drags, this);
  bag_->SetBackdrop(Backdrop(), pos() + bag::ViewBounds.topLeft());
  options_ = new TOptionsPage(game_, *host_.smallStrip, *host_.buttonsBusy, *this);
  connect(options_, &TOptionsPage::fileButtonReleased, this, &TNoteBook::FileButtonReleased);
  BuildButtons();
  // The names read from the settings before the notebook was built.
  for (int seat = 1; seat <= MaxPlayers; ++seat) SeatNameChanged(seat);
  RefreshBackdrop();
  ShowPage(SummaryPageNumber);
}

void TNoteBook::BuildOwnControls() {
  tabs_ = new TkzTabPage(this);
  tabs_->move(notebook::TabLeft, tabs_->y());
  connect(tabs_, &TkzTabPage::mouseDown, this, [this] { ShowPage(tabs_->CurrentTab()); });
  pageFrame_ = new TFrameBevel(notebook::PageFrame, this);
  title_ = new TKzPanel(this);
  title_->setGeometry(notebook::Title);
  title_->SetBevelOuter(TKzPanel::Bevel::Lowered);
  title_->setFont(ArialPixels(13, true));
  listFrame_ = new TFrameBevel(notebook::ListFrame, this);
  listFrame_->hide();

  valueLabel_ = new QLabel(this);
  valueLabel_->setGeometry(notebook::ValueLabel);
  valueLabel_->setFont(ArialPixels(11, true));
  valueLabel_->setAttribute(Qt::WA_TranslucentBackground);
  QPalette white = valueLabel_->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  valueLabel_->setPalette(white);
  valueLabel_->hide();
  valuePanel_ = new TKzPanel(this);
  valuePanel_->setGeometry(notebook::ValuePanel);
  valuePanel_->SetBevelOuter(TKzPanel::Bevel::Lowered);
  valuePanel_->SetCaption(QStringLiteral("0"));
  valuePanel_->SetFontColour(Qt::white);
  valuePanel_->setFont(ArialPixels(13, true));
  valuePanel_->hide();

  PageResources resources;
  resources.smallStrip = host_.smallStrip;
  resources.buttonsBusy = host_.buttonsBusy;
  letters_ = new LetterPad(this, resources);
}

void TNoteBook::BuildButtons() {
  start_ = new TNbButton(*host_.smallStrip, *host_.buttonsBusy, this);
  start_->SetCaption(QStringLiteral("START"));
  SetHint(*start_, QStringLiteral("Start new game"));
  start_->move(notebook::StartButton);
  start_->hide();
  connect(start_, &TNbButton::mouseUp, this, &TNoteBook::StartReleased);
  solve_ = new TNbButton(*host_.smallStrip, *host_.buttonsBusy, this);
  solve_->SetCaption(QStringLiteral("SOLVE"));
  SetHint(*solve_, QStringLiteral("Solve for best word score"));
  solve_->move(notebook::SolveButton);
  solve_->hide();
  connect(solve_, &TNbButton::mouseUp, this, &TNoteBook::SolveReleased);
}

void TNoteBook::ShowPage(int page) {
  if (page < 1 || page > TabCount || page == page_) return;
  const int old = page_;
  page_ = page;
  // The engine switches pages too (drawing by hand); the tab follows.
  if (tabs_->CurrentTab() != page) tabs_->SelectTab(page);
  SetTitle(page);
  ShowOwnControls(old, page);
  for (NotebookParts *part : parts_) part->HidePage(old, page);
  for (NotebookParts *part : parts_) part->ShowPage(page);
}

void TNoteBook::ShowOwnControls(int old, int page) {
  const OwnControls &was = kShownOn[old];
  const OwnControls &is = kShownOn[page];
  if (was.listFrame != is.listFrame) listFrame_->setVisible(is.listFrame);
  if (was.value != is.value) {
    valueLabel_->setVisible(is.value);
    valuePanel_->setVisible(is.value);
  }
  if (is.letters) {
    letters_->Show(true, page);
  } else if (was.letters) {
    letters_->Show(false, 0);
  }
  if (was.start != is.start) start_->setVisible(is.start);
  if (was.options != is.options) ShowOptions(is.options);
  if (was.bag != is.bag) bag_->setVisible(is.bag);
  ShowSolveIfAllowed();
}

void TNoteBook::ShowSolveIfAllowed() {
  solve_->setVisible(page_ == TileBagPage && !game_.State.GameInProgress && bag_->isEnabled());
}

void TNoteBook::SetTitle(int page) {
  const TabRow &tab = tabs_->Tabs()[static_cast<size_t>(page)];
  title_->SetFontColour(imaging::ToQColor(tab.FontColour));
  title_->SetColour(imaging::ToQColor(tab.Colour));
  const GameState &s = game_.State;
  title_->SetCaption(page == DictionaryPageNumber
                         ? QString::fromStdString(s.DictionaryTable[static_cast<size_t>(s.SelectedDictionary)].Caption)
                         : tab.Caption());
}

void TNoteBook::SetStartCaption(const std::string &caption) {
  // "ABORT": the game has begun and ABORT must reach its question; "START": it is over.
  start_->SetCaption(QString::fromStdString(caption));
  start_->SetUp(true);
  start_->Locked = false;
}

void TNoteBook::EnableControl(GameControl control, bool enabled) {
  switch (control) {
    case GameControl::LoadGame:
      options_->EnableFileButton(FileButton::LoadGame, enabled);
      break;
    case GameControl::SaveGame:
      options_->EnableFileButton(FileButton::SaveGame, enabled);
      break;
    case GameControl::SavePreferences:
      options_->EnableFileButton(FileButton::SavePreferences, enabled);
      break;
    case GameControl::TileBagView:
      // The bag view enables itself; SOLVE follows it.
      bag_->setEnabled(enabled);
      ShowSolveIfAllowed();
      break;
    case GameControl::Solve:
      solve_->setEnabled(enabled);
      break;
    default:
      break;
  }
}

void TNoteBook::ShowControl(GameControl control, bool visible) {
  if (control != GameControl::Solve) return;
  if (visible) {
    ShowSolveIfAllowed();
  } else {
    solve_->hide();
  }
}

void TNoteBook::OptionsChanged() { options_->ShowOptionValues(); }

void TNoteBook::DictionaryChanged() {
  if (page_ == DictionaryPageNumber) SetTitle(page_);
}

void TNoteBook::SeatNameChanged(int seat) {
  if (seat < 1 || seat > MaxPlayers) return;
  tabs_->SetTabCaption(seat + 1, QString::fromStdString(game_.State.PlayerNames[seat]));
  if (page_ == seat + 1) SetTitle(page_);
}

void TNoteBook::StartReleased(Qt::MouseButton button) {
  if (button != Qt::LeftButton || start_->Up()) return;
  GameState &s = game_.State;
  if (s.GameInProgress) {
    // ABORT: only the question runs here, nested in the game's waits.
    start_->Locked = true;
    vorpane::StartOrAbortGame(game_);
    if (!s.AbortRequested) start_->SetUp(true);
    start_->Locked = false;
    return;
  }
  // A game starting (its first sound) or a solve: the press does nothing.
  if (!OperationAllowed(game_, Operation::Start)) {
    start_->SetUp(true);
    return;
  }
  // Locked until the game has begun, so a second press cannot start a second game.
  start_->Locked = true;
  // The game runs from a queued call, so the button's own press and release handling
  // is not left on the stack under a whole game.
  QMetaObject::invokeMethod(this, &TNoteBook::RunStartButton, Qt::QueuedConnection);
}

void TNoteBook::RunStartButton() {
  RunLongWork([this] { vorpane::StartOrAbortGame(game_); });
  start_->SetUp(true);
  start_->Locked = false;
}

void TNoteBook::RunLoadedGame() {
  RunLongWork([this] {
    const Result<bool> loaded = LoadGame(game_);
    if (!loaded.ok()) game_.shell().ShowError(loaded.message());
  });
}

void TNoteBook::RunLongWork(const std::function<void()> &work) {
  if (host_.runCommand) {
    host_.runCommand(work);
  } else {
    work();
  }
}

void TNoteBook::SolveReleased(Qt::MouseButton button) {
  if (button != Qt::LeftButton) return;
  if (SolveRefused(game_)) {
    solve_->SetUp(true);
    QueueSound(game_, Sound::Refusal);
    return;
  }
  solve_->Locked = true;
  SolvePosition();
  solve_->SetUp(true);
  QueueSound(game_, Sound::ButtonUp);
  solve_->Locked = false;
}

void TNoteBook::SolvePosition() { vorpane::SolvePosition(game_); }

void TNoteBook::FileButtonReleased(FileButton button) {
  QueueSound(game_, Sound::ButtonUp);
  switch (button) {
    case FileButton::LoadGame:
      // A loaded game plays on; like START's, it runs from a queued call.
      QMetaObject::invokeMethod(this, &TNoteBook::RunLoadedGame, Qt::QueuedConnection);
      break;
    case FileButton::SaveGame: {
      const Result<> saved = SaveGame(game_);
      if (!saved.ok()) game_.shell().ShowError(saved.message());
      break;
    }
    case FileButton::SavePreferences: {
      if (!host_.preferences) break;
      const Result<> saved = SaveSettings(game_, *host_.preferences);
      if (saved.ok()) {
        vorpane::ShowGameMessage(game_, "Preferences saved");
      } else {
        game_.shell().ShowError(saved.message());
      }
      break;
    }
    case FileButton::ChangeBackground:
      ChangeBackground();
      break;
  }
}

void TNoteBook::ChangeBackground() {
  const std::string path =
      game_.shell().OpenFileDialog("Open background tile", "Default", "Background tiles (*.bmp)|*.bmp", "bmp",
                                   game_.Paths.ProgramFolder);
  if (path.empty() || !host_.windowBackground) return;
  TKzImage &background = *host_.windowBackground;
  background.LoadBackground(QString::fromStdString(path));
  background.update();
  // An unreadable file left the built-in picture, which is saved by its name.
  if (host_.preferences) host_.preferences->Background = background.BackgroundName().toStdString();
  RefreshBackdrop();
  bag_->PaintBag();
  game_.display().PaintRack();
  emit backgroundChanged();
}

}  // namespace vorpane
