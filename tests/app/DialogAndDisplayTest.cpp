// The open dialog's filters for a background picture, and the display adapter handing
// each engine call to every part in order.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "engine/DisplayAdapter.h"
#include "shell/qt/QtShell.h"

using namespace vorpane;

namespace {

// Records what reaches it, in one log shared with the other parts.
class Recorder : public vorpane::Display {
 public:
  // The log is held by reference, so the vector must outlive the recorder; both recorders in
  // adapterFansOutInOrder write to one vector, which is what lets the test see the order across
  // parts.
  Recorder(std::string name, std::vector<std::string> &log) : name_(std::move(name)), log_(log) {}
  // Row and column are packed into one number, so square (3, 4) logs as "square 304"; this stays
  // distinct only while the column is below 100.
  void PaintSquare(int row, int col) override { log_.push_back(name_ + " square " + std::to_string(row * 100 + col)); }
  // The middle argument is ignored; an alert adds " !" to the line, so the last expected entry,
  // "Game abandoned !", shows the flag arrived.
  void ShowGameMessage(const std::string &text, int, bool alert) override {
    log_.push_back(name_ + " message " + text + (alert ? " !" : ""));
  }

 private:
  std::string name_;
  std::vector<std::string> &log_;
};

}  // namespace

class DialogAndDisplayTest : public QObject {
  Q_OBJECT
 private slots:
  void pictureDialogKeepsItsFilterFirst_data();
  void pictureDialogKeepsItsFilterFirst();
  void adapterFansOutInOrder();
  void pictureChoiceTakesDefault();
};

// A filter whose extension is a picture gets a second "Pictures (" entry after its own; a
// saved-game filter gets none.
void DialogAndDisplayTest::pictureDialogKeepsItsFilterFirst_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("extension");
  QTest::addColumn<QString>("first");
  QTest::addColumn<bool>("pictures");
  QTest::newRow("background") << "Background tiles (*.bmp)|*.bmp" << "bmp" << "Background tiles (*.bmp)" << true;
  QTest::newRow("saved game") << "Saved game (*.vr2)|*.vr2" << "vr2" << "Saved game (*.vr2)" << false;
}

void DialogAndDisplayTest::pictureDialogKeepsItsFilterFirst() {
  QFETCH(QString, filter);
  QFETCH(QString, extension);
  QFETCH(QString, first);
  QFETCH(bool, pictures);
  // Qt separates dialog filters with ";;". The first entry must be the text before "|" in the
  // given filter.
  const QStringList entries = OpenDialogFilter(filter, extension).split(QStringLiteral(";;"));
  QCOMPARE(entries.first(), first);
  QCOMPARE(entries.size(), pictures ? 2 : 1);
  if (pictures) {
    QVERIFY(entries[1].startsWith(QStringLiteral("Pictures (")));
    QVERIFY(entries[1].contains(QStringLiteral("*.png")));
    QVERIFY(entries[1].contains(QStringLiteral("*.jpg")));
  }
}

// The picture dialog's "Default" names the built-in picture, not a file; a file of that
// name, when there is one, is still that file.
void DialogAndDisplayTest::pictureChoiceTakesDefault() {
  QTemporaryDir dir;
  const QString typed = dir.filePath(QStringLiteral("Default"));
  QCOMPARE(PictureChoice(typed), QStringLiteral("Default"));
  QCOMPARE(PictureChoice(dir.filePath(QStringLiteral("Default.bmp"))), QStringLiteral("Default"));
  QCOMPARE(PictureChoice(dir.filePath(QStringLiteral("tiles.bmp"))), dir.filePath(QStringLiteral("tiles.bmp")));
  QFile file(dir.filePath(QStringLiteral("Default.bmp")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  // Once a real "Default.bmp" exists, the full path comes back instead of "Default".
  QCOMPARE(PictureChoice(dir.filePath(QStringLiteral("Default.bmp"))), dir.filePath(QStringLiteral("Default.bmp")));
}

void DialogAndDisplayTest::adapterFansOutInOrder() {
  std::vector<std::string> log;
  Recorder status("status", log), board("board", log);
  DisplayAdapter adapter;
  adapter.AddPart(&status);
  adapter.AddPart(&board);
  // The expected log has one status line per call, so adding the same part twice must not make it
  // answer twice.
  adapter.AddPart(&status);  // once only
  // Calls go through the Display base reference, the way the engine reaches the adapter.
  vorpane::Display &port = adapter;
  port.PaintSquare(3, 4);
  port.ShowGameMessage("Game finished", 1, false);
  port.ShowPage(6);  // no part answers it: nothing happens
  // After removal only the board answers, which gives the single "Game abandoned" entry.
  adapter.RemovePart(&status);
  port.ShowGameMessage("Game abandoned", 1, true);
  // Within each call, status comes before board, in the order the parts were added.
  const std::vector<std::string> expected{"status square 304",          "board square 304",
                                          "status message Game finished", "board message Game finished",
                                          "board message Game abandoned !"};
  QCOMPARE(log, expected);
}

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(DialogAndDisplayTest)
#include "DialogAndDisplayTest.moc"
