// How the seat, dictionary and tools pages join the control notebook: the notebook
// calls each part at its place in the build order, and on every page switch lets it
// hide what the old page showed and show what the new page holds. The notebook itself
// keeps the title, the list frame, the value label and panel, the Options page, the
// tile bag, START and SOLVE.
#pragma once

namespace vorpane {

class TNoteBook;

// The places in the build order that belong to other pages' controls.
enum class NotebookStep {
  TitleEditor,        // the seat-name editor beside the title
  SeatRows,           // page 1
  ScoreSheets,
  WordList,
  ToolsPanels,        // match list, letter-count and key-letter panels, match count, pattern
  PlayerSettings,     // kind chooser and strength bars
  MiniRack,
  TypedWord,
  LetterButtons,
  DictionaryChooser,
};

class NotebookParts {
 public:
  virtual ~NotebookParts() = default;
  virtual void Build(NotebookStep /*step*/, TNoteBook & /*notebook*/) {}
  // Before the new page shows; the notebook has already handled its own controls.
  virtual void HidePage(int /*oldPage*/, int /*newPage*/) {}
  virtual void ShowPage(int /*newPage*/) {}
};

}  // namespace vorpane
