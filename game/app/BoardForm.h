// TBoardForm, the game's main window: the window itself, its menu, full screen and
// closing. main builds it only after start-up has prepared the folders and settings
// (app/Startup). It shows in two halves: the constructor builds the table behind the
// splash with the window off the screen (no event processing), and a queued call, once
// the event loop runs and the splash has shown long enough, reveals it. The table's
// parts and their wiring are GameTable's; the game buttons' commands GameCommands'.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCommands.h"
#include "app/GameTable.h"
#include "app/Startup.h"
#include "engine/Display.h"
#include "engine/Game.h"
#include "engine/Settings.h"
#include "imaging/windows/KzFsBack.h"
#include "imaging/windows/KzSplash.h"
#include "shell/qt/QtShell.h"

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

class TBoardForm : public QWidget {
  Q_OBJECT
 public:
  // startup is what PrepareStartup gave, and succeeded; splashMs is the splash's
  // minimum time on the screen.
  TBoardForm(Game &game, QtShell &shell, StartupResult startup, int splashMs = 3000);
  ~TBoardForm() override;

  bool StartupFinished() const { return startupFinished_; }

  void RunCommand(const std::function<void()> &work) { commands_.RunCommand(work); }
  // The second start of the program: restore when minimised, else come to the front.
  void BringToFront();
  void ShowAbout();
  // Opens help at command/data; the help window's result (0 without help pages).
  int ShowHelpTopic(int command, int data);
  // Full screen over the backdrop, or back to a window in the middle of the screen.
  void SwitchFullScreen(bool on);

  Game &GameObject() { return game_; }
  GameTable &Table() { return *table_; }
  DisplayAdapter &Adapter() { return table_->Adapter(); }
  TKzFsBack &Backdrop() { return *backdrop_; }
  TfrmKzSplash *Splash() const { return splash_.get(); }
  imaging::TKzTileMaker &Renderer() { return table_->Renderer(); }
  const SharedResources &Shared() const { return table_->Shared(); }
  TKzImage &Background() { return table_->Background(); }
  TBoardBack &BoardView() { return table_->BoardView(); }
  TRackBack &RackView() { return table_->RackView(); }
  TNoteBook &Notebook() { return table_->Notebook(); }
  NotebookPages &Pages() { return table_->Pages(); }
  TBlankPicker &BlankPicker() { return table_->BlankPicker(); }
  DragProtocol &Drags() { return table_->Drags(); }
  TKzStatusPanel &StatusPanel() { return table_->StatusPanel(); }
  TNbButton &Button(GameButton which) { return table_->Buttons().Button(which); }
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
  void DressWindow();
  void BuildMenu();
  void LoadLexicon();
  void FinishStartup();
  void TellStartupNotes();
  void CentreOnScreen();
  void MenuCommand(int command);
  void FormClose();
  void ShowDictionaryCaption();

  Game &game_;
  QtShell &shell_;
  WindowPreferences preferences_;
  // Shown in the message strip once the window is up: a dictionary replaced at start-up.
  std::string startupNotice_;
  // What start-up had to put right or cannot do, told once when the window shows.
  std::vector<std::string> startupNotes_;

  // Created before the window shows: the window stays above it in full-screen mode.
  std::unique_ptr<TKzFsBack> backdrop_;
  std::unique_ptr<TfrmKzSplash> splash_;
  GameCommands commands_;
  std::unique_ptr<GameTable> table_;

  // The caption names the lexicon in play, whichever page or saved game switched it.
  class CaptionDisplay : public Display {
   public:
    explicit CaptionDisplay(TBoardForm &form) : form_(form) {}
    void DictionaryChanged() override { form_.ShowDictionaryCaption(); }

   private:
    TBoardForm &form_;
  };
  CaptionDisplay captionDisplay_{*this};

  bool startupFinished_ = false;
  bool switchingMode_ = false;
  bool centrePending_ = false;
};

}  // namespace vorpane
