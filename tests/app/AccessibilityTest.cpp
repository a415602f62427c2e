// What a screen reader finds in the game window: every control named with a fitting
// role, the board's squares reading their letters and stack heights after tiles are
// laid by drag (one on top of another), and the interfaces following a laid tile, a
// chosen tab, a flipped option switch and a new message.
#include <QAccessible>
#include <QLabel>
#include <QtTest>
#include <set>
#include <vector>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "views/KzStatusPanel.h"
#include "engine/Game.h"
#include "engine/OptionSwitches.h"
#include "views/DictionaryPage.h"
#include "views/NotebookPages.h"
#include "views/OptionsPage.h"
#include "views/PlayerPage.h"
#include "views/SummarySeatRows.h"
#include "views/ViewGeometry.h"

using namespace vorpane;

namespace {

struct Found {
  QAccessibleInterface *iface;
  QString path;
};

// Every interface under root, depth first, each with the names on its way down.
void Walk(QAccessibleInterface *root, const QString &path, std::vector<Found> &found) {
  found.push_back({root, path});
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface *child = root->child(i);
    QVERIFY2(child, qPrintable(path + QStringLiteral(": a missing child")));
    QCOMPARE(root->indexOfChild(child), i);
    QVERIFY(child->parent() == root);
    Walk(child, path + QStringLiteral(" / ") + child->text(QAccessible::Name), found);
  }
}

std::vector<Found> Tree(QWidget &window) {
  std::vector<Found> found;
  QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window);
  if (root) Walk(root, root->text(QAccessible::Name), found);
  return found;
}

QAccessibleInterface *Of(QWidget &widget) { return QAccessible::queryAccessibleInterface(&widget); }

QString NameOf(QAccessibleInterface *iface) {
  return iface ? iface->text(QAccessible::Name) : QStringLiteral("(none)");
}

QString SquareName(TBoardForm &form, int row, int col) {
  return NameOf(Of(form.BoardView())->child((row - 1) * BoardSize + col - 1));
}

// A position in the middle of a game: CAT across row 5 (columns 4 to 6), a blank
// showing E above the A, and seat 1's rack.
void SetPosition(TBoardForm &form, GameState &s) {
  for (int col = 4; col <= 6; ++col) {
    s.BoardLetters[5][col] = static_cast<unsigned char>("CAT"[col - 4]);
    s.BoardHeights[5][col] = 1;
  }
  s.BoardLetters[4][5] = 'e';
  s.BoardHeights[4][5] = 1;
  s.TurnStartLetters = s.BoardLetters;
  s.CurrentPlayer = 1;
  s.PlayerRacks[1] = "RS@EAB ";
  form.Adapter().PaintBoard();
  form.Adapter().PaintRack();
}


bool IsOurs(const QObject *object) {
  return object && QByteArray(object->metaObject()->className()).startsWith("vorpane::");
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT
 private slots:
  void everyControlIsNamed();
  void squaresReadLetterAndHeight();
  void changesShowInTheInterfaces();
};

