/*
 * Builds the Summary rows, the seat pages, the Dictionary page and the Tools page on the notebook
 * once its own controls exist, then relays each page switch to them: HidePage for the page being
 * left, ShowPage for the page arriving. Every relay checks its page pointer, so a switch before
 * Build does nothing.
 */
#include "views/NotebookPages.h"

#include "views/DictionaryPage.h"
#include "views/LetterPad.h"
#include "views/Notebook.h"
#include "views/PlayerPage.h"
#include "views/SummarySeatRows.h"
#include "views/ToolsPage.h"

namespace vorpane {

namespace {

// Pages 2 to 5 are the four seats; one PlayerPage serves all of them and is told which seat by the
// page number.
bool SeatPage(int page) { return page >= 2 && page <= 5; }

// The backdrop stays null when the window has no background; notebook is set, so pages take the
// notebook's current position as their origin and notebookOrigin keeps its default.
PageResources ResourcesOf(TNoteBook &notebook) {
  const NotebookHost &host = notebook.Host();
  PageResources resources;
  resources.smallStrip = host.smallStrip;
  resources.buttonsBusy = host.buttonsBusy;
  resources.backdrop = host.windowBackground ? &host.windowBackground->BackBuffer() : nullptr;
  resources.notebook = &notebook;
  return resources;
}

}  // namespace

void NotebookPages::Build(TNoteBook &notebook) {
  Game &game = notebook.game();
  const PageResources resources = ResourcesOf(notebook);
  const NotebookCaptions captions = notebook.Captions();
  // Taken before the Dictionary and Tools pages are built, since both share the notebook's letter
  // buttons.
  letters_ = &notebook.Letters();
  summary_ = new SummarySeatRows(&notebook, game);
  players_ = new PlayerPage(&notebook, game, resources, captions);
  dictionary_ = new DictionaryPage(&notebook, game, resources, captions, *letters_);
  tools_ = new ToolsPage(&notebook, game, resources, *letters_);
}

void NotebookPages::HidePage(int oldPage, int newPage) {
  if (oldPage == 1 && summary_) summary_->HideRows();
  if (SeatPage(oldPage) && players_) players_->HidePlayerPage(newPage);
  if (oldPage == DictionaryPageNumber && dictionary_) dictionary_->HideDictionaryPage();
  if (oldPage == ToolsPageNumber && tools_) tools_->HideToolsPage();
}

void NotebookPages::ShowPage(int newPage) {
  if (newPage == 1 && summary_) summary_->ShowRows();
  if (SeatPage(newPage) && players_) players_->ShowPlayerPage(newPage);
  if (newPage == DictionaryPageNumber && dictionary_) dictionary_->ShowDictionaryPage();
  if (newPage == ToolsPageNumber && tools_) tools_->ShowToolsPage();
}

// Only parts already built are returned, so the list is empty before Build.
std::vector<Display *> NotebookPages::DisplayParts() const {
  std::vector<Display *> parts;
  for (Display *part : std::initializer_list<Display *>{summary_, players_, dictionary_, tools_})
    if (part) parts.push_back(part);
  return parts;
}

}  // namespace vorpane
