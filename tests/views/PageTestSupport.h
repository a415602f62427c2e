// A notebook background with the notebook's own shared controls, a game on a Qt shell
// whose message boxes the test answers by clicking, small lexicons in a private data
// folder, and a display that passes every call the pages answer on to each of them.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "controls/KzPanel.h"
#include "controls/KzTabPage.h"
#include "engine/Display.h"
#include "engine/Game.h"
#include "shell/qt/QtShell.h"
#include "views/LetterPad.h"
#include "views/PageContext.h"

namespace pagetest {

// Forwards the calls the pages answer to every part; records the messages and statuses.
class FanOut : public vorpane::Display {
 public:
  std::vector<vorpane::Display *> parts;
  std::vector<std::string> messages;  // "!" first for an alert
  void SeatSheetChanged(int seat) override;
  void SeatNameChanged(int seat) override;
  void PaintRackSlot(int slot, unsigned char tile, bool alsoMini) override;
  void PaintRack() override;
  void OptionsChanged() override;
  void SetDictionaryWord(const std::string &word) override;
  void DictionaryChanged() override;
  void EnableControl(vorpane::GameControl control, bool enabled) override;
  void ShowGameMessage(const std::string &text, int seat, bool alert) override;
};

struct Harness {
  Harness();
  ~Harness();

  QTemporaryDir data;
  vorpane::QtShell shell{0};
  vorpane::Game game{shell};
  FanOut display;
  QWidget background;
  vorpane::TKzPanel *title;
  QLabel *valueLabel;
  vorpane::TKzPanel *valuePanel;
  QFrame *listFrame;
  vorpane::TkzTabPage *tabs;
  bool buttonsBusy = false;
  vorpane::PageResources resources;
  vorpane::NotebookCaptions Captions() { return {*title, *valueLabel, *valuePanel, *tabs}; }

  std::string DataPath(const std::string &name) const;
};

// The stored words of the two small lexicons written into the data folder; the third
// dictionary's file is missing.
extern const std::vector<std::string> kUkWords;
extern const std::vector<std::string> kUsWords;
std::vector<std::string> FileWords(const std::string &path);

// Answers the next message boxes that open, one button each, in order (a box runs its
// own event loop inside the action the test performs next). Replaces answers not used.
void AnswerBoxes(const std::vector<QMessageBox::StandardButton> &buttons);
inline void AnswerNextBox(QMessageBox::StandardButton button) { AnswerBoxes({button}); }
// The texts of the boxes answered since the last AnswerBoxes.
QStringList AnsweredTexts();
inline bool BoxWasAnswered() { return !AnsweredTexts().isEmpty(); }

void Click(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
// A click at a point of widget delivered as the screen delivers it: to its window, so an
// open popup sees it first and closes.
void ClickOnScreen(QWidget *widget, QPoint at);
// Press, a few moves and release where a person would point.
void MoveOver(QWidget *widget, QPoint at);
QString SaveGrab(QWidget &widget, const QString &name);

// A page that takes its letters from the shared letter buttons, alone on the harness's
// background and answering the display calls; the letters show for pageNumber, as the
// notebook shows them.
template <class PageType, int pageNumber>
struct LetterPadPage {
  Harness h;
  vorpane::LetterPad letters{&h.background, h.resources};
  PageType page = Make(h, letters);

  static PageType Make(Harness &h, vorpane::LetterPad &letters) {
    if constexpr (std::is_constructible_v<PageType, QWidget *, vorpane::Game &, const vorpane::PageResources &,
                                          const vorpane::NotebookCaptions &, vorpane::LetterPad &>)
      return PageType(&h.background, h.game, h.resources, h.Captions(), letters);
    else
      return PageType(&h.background, h.game, h.resources, letters);
  }
  LetterPadPage() {
    letters.Show(true, pageNumber);
    h.display.parts = {&page};
    h.background.show();
    if (!QTest::qWaitForWindowExposed(&h.background)) qWarning("background not exposed");
  }
  vorpane::TNbButton &Letter(char letter) { return letters.Button(letter == '#' ? 27 : letter - 'A' + 1); }
  void Type(const std::string &text) {
    for (const char ch : text) Click(&Letter(ch), QPoint(8, 8));
  }
};

}  // namespace pagetest
