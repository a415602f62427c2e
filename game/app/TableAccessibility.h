// The screen-reader side of the game table: the parts that show no words of their own
// (pictures, frames, empty panels, switches drawn as marks) are named by their purpose.
#pragma once

class QWidget;

namespace vorpane {

struct GameState;
class NotebookPages;
class TBlankPicker;
class TKzStatusPanel;
class TNoteBook;

// The parts of the table it names; GameTable hands them over once they are built.
struct NamedTableParts {
  QWidget &background;
  TKzStatusPanel &status;
  TBlankPicker &blankPicker;
  TNoteBook &notebook;
  NotebookPages &pages;
};

void NameTableParts(const NamedTableParts &table, const GameState &state);

}  // namespace vorpane
