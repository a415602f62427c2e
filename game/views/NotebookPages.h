// The Summary rows, the four seat pages, the Dictionary page and the Tools page as one
// part of the control notebook: each builds its own controls on the notebook's game and
// shows or hides them on every page switch.
#pragma once

#include <vector>

#include "engine/Display.h"
#include "views/NotebookParts.h"

namespace vorpane {

class DictionaryPage;
class LetterPad;
class PlayerPage;
class SummarySeatRows;
class ToolsPage;

class NotebookPages : public NotebookParts {
 public:
  void Build(TNoteBook &notebook) override;
  void HidePage(int oldPage, int newPage) override;
  void ShowPage(int newPage) override;

  // The Display parts the main window registers beside the notebook's own.
  std::vector<Display *> DisplayParts() const;

  // Null until the notebook has built them; owned by the notebook background. The letter
  // buttons are the notebook's own.
  SummarySeatRows *Summary() const { return summary_; }
  PlayerPage *Players() const { return players_; }
  DictionaryPage *Dictionary() const { return dictionary_; }
  ToolsPage *Tools() const { return tools_; }
  LetterPad *Letters() const { return letters_; }

 private:
  SummarySeatRows *summary_ = nullptr;
  PlayerPage *players_ = nullptr;
  LetterPad *letters_ = nullptr;
  DictionaryPage *dictionary_ = nullptr;
  ToolsPage *tools_ = nullptr;
};

}  // namespace vorpane
