#include "app/BoardForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusTipEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <utility>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include "app/BoardGeometry.h"
#include "app/GameReview.h"
#include "controls/SystemMenu.h"
#include "engine/Dictionaries.h"
#include "engine/GameMessage.h"
#include "engine/ExpertPlay.h"
#include "engine/GameTables.h"
#include "engine/TurnLoop.h"
#include "imaging/windows/ProgramFiles.h"
#include "engine/Pacing.h"
#include "imaging/StripGeometry.h"
#include "shell/qt/AboutBox.h"
#include "shell/qt/HelpViewer.h"
#include "views/ViewGeometry.h"

namespace vorpane {

const char *const ApplicationTitle = "Vorpane - Plenfor Software";
const char *const HelpFileName = "Vorpane.chm";

namespace {

std::string WithSeparator(const QString &folder) {
  QString f = QDir::cleanPath(folder);
  if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
  return f.toStdString();
}

// The platform's data location for every user's game data, or the program's folder.
std::string DataFolderFor(const std::string &programFolder) {
  // Without a home the platform would name a folder under "/", no place for one user's data.
  if (qEnvironmentVariableIsEmpty("HOME") && qEnvironmentVariableIsEmpty("XDG_DATA_HOME")) return programFolder;
  const QString common = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (common.isEmpty()) return programFolder;
  return WithSeparator(common + QStringLiteral("/Plenfor Software/Vorpane"));
}

}  // namespace

void TBoardForm::CursorDisplay::SetScreenCursor(int cursor) {
  const auto &cursors = form_.shared_.Cursors;
  form_.setCursor(cursor >= 0 && cursor < static_cast<int>(cursors.size())
                      ? cursors[static_cast<std::size_t>(cursor)]
                      : cursors[0]);
}

TBoardForm::TBoardForm(Game &game, QtShell &shell, BoardFormOptions options)
    : QWidget(nullptr), game_(game), shell_(shell), options_(std::move(options)),
      backdrop_(std::make_unique<TKzFsBack>()) {
  // Closing is decided in closeEvent; the window is never deleted behind a running game.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setObjectName(QStringLiteral("BoardForm"));
  setWindowTitle(QStringLiteral("Vorpane"));
  shell_.SetWindow(this);
  shell_.SetTitle(QString::fromLatin1(ApplicationTitle));

  Folders &paths = game_.Paths;
  const QString programFolder = options_.programFolder.isEmpty()
                                    ? ShippedFilesFolder(QCoreApplication::applicationDirPath())
                                    : options_.programFolder;
  paths.ProgramFolder = WithSeparator(programFolder);
  paths.DataFolder = DataFolderFor(paths.ProgramFolder);
  const std::string folderProblem = PrepareDataFolder(game_);
  if (!folderProblem.empty()) startupNotes_.push_back(folderProblem);
  if (!CheckDictionaries(game_)) {
    startupFailed_ = true;
    return;
  }

  splash_ = std::make_unique<TfrmKzSplash>(options_.splashMs);
  // On the screen before the table is built, which runs without events.
  splash_->PaintNow();
  BuildTable();

  // Last: from here on the engine's display calls reach the views.
  game_.AttachDisplay(&adapter_);
  if (skinReady_) QMetaObject::invokeMethod(this, &TBoardForm::FinishStartup, Qt::QueuedConnection);
}

void TBoardForm::BuildTable() {
  GameState &s = game_.State;
  background_ = new TKzImage(this);
  background_->setObjectName(QStringLiteral("Background"));
  // A right click on the bare background opens the window menu.
  background_->setContextMenuPolicy(Qt::DefaultContextMenu);
  setFixedSize(ClientWidth, ClientHeight);
  background_->SetBounds(0, 0, ClientWidth, ClientHeight);

  for (std::string &note : LoadSettings(game_, preferences_)) startupNotes_.push_back(std::move(note));
  // The settings may name a dictionary whose file has gone since it was chosen.
  startupNotice_ = SelectPresentDictionary(game_);
  background_->LoadBackground(QString::fromStdString(preferences_.Background));
  // A picture that cannot be read fell back to the built-in one, and is saved as such.
  preferences_.Background = background_->BackgroundName().toStdString();
  shared_ = LoadSharedResources();

  renderer_ = std::make_unique<imaging::TKzTileMaker>(imaging::TTileMakerVariant::Game,
                                                      QString::fromStdString(game_.Paths.ProgramFolder));
  renderer_->SetBoardTileSize(BoardCellSize);
  const QImage &smallStrip = renderer_->SetSmallTileSize(SmallCellSize);
  renderer_->BoardTiles();
  for (const QString &warning : renderer_->Warnings) startupNotes_.push_back(warning.toStdString());
  // The skin dresses the standard windows (message boxes, file dialogs, the about box,
  // help). Never the main window: a style sheet above the views would stop their own
  // palettes reaching their labels. A style sheet applies as it is set: the skin is
  // ready at once.
  if (renderer_->Style.SkinEnabled) shell_.SetSkin(QString::fromUtf8(LoadResourceBytes(QStringLiteral("Skin1"))));
  skinReady_ = true;

  backdrop_->MainWindow = this;
  backdrop_->IsFullScreen = preferences_.FullScreen;
  backdrop_->StartColor = renderer_->Style.FullScreenStartColor;
  backdrop_->EndColor = renderer_->Style.FullScreenEndColor;

  QMenu &menu = WindowMenu(*this);
  menu.setStyleSheet(shell_.Skin());
  AddSystemMenuItem(menu, QStringLiteral("-"), 0);
  AddSystemMenuItem(menu, QStringLiteral("About Vorpane"), AboutCommand);
  // A fixed-size window has no maximise and restore on this desktop: the menu switches.
  QAction *fullScreen = AddSystemMenuItem(menu, QStringLiteral("Full Screen"), FullScreenCommand);
  fullScreen->setCheckable(true);
  AddSystemMenuItem(menu, QStringLiteral("Game review"), GameReviewCommand);
  connect(&menu, &QMenu::aboutToShow, this, [this, fullScreen] { fullScreen->setChecked(backdrop_->IsFullScreen); });
  connect(&menu, &QMenu::triggered, this, [this](QAction *action) { MenuCommand(action->data().toInt()); });
#ifndef QT_NO_SESSIONMANAGER
  // Logging out asks the same question as closing; a running game cancels the logout
  // and ends the program itself once it has unwound.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
    if (isVisible() && !close()) manager.cancel();
  });
