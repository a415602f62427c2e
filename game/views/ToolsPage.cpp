/*
 * Runs the Tools page's word search. The constructor builds the hidden match list, the
 * letter-count and key-letter spinners with their panels, a Total panel and the pattern line, then
 * wires the arrow, pattern and letter-pad signals. A left release on the pad appends a letter to
 * pattern_, and a right click on the pattern drops the last one. Either path rebuilds
 * patternLetters_ and keyLetters_ in RefreshToolsControls, then calls ListMatches, which fills the
 * list from ToolsMatches. The arrows step minWordLength_ and keyLetterIndex_, which narrow the
 * next search.
 */
#include "views/ToolsPage.h"

#include "controls/Hint.h"
#include "engine/Pacing.h"
#include "engine/WordLists.h"

namespace vorpane {

namespace {

constexpr int kPage = ToolsPageNumber;
const QString kTotal = QStringLiteral("Total");

TKzPanel *MakePanel(QWidget *parent, const QRect &bounds, bool lowered, int pixels, bool bold) {
  auto *panel = new TKzPanel(parent);
  panel->setGeometry(bounds);
  panel->SetBevelOuter(lowered ? TKzPanel::Bevel::Lowered : TKzPanel::Bevel::Raised);
  panel->SetColour(PageColour(kPage));
  panel->SetFontColour(Qt::white);
  panel->setFont(PageFont(pixels, bold));
  panel->hide();
  return panel;
}

// Up arrows sit at y 191 with Tag 1, and down arrows at y 203 with Tag 2. Each starts disabled
// until RefreshToolsControls enables it.
TNUpDown *MakeArrow(QWidget *parent, const QImage &strip, int left, bool down, const char *hint) {
  auto *arrow = new TNUpDown(strip, parent);
  arrow->Downward = down;
  arrow->Tag = down ? 2 : 1;
  arrow->move(left, down ? 203 : 191);
  SetHint(*arrow, QString::fromLatin1(hint));
  arrow->setEnabled(false);
  arrow->DrawArrow();
  arrow->hide();
  return arrow;
}

}  // namespace

ToolsPage::ToolsPage(QWidget *background, Game &game, const PageResources &resources,
                     LetterPad &letters)
    : QObject(background), game_(game), resources_(resources), letters_(letters) {
  matchList_ = new TNListBox(background);
  matchList_->setGeometry(28, 58, 152, 126);
  StylePageList(*matchList_, PageColour(kPage));
  matchList_->setUniformItemSizes(true);
  matchList_->hide();

  const QImage &strip = *resources.smallStrip;
  countPanel_ = MakePanel(background, QRect(26, 191, 20, 23), true, 11, false);
  countUp_ = MakeArrow(background, strip, 46, false, "Set number of letters");
  countDown_ = MakeArrow(background, strip, 46, true, "Set number of letters");
  keyPanel_ = MakePanel(background, QRect(66, 191, 20, 23), true, 11, false);
  keyUp_ = MakeArrow(background, strip, 86, false, "Select key letter");
  keyDown_ = MakeArrow(background, strip, 86, true, "Select key letter");
  matchCount_ = MakePanel(background, QRect(125, 191, 57, 23), false, 13, true);
  matchCount_->SetCaption(kTotal);

  // The pattern line is a lowered panel holding a ClickLabel, so a right click on the text reaches
  // PatternPressed.
  patternPanel_ = MakePanel(background, QRect(26, 305, 156, 21), true, 11, true);
  patternLabel_ = new ClickLabel(patternPanel_);
  patternLabel_->setGeometry(2, 3, 151, 14);
  patternLabel_->setFont(PageFont(11, true));
  patternLabel_->setStyleSheet(QStringLiteral("color: white; background: transparent"));
  SetHint(*patternLabel_, QStringLiteral("R click - Delete"));

  connect(countUp_, &TNUpDown::mouseUp, this, [this] { CountArrow(true); });
  connect(countDown_, &TNUpDown::mouseUp, this, [this] { CountArrow(false); });
  connect(keyUp_, &TNUpDown::mouseUp, this, [this] { KeyArrow(true); });
  connect(keyDown_, &TNUpDown::mouseUp, this, [this] { KeyArrow(false); });
  connect(patternLabel_, &ClickLabel::pressed, this, &ToolsPage::PatternPressed);
  connect(&letters_, &LetterPad::released, this, &ToolsPage::LetterReleased);
}

// The count and key controls show and hide as one group.
void ToolsPage::ShowSearchLimits(bool visible) {
  for (QWidget *w : std::initializer_list<QWidget *>{countPanel_, countUp_, countDown_, keyPanel_, keyUp_, keyDown_})
    w->setVisible(visible);
}

// shown_ is set before RefreshToolsControls, so the limit controls get the visibility the current
// pattern calls for.
void ToolsPage::ShowToolsPage() {
  shown_ = true;
  matchList_->show();
  RefreshToolsControls();
  matchCount_->show();
  patternPanel_->show();
}

void ToolsPage::HideToolsPage() {
  // A second hide does nothing, so callers need not know whether the page was up.
  if (!shown_) return;
  shown_ = false;
  matchList_->hide();
  ShowSearchLimits(false);
  matchCount_->hide();
  patternPanel_->hide();
}

void ToolsPage::RefreshToolsControls() {
  const bool wild = pattern_.find(PatternWildcard) != std::string::npos;
  // A pattern with a wildcard hides the limit controls, but only while the page is shown.
  if (shown_) ShowSearchLimits(!wild);
  patternLetters_ = PatternLettersOf(pattern_);
  keyLetters_ = KeyLettersOf(patternLetters_);
  const int letters = static_cast<int>(patternLetters_.size());
  // The minimum only falls to the letter count when it exceeds it and is above 2. A minimum of 5
  // with the pattern cut to 4 letters becomes 4, while a 1-letter pattern keeps 2.
  if (minWordLength_ > 2 && minWordLength_ > letters) minWordLength_ = letters;
  countPanel_->SetCaption(letters >= 2 ? QString::number(minWordLength_) : QString());
  countUp_->setEnabled(minWordLength_ < letters);
  countDown_->setEnabled(minWordLength_ > 2);
  // The key choice resets to none on every refresh, since the key letters may have changed with
  // the pattern.
  keyLetterIndex_ = 0;
  keyUp_->setEnabled(letters > 2);
  keyDown_->setEnabled(false);
  keyPanel_->SetCaption(QString());
}

void ToolsPage::ListMatches() {
  overflow_ = false;
  matchCount_->SetTextNow(QString());
  // An index of 0 means no key letter and passes 0; an index of k picks keyLetters_[k - 1].
  const char key = keyLetterIndex_ > 0 ? keyLetters_[static_cast<std::size_t>(keyLetterIndex_ - 1)] : 0;
  const vorpane::MatchList found = ToolsMatches(game_, pattern_, minWordLength_, key, capacity_);
  overflow_ = found.overflow;
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(found.lines.size()));
  for (const std::string &line : found.lines) lines << ToQt(line);
  // Updates are paused while the list is replaced, so it repaints once.
  matchList_->setUpdatesEnabled(false);
  matchList_->clear();
  matchList_->addItems(lines);
  matchList_->scrollToBottom();
  matchList_->setUpdatesEnabled(true);
  // Shows "#####" when ToolsMatches reports more lines than capacity_, and the item count
  // otherwise.
  matchCount_->SetTextNow(overflow_ ? QStringLiteral("#####") : QString::number(matchList_->count()));
}

