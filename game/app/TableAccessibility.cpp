/*
 * Gives accessible names to the table's parts that show no text of their own, and ties labels to
 * the panels or buttons they describe with setBuddy, so the label names that control for
 * accessibility. NameTableParts names the status panel, the blank picker and the notebook, then
 * each notebook page that was built; a page missing from NotebookPages is skipped. It needs every
 * part already built, and the game state for the dictionary chooser's captions.
 */
#include "app/TableAccessibility.h"

#include <QLabel>

#include "controls/KzPanel.h"
#include "engine/GameState.h"
#include "views/BlankPicker.h"
#include "views/BagGeometry.h"
#include "views/DictionaryPage.h"
#include "views/FrameBevel.h"
#include "views/KzStatusPanel.h"
#include "views/Notebook.h"
#include "views/NotebookPages.h"
#include "views/PageContext.h"
#include "views/PlayerPage.h"
#include "views/SummarySeatRows.h"
#include "views/ToolsPage.h"

namespace vorpane {

namespace {

// Names are Latin-1 literals; each call replaces any name the widget had.
void Name(QWidget &widget, const char *name) { widget.setAccessibleName(QString::fromLatin1(name)); }

// The frame lines are told apart by where they lie.
void NameFrames(TNoteBook &notebook) {
  // Matching is by exact rectangle equality, so a frame moved or resized by even one pixel is left
  // unnamed here.
  for (TFrameBevel *frame : notebook.findChildren<TFrameBevel *>()) {
    const QRect at = frame->geometry();
    if (at == notebook::PageFrame) Name(*frame, "Page");
    if (at == notebook::ListFrame) Name(*frame, "List");
    if (at == notebook::OptionsFrame) Name(*frame, "Options");
    if (at == notebook::FileFrame) Name(*frame, "Files");
  }
}

void NameNotebook(TNoteBook &notebook) {
  Name(notebook, "Notebook");
  NameFrames(notebook);
  notebook.ValueLabel().setBuddy(&notebook.ValuePanel());
  Name(notebook.Letters().Frame(), "Letters");
  // Buttons 1..26 show their letters; 27, the one the number-sign key presses, needs a name.
  Name(notebook.Letters().Button(27), "Any letter");
  // Options are numbered 1 through OptionCount, and each label is tied to its switch.
  for (int option = 1; option <= notebook::OptionCount; ++option)
    notebook.Options().OptionLabel(option).setBuddy(&notebook.Options().OptionButton(option));
}

void NameSummary(SummarySeatRows &summary) {
  // Seats run 1..MaxPlayers; each row's name label reads with the total, and its average and
  // best-word labels with their panels.
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    const SummarySeatRows::Row &row = summary.RowOf(seat);
    row.name->setBuddy(row.total);
    row.average->setBuddy(row.averagePanel);
    row.bestWord->setBuddy(row.bestPanel);
    Name(*row.bestWord, "Best word");
  }
}

void NamePlayerPage(PlayerPage &page) {
  // All MaxPlayers score sheets share one name.
  for (int seat = 1; seat <= MaxPlayers; ++seat) Name(page.ScoreSheet(seat), "Score sheet");
  Name(page.MiniRackPanel(), "Tiles");
  Name(page.MiniRackImage(), "Tiles");
  Name(page.NameEditor(), "Player name");
  TNoteControlPanel &settings = page.SettingsPanel();
  Name(settings, "Player settings");
  Name(*settings.LongBar, "Long or short words");
  Name(*settings.OpenBar, "Open or closed game");
  Name(*settings.EasyBar, "Level of difficulty");
  Name(page.KindChooser(), "Player type");
  Name(page.KindDropDown(), "Player types");
}

void NameDictionaryPage(DictionaryPage &page, const GameState &state) {
  Name(page.WordList(), "Words");
  Name(page.TypedWordPanel(), "Word to add");
  Name(page.TypedWordLabel(), "Word to add");
  Name(page.Chooser(), "Dictionary");
  Name(page.ChooserDropDown(), "Dictionaries");
  // The drop-down writes its rows when it opens; until then they read from the game.
  for (int i = 0; i < DictionaryCount; ++i)
    page.ChooserDropDown().RowCaptions[static_cast<std::size_t>(i)] =
        ToQt(state.DictionaryTable[static_cast<std::size_t>(i)].Caption);
}

void NameToolsPage(ToolsPage &page) {
  Name(page.MatchList(), "Matching words");
  Name(page.CountPanel(), "Number of letters");
  Name(page.CountUp(), "More letters");
  Name(page.CountDown(), "Fewer letters");
  Name(page.KeyPanel(), "Key letter");
  Name(page.KeyUp(), "Next key letter");
  Name(page.KeyDown(), "Previous key letter");
  Name(page.MatchCountPanel(), "Matches");
  Name(page.PatternPanel(), "Pattern");
  Name(page.PatternLabel(), "Pattern");
}

}  // namespace

void NameTableParts(const NamedTableParts &table, const GameState &state) {
  Name(table.background, "Game table");
  Name(table.status, "Status");
  Name(*table.status.MessageStrip, "Message");
  // Named for good, so the clock's ticks and the search's passing words are not told:
  // a field without a name of its own tells each new text as a new name.
  Name(*table.status.ElapsedField, "Elapsed time");
  Name(*table.status.BestMoveField, "Best word");
  // The picker draws its letters, so it is named by what it sets.
  Name(table.blankPicker, "Letter of the blank");
  NameNotebook(table.notebook);
  NotebookPages &pages = table.pages;
  // A page pointer is null when that page was not built; it is then skipped.
  if (pages.Summary()) NameSummary(*pages.Summary());
  if (pages.Players()) NamePlayerPage(*pages.Players());
  // The dictionary page also takes the state, for its chooser's row captions.
  if (pages.Dictionary()) NameDictionaryPage(*pages.Dictionary(), state);
  if (pages.Tools()) NameToolsPage(*pages.Tools());
}

}  // namespace vorpane