#endif

  s.BoardLetters = StartupBoard();
  s.TileBag = StartupBag();
  s.TotalTiles = 0;
  s.BagCount = 0;
  s.CurrentPlayer = 1;
  for (int seat = 1; seat <= MaxPlayers; ++seat) s.PlayerRacks[seat] = std::string(RackSize, ' ');

  // The board shows the start-up position; a turn starts from what the board shows.
  s.TurnStartLetters = s.BoardLetters;
  const QImage *backdrop = &background_->BackBuffer();
  const imaging::TTileStyle &style = renderer_->Style;
  tableArt_.reset(new TableArt{renderer_->BoardTiles(), smallStrip, shared_.BoardSquares,
                               imaging::MakeTileFont(style.ValueFontName, style.ValueFontStyle,
                                                     geometry::HeightPixels),
                               imaging::ToQColor(style.ValueFontColor)});
  dragTile_ = new TDragTile(tableArt_->BoardStrip, this);
  boardView_ = new TBoardBack(game_, *tableArt_, *dragTile_, this);
  boardView_->setObjectName(QStringLiteral("BoardArea"));
  boardView_->PaintBoard();
  blankPicker_ = new TBlankPicker(game_, smallStrip, backdrop, this,
                                  [this](unsigned char letter) { shell_.PickBlankLetter(letter); });
  rackView_ = new TRackBack(game_, *tableArt_, *dragTile_, backdrop, this);
  rackView_->setObjectName(QStringLiteral("RackArea"));
  NotebookHost host;
  host.window = this;
  host.windowBackground = background_;
  host.preferences = &preferences_;
  host.smallStrip = &smallStrip;
  host.buttonsBusy = &buttonsBusy_;
  host.dragTile = dragTile_;
  host.runCommand = [this](const std::function<void()> &work) { RunCommand(work); };
  notebook_ = new TNoteBook(game_, host, {&pages_});
  notebook_->setObjectName(QStringLiteral("NotebookArea"));
  // The picker shows over the notebook while a blank's letter is chosen.
  blankPicker_->raise();

  ShowDictionaryCaption();
  const LexiconLoadResult loaded = LoadSelectedLexicon(game_);
  if (!loaded.ok) shell_.ShowError(loaded.message);
  // Without them the Expert switch is offered disabled, with the reason.
  LoadExpertLeaves(game_);

  statusPanel_ = new TKzStatusPanel(*this, *notebook_, *boardView_);
  statusPanel_->setObjectName(QStringLiteral("StatusPanel"));
  statusDisplay_ = std::make_unique<StatusDisplay>(*statusPanel_);
  buttons_ = std::make_unique<GameButtons>(*this, smallStrip, buttonsBusy_);
  TNbButton &done = buttons_->Button(GameButton::Done);
  connect(&done, &TNbButton::mouseUp, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers shift, QPoint) { DoneMouseUp(shift); });
  connect(&buttons_->Button(GameButton::Pass), &TNbButton::mouseUp, this, [this] { PassMouseUp(); });
  connect(&buttons_->Button(GameButton::Hint), &TNbButton::mouseUp, this, [this] { HintMouseUp(); });
  connect(&buttons_->Button(GameButton::Help), &TNbButton::mouseUp, this, [this] { HelpMouseUp(); });

  s.TileBag = std::string(BagCapacity, ' ');

  // The parts in the order the engine's calls should reach them; views add theirs here.
  adapter_.AddPart(statusDisplay_.get());
  adapter_.AddPart(buttons_.get());
  adapter_.AddPart(&cursorDisplay_);
  adapter_.AddPart(&captionDisplay_);
  adapter_.AddPart(boardView_);
  adapter_.AddPart(rackView_);
  adapter_.AddPart(blankPicker_);
  for (Display *part : notebook_->DisplayParts()) adapter_.AddPart(part);
  for (Display *part : pages_.DisplayParts()) adapter_.AddPart(part);
  connect(notebook_, &TNoteBook::backgroundChanged, this, [this] {
    blankPicker_->RefreshBackdrop();
    statusPanel_->RefreshBackdrop();
  });
  adapter_.ShowSeatColour(0);
  adapter_.PaintRack();
  dragProtocol_ = std::make_unique<DragProtocol>(game_, *dragTile_, *this);
  dragProtocol_->AddDropTarget(boardView_, [this](const QPoint &at) { boardView_->DropOnBoard(at); });
  dragProtocol_->AddDropTarget(rackView_, [this](const QPoint &at) { rackView_->DropOnRack(at); });
  adapter_.AddPart(dragProtocol_.get());
  TNoteTileBag *bag = &notebook_->TileBag();
  dragProtocol_->AddDropTarget(bag, [bag](const QPoint &at) { bag->DropInBag(at); });

  // Built and drawn unseen: a window manager pulls a window placed off the screen back
  // onto it, so the window is created here and shown by the second half of start-up.
  winId();
}

