// The game window without a mouse, with real key events at the focused control: Tab and
// Shift+Tab visit only controls that show, in reading order, each ringed by the focus
// frame; Escape brings the keys back to the board from anywhere and letters lay tiles
// again; an exchange is marked and unmarked by letters and by the rack's arrows and
// Space; Ctrl+S saves as the Options page's button does. Every button, switch, tab and
// chooser offers a screen reader one action, which does what a click does.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <set>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "app/TableFocus.h"
#include "app/TableKeys.h"
#include "controls/Announcer.h"
#include "controls/ScrollUpDown.h"
#include "engine/Game.h"
#include "views/DictionaryChooser.h"
#include "views/DictionaryPage.h"
#include "views/KindChooser.h"
#include "views/NotebookPages.h"
#include "views/OptionsPage.h"
#include "views/PlayerPage.h"

using namespace vorpane;

namespace {

// Seat 1 a person, seat 2 a computer, seats 3 and 4 empty.
const QString PersonAndComputer = QString::fromLatin1(apptest::QuietSettings) +
                                  QStringLiteral("AutoTile=1\nHintsOn=1\n[Player1]\nSort=3\n[Player2]\nSort=2\n");

// A key as a person presses it: to whatever has the focus.
void Press(QWidget &window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget *to = window.focusWidget() ? window.focusWidget() : &window;
  QTest::keyClick(to, key, mods);
}

bool PersonWaits(const Game &game, TBoardForm &form) {
  const GameState &s = game.State;
  return s.GameInProgress && s.PlayerKinds[s.CurrentPlayer] == pkHuman && !s.TurnDone &&
         form.Button(GameButton::Done).isVisible() && form.Button(GameButton::Done).isEnabled();
}

// Starts a game with Ctrl+N and runs turn() in the person's first turn; the game is then
// abandoned.
void InPersonsTurn(TBoardForm &form, Game &game, const std::function<void()> &turn) {
  bool ran = false;
  std::function<void()> step = [&] {
    if (!PersonWaits(game, form)) {
      QTimer::singleShot(20, &form, step);
      return;
    }
    turn();
    ran = true;
    game.State.AbortRequested = true;
  };
  QTimer::singleShot(20, &form, step);
  Press(form, Qt::Key_N, Qt::ControlModifier);
  QTRY_VERIFY_WITH_TIMEOUT(ran && !game.State.GameInProgress, 20000);
}

// Whether w shows now: shown, and what the window shows at its middle is w or part of it.
bool Shows(QWidget &w) {
  if (!w.isVisible()) return false;
  QWidget *window = w.window();
  QWidget *top = window->childAt(w.mapTo(window, w.rect().center()));
  return top == &w || w.isAncestorOf(top);
}

}  // namespace

class KeyboardOnlyTest : public QObject {
  Q_OBJECT
 private slots:
  void tabVisitsWhatShowsAndEscapeGivesTheKeysBack();
  void anExchangeIsMarkedByKeys();
  void saveAndTheChoosersAnswerKeys();
  void everyControlOffersOneActionThatClicks();
};

