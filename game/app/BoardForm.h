// TBoardForm, the game's main window. It builds the game table in two halves: the
// constructor builds everything with the window off the screen (no event processing),
// and a queued call, once the event loop runs and the splash has shown long enough,
// reveals it. It owns the views and hands them the engine's display calls through one
// adapter, runs the game buttons, the window menu, help and closing.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DisplayAdapter.h"
#include "app/GameButtons.h"
#include "app/StatusDisplay.h"
#include "controls/KzImage.h"
#include "controls/KzStatusPanel.h"
#include "controls/SharedResources.h"
#include "engine/Game.h"
#include "engine/Settings.h"
#include "imaging/TileMaker.h"
#include "imaging/windows/KzFsBack.h"
#include "imaging/windows/KzSplash.h"
#include "shell/qt/QtShell.h"
#include "views/BlankPicker.h"
#include "views/BoardBack.h"
#include "views/DragProtocol.h"
#include "views/DragTile.h"
#include "views/Notebook.h"
#include "views/NotebookPages.h"
#include "views/RackBack.h"
#include "views/TableArt.h"

class QMenu;

namespace vorpane {

// "Vorpane - Plenfor Software": the application's title and single-instance name.
extern const char *const ApplicationTitle;
// The help file name the help window stands for.
extern const char *const HelpFileName;
// The window menu's command of the about box.
constexpr int AboutCommand = 100;
// The window menu's switch between full screen and a window.
constexpr int FullScreenCommand = 101;

struct BoardFormOptions {
  // Where the shipped lexicons and the tile style file are; empty: the program's own.
  QString programFolder;
  // The splash's minimum time on the screen.
  int splashMs = 3000;
};

class TBoardForm : public QWidget {
  Q_OBJECT
 public:
  TBoardForm(Game &game, QtShell &shell, BoardFormOptions options = {});
  ~TBoardForm() override;

  // No lexicon was found: the program ends without showing its window.
  bool StartupFailed() const { return startupFailed_; }
  bool StartupFinished() const { return startupFinished_; }

  // Runs a long engine operation (a game, a check, a hint, a load) from a handler.
  // When it returns with the window's closing confirmed, the window closes once the
  // stack below has unwound.
  void RunCommand(const std::function<void()> &work);
  // The second start of the program: restore when minimised, else come to the front.
  void BringToFront();
  void ShowAbout();
  // Opens help at command/data; the help window's result (0 without help pages).
  int ShowHelpTopic(int command, int data);
  // Full screen over the backdrop, or back to a window in the middle of the screen.
  void SwitchFullScreen(bool on);

  Game &GameObject() { return game_; }
  DisplayAdapter &Adapter() { return adapter_; }
  TKzFsBack &Backdrop() { return *backdrop_; }
  TfrmKzSplash *Splash() const { return splash_.get(); }
  imaging::TKzTileMaker &Renderer() { return *renderer_; }
  const SharedResources &Shared() const { return shared_; }
  TKzImage &Background() { return *background_; }
  TBoardBack &BoardView() { return *boardView_; }
  TRackBack &RackView() { return *rackView_; }
  TNoteBook &Notebook() { return *notebook_; }
  NotebookPages &Pages() { return pages_; }
  TBlankPicker &BlankPicker() { return *blankPicker_; }
  DragProtocol &Drags() { return *dragProtocol_; }
  TKzStatusPanel &StatusPanel() { return *statusPanel_; }
  TNbButton &Button(GameButton which) { return buttons_->Button(which); }
  QMenu &Menu();
  WindowPreferences &Preferences() { return preferences_; }

 signals:
  void startupFinished();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void changeEvent(QEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  bool event(QEvent *event) override;

 private:
  void BuildTable();
  void FinishStartup();
  void CentreOnScreen();
  void MenuCommand(int command);
  void DoneMouseUp(Qt::KeyboardModifiers shift);
  void PassMouseUp();
  void HintMouseUp();
  void HelpMouseUp();
  void FormClose();
  void ShowDictionaryCaption();

  Game &game_;
  QtShell &shell_;
  BoardFormOptions options_;

  // Created before the window shows: the window stays above it in full-screen mode.
  std::unique_ptr<TKzFsBack> backdrop_;
  std::unique_ptr<TfrmKzSplash> splash_;
  WindowPreferences preferences_;

  // Renderer and shared resources: every view draws from them and never frees them.
  SharedResources shared_;
  std::unique_ptr<imaging::TKzTileMaker> renderer_;

  // Children of the window from here on (Qt parent ownership).
  TKzImage *background_ = nullptr;

  // The strips, squares and numeral font the table views draw from.
  std::unique_ptr<TableArt> tableArt_;

  // ---- Views -----------------------------------------------------------------------
  // The tile in hand: one window for the life of the main window.
  TDragTile *dragTile_ = nullptr;
  TBoardBack *boardView_ = nullptr;
  TBlankPicker *blankPicker_ = nullptr;
  TRackBack *rackView_ = nullptr;
  // The seat, dictionary and tools pages; the notebook builds their widgets and owns them.
  NotebookPages pages_;
  // The control notebook beside the board, created after the rack.
  TNoteBook *notebook_ = nullptr;

  bool buttonsBusy_ = false;
  std::unique_ptr<GameButtons> buttons_;
  TKzStatusPanel *statusPanel_ = nullptr;
  std::unique_ptr<StatusDisplay> statusDisplay_;

  // The window's own share of the display: the screen cursor.
  class CursorDisplay : public Display {
   public:
    explicit CursorDisplay(TBoardForm &form) : form_(form) {}
    void SetScreenCursor(int cursor) override;

   private:
    TBoardForm &form_;
  };
  CursorDisplay cursorDisplay_{*this};

  // The caption names the lexicon in play, whichever page or saved game switched it.
  class CaptionDisplay : public Display {
   public:
    explicit CaptionDisplay(TBoardForm &form) : form_(form) {}
    void DictionaryChanged() override { form_.ShowDictionaryCaption(); }

   private:
    TBoardForm &form_;
  };
  CaptionDisplay captionDisplay_{*this};

  // Last: attached to the game at the end of construction, detached first.
  DisplayAdapter adapter_;
  // Ends drags over the views; gone before any view it drops into.
  std::unique_ptr<DragProtocol> dragProtocol_;

  // Shown in the message strip once the window is up: a dictionary replaced at start-up.
  std::string startupNotice_;
  // What start-up had to put right or cannot do (an unwritable data folder, replaced
  // settings, a damaged style file), told once when the window shows.
  std::vector<std::string> startupNotes_;
  bool skinReady_ = false;
  bool startupFailed_ = false;
  bool startupFinished_ = false;
  bool switchingMode_ = false;
  bool centrePending_ = false;
};

}  // namespace vorpane