TBoardForm::~TBoardForm() {
  // First: no display call may reach a view that is going away, no drop either.
  game_.AttachDisplay(nullptr);
  adapter_.RemovePart(dragProtocol_.get());
  dragProtocol_.reset();
  shell_.SetWindow(nullptr);
  hide();
  splash_.reset();
}

void TBoardForm::ShowDictionaryCaption() {
  const GameState &s = game_.State;
  const TDictionaryEntry &dictionary = s.DictionaryTable[static_cast<std::size_t>(s.SelectedDictionary)];
  setWindowTitle(QStringLiteral("Vorpane - ") + QString::fromStdString(dictionary.Caption));
}

QMenu &TBoardForm::Menu() { return WindowMenu(*this); }

void TBoardForm::FinishStartup() {
  if (startupFinished_ || startupFailed_) return;
  if (splash_ && !splash_->TimerDone()) {
    // Comes back from the event loop, never from inside the splash's own signal.
    connect(splash_.get(), &TfrmKzSplash::shownLongEnough, this, &TBoardForm::FinishStartup,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    return;
  }
  if (splash_) splash_->hide();
  if (backdrop_->IsFullScreen) {
    SwitchFullScreen(true);
  } else {
    CentreOnScreen();
    show();
    // The window manager's frame is known only once the window is on the screen.
    centrePending_ = true;
  }
  splash_.reset();
  startupFinished_ = true;
  if (!startupNotice_.empty()) ShowGameMessage(game_, startupNotice_);
  raise();
  activateWindow();
  setFocus();
  emit startupFinished();
  if (!startupNotes_.empty()) {
    // From the event loop, over the window now on the screen.
    QTimer::singleShot(0, this, [this] {
      std::string text;
      for (const std::string &note : std::exchange(startupNotes_, {})) text += (text.empty() ? "" : "\r\r") + note;
      shell_.Inform(text);
    });
  }
}

void TBoardForm::CentreOnScreen() {
  QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize size = frameGeometry().size().expandedTo(this->size());
  move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

void TBoardForm::RunCommand(const std::function<void()> &work) {
  work();
  const GameState &s = game_.State;
  if (s.CloseRequested && !s.GameInProgress && !s.SolveRunning)
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TBoardForm::BringToFront() {
  if (!startupFinished_) return;
  if (windowState() & Qt::WindowMinimized) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
  }
  raise();
  activateWindow();
}

void TBoardForm::ShowAbout() { ShowAboutBox(this, shell_.Skin()); }

int TBoardForm::ShowHelpTopic(int command, int data) {
  return ShowHelp(this, QString::fromLatin1(HelpFileName), command, data, shell_.Skin());
}

void TBoardForm::MenuCommand(int command) {
  if (command == AboutCommand) ShowAbout();
  if (command == FullScreenCommand) SwitchFullScreen(!backdrop_->IsFullScreen);
  if (command == GameReviewCommand) ShowGameReview(*this, game_, *tableArt_, shell_.Skin());
}

void TBoardForm::SwitchFullScreen(bool on) {
  switchingMode_ = true;
  if (on) backdrop_->EnterFullScreen();
  else backdrop_->LeaveFullScreen();
  switchingMode_ = false;
  // Save preferences keeps the mode the window is in now.
  preferences_.FullScreen = backdrop_->IsFullScreen;
}

void TBoardForm::DoneMouseUp(Qt::KeyboardModifiers shift) {
  TNbButton &button = buttons_->Button(GameButton::Done);
  buttonsBusy_ = true;
  RunCommand([this, shift] { vorpane::DoneMouseUp(game_, shift.testFlag(Qt::ControlModifier)); });
  buttonsBusy_ = false;
  button.SetUp(true);
}

void TBoardForm::PassMouseUp() {
  TNbButton &button = buttons_->Button(GameButton::Pass);
  buttonsBusy_ = true;
  RunCommand([this] { vorpane::PassMouseUp(game_); });
  buttonsBusy_ = false;
  button.SetUp(true);
}

void TBoardForm::HintMouseUp() {
  TNbButton &button = buttons_->Button(GameButton::Hint);
  buttonsBusy_ = true;
  RunCommand([this] { vorpane::HintMouseUp(game_); });
  buttonsBusy_ = false;
  button.SetUp(true);
}

void TBoardForm::HelpMouseUp() {
  ShowHelpTopic(HelpDefaultTopic, 0);
  buttons_->Button(GameButton::Help).SetUp(true);
  PlaySound(game_, Sound::ButtonUp, false);
}

void TBoardForm::closeEvent(QCloseEvent *event) {
  GameState &s = game_.State;
  if (s.GameInProgress || s.SolveRunning) {
    event->ignore();
    shell_.Beep();
    if (s.GameInProgress && !s.CloseRequested && shell_.Confirm("Game In Progress\r\rAbandon Game ?"))
      s.CloseRequested = true;
    return;
  }
  FormClose();
  event->accept();
}

void TBoardForm::FormClose() {
  ShowHelp(this, QString::fromLatin1(HelpFileName), HelpCloseAll, 0, {});
  backdrop_->close();
}

void TBoardForm::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
    close();
    return;
  }
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    ShowHelpTopic(HelpDefaultTopic, 0);
    return;
  }
  QWidget::keyPressEvent(event);
}