void KeyboardOnlyTest::tabVisitsWhatShowsAndEscapeGivesTheKeysBack() {
  apptest::Window w(PersonAndComputer);
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  form.activateWindow();
  QTRY_VERIFY(form.BoardView().hasFocus());
  GameState &s = game.State;
  std::vector<QWidget *> tour;
  bool allShown = true, allFramed = true, laidAfterEscape = false;
  QString unseen;
  InPersonsTurn(form, game, [&] {
    s.PlayerRacks[s.CurrentPlayer] = "CATSXEO";
    game.display().PaintRack();
    // A seat page whose bars lie cut off (an empty seat), and the dictionary's list.
    for (const Qt::Key page : {Qt::Key_4, Qt::Key_6}) {
      Press(form, page, Qt::AltModifier);
      for (int i = 0; i < 60; ++i) {
        Press(form, Qt::Key_Tab);
        QWidget *focus = form.focusWidget();
        if (!focus) continue;
        if (page == Qt::Key_4) tour.push_back(focus);
        if (!Shows(*focus)) {
          allShown = false;
          unseen += QString::fromLatin1(focus->metaObject()->className()) + QLatin1Char(' ');
        }
        if (focus != &form.BoardView() && form.Table().Focus().Framed() != focus) allFramed = false;
      }
    }
    // From the list that took the focus, Escape gives the keys back and a letter lays.
    Press(form, Qt::Key_Escape);
    Press(form, Qt::Key_C);
    laidAfterEscape = IsPending(s.BoardLetters[5][5]);
  });
  QVERIFY2(allShown, qPrintable(unseen));
  QVERIFY(allFramed);
  QVERIFY(laidAfterEscape);
  // Reading order: the board, the rack, DONE, PASS, HINT, HELP, the tabs, the page.
  const auto at = std::find(tour.begin(), tour.end(), &form.BoardView());
  QVERIFY(at != tour.end() && tour.end() - at > 6);
  QCOMPARE(*(at + 1), static_cast<QWidget *>(&form.RackView()));
  QCOMPARE(*(at + 2), static_cast<QWidget *>(&form.Button(GameButton::Done)));
  QCOMPARE(*(at + 3), static_cast<QWidget *>(&form.Button(GameButton::Pass)));
  QCOMPARE(*(at + 4), static_cast<QWidget *>(&form.Button(GameButton::Hint)));
  QCOMPARE(*(at + 5), static_cast<QWidget *>(&form.Button(GameButton::Help)));
  QCOMPARE(*(at + 6), static_cast<QWidget *>(&form.Notebook().Tabs()));
  // A click hides the frame again: a mouse player never sees it.
  QTest::mouseClick(&form.BoardView(), Qt::LeftButton, {}, QPoint(5, 5));
  QVERIFY(!form.Table().Focus().Framed());
}

void KeyboardOnlyTest::anExchangeIsMarkedByKeys() {
  apptest::Window w(PersonAndComputer);
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  form.activateWindow();
  GameState &s = game.State;
  std::string afterLetters, afterBackspace, afterSpace, afterSpaceAgain, exchanged;
  InPersonsTurn(form, game, [&] {
    s.PlayerRacks[s.CurrentPlayer] = "QXZAEIO";
    game.display().PaintRack();
    Press(form, Qt::Key_P, Qt::ControlModifier);
    Press(form, Qt::Key_Q);
    Press(form, Qt::Key_X);
    afterLetters = s.ExchangeTiles;
    Press(form, Qt::Key_Backspace);
    afterBackspace = s.ExchangeTiles;
    // Into the rack (board, then rack in the Tab order): the frame on slot 1, then 3.
    form.BoardView().setFocus(Qt::OtherFocusReason);
    Press(form, Qt::Key_Tab);
    Press(form, Qt::Key_Right);
    Press(form, Qt::Key_Right);
    Press(form, Qt::Key_Space);
    afterSpace = s.ExchangeTiles;
    Press(form, Qt::Key_Space);  // the slot is empty now: its tile comes back
    afterSpaceAgain = s.ExchangeTiles + "/" + s.PlayerRacks[s.CurrentPlayer];
    Press(form, Qt::Key_Space);
    // Enter is DONE: the turn ends with these two tiles to go back into the bag.
    Press(form, Qt::Key_Return);
    exchanged = s.TurnDone ? s.ExchangeTiles : std::string();
  });
  QCOMPARE(QString::fromStdString(afterLetters), QStringLiteral("QX"));
  QCOMPARE(QString::fromStdString(afterBackspace), QStringLiteral("Q"));
  QCOMPARE(QString::fromStdString(afterSpace), QStringLiteral("QZ"));
  QCOMPARE(QString::fromStdString(afterSpaceAgain), QStringLiteral("Q/X ZAEIO"));
  QCOMPARE(QString::fromStdString(exchanged), QStringLiteral("QZ"));
}

