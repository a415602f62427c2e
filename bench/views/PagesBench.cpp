// The Dictionary page listing the largest letter of OSPD, and the Tools page filling its
// match list, each followed by one paint of the list, as the window would show them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <memory>

#include "engine/Game.h"
#include "lexicon/WordSearch.h"
#include "shell/HeadlessShell.h"
#include "views/DictionaryPage.h"
#include "views/LetterPad.h"
#include "views/ToolsPage.h"

using namespace vorpane;

namespace {

struct Pages {
  HeadlessShell shell;
  Game game{shell};
  QImage strip{497, 49, QImage::Format_RGB32};
  bool busy = false;
  QWidget background;
  // The notebook's controls whose captions the Dictionary page writes.
  TKzPanel *title = new TKzPanel(&background);
  QLabel *valueLabel = new QLabel(&background);
  TKzPanel *valuePanel = new TKzPanel(&background);
  TkzTabPage *tabs = new TkzTabPage(&background);
  PageResources resources;
  std::unique_ptr<LetterPad> letters;
  std::unique_ptr<DictionaryPage> dictionary;
  std::unique_ptr<ToolsPage> tools;
  char largest = 'A';

  explicit Pages(benchmark::State &state) {
    const Result<> loaded = game.Lexicon.LoadLexicon(VORPANE_OSPD_LEXICON);
    if (!loaded.ok()) state.SkipWithError(loaded.message().c_str());
    game.State.GameOptions.SoundEffects = false;
    strip.fill(Qt::gray);
    resources.smallStrip = &strip;
    resources.buttonsBusy = &busy;
    background.resize(226, 379);
    letters = std::make_unique<LetterPad>(&background, resources);
    dictionary = std::make_unique<DictionaryPage>(&background, game, resources,
                                                  NotebookCaptions{*title, *valueLabel, *valuePanel, *tabs}, *letters);
    tools = std::make_unique<ToolsPage>(&background, game, resources, *letters);
    std::size_t most = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      const std::size_t count = WordsStartingWith(game.Lexicon, letter).size();
      if (count > most) {
        most = count;
        largest = letter;
      }
    }
    background.show();
  }
};

void ListLargestLetter(benchmark::State &state) {
  Pages pages(state);
  pages.dictionary->ShowDictionaryPage();
  for (auto _ : state) {
    pages.dictionary->ListWordsStartingWith(pages.largest);
    pages.dictionary->WordList().viewport()->repaint();
  }
  state.counters["lines"] = pages.dictionary->WordLines().rowCount();
}
BENCHMARK(ListLargestLetter)->Unit(benchmark::kMillisecond);

void FillMatchList(benchmark::State &state) {
  Pages pages(state);
  pages.tools->ShowToolsPage();
  // Ten letters typed on the page, one at a time, each search listed in full.
  const std::string letters = "AEINRSTLOE";
  for (auto _ : state) {
    pages.tools->DictionaryChanged();
    for (const char letter : letters) pages.letters->Button(letter - 'A' + 1).mouseUp(Qt::LeftButton, {}, {});
    pages.tools->MatchList().viewport()->repaint();
  }
  state.counters["lines"] = pages.tools->MatchList().count();
}
BENCHMARK(FillMatchList)->Unit(benchmark::kMillisecond);

}  // namespace

// main() is ViewsBench.cpp's: one QApplication serves every view benchmark.