void TBoardForm::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || switchingMode_) return;
  const Qt::WindowStates old = static_cast<QWindowStateChangeEvent *>(event)->oldState();
  const Qt::WindowStates now = windowState();
  if (now & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
    // Maximising means full screen; the window itself keeps its size.
    QTimer::singleShot(0, this, [this] { SwitchFullScreen(true); });
  } else if (now & Qt::WindowMinimized) {
    backdrop_->AppMinimise();
  } else if (old & Qt::WindowMinimized) {
    switchingMode_ = true;
    backdrop_->AppRestore();
    switchingMode_ = false;
  }
}

void TBoardForm::moveEvent(QMoveEvent *event) {
  QWidget::moveEvent(event);
  // In full screen the window stays in the middle of the screen.
  if (backdrop_->IsFullScreen && startupFinished_ && !switchingMode_ && isVisible() &&
      !(windowState() & Qt::WindowMinimized))
    QTimer::singleShot(0, this, [this] {
      if (backdrop_->IsFullScreen) CentreOnScreen();
    });
}

bool TBoardForm::event(QEvent *event) {
  if (centrePending_ && frameGeometry().size() != size()) {
    centrePending_ = false;
    CentreOnScreen();
  }
  switch (event->type()) {
    case QEvent::WindowActivate:
      backdrop_->AppActivate();
      break;
    case QEvent::StatusTip:
      // Hints show in the status line while no game is running.
      if (statusPanel_ && !game_.State.GameInProgress)
        statusPanel_->StatusLine->setText(static_cast<QStatusTipEvent *>(event)->tip());
      return true;
    default:
      break;
  }
  return QWidget::event(event);
}

}  // namespace vorpane