void KeyboardOnlyTest::saveAndTheChoosersAnswerKeys() {
  apptest::Window w(PersonAndComputer);
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  form.activateWindow();
  // The kind chooser of seat 3 opens by Space and picks by the arrows and Enter.
  Press(form, Qt::Key_4, Qt::AltModifier);
  PlayerPage &players = *form.Pages().Players();
  players.KindChooser().setFocus(Qt::TabFocusReason);
  Press(form, Qt::Key_Space);
  QTRY_VERIFY(players.KindDropDown().isVisible());
  QTest::keyClick(&players.KindDropDown(), Qt::Key_Down);
  QTest::keyClick(&players.KindDropDown(), Qt::Key_Down);
  QTest::keyClick(&players.KindDropDown(), Qt::Key_Return);
  QTRY_VERIFY(!players.KindDropDown().isVisible());
  QCOMPARE(game.State.PlayerKinds[3], pkComputer);
  // A computer's bars take the keys now; Left lowers the level.
  Press(form, Qt::Key_Tab);
  QWidget *focus = form.focusWidget();
  QVERIFY(focus && Shows(*focus));
  // Ctrl+S is "Save game": with no game it is refused as the button is.
  Press(form, Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(form.Notebook().NotebookPage(), 7);
  QVERIFY(form.Notebook().Options().FileButtonAt(FileButton::SaveGame).toolTip().contains(TableKeys::SaveKey));
  QVERIFY(form.Notebook().Options().FileButtonAt(FileButton::LoadGame).toolTip().contains(TableKeys::LoadKey));
}

void KeyboardOnlyTest::everyControlOffersOneActionThatClicks() {
  apptest::Window w(PersonAndComputer);
  auto &[folders, shell, game, form] = w;
  QVERIFY(apptest::WaitForStart(form));
  // Every one of them, on every page: one action, "Press" or "Toggle".
  QStringList wrong;
  for (int page = 1; page <= TabCount; ++page) {
    apptest::ClickNotebookTab(form, page);
    std::vector<QWidget *> controls;
    for (auto *b : form.findChildren<StripButton *>()) controls.push_back(b);
    for (auto *c : form.findChildren<TPComboBox *>()) controls.push_back(c);
    for (auto *c : form.findChildren<TDComboBox *>()) controls.push_back(c);
    for (QWidget *control : controls) {
      if (!control->isVisible()) continue;
      QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
      QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
      const QStringList names = actions ? actions->actionNames() : QStringList();
      const bool fits = names.size() == 1 && (names[0] == QAccessibleActionInterface::pressAction() ||
                                              names[0] == QAccessibleActionInterface::toggleAction());
      if (!fits) wrong << iface->text(QAccessible::Name) + QStringLiteral(": ") + names.join(QLatin1Char(','));
    }
  }
  QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));

  // What each action does is what a click does.
  QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(&form.Notebook().Tabs());
  struct Case {
    const char *what;
    std::function<QAccessibleInterface *()> target;
    std::function<bool()> done;
  };
  TOptionsPage &options = form.Notebook().Options();
  const bool soundWas = options.OptionButton(1).Up();
  const Case cases[] = {
      {"the Options tab shows its page", [&] { return tabs->child(6); },
       [&] { return form.Notebook().NotebookPage() == 7; }},
      {"a switch flips", [&] { return QAccessible::queryAccessibleInterface(&options.OptionButton(1)); },
       [&] { return options.OptionButton(1).Up() != soundWas; }},
      {"the Dictionary tab shows its page", [&] { return tabs->child(5); },
       [&] { return form.Notebook().NotebookPage() == 6; }},
      {"the dictionary chooser opens its list",
       [&] { return QAccessible::queryAccessibleInterface(&form.Pages().Dictionary()->Chooser()); },
       [&] { return form.Pages().Dictionary()->ChooserDropDown().isVisible(); }},
      {"HELP opens the help", [&] { return QAccessible::queryAccessibleInterface(&form.Button(GameButton::Help)); },
       [&] { return apptest::VisibleTopLevel(QStringLiteral("HelpWindow")) != nullptr; }},
  };
  for (const Case &c : cases) {
    QAccessibleInterface *target = c.target();
    QVERIFY2(target && target->actionInterface(), c.what);
    target->actionInterface()->doAction(target->actionInterface()->actionNames().value(0));
    QTRY_VERIFY2(c.done(), c.what);
    if (QWidget *list = QApplication::activePopupWidget()) list->hide();
  }
}

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(KeyboardOnlyTest)
#include "KeyboardOnlyTest.moc"
