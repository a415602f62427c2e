// The Dictionary page (notebook page 6): the words of one initial letter, the number of
// words, a word typed with the letter buttons to add, a listed word to delete, and the
// dictionary chooser.
#pragma once

#include <QListView>
#include <QObject>
#include <QStringListModel>
#include <string>

#include "controls/KzPanel.h"
#include "engine/Display.h"
#include "engine/Game.h"
#include "views/DictionaryChooser.h"
#include "views/LetterPad.h"
#include "views/PageContext.h"
#include "views/PageWidgets.h"

namespace vorpane {

class DictionaryPage : public QObject, public Display {
  Q_OBJECT
 public:
  DictionaryPage(QWidget *background, Game &game, const PageResources &resources, const NotebookCaptions &captions,
                 LetterPad &letters);

  // The page-6 steps of ShowPage: show, and hide on leaving.
  void ShowDictionaryPage();
  void HideDictionaryPage();
  bool Shown() const { return shown_; }

  void ListWordsStartingWith(char letter);
  void DrawChooser(int index);
  void DrawChooserButton(bool pressed);
  // Selects dictionary index and loads it. False (with the reason shown, and the
  // previous selection back) when the file does not load.
  bool AfterDictionaryLoad(int index);
  // Words of the whole lexicon, as the page counts them (block heads left out).
  int NumberOfWords() const;

  // Display calls this page answers.
  void SetDictionaryWord(const std::string &word) override;
  void DictionaryChanged() override;
  void EnableControl(GameControl control, bool enabled) override;

  const std::string &TypedWord() const { return typedWord_; }
  QListView &WordList() { return *wordList_; }
  QStringListModel &WordLines() { return *lines_; }
  TKzPanel &TypedWordPanel() { return *typedPanel_; }
  ClickLabel &TypedWordLabel() { return *typedLabel_; }
  TDComboBox &Chooser() { return *chooser_; }
  TDListPanel &ChooserDropDown() { return *dropDown_; }

 private:
  void LetterPressed(int page, int button, Qt::MouseButton mouse);
  void LetterReleased(int page, int button, Qt::MouseButton mouse);
  void WordListDoubleClicked(const QModelIndex &index);
  void TypedLabelPressed(Qt::MouseButton button);
  void TypedLabelDoubleClicked();
  void ChooserPressed(Qt::MouseButton button, QPoint at);
  void ChooserReleased(Qt::MouseButton button);
  void DropDownPicked(int index);
  void DismissDropDown();
  void ShowTypedWord();
  void ShowValue(const QString &text);
  void ListAndScrollTo(const std::string &word, bool select);

  Game &game_;
  PageResources resources_;
  NotebookCaptions captions_;
  LetterPad &letters_;
  bool shown_ = false;
  std::string typedWord_;

  QListView *wordList_ = nullptr;
  QStringListModel *lines_ = nullptr;
  TKzPanel *typedPanel_ = nullptr;
  ClickLabel *typedLabel_ = nullptr;
  TDListPanel *dropDown_ = nullptr;
  TDComboBox *chooser_ = nullptr;
};

// How a word is shown: upper case, with a u after each Q.
QString ShownWord(const std::string &word);

}  // namespace vorpane
