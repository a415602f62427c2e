/*
 * Sets up what the page tests share: a temporary data folder with two small lexicons, a game that
 * loads the first of them, a FanOut display attached to that game, and a fixed-size background
 * carrying the notebook's title, value and tab controls. FanOut relays the page-facing display
 * calls to whichever widgets a test puts in its parts, and keeps game messages as text.
 * AnswerBoxes, the timer it starts and AnsweredTexts share one file-level Answers record; the
 * other helpers drive Qt through QTest.
 */
#include "PageTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <deque>
#include <QTest>
#include <QTimer>

#include "TestSupport.h"
#include "engine/Dictionaries.h"
#include "lexicon/LexiconWords.h"

using namespace vorpane;

namespace pagetest {

void FanOut::SeatSheetChanged(int seat) {
  for (Display *d : parts) d->SeatSheetChanged(seat);
}
void FanOut::SeatNameChanged(int seat) {
  for (Display *d : parts) d->SeatNameChanged(seat);
}
void FanOut::PaintRackSlot(int slot, unsigned char tile, bool alsoMini) {
  for (Display *d : parts) d->PaintRackSlot(slot, tile, alsoMini);
}
void FanOut::PaintRack() {
  for (Display *d : parts) d->PaintRack();
}
void FanOut::OptionsChanged() {
  for (Display *d : parts) d->OptionsChanged();
}
void FanOut::SetDictionaryWord(const std::string &word) {
  for (Display *d : parts) d->SetDictionaryWord(word);
}
void FanOut::DictionaryChanged() {
  for (Display *d : parts) d->DictionaryChanged();
}
void FanOut::EnableControl(GameControl control, bool enabled) {
  for (Display *d : parts) d->EnableControl(control, enabled);
}
// Not relayed to the parts: the seat is ignored and only the text is kept, so tests read the
// game's messages from here.
void FanOut::ShowGameMessage(const std::string &text, int, bool alert) {
  messages.push_back((alert ? "!" : "") + text);
}

const std::vector<std::string> kUkWords = {"A",   "AE",   "AQ",   "AS",   "AT",  "ATE",  "B",    "BE",
                                           "BED", "E",    "EAST", "EAT",  "EATS", "ETA", "Q",    "QAT",
                                           "S",   "SAT",  "SEA",  "SEAT", "T",   "TAE",  "TEA",  "TEAS"};
const std::vector<std::string> kUsWords = {"C", "CAB", "CAR", "D", "DOG"};

namespace {

// Each word is written against its predecessor, with an empty string before the first; the
// terminator follows the last word, so an empty list yields the terminator alone.
std::string Bytes(const std::vector<std::string> &words) {
  std::string bytes;
  std::string previous;
  for (const std::string &word : words) {
    WriteLexiconWord(bytes, word, previous);
    previous = word;
  }
  WriteLexiconWord(bytes, TerminatorWord, previous);
  return bytes;
}

void Write(const std::string &path, const std::string &bytes) {
  QFile file(QString::fromStdString(path));
  file.open(QIODevice::WriteOnly);
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

}  // namespace

// Any failed load returns an empty list, so a missing file and a file with no words look the same
// to the caller.
std::vector<std::string> FileWords(const std::string &path) {
  auto store = std::make_unique<LexiconStore>();
  if (!store->LoadLexicon(path).ok()) return {};
  return RebuildWords(*store);
}

Harness::Harness() {
  // The trailing slash is needed because DataPath appends file names to this folder directly.
  game.Paths.DataFolder = data.path().toStdString() + "/";
  game.State.GameOptions.SoundEffects = false;
  // Both files exist before CheckDictionaries scans the folder, and dictionary 0 is selected and
  // loaded only after that scan.
  Write(DataPath("English(UK).vr1"), Bytes(kUkWords));
  Write(DataPath("English(US).vr1"), Bytes(kUsWords));
  CheckDictionaries(game);
  game.State.SelectedDictionary = 0;
  LoadSelectedLexicon(game);
  game.AttachDisplay(&display);

  background.resize(226, 379);
  background.setFont(PageFont(13, true));
  listFrame = new QFrame(&background);
  listFrame->setGeometry(26, 56, 156, 130);
  listFrame->setFrameStyle(QFrame::Box | QFrame::Raised);
  title = new TKzPanel(&background);
  title->setGeometry(48, 19, 112, 25);
  title->SetBevelOuter(TKzPanel::Bevel::Lowered);
  valueLabel = new QLabel(&background);
  valueLabel->setGeometry(25, 196, 96, 13);
  valuePanel = new TKzPanel(&background);
  valuePanel->setGeometry(125, 191, 57, 23);
  tabs = new TkzTabPage(&background);
  tabs->move(200, 0);
  resources.smallStrip = &testsupport::SmallStrip();
  resources.buttonsBusy = &buttonsBusy;
}

// game is declared before display, so display is destroyed first; detaching here keeps game from
// pointing at it during teardown.
Harness::~Harness() { game.AttachDisplay(nullptr); }

std::string Harness::DataPath(const std::string &name) const { return game.Paths.DataFolder + name; }

namespace {

struct Answers {
  std::deque<QMessageBox::StandardButton> buttons;
  QStringList texts;
  QPointer<QTimer> timer;
};
Answers answers;

}  // namespace

void AnswerBoxes(const std::vector<QMessageBox::StandardButton> &buttons) {
  delete answers.timer;
  answers.buttons.assign(buttons.begin(), buttons.end());
  answers.texts.clear();
  auto *timer = new QTimer(qApp);
  answers.timer = timer;
  timer->setInterval(10);
  // Every 10 ms the timer acts only on an active modal QMessageBox not yet marked answered, so a
  // box still open after its click is not answered twice. A box lacking the requested button still
  // uses up the answer and records its text, but nothing is clicked. After the last answer the
  // timer deletes itself with deleteLater, since it is running inside its own slot.
  QObject::connect(timer, &QTimer::timeout, timer, [timer] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || box->property("answered").toBool() || answers.buttons.empty()) return;
    const QMessageBox::StandardButton button = answers.buttons.front();
    answers.buttons.pop_front();
    box->setProperty("answered", true);
    answers.texts << box->text();
    if (QAbstractButton *target = box->button(button)) QTest::mouseClick(target, Qt::LeftButton);
    if (answers.buttons.empty()) timer->deleteLater();
  });
  timer->start();
}

QStringList AnsweredTexts() { return answers.texts; }

void Click(QWidget *widget, QPoint at, Qt::MouseButton button) { QTest::mouseClick(widget, button, {}, at); }

void ClickOnScreen(QWidget *widget, QPoint at) {
  QWindow *window = widget->window()->windowHandle();
  QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(widget->mapToGlobal(at)));
  QCoreApplication::processEvents();
}

// Four moves that end on the target, starting three pixels above it: for at (60, 8) they reach y
// 5, 6, 7 and then 8.
void MoveOver(QWidget *widget, QPoint at) {
  for (int step = 3; step >= 0; --step) QTest::mouseMove(widget, at + QPoint(0, -step));
}

QString SaveGrab(QWidget &widget, const QString &name) {
  const QString path = QDir(QStringLiteral(VORPANE_PAGE_GRAB_DIR)).filePath(name + QStringLiteral(".png"));
  widget.grab().save(path);
  return path;
}

}  // namespace pagetest
