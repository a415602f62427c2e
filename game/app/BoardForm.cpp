#include "app/BoardForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <utility>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include "app/BoardGeometry.h"
#include "app/GameReview.h"
#include "app/Zoom.h"
#include "controls/SystemMenu.h"
#include "controls/SharedResources.h"
#include "engine/Dictionaries.h"
#include "engine/ExpertPlay.h"
#include "engine/GameMessage.h"
#include "engine/GameTables.h"
#include "base/qt/ProgramFiles.h"
#include "shell/qt/AboutBox.h"
#include "shell/qt/HelpViewer.h"

namespace vorpane {

const char *const ApplicationTitle = "Vorpane - Plenfor Software";
const char *const HelpFileName = "Vorpane.chm";

TBoardForm::TBoardForm(Game &game, QtShell &shell, StartupResult startup, int splashMs)
    : QWidget(nullptr), game_(game), shell_(shell), preferences_(std::move(startup.preferences)),
      startupNotice_(std::move(startup.notice)), startupNotes_(std::move(startup.notes)),
      backdrop_(std::make_unique<TKzFsBack>()),
      commands_(game, *this, [this] { ShowHelpTopic(HelpDefaultTopic, 0); }) {
  // Closing is decided in closeEvent; the window is never deleted behind a running game.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setObjectName(QStringLiteral("BoardForm"));
  setWindowTitle(QStringLiteral("Vorpane"));
  shell_.SetWindow(this);
  shell_.SetTitle(QString::fromLatin1(ApplicationTitle));

  splash_ = std::make_unique<TfrmKzSplash>(splashMs);
  // On the screen before the table is built, which runs without events.
  splash_->PaintNow();
  BuildTable();
  DressWindow();
  ShowDictionaryCaption();
  LoadLexicon();
  // Built and drawn unseen: a window manager pulls a window placed off the screen back
  // onto it, so the window is created here and shown by the second half of start-up.
  winId();

  // Last: from here on the engine's display calls reach the views.
  game_.AttachDisplay(&table_->Adapter());
  QMetaObject::invokeMethod(this, &TBoardForm::FinishStartup, Qt::QueuedConnection);
}

void TBoardForm::BuildTable() {
  setFixedSize(ClientWidth, ClientHeight);
  // The board shows the start-up position; a turn starts from what the board shows.
  SetStartupPosition(game_.State);
  TableHost host;
  host.window = this;
  host.styleFolder = QString::fromStdString(game_.Paths.ProgramFolder);
  host.userStyleFolder = UserCopiesFolder(QCoreApplication::applicationDirPath());
  host.preferences = &preferences_;
  host.buttonsBusy = &commands_.Busy();
  host.runCommand = [this](const std::function<void()> &work) { commands_.RunCommand(work); };
  host.pickBlankLetter = [this](unsigned char letter) { shell_.PickBlankLetter(letter); };
  table_ = std::make_unique<GameTable>(game_, host);
  for (const QString &warning : table_->StyleWarnings()) startupNotes_.push_back(warning.toStdString());
  commands_.Connect(table_->Buttons());
  table_->Adapter().AddPart(&captionDisplay_);
}

void TBoardForm::DressWindow() {
  const imaging::TTileStyle &style = table_->Renderer().Style;
  // The skin dresses the standard windows (message boxes, file dialogs, the about box,
  // help). Never the main window: a style sheet above the views would stop their own
  // palettes reaching their labels.
  if (style.SkinEnabled) shell_.SetSkin(QString::fromUtf8(LoadResourceBytes(QStringLiteral("Skin1"))));
  backdrop_->MainWindow = this;
  backdrop_->IsFullScreen = preferences_.FullScreen;
  backdrop_->StartColor = style.FullScreenStartColor;
  backdrop_->EndColor = style.FullScreenEndColor;
  BuildMenu();
}

void TBoardForm::BuildMenu() {
  QMenu &menu = WindowMenu(*this);
  menu.setStyleSheet(shell_.Skin());
  AddSystemMenuItem(menu, QStringLiteral("-"), 0);
  AddSystemMenuItem(menu, QStringLiteral("About Vorpane"), AboutCommand);
  // A fixed-size window has no maximise and restore on this desktop: the menu switches.
  QAction *fullScreen = AddSystemMenuItem(menu, QStringLiteral("Full Screen"), FullScreenCommand);
  fullScreen->setCheckable(true);
  AddZoomItems(menu);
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
}

void TBoardForm::LoadLexicon() {
  const Result<> loaded = LoadSelectedLexicon(game_);
  if (!loaded.ok()) shell_.ShowError(loaded.message());
  // Without them the Expert switch is offered disabled, with the reason.
  LoadExpertLeaves(game_);
}

TBoardForm::~TBoardForm() {
  // First: no display call may reach a view that is going away, no drop either.
  game_.AttachDisplay(nullptr);
  table_->Adapter().RemovePart(&captionDisplay_);
  table_->EndDrags();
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
  if (startupFinished_) return;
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
  // The keys start on the board, where a screen reader reads the focused square.
  table_->Focus().BackToBoard();
  emit startupFinished();
  // From the event loop, over the window now on the screen.
  if (!startupNotes_.empty()) QTimer::singleShot(0, this, [this] { TellStartupNotes(); });
}

void TBoardForm::TellStartupNotes() {
  std::string text;
  for (const std::string &note : std::exchange(startupNotes_, {})) text += (text.empty() ? "" : "\r\r") + note;
  shell_.Inform(text);
}

void TBoardForm::CentreOnScreen() {
  QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize size = frameGeometry().size().expandedTo(this->size());
  move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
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
  if (command == GameReviewCommand) ShowGameReview(*this, game_, table_->Art(), shell_.Skin());
  if (IsZoomCommand(command)) ChooseZoom(command - ZoomCommandBase, game_, preferences_, shell_, *this);
}

void TBoardForm::SwitchFullScreen(bool on) {
  switchingMode_ = true;
  if (on) backdrop_->EnterFullScreen();
  else backdrop_->LeaveFullScreen();
  switchingMode_ = false;
  // Save preferences keeps the mode the window is in now.
  preferences_.FullScreen = backdrop_->IsFullScreen;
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
      if (table_ && !game_.State.GameInProgress)
        table_->StatusPanel().StatusLine->setText(static_cast<QStatusTipEvent *>(event)->tip());
      return true;
    default:
      break;
  }
  return QWidget::event(event);
}

}  // namespace vorpane
