#include "views/NotebookPages.h"

#include "views/DictionaryPage.h"
#include "views/LetterPad.h"
#include "views/Notebook.h"
#include "views/PlayerPage.h"
#include "views/SummarySeatRows.h"
#include "views/ToolsPage.h"

namespace vorpane {

namespace {

bool SeatPage(int page) { return page >= 2 && page <= 5; }

PageResources ResourcesOf(TNoteBook &notebook) {
  const NotebookHost &host = notebook.Host();
  PageResources resources;
  resources.smallStrip = host.smallStrip;
  resources.buttonsBusy = host.buttonsBusy;
  resources.backdrop = host.windowBackground ? &host.windowBackground->BackBuffer() : nullptr;
  resources.notebook = &notebook;
  return resources;
}

// The value label and panel come later in the build order than the first pages: until
// then they are left out, and UseShared hands them over once they exist.
NotebookShared SharedOf(TNoteBook &notebook, bool valueBuilt) {
  NotebookShared shared{&notebook.Title(), nullptr, nullptr, &notebook.ListFrame(), &notebook.Tabs()};
  if (valueBuilt) {
    shared.valueLabel = &notebook.ValueLabel();
    shared.valuePanel = &notebook.ValuePanel();
  }
  return shared;
}

}  // namespace

void NotebookPages::Build(NotebookStep step, TNoteBook &notebook) {
  Game &game = notebook.game();
  switch (step) {
    case NotebookStep::SeatRows:
      summary_ = new SummarySeatRows(&notebook, game);
      break;
    case NotebookStep::ScoreSheets:
      players_ = new PlayerPage(&notebook, game, ResourcesOf(notebook), SharedOf(notebook, false));
      break;
    case NotebookStep::WordList:
      letters_ = new LetterPad(&notebook, ResourcesOf(notebook));
      dictionary_ = new DictionaryPage(&notebook, game, ResourcesOf(notebook), SharedOf(notebook, false), *letters_);
      break;
    case NotebookStep::ToolsPanels:
      tools_ = new ToolsPage(&notebook, game, ResourcesOf(notebook), SharedOf(notebook, false), *letters_);
      break;
    // The rest were built with their page; raising them keeps the stacking of the build order.
    case NotebookStep::PlayerSettings:
      if (players_) players_->SettingsPanel().raise();
      if (players_) players_->UseShared(SharedOf(notebook, true));
      if (dictionary_) dictionary_->UseShared(SharedOf(notebook, true));
      if (tools_) tools_->UseShared(SharedOf(notebook, true));
      break;
    case NotebookStep::MiniRack:
      if (players_) players_->MiniRackPanel().raise();
      break;
    case NotebookStep::TypedWord:
      if (dictionary_) dictionary_->TypedWordPanel().raise();
      break;
    case NotebookStep::LetterButtons:
      if (letters_) {
        letters_->Frame().raise();
        for (int i = 1; i <= 27; ++i) letters_->Button(i).raise();
      }
      break;
    case NotebookStep::DictionaryChooser:
      if (dictionary_) {
        dictionary_->ChooserDropDown().raise();
        dictionary_->Chooser().raise();
      }
      break;
    case NotebookStep::TitleEditor:
      break;
  }
}

void NotebookPages::HidePage(int oldPage, int newPage) {
  if (oldPage == 1 && summary_) summary_->HideRows();
  if (SeatPage(oldPage) && players_) players_->HidePlayerPage(newPage);
  if (oldPage == DictionaryPageNumber && dictionary_) dictionary_->HideDictionaryPage(newPage);
  if (oldPage == ToolsPageNumber && tools_) tools_->HideToolsPage(newPage);
}

void NotebookPages::ShowPage(int newPage) {
  if (newPage == 1 && summary_) summary_->ShowRows();
  if (SeatPage(newPage) && players_) players_->ShowPlayerPage(newPage);
  if (newPage == DictionaryPageNumber && dictionary_) dictionary_->ShowDictionaryPage();
  if (newPage == ToolsPageNumber && tools_) tools_->ShowToolsPage();
}

std::vector<Display *> NotebookPages::DisplayParts() const {
  std::vector<Display *> parts;
  for (Display *part : std::initializer_list<Display *>{summary_, players_, dictionary_, tools_})
    if (part) parts.push_back(part);
  return parts;
}

}  // namespace vorpane
