// Shared pieces of the window tests: private folders for one game, and a shell that
// answers questions from a script and counts beeps.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <string>
#include <vector>

#include "app/BoardForm.h"
#include "app/Startup.h"
#include "engine/Game.h"
#include "shell/qt/QtShell.h"

namespace apptest {

// A data folder (through XDG_DATA_HOME) and a program folder holding the UK lexicon;
// settings, when given, become the data folder's "Vorpane.ini".
class Folders {
 public:
  explicit Folders(const QString &settings = {}, bool withLexicon = true);
  QString ProgramFolder() const;
  QString DataFolder() const;

 private:
  QTemporaryDir root_;
};

// Sounds off and the computer's moves fast, so a game runs in seconds.
extern const char *const QuietSettings;

class ScriptedShell : public vorpane::QtShell {
 public:
  ScriptedShell() : QtShell(0) {}
  bool Confirm(const std::string &text) override;
  void Inform(const std::string &text) override { informed.push_back(text); }
  void ShowError(const std::string &text) override { errors.push_back(text); }
  void Beep() override { ++beeps; }
  // Records the folder asked and answers with the next of openAnswers (cancelled when
  // none is left).
  std::string OpenFileDialog(const std::string &title, const std::string &fileName, const std::string &filter,
                             const std::string &defaultExt, const std::string &initialFolder) override;

  std::deque<bool> answers;  // Confirm takes the next one; No when none is left
  std::deque<std::string> openAnswers;
  std::vector<std::string> openFolders;
  std::vector<std::string> questions, informed, errors;
  int beeps = 0;
};

// Start-up before the window, on these folders; it must succeed.
vorpane::StartupResult Prepare(vorpane::Game &game, const Folders &folders);

// Waits until the window has finished its start-up (at once when it already has); false
// when it did not within the time.
bool WaitForStart(vorpane::TBoardForm &form, int ms = 5000);

// A left click in the middle of a control, as a person makes it, and the events it causes.
void ClickButton(QWidget &control);
// A click on the tab of notebook page 1..9.
void ClickNotebookTab(vorpane::TBoardForm &form, int page);
// A person's drag of rack slot onto board square (row, col): press, a few moves, release.
void DragRackToSquare(vorpane::TBoardForm &form, int slot, int row, int col);
// The shown window of that object name, or null.
QWidget *VisibleTopLevel(const QString &objectName);

// One game window on private folders, built with no time on the splash; the test
// waits for its start-up with WaitForStart.
struct Window {
  explicit Window(const QString &settings = {}) : folders(settings) {}
  Folders folders;
  ScriptedShell shell;
  vorpane::Game game{shell};
  vorpane::TBoardForm form{game, shell, Prepare(game, folders), 0};
};

}  // namespace apptest
