/*
 * Builds and drives the Dictionary page's widgets over the background: a word list backed by a
 * string-list model, a panel holding the typed word, and the dictionary chooser with its
 * drop-down. The letter pad is shared, so its handlers first check the page number; a right press
 * lists one letter's words, and a left release adds a letter to the typed word. Double-clicks add
 * the typed word or delete a listed word through the engine. Each runs under the wait cursor and
 * lists the block again from the store, while errors are shown only after the cursor is back. A
 * pick in the drop-down loads that dictionary and starts over with it, and the previous choice is
 * redrawn if loading fails. shown_ decides whether the shared captions are written.
 */
#include "views/DictionaryPage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include "controls/Hint.h"
#include "engine/GameMessage.h"
#include "engine/Pacing.h"
#include "engine/TableSetup.h"
#include "engine/WordLists.h"

namespace vorpane {

namespace {

constexpr int kPage = DictionaryPageNumber;

// The hourglass while a handler works; always taken back.
class WaitCursor {
 public:
  // Each instance pushes an override cursor and pops it when destroyed, so an early return from
  // the handler still takes it back.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

QString ShownWord(const std::string &word) { return ToQt(ShownSpelling(word)); }

DictionaryPage::DictionaryPage(QWidget *background, Game &game, const PageResources &resources,
                               const NotebookCaptions &captions, LetterPad &letters)
    : QObject(background), game_(game), resources_(resources), captions_(captions), letters_(letters) {
  lines_ = new QStringListModel(this);
  wordList_ = new QListView(background);
  wordList_->setGeometry(28, 58, 152, 126);
  wordList_->setModel(lines_);
  StylePageList(*wordList_, PageColour(kPage));
  SetHint(*wordList_, QStringLiteral("D L click - Delete word"));
  wordList_->hide();
  // The double-clicked index reaches the handler, which refuses row 0 and invalid indexes.
  connect(wordList_, &QListView::doubleClicked, this, &DictionaryPage::WordListDoubleClicked);

  typedPanel_ = new TKzPanel(background);
  typedPanel_->setGeometry(26, 305, 156, 21);
  typedPanel_->SetBevelOuter(TKzPanel::Bevel::Lowered);
  typedPanel_->SetColour(PageColour(kPage));
  typedPanel_->hide();
  typedLabel_ = new ClickLabel(typedPanel_);
  typedLabel_->setGeometry(2, 3, 151, 14);
  typedLabel_->setFont(PageFont(11, true));
  typedLabel_->setStyleSheet(QStringLiteral("color: white; background: transparent"));
  SetHint(*typedLabel_, QStringLiteral("D L click - Add word : R click - Delete"));
  connect(typedLabel_, &ClickLabel::pressed, this, &DictionaryPage::TypedLabelPressed);
  // A double click with any mouse button tries to add the typed word.
  connect(typedLabel_, &ClickLabel::doubleClicked, this, [this](Qt::MouseButton) { TypedLabelDoubleClicked(); });

  dropDown_ = new TDListPanel(background);
  // The drop-down is a popup window placed, in the background's coordinates, just above the
  // chooser at y 335.
  dropDown_->Place(QRect(26, 283, 156, 54));
  chooser_ = new TDComboBox(background, dropDown_, *resources.smallStrip);
  // Tells the drop-down where the chooser's image is, so a press on it that closes the list is not
  // replayed to reopen it.
  dropDown_->SetChooser(chooser_->Image);
  chooser_->setGeometry(26, 335, 156, 22);
  chooser_->hide();
  // Drawn now, while hidden, so the chooser shows the current dictionary when the page first
  // appears.
  DrawChooser(game_.State.SelectedDictionary);
  DrawChooserButton(false);
  connect(chooser_->Image, &BufferImage::pressed, this, &DictionaryPage::ChooserPressed);
  connect(chooser_->Image, &BufferImage::released, this,
          [this](Qt::MouseButton button, QPoint) { ChooserReleased(button); });
  connect(dropDown_, &TDListPanel::picked, this, &DictionaryPage::DropDownPicked);
  // The popup holds the mouse while open, so its release must also lift the drop button.
  connect(dropDown_, &TDListPanel::released, this, &DictionaryPage::ChooserReleased);

  connect(&letters_, &LetterPad::pressed, this, &DictionaryPage::LetterPressed);
  connect(&letters_, &LetterPad::released, this, &DictionaryPage::LetterReleased);
}

int DictionaryPage::NumberOfWords() const { return DictionaryWordCount(game_); }

void DictionaryPage::ShowValue(const QString &text) {
  captions_.valuePanel.SetTextNow(text);
}

void DictionaryPage::ShowDictionaryPage() {
  shown_ = true;
  // The list starts empty on each showing, while the value shows the whole lexicon's count.
  lines_->setStringList({});
  captions_.valueLabel.setText(QStringLiteral("Number of words"));
  ShowValue(QString::number(NumberOfWords()));
  captions_.valuePanel.SetColour(PageColour(kPage));
  wordList_->show();
  typedPanel_->show();
  DrawChooserButton(false);
  chooser_->show();
  chooser_->DropPressed = false;
}

void DictionaryPage::HideDictionaryPage() {
  // Hiding a page that is not shown does nothing.
  if (!shown_) return;
  shown_ = false;
  // The drop-down is its own window, so hiding the page's widgets would not close it.
  DismissDropDown();
  wordList_->hide();
  typedPanel_->hide();
  chooser_->hide();
}

void DictionaryPage::ListWordsStartingWith(char letter) {
  // Cleared first, so the old count is not shown while the list is built.
  ShowValue(QString());
  QStringList shown;
  for (const std::string &word : DictionaryWordsStartingWith(game_, letter)) shown << QLatin1Char(' ') + ShownWord(word);
  lines_->setStringList(shown);
  // The first line is the letter alone, so it is left out of the count: 41 lines show 40, and an
  // empty list shows 0.
  if (shown_) ShowValue(QString::number(std::max(0, static_cast<int>(shown.size()) - 1)));
}

void DictionaryPage::DrawChooser(int index) {
  // An out-of-range index draws nothing, so the chooser keeps its last drawing.
  if (index < 0 || index >= DictionaryCount) return;
  chooser_->DrawChooser(index, ToQt(game_.State.DictionaryTable[static_cast<std::size_t>(index)].Caption));
}

void DictionaryPage::DrawChooserButton(bool pressed) { chooser_->DrawChooserButton(pressed); }

void DictionaryPage::ShowTypedWord() { typedLabel_->setText(QLatin1Char(' ') + ShownWord(typedWord_)); }

void DictionaryPage::LetterPressed(int page, int button, Qt::MouseButton mouse) {
  // Only a right press on letters 1..26 of this page lists words.
  if (page != kPage || mouse != Qt::RightButton || button < 1 || button > 26) return;
  // The list is filled without letting events run, so no other button can act meanwhile.
  {
    WaitCursor wait;
    ListWordsStartingWith(LetterPad::LetterOf(button));
  }
  // The button comes back up, with its sound, only after the list is built.
  letters_.Button(button).SetUp(true);
  QueueSound(game_, Sound::ButtonUp);
}

void DictionaryPage::LetterReleased(int page, int button, Qt::MouseButton mouse) {
  if (page != kPage || mouse != Qt::LeftButton || button < 1 || button > 26) return;
  // At MaxWordLength a further letter is refused with a sound, and the word is kept.
  if (typedWord_.size() >= MaxWordLength) {
    QueueSound(game_, Sound::Refusal);
  } else {
    typedWord_ += LetterPad::LetterOf(button);
    ShowTypedWord();
  }
  letters_.Button(button).SetUp(true);
  QueueSound(game_, Sound::ButtonUp);
}

void DictionaryPage::TypedLabelPressed(Qt::MouseButton button) {
  // A right press takes off the last letter, or beeps when the word is empty; any press redraws
  // the label.
  if (button == Qt::RightButton) {
    if (typedWord_.empty())
      game_.shell().Beep();
    else
      typedWord_.pop_back();
  }
  ShowTypedWord();
}

void DictionaryPage::ListAndScrollTo(const std::string &word, bool select) {
  // An empty word lists the A block; the match uses the shown spelling with the same leading space
  // as the list.
  ListWordsStartingWith(word.empty() ? 'A' : word[0]);
  const int row = static_cast<int>(lines_->stringList().indexOf(QLatin1Char(' ') + ShownWord(word)));
  // A word missing from the list leaves the list unscrolled.
  if (row < 0) return;
  const QModelIndex index = lines_->index(row);
  wordList_->scrollTo(index, QAbstractItemView::PositionAtTop);
  // The selection is only set when the word already existed, which marks it as the one found.
  if (select) wordList_->setCurrentIndex(index);
}

void DictionaryPage::TypedLabelDoubleClicked() {
  if (!LexiconEditAllowed(game_)) return;
  // The upper limit in the message is already kept at typing time, so only the lower one is
  // checked here.
  if (typedWord_.size() < 2) {
    vorpane::ShowGameMessage(game_, "Must be 2 to 10 characters long", true);
    return;
  }
  const std::string shown = FromQt(ShownWord(typedWord_));
  // A word already present is only listed, selected and reported, and the store is not changed.
  if (IsDictionaryWord(game_, typedWord_)) {
    {
      WaitCursor wait;
      ListAndScrollTo(typedWord_, true);
    }
    game_.shell().Beep();
    game_.shell().Inform(shown + " is already in the dictionary");
    return;
  }
  game_.shell().Beep();
  // Declining leaves the typed word and the list as they were.
  if (!game_.shell().Confirm("Add dictionary word - \r\r" + shown)) return;
  Result<> result;
  {
    WaitCursor wait;
    result = AddDictionaryWord(game_, typedWord_);
    if (result.ok()) {
      // On success, the new word's block is listed with the word at the top, and the typed word is
      // cleared for the next one.
      ListAndScrollTo(typedWord_, false);
      typedWord_.clear();
      typedLabel_->clear();
    }
  }
  // The error is shown after the wait cursor is back.
  if (!result.ok()) game_.shell().ShowError(result.message());
}

void DictionaryPage::WordListDoubleClicked(const QModelIndex &index) {
  if (!shown_ || !LexiconEditAllowed(game_)) return;
  // The beep comes before the row check, so even the letter line beeps.
  game_.shell().Beep();
  // The first line is the letter alone, which holds its block together.
  if (!index.isValid() || index.row() < 1) return;
  // The list holds the shown spelling with a leading space; it is trimmed and cut to 20 characters
  // before confirming and deleting.
  const QString word = index.data().toString().trimmed().left(20);
  if (!game_.shell().Confirm("Delete dictionary word - \r\r" + FromQt(word))) return;
  Result<> result;
  {
    WaitCursor wait;
    result = DeleteDictionaryWord(game_, FromQt(word));
    if (result.ok()) {
      // Listed again from the store, so the list and its count are the store's.
      const int top = wordList_->verticalScrollBar()->value();
      // The block is the word's first letter.
      ListWordsStartingWith(FromQt(word.left(1))[0]);
      wordList_->verticalScrollBar()->setValue(top);
    }
  }
  if (!result.ok()) game_.shell().ShowError(result.message());
}

void DictionaryPage::ChooserPressed(Qt::MouseButton button, QPoint at) {
  if (button != Qt::LeftButton) return;
  // A press while the list is open only closes it.
  if (dropDown_->isVisible()) {
    DismissDropDown();
    return;
  }
  // Past x 134 is the drop button: it is drawn pressed, and DropPressed makes its release play the
  // button sound. A press on the caption opens the list as well.
  if (at.x() > 134) {
    DrawChooserButton(true);
    chooser_->DropPressed = true;
  }
  chooser_->raise();
  // Prepare repaints the rows from the table and resets the highlight before each opening.
  dropDown_->Prepare(PageColour(kPage), game_.State.DictionaryTable);
  dropDown_->Open();
}

void DictionaryPage::ChooserReleased(Qt::MouseButton button) {
  if (button != Qt::LeftButton) return;
  DrawChooserButton(false);
  // A release after a press on the caption only redraws the button.
  if (chooser_->DropPressed) {
    chooser_->DropPressed = false;
    QueueSound(game_, Sound::ButtonUp);
  }
}

void DictionaryPage::DropDownPicked(int index) {
  // The list closes whatever the choice turns out to be.
  dropDown_->hide();
  // A press before the mouse moved over any row chose nothing.
  const DictionaryChoice choice = CheckDictionaryChoice(game_, index);
  if (choice == DictionaryChoice::Missing) QueueSound(game_, Sound::Refusal);
  // Missing is refused with a sound, and any choice other than Loadable changes nothing.
  if (choice != DictionaryChoice::Loadable) return;
  const int previous = game_.State.SelectedDictionary;
  // The new choice is drawn before loading, so it shows during the wait, and it is undrawn if
  // loading fails.
  DrawChooser(index);
  if (!AfterDictionaryLoad(index)) {
    DrawChooser(previous);
    return;
  }
  // Reached only after the dictionary loaded and the page was updated.
  BeginWithNewDictionary(game_);
}

void DictionaryPage::DismissDropDown() {
  if (!dropDown_->isVisible()) return;
  // Takes the highlight frame off the back buffer before hiding.
  dropDown_->ToggleFrame();
  dropDown_->hide();
}

bool DictionaryPage::AfterDictionaryLoad(int index) {
  Result<> loaded;
  {
    WaitCursor wait;
    loaded = LoadDictionary(game_, index);
  }
  // The error is shown after the wait cursor is restored.
  if (!loaded.ok()) {
    game_.shell().ShowError(loaded.message());
    return false;
  }
  // This page hears of it at once, whether or not it is among the display's parts.
  DictionaryChanged();
  return true;
}

void DictionaryPage::SetDictionaryWord(const std::string &word) {
  // Words longer than MaxWordLength are cut to it.
  typedWord_ = word.substr(0, MaxWordLength);
  ShowTypedWord();
}

void DictionaryPage::DictionaryChanged() {
  // A new dictionary drops the typed word and the listed block.
  typedWord_.clear();
  typedLabel_->clear();
  DrawChooser(game_.State.SelectedDictionary);
  // The title and count are shared captions, so they are written only while this page is shown.
  if (shown_)
    captions_.title.SetCaption(ToQt(game_.State.DictionaryTable[static_cast<std::size_t>(game_.State.SelectedDictionary)].Caption));
  lines_->setStringList({});
  if (shown_) ShowValue(QString::number(NumberOfWords()));
}

void DictionaryPage::EnableControl(GameControl control, bool enabled) {
  if (control != GameControl::DictionaryChooser) return;
  // A disabled chooser first closes an open list.
  if (!enabled) DismissDropDown();
  chooser_->setEnabled(enabled);
}

}  // namespace vorpane