void AccessibilityTest::everyControlIsNamed() {
  apptest::Window w(QString::fromLatin1(apptest::QuietSettings));
  QVERIFY(apptest::WaitForStart(w.form));
  const std::vector<Found> tree = Tree(w.form);
  if (QTest::currentTestFailed()) return;

  std::set<QByteArray> classes;
  std::set<QString> names;
  int squares = 0, rackSlots = 0, bagTiles = 0, tabs = 0;
  for (const auto &[iface, path] : tree) {
    const QObject *object = iface->object();
    if (object) classes.insert(object->metaObject()->className());
    const QString name = iface->text(QAccessible::Name);
    names.insert(name);
    // A standard label with no text shows nothing, and a frame line (Border) is
    // decoration a reader passes over; everything else must say what it is.
    const auto *label = qobject_cast<const QLabel *>(object);
    const bool emptyStandardLabel = label && !IsOurs(label) && label->text().isEmpty();
    if (!emptyStandardLabel && iface->role() != QAccessible::Border)
      QVERIFY2(!name.isEmpty(), qPrintable(path + QStringLiteral(" has no name")));
    if (IsOurs(object) || !object)
      QVERIFY2(iface->role() != QAccessible::Client, qPrintable(path + QStringLiteral(" has the default role")));
    if (!object && iface->parent()->object() == &w.form.BoardView()) {
      const QString where = QStringLiteral("Row %1, column %2: ").arg(squares / 10 + 1).arg(squares % 10 + 1);
      QVERIFY2(name.startsWith(where), qPrintable(name));
      ++squares;
    }
    if (!object && iface->parent()->object() == &w.form.RackView()) ++rackSlots;
    if (!object && iface->parent()->object() == &w.form.Notebook().TileBag()) ++bagTiles;
    if (!object && iface->role() == QAccessible::PageTab) ++tabs;
  }
  QCOMPARE(squares, 100);
  QCOMPARE(rackSlots, 7);
  QCOMPARE(bagTiles, BagCapacity);
  QCOMPARE(tabs, 9);
  for (const char *owned : {"vorpane::TBoardBack", "vorpane::TRackBack", "vorpane::TNoteTileBag", "vorpane::TNbButton",
                            "vorpane::TNUpDown", "vorpane::TkzTabPage", "vorpane::TKzPanel", "vorpane::TKzStatusPanel",
                            "vorpane::TBlankPicker", "vorpane::TPComboBox", "vorpane::TDComboBox",
                            "vorpane::TFrameBevel"})
    QVERIFY2(classes.count(owned), owned);
  // The choosers' lists are popup windows of their own, read when they open.
  for (QWidget *list : {static_cast<QWidget *>(&w.form.Pages().Players()->KindDropDown()),
                        static_cast<QWidget *>(&w.form.Pages().Dictionary()->ChooserDropDown())}) {
    QVERIFY(list->isWindow());
    QCOMPARE(Of(*list)->role(), QAccessible::List);
    QVERIFY(!NameOf(Of(*list)).isEmpty());
  }
  for (const char *name : {"DONE", "PASS", "HINT", "HELP", "START", "SOLVE", "Load game", "Sound effects", "A", "Z",
                           "Tiles left", "Elapsed time", "Best word", "Status", "Summary", "Tile Bag",
                           "Dictionary: English (UK)", "Player type", "Rack of Player 1"})
    QVERIFY2(names.count(QString::fromLatin1(name)), name);

  // Role and state of each kind of control, as read from the interface.
  QAccessibleInterface *done = Of(w.form.Button(GameButton::Done));
  QCOMPARE(done->role(), QAccessible::Button);
  QAccessibleInterface *sound = Of(w.form.Notebook().Options().OptionButton(1));
  QCOMPARE(sound->role(), QAccessible::CheckBox);
  QVERIFY(sound->state().checkable);
  QAccessibleInterface *saveGame = Of(w.form.Notebook().Options().FileButtonAt(FileButton::SaveGame));
  // Named by its hint, which names its key.
  QCOMPARE(NameOf(saveGame), QStringLiteral("Save game (Ctrl+S)"));
  QVERIFY(saveGame->state().disabled);
  QCOMPARE(Of(w.form.Notebook().Tabs())->role(), QAccessible::PageTabList);
  QCOMPARE(Of(w.form.BoardView())->role(), QAccessible::Table);
  QCOMPARE(Of(*w.form.StatusPanel().TilesLeftField)->role(), QAccessible::StaticText);

  // The tile in hand is a window of its own, named by its tile.
  QAccessibleInterface *inHand = Of(w.form.Table().DragTile());
  QCOMPARE(inHand->role(), QAccessible::Graphic);
  QVERIFY(NameOf(inHand).startsWith(QStringLiteral("Tile in hand: ")));
}

