// The control notebook beside the board: nine pages chosen by a column of tabs. It
// keeps its own controls (the title, the list frame, the value label and panel, the
// letter buttons, the Options page, the tile bag with SOLVE, and START/ABORT) and alone
// decides from one table which of them a page shows; the seat, dictionary and tools
// pages (NotebookParts) build and show their own.
#pragma once

#include <QImage>
#include <QLabel>
#include <functional>
#include <vector>

#include "controls/KzImage.h"
#include "controls/KzPanel.h"
#include "controls/KzTabPage.h"
#include "controls/NbButtons.h"
#include "engine/Display.h"
#include "views/FrameBevel.h"
#include "views/LetterPad.h"
#include "views/NotebookParts.h"
#include "views/PageContext.h"
#include "views/OptionsPage.h"
#include "views/NoteTileBag.h"

namespace vorpane {

class Game;
class DragProtocol;
struct WindowPreferences;

// What the notebook uses of the main window; all outlive the notebook.
struct NotebookHost {
  QWidget *window = nullptr;                 // the parent of the notebook background
  TKzImage *windowBackground = nullptr;      // whose buffer is every view's backdrop
  WindowPreferences *preferences = nullptr;  // saved by "Save preferences"
  const QImage *smallStrip = nullptr;
  const bool *buttonsBusy = nullptr;         // the window's switch that stills every button
  DragProtocol *drags = nullptr;             // takes a tile picked up from the bag
  // The window's launcher of long work (a game), which closes the window afterwards
  // when that was asked meanwhile; unset, the work just runs.
  std::function<void(const std::function<void()> &)> runCommand;
};

class TNoteBook : public TKzImage, public Display {
  Q_OBJECT
 public:
  // Builds every control and shows page 1.
  TNoteBook(Game &game, const NotebookHost &host, std::vector<NotebookParts *> parts = {});

  // The Display parts the main window registers: the notebook and the tile bag.
  std::vector<Display *> DisplayParts() { return {this, bag_}; }

  void ShowPage(int page) override;
  void SetTitle(int page);
  void ShowOptions(bool visible) { options_->ShowOptions(visible); }
  void ChangeBackground();
  void SolvePosition();

  // Display.
  void SetStartCaption(const std::string &caption) override;
  void EnableControl(GameControl control, bool enabled) override;
  void ShowControl(GameControl control, bool visible) override;
  void OptionsChanged() override;
  void DictionaryChanged() override;
  void SeatNameChanged(int seat) override;

  int NotebookPage() const { return page_; }
  Game &game() { return game_; }
  const NotebookHost &Host() const { return host_; }
  TkzTabPage &Tabs() { return *tabs_; }
  TKzPanel &Title() { return *title_; }
  TFrameBevel &ListFrame() { return *listFrame_; }
  QLabel &ValueLabel() { return *valueLabel_; }
  TKzPanel &ValuePanel() { return *valuePanel_; }
  LetterPad &Letters() { return *letters_; }
  NotebookCaptions Captions() { return {*title_, *valueLabel_, *valuePanel_, *tabs_}; }
  TOptionsPage &Options() { return *options_; }
  TNoteTileBag &TileBag() { return *bag_; }
  TNbButton &StartButton() { return *start_; }
  TNbButton &SolveButton() { return *solve_; }

 signals:
  // The window's background picture changed: the copies outside the notebook (the
  // blank picker, the status panel) refresh theirs.
  void backgroundChanged();

 private:
  void Build();
  void BuildOwnControls();
  void BuildButtons();
  void ShowOwnControls(int oldPage, int page);
  void ShowSolveIfAllowed();
  void StartReleased(Qt::MouseButton button);
  void RunStartButton();
  void RunLoadedGame();
  void RunLongWork(const std::function<void()> &work);
  void SolveReleased(Qt::MouseButton button);
  void FileButtonReleased(FileButton button);

  Game &game_;
  NotebookHost host_;
  std::vector<NotebookParts *> parts_;
  int page_ = 0;

  TkzTabPage *tabs_ = nullptr;
  TFrameBevel *pageFrame_ = nullptr;
  TKzPanel *title_ = nullptr;
  TFrameBevel *listFrame_ = nullptr;
  QLabel *valueLabel_ = nullptr;
  TKzPanel *valuePanel_ = nullptr;
  LetterPad *letters_ = nullptr;
  TNoteTileBag *bag_ = nullptr;
  TOptionsPage *options_ = nullptr;
  TNbButton *start_ = nullptr;
  TNbButton *solve_ = nullptr;
};

}  // namespace vorpane
