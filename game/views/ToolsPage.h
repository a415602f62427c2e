// The Tools page (notebook page 9): a word search over the lexicon. Letters without a
// "#" list every word made from them (at least MinWordLength long, holding the key
// letter when one is chosen); with "#" wildcards, every word that fits the pattern.
#pragma once

#include <QObject>
#include <cstddef>
#include <string>

#include "controls/KzPanel.h"
#include "controls/PlainControls.h"
#include "controls/ScrollUpDown.h"
#include "engine/Display.h"
#include "engine/Game.h"
#include "views/LetterPad.h"
#include "views/PageContext.h"
#include "views/PageWidgets.h"

namespace vorpane {

// Lines the match list takes before it shows "#####".
constexpr std::size_t MatchListCapacity = 32767;

class ToolsPage : public QObject, public Display {
  Q_OBJECT
 public:
  ToolsPage(QWidget *background, Game &game, const PageResources &resources, LetterPad &letters);

  // The page-9 steps of ShowPage: show, and hide on leaving.
  void ShowToolsPage();
  void HideToolsPage();
  bool Shown() const { return shown_; }

  void RefreshToolsControls();
  void ListMatches();

  // Display call this page answers: another lexicon empties the search.
  void DictionaryChanged() override;

  void SetMatchCapacity(std::size_t lines) { capacity_ = lines; }
  const std::string &ToolsPattern() const { return pattern_; }
  int MinWordLength() const { return minWordLength_; }
  const std::string &KeyLetters() const { return keyLetters_; }
  int KeyLetterIndex() const { return keyLetterIndex_; }
  bool MatchOverflow() const { return overflow_; }

  TNListBox &MatchList() { return *matchList_; }
  TKzPanel &CountPanel() { return *countPanel_; }
  TNUpDown &CountUp() { return *countUp_; }
  TNUpDown &CountDown() { return *countDown_; }
  TKzPanel &KeyPanel() { return *keyPanel_; }
  TNUpDown &KeyUp() { return *keyUp_; }
  TNUpDown &KeyDown() { return *keyDown_; }
  TKzPanel &MatchCountPanel() { return *matchCount_; }
  TKzPanel &PatternPanel() { return *patternPanel_; }
  ClickLabel &PatternLabel() { return *patternLabel_; }

 private:
  void LetterReleased(int page, int button, Qt::MouseButton mouse);
  void PatternPressed(Qt::MouseButton button);
  void CountArrow(bool up);
  void KeyArrow(bool up);
  void ShowPattern();
  void ShowSearchLimits(bool visible);

  Game &game_;
  PageResources resources_;
  LetterPad &letters_;
  bool shown_ = false;
  std::size_t capacity_ = MatchListCapacity;

  std::string pattern_;         // ToolsPattern
  std::string patternLetters_;  // PatternLetters
  std::string keyLetters_;      // KeyLetters
  int minWordLength_ = 2;
  int keyLetterIndex_ = 0;
  bool overflow_ = false;

  TNListBox *matchList_ = nullptr;
  TKzPanel *countPanel_ = nullptr;
  TNUpDown *countUp_ = nullptr;
  TNUpDown *countDown_ = nullptr;
  TKzPanel *keyPanel_ = nullptr;
  TNUpDown *keyUp_ = nullptr;
  TNUpDown *keyDown_ = nullptr;
  TKzPanel *matchCount_ = nullptr;
  TKzPanel *patternPanel_ = nullptr;
  ClickLabel *patternLabel_ = nullptr;
};

}  // namespace vorpane