void AccessibilityTest::squaresReadLetterAndHeight() {
  apptest::Window w(QString::fromLatin1(apptest::QuietSettings));
  QVERIFY(apptest::WaitForStart(w.form));
  GameState &s = w.game.State;
  SetPosition(w.form, s);
  apptest::DragRackToSquare(w.form, 1, 5, 5);  // R on the A: a stack of two
  apptest::DragRackToSquare(w.form, 2, 5, 7);  // S beside the T
  apptest::DragRackToSquare(w.form, 3, 5, 8);  // the blank, its letter not yet chosen
  QCOMPARE(s.BoardLetters[5][5], static_cast<unsigned char>('R' + PendingOffset));

  const struct {
    int row, col;
    const char *name;
  } squares[] = {
      {5, 4, "Row 5, column 4: C, height 1"},
      {5, 5, "Row 5, column 5: R, height 2, laid this turn"},
      {5, 6, "Row 5, column 6: T, height 1"},
      {5, 7, "Row 5, column 7: S, height 1, laid this turn"},
      {5, 8, "Row 5, column 8: blank, height 1, laid this turn"},
      {4, 5, "Row 4, column 5: blank E, height 1"},
      {6, 6, "Row 6, column 6: empty, centre"},
      {1, 10, "Row 1, column 10: empty"},
      {10, 1, "Row 10, column 1: empty"},
  };
  QAccessibleInterface *board = Of(w.form.BoardView());
  QAccessibleTableInterface *table = board->tableInterface();
  QVERIFY(table);
  QCOMPARE(table->rowCount(), 10);
  QCOMPARE(table->columnCount(), 10);
  for (const auto &square : squares) {
    QCOMPARE(SquareName(w.form, square.row, square.col), QString::fromLatin1(square.name));
    QAccessibleInterface *cell = table->cellAt(square.row - 1, square.col - 1);
    QCOMPARE(NameOf(cell), QString::fromLatin1(square.name));
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->tableCellInterface()->rowIndex(), square.row - 1);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), square.col - 1);
    // The cell lies where the square is drawn: a reader's point finds it there.
    QCOMPARE(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
  }

  QAccessibleInterface *rack = Of(w.form.RackView());
  QCOMPARE(NameOf(rack), QStringLiteral("Rack of Player 1"));
  QCOMPARE(NameOf(rack->child(0)), QStringLiteral("Player 1, slot 1: empty"));
  QCOMPARE(NameOf(rack->child(3)), QStringLiteral("Player 1, slot 4: E"));
  QCOMPARE(NameOf(rack->child(6)), QStringLiteral("Player 1, slot 7: empty"));
  QCOMPARE(rack->child(3)->role(), QAccessible::ListItem);
}

void AccessibilityTest::changesShowInTheInterfaces() {
  apptest::Window w(QString::fromLatin1(apptest::QuietSettings));
  QVERIFY(apptest::WaitForStart(w.form));
  GameState &s = w.game.State;

  // A tile laid.
  SetPosition(w.form, s);
  QCOMPARE(SquareName(w.form, 6, 5), QStringLiteral("Row 6, column 5: empty, centre"));
  apptest::DragRackToSquare(w.form, 4, 6, 5);
  QCOMPARE(SquareName(w.form, 6, 5), QStringLiteral("Row 6, column 5: E, height 1, laid this turn"));
  QCOMPARE(NameOf(Of(w.form.RackView())->child(3)), QStringLiteral("Player 1, slot 4: empty"));

  // A tab chosen.
  QAccessibleInterface *tabs = Of(w.form.Notebook().Tabs());
  QVERIFY(tabs->child(0)->state().selected);
  apptest::ClickNotebookTab(w.form, 7);
  QVERIFY(!tabs->child(0)->state().selected);
  QVERIFY(tabs->child(6)->state().selected);
  QCOMPARE(NameOf(tabs->child(6)), QStringLiteral("Options"));

  // A switch flipped, by a click as a person flips it.
  TNbButton &sound = w.form.Notebook().Options().OptionButton(1);
  QAccessibleInterface *soundSwitch = Of(sound);
  QVERIFY(!sound.isHidden());
  const bool wasOn = soundSwitch->state().checked;
  QCOMPARE(wasOn, s.GameOptions.SoundEffects);
  apptest::ClickButton(sound);
  QCOMPARE(soundSwitch->state().checked, !wasOn);
  QCOMPARE(s.GameOptions.SoundEffects, !wasOn);

  // The status panel's fields and message, as the engine writes them.
  w.form.Adapter().ShowStatus(StatusField::TilesLeft, "86");
  QCOMPARE(NameOf(Of(*w.form.StatusPanel().TilesLeftField)), QStringLiteral("Tiles left: 86"));
  w.form.Adapter().ShowGameMessage("Player 1 starts", 1, false);
  QCOMPARE(NameOf(Of(*w.form.StatusPanel().MessageStrip)), QStringLiteral("Message: Player 1 starts"));

  // A seat's score on the Summary page reads with the seat's name beside it.
  s.ScoreSheets[1].TotalText = "35";
  s.ScoreSheets[1].BestScoreText = "24";
  s.ScoreSheets[1].BestWordText = "HOLSTER";
  w.form.Adapter().SeatSheetChanged(1);
  const SummarySeatRows::Row &row = w.form.Pages().Summary()->RowOf(1);
  QCOMPARE(NameOf(Of(*row.total)), QStringLiteral("Player 1: 35"));
  QCOMPARE(NameOf(Of(*row.bestPanel)), QStringLiteral("Best word HOLSTER: 24"));

  // A seat's page reads that seat's tiles as its little rack shows them.
  apptest::ClickNotebookTab(w.form, 2);
  QCOMPARE(NameOf(Of(w.form.Pages().Players()->MiniRackImage())),
           QStringLiteral("Tiles: R, S, blank, empty, A, B, empty"));
}

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
