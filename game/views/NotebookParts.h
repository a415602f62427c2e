// How the seat, dictionary and tools pages join the control notebook: they build their
// own controls once the notebook's own ones exist, and hear every page switch. Which of
// the notebook's own controls (title, list frame, value label and panel, letter
// buttons) show on a page is the notebook's table alone; the pages only write captions.
#pragma once

namespace vorpane {

class TNoteBook;

class NotebookParts {
 public:
  virtual ~NotebookParts() = default;
  virtual void Build(TNoteBook & /*notebook*/) {}
  // Before the new page shows; the notebook has already handled its own controls.
  virtual void HidePage(int /*oldPage*/, int /*newPage*/) {}
  virtual void ShowPage(int /*newPage*/) {}
};

}  // namespace vorpane