void ToolsPage::ShowPattern() { patternLabel_->setText(QLatin1Char(' ') + ToQt(ShownSpelling(pattern_))); }

void ToolsPage::LetterReleased(int page, int button, Qt::MouseButton mouse) {
  // Only left releases of buttons 1..27 while this page is current are taken.
  if (page != kPage || mouse != Qt::LeftButton || button < 1 || button > 27) return;
  // A full pattern refuses the letter with a sound, but the button is still raised below.
  if (pattern_.size() >= MaxPatternLength) {
    QueueSound(game_, Sound::Refusal);
  } else {
    pattern_ += LetterPad::LetterOf(button);
    ShowPattern();
    RefreshToolsControls();
    ListMatches();
  }
  letters_.Button(button).SetUp(true);
  QueueSound(game_, Sound::ButtonUp);
}

void ToolsPage::PatternPressed(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  // Deleting from an empty pattern only beeps.
  if (pattern_.empty()) {
    game_.shell().Beep();
    return;
  }
  pattern_.pop_back();
  RefreshToolsControls();
  ShowPattern();
  ListMatches();
}

// Steps the minimum within 2..letters. A step enables the opposite arrow, and each arrow disables
// itself at its bound: with 4 letters and a minimum of 3, up gives 4 and disables up.
void ToolsPage::CountArrow(bool up) {
  const int letters = static_cast<int>(patternLetters_.size());
  if (up) {
    if (minWordLength_ < letters) {
      ++minWordLength_;
      countDown_->setEnabled(true);
    }
    countUp_->setEnabled(minWordLength_ < letters);
  } else {
    if (minWordLength_ > 2) {
      --minWordLength_;
      countUp_->setEnabled(true);
    }
    countDown_->setEnabled(minWordLength_ > 2);
  }
  // The caption, the sound and a new search follow even when the step was refused at a bound.
  countPanel_->SetTextNow(QString::number(minWordLength_));
  QueueSound(game_, Sound::ButtonUp);
  ListMatches();
}

// Steps the key index within 0..keyLetters_.size(), where 0 means no key letter, enabling and
// disabling the arrows the same way CountArrow does.
void ToolsPage::KeyArrow(bool up) {
  const int keys = static_cast<int>(keyLetters_.size());
  if (up) {
    if (keyLetterIndex_ < keys) {
      ++keyLetterIndex_;
      keyDown_->setEnabled(true);
    }
    keyUp_->setEnabled(keyLetterIndex_ < keys);
  } else {
    if (keyLetterIndex_ > 0) {
      --keyLetterIndex_;
      keyUp_->setEnabled(true);
    }
    keyDown_->setEnabled(keyLetterIndex_ > 0);
  }
  const std::string key =
      keyLetterIndex_ > 0 ? std::string(1, keyLetters_[static_cast<std::size_t>(keyLetterIndex_ - 1)]) : std::string();
  keyPanel_->SetTextNow(ToQt(ShownSpelling(key)));
  QueueSound(game_, Sound::ButtonUp);
  ListMatches();
}

// A new lexicon clears the list and the pattern, puts "Total" back in the count panel and resets
// the minimum to 2.
void ToolsPage::DictionaryChanged() {
  matchList_->clear();
  patternLabel_->clear();
  matchCount_->SetTextNow(kTotal);
  minWordLength_ = 2;
  pattern_.clear();
  RefreshToolsControls();
}

}  // namespace vorpane
