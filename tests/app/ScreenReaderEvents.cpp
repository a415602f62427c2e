// What a listening screen reader is told, on a real X display whose session has the
// desktop's accessibility bus switched on (tests/x11/screen-reader.sh runs it; it is no
// offscreen test, since Qt's offscreen platform has no screen reader to listen): a laid
// tile renames its square and its rack slot, a chosen tab changes which tab is
// selected, a flipped switch its checked state, and the status fields and the message
// strip their names, each once the person's action is done.
#include <QAccessible>
#include <QAccessibleEvent>
#include <QtTest>
#include <vector>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "views/KzStatusPanel.h"
#include "engine/Game.h"
#include "views/OptionsPage.h"
#include "views/ViewGeometry.h"

using namespace vorpane;

namespace {

struct Heard {
  QObject *object;
  int child;
  QAccessible::Event type;
  QAccessible::State changed;
};
std::vector<Heard> heard;

void Listen(QAccessibleEvent *event) {
  QAccessible::State changed;
  if (event->type() == QAccessible::StateChanged)
    changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
  heard.push_back({event->object(), event->child(), event->type(), changed});
}

bool Told(QObject *object, QAccessible::Event type, int child = -1) {
  for (const Heard &h : heard)
    if (h.object == object && h.type == type && h.child == child) return true;
  return false;
}

template <typename Flag>
bool ToldState(QObject *object, int child, Flag flag) {
  for (const Heard &h : heard)
    if (h.object == object && h.type == QAccessible::StateChanged && h.child == child && flag(h.changed)) return true;
  return false;
}
bool Selected(const QAccessible::State &s) { return s.selected; }
bool Checked(const QAccessible::State &s) { return s.checked; }


}  // namespace

class ScreenReaderEvents : public QObject {
  Q_OBJECT
 private slots:
  void changesAreTold();
};

void ScreenReaderEvents::changesAreTold() {
  apptest::Window w(QString::fromLatin1(apptest::QuietSettings));
  QVERIFY(apptest::WaitForStart(w.form));
  // The bridge joins the accessibility bus a moment after the window shows.
  QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
  QAccessible::installUpdateHandler(Listen);
  GameState &s = w.game.State;
  s.CurrentPlayer = 1;
  s.PlayerRacks[1] = "RSTEAB ";
  w.form.Adapter().PaintRack();

  heard.clear();
  apptest::DragRackToSquare(w.form, 4, 6, 5);
  QCOMPARE(s.BoardLetters[6][5], static_cast<unsigned char>('E' + PendingOffset));
  QVERIFY(Told(&w.form.BoardView(), QAccessible::NameChanged, (6 - 1) * BoardSize + 5 - 1));
  QVERIFY(Told(&w.form.RackView(), QAccessible::NameChanged, 3));
  QVERIFY(!Told(&w.form.BoardView(), QAccessible::NameChanged, 0));

  heard.clear();
  apptest::ClickNotebookTab(w.form, 7);
  TkzTabPage &tabs = w.form.Notebook().Tabs();
  QVERIFY(ToldState(&tabs, 6, Selected));
  QVERIFY(ToldState(&tabs, 0, Selected));

  heard.clear();
  TNbButton &sound = w.form.Notebook().Options().OptionButton(1);
  apptest::ClickButton(sound);
  QVERIFY(ToldState(&sound, -1, Checked));

  heard.clear();
  w.form.Adapter().ShowStatus(StatusField::TilesLeft, "86");
  w.form.Adapter().ShowGameMessage("Player 1 starts", 1, false);
  QVERIFY(Told(w.form.StatusPanel().TilesLeftField, QAccessible::NameChanged));
  QVERIFY(Told(w.form.StatusPanel().MessageStrip, QAccessible::NameChanged));
  QVERIFY(!Told(w.form.StatusPanel().MessageStrip, QAccessible::Alert));
  w.form.Adapter().ShowGameMessage("Time is up", 1, true);
  QVERIFY(Told(w.form.StatusPanel().MessageStrip, QAccessible::Alert));

  QAccessible::installUpdateHandler(nullptr);
}

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(ScreenReaderEvents)
#include "ScreenReaderEvents.moc"
