// The Dictionary page driven with the mouse: listing, typing, adding and deleting words
// with their questions answered both ways, failures, and the dictionary chooser.
#include <QTest>
#include <filesystem>
#include <unistd.h>

#include "PageTestSupport.h"
#include "engine/Dictionaries.h"
#include "lexicon/LexiconWords.h"
#include "views/DictionaryPage.h"
#include "views/LetterPad.h"

using namespace vorpane;
using namespace pagetest;

namespace {

// Test fixture that opens the dictionary page as it is built; the helpers below act on it only
// through mouse events and read back the word list model and the count panel, while h, page,
// Letter, Type and Click come from LetterPadPage.
struct Page : LetterPadPage<DictionaryPage, DictionaryPageNumber> {
  Page() { page.ShowDictionaryPage(); }
  // A right-click on a letter's pad button is what lists that letter's words; the point (8, 8)
  // only has to fall inside the button.
  void List(char letter) { Click(&Letter(letter), QPoint(8, 8), Qt::RightButton); }
  // Each string comes straight from the list model, so it keeps the leading space the page puts
  // before every word.
  QStringList Lines() { return page.WordLines().stringList(); }
  // Double-clicks a line of the word list, as a person points at it.
  void DoubleClickLine(int row) {
    QListView &list = page.WordList();
    // visualRect gives the row's rectangle in viewport coordinates, which is why every event below
    // goes to the viewport and not to the list itself.
    const QRect r = list.visualRect(page.WordLines().index(row));
    // What a double-click delivers: press, release, double-click, release.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, r.center());
  }
  // A double-click on the typed word is what offers to add it; the same point (20, 7) is used for
  // the right-clicks that take off the last letter.
  void DoubleClickTypedWord() { QTest::mouseDClick(&page.TypedWordLabel(), Qt::LeftButton, {}, QPoint(20, 7)); }
  // toInt yields 0 for a caption that is not a number, so an empty caption reads the same as a
  // count of zero.
  int ShownCount() { return h.valuePanel->Caption().toInt(); }
};

// Builds the lines the page should show for one letter: every entry of words whose first character
// is that letter, in the order given, with Q spelled out by ExpandQu and a space in front; the
// letter's own head entry is included as well.
QStringList Shown(const std::vector<std::string> &words, char letter) {
  QStringList lines;
  for (const std::string &w : words)
    if (w[0] == letter) lines << QLatin1Char(' ') + QString::fromStdString(ExpandQu(w));
  return lines;
}

}  // namespace

class DictionaryPageTest : public QObject {
  Q_OBJECT

 private slots:
  void rightClickListsALettersWords() {
    Page p;
    QCOMPARE(p.h.valueLabel->text(), QStringLiteral("Number of words"));
    // The head entries take up list lines but are not counted; the same rule is checked per letter
    // on the next lines, where the count is the number of lines less the head line.
    QCOMPARE(p.ShownCount(), static_cast<int>(kUkWords.size()) - 6);  // six letter heads
    p.List('A');
    QCOMPARE(p.Lines(), Shown(kUkWords, 'A'));
    QCOMPARE(p.ShownCount(), p.Lines().size() - 1);
    // Listing is done with the right button, so the letter button must not be left pressed down.
    QVERIFY(p.Letter('A').Up());
    p.List('Q');
    // The Q head and QAT both come back with Qu, which shows that expansion applies to the head
    // line too.
    QCOMPARE(p.Lines(), (QStringList{QStringLiteral(" Qu"), QStringLiteral(" QuAT")}));
    p.List('Z');
    // A letter with no entries at all gives an empty list and a count of 0, not a lone head line.
    QVERIFY(p.Lines().isEmpty());
    QCOMPARE(p.ShownCount(), 0);
  }

  void typingShowsQuAndStopsAtTen() {
    Page p;
    p.Type("QAT");
    // The label shows the Qu spelling, but the stored word stays "QAT", as the next check shows
    // after one letter is removed.
    QCOMPARE(p.page.TypedWordLabel().text(), QStringLiteral(" QuAT"));
    Click(&p.page.TypedWordLabel(), QPoint(20, 7), Qt::RightButton);
    QCOMPARE(p.page.TypedWord(), std::string("QA"));
    p.Type("BCDEFGHIJK");
    // Typing stops at ten letters: "QA" plus the ten letters typed would make twelve, and only the
    // first eight of them, up to "I", fit.
    QCOMPARE(p.page.TypedWord(), std::string("QABCDEFGHI"));
    // Exactly ten right-clicks remove all ten letters, leaving a label of a single space.
    for (int i = 0; i < 10; ++i) Click(&p.page.TypedWordLabel(), QPoint(20, 7), Qt::RightButton);
    QCOMPARE(p.page.TypedWord(), std::string());
    QCOMPARE(p.page.TypedWordLabel().text(), QStringLiteral(" "));
  }

  void addAnsweredNoThenYes() {
    Page p;
    // The dictionary file in the harness's data folder; after the Yes answer it is read back to
    // show that the word was saved as well as added in memory.
    const std::string path = p.h.DataPath("English(UK).vr1");
    p.Type("TEAT");
    AnswerNextBox(QMessageBox::No);
    p.DoubleClickTypedWord();
    QCOMPARE(AnsweredTexts(), QStringList{QStringLiteral("Add dictionary word - \n\nTEAT")});
    QVERIFY(!IsWord(p.h.game.Lexicon, "TEAT"));
    // Answering No changes nothing and keeps the typed word, so the same word can be offered again
    // straight away.
    QCOMPARE(p.page.TypedWord(), std::string("TEAT"));

    AnswerNextBox(QMessageBox::Yes);
    p.DoubleClickTypedWord();
    QVERIFY(BoxWasAnswered());
    QVERIFY(IsWord(p.h.game.Lexicon, "TEAT"));
    const std::vector<std::string> onDisk = FileWords(path);
    QVERIFY(std::find(onDisk.begin(), onDisk.end(), "TEAT") != onDisk.end());
    QVERIFY(p.Lines().contains(QStringLiteral(" TEAT")));
    QCOMPARE(p.ShownCount(), p.Lines().size() - 1);
    // A word that has been added clears the typed word.
    QCOMPARE(p.page.TypedWord(), std::string());
    SaveGrab(p.h.background, QStringLiteral("dictionary-added"));
  }

  void presentWordIsSelectedAndShortWordRefused() {
    Page p;
    p.Type("SEAT");
    AnswerNextBox(QMessageBox::Ok);
    p.DoubleClickTypedWord();
    // A word that is already present needs only an Ok, and the page then selects its line.
    QCOMPARE(AnsweredTexts(), QStringList{QStringLiteral("SEAT is already in the dictionary")});
    QCOMPARE(p.page.WordList().currentIndex().data().toString(), QStringLiteral(" SEAT"));
    // Three right-clicks cut "SEAT" down to "S", which is shorter than two letters, so the page
    // refuses it with a display message and no question.
    for (int i = 0; i < 3; ++i) Click(&p.page.TypedWordLabel(), QPoint(20, 7), Qt::RightButton);
    AnswerNextBox(QMessageBox::Yes);
    p.DoubleClickTypedWord();
    QVERIFY(!BoxWasAnswered());
    QCOMPARE(p.h.display.messages.back(), std::string("!Must be 2 to 10 characters long"));
  }

  void deleteAnsweredBothWaysNeverTheHead() {
    Page p;
    p.List('E');
    const QStringList before = p.Lines();
    AnswerNextBox(QMessageBox::Yes);
    // The queued Yes goes unused because the head line never asks, so BoxWasAnswered stays false.
    p.DoubleClickLine(0);  // " E", the letter alone
    QVERIFY(!BoxWasAnswered());
    QCOMPARE(p.Lines(), before);

    // indexOf is taken on the lines before any delete, so the row stays valid after the No answer
    // leaves the list unchanged.
    const int row = static_cast<int>(before.indexOf(QStringLiteral(" EATS")));
    AnswerNextBox(QMessageBox::No);
    p.DoubleClickLine(row);
    QCOMPARE(AnsweredTexts(), QStringList{QStringLiteral("Delete dictionary word - \n\nEATS")});
    QVERIFY(IsWord(p.h.game.Lexicon, "EATS"));
    QCOMPARE(p.Lines(), before);

    AnswerNextBox(QMessageBox::Yes);
    p.DoubleClickLine(row);
    QVERIFY(BoxWasAnswered());
    QVERIFY(!IsWord(p.h.game.Lexicon, "EATS"));
    QVERIFY(!p.Lines().contains(QStringLiteral(" EATS")));
    // before holds the head line plus every word, so after one delete the count is its size less
    // two; for example, five lines before gives a count of 3.
    QCOMPARE(p.ShownCount(), before.size() - 2);
    const std::vector<std::string> onDisk = FileWords(p.h.DataPath("English(UK).vr1"));
    QVERIFY(std::find(onDisk.begin(), onDisk.end(), "EATS") == onDisk.end());

    // A Q word goes back to its stored spelling before it is deleted.
    p.List('Q');
    AnswerNextBox(QMessageBox::Yes);
    // Row 1 under Q is " QuAT", so the word that must vanish from the lexicon is the stored
    // spelling "QAT".
    p.DoubleClickLine(1);
    QVERIFY(!IsWord(p.h.game.Lexicon, "QAT"));
  }

  void failedEditSaysWhyAndKeepsListAndCount() {
    Page p;
    p.List('E');
    const QStringList before = p.Lines();
    const int count = p.ShownCount();
    // The data folder holds the dictionary file, so making it read-only makes the save fail.
    const std::filesystem::path folder = p.h.data.path().toStdString();
    // The folder turns read-only (for root too, who acts as nobody meanwhile).
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                             std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    const bool root = ::geteuid() == 0;
    if (root) QVERIFY(::seteuid(65534) == 0);
    // Two answers are queued, Yes for the delete question and Ok for the error box that follows,
    // which is why two texts are expected.
    AnswerBoxes({QMessageBox::Yes, QMessageBox::Ok});
    p.DoubleClickLine(2);
    // The user and the permissions are put back before any check below, so a failed check does not
    // leave the folder read-only.
    if (root) QVERIFY(::seteuid(0) == 0);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    const QStringList texts = AnsweredTexts();
    QCOMPARE(texts.size(), 2);
    // Matching "ermission denied" accepts the message whether or not its first letter is a
    // capital.
    QVERIFY2(texts[1].contains(QStringLiteral("ermission denied")), qPrintable(texts[1]));
    QCOMPARE(p.Lines(), before);
    QCOMPARE(p.ShownCount(), count);
    // Row 2 is the first word after the head line; it must still be in the lexicon because the
    // failed save leaves memory as it was.
    QVERIFY(IsWord(p.h.game.Lexicon, before[2].trimmed().toStdString()));
  }

  void editingRefusedDuringAComputersTurn() {
    Page p;
    GameState &s = p.h.game.State;
    s.GameInProgress = true;
    s.CurrentPlayer = 2;  // a computer
    p.Type("TEAT");
    AnswerNextBox(QMessageBox::Yes);
    p.DoubleClickTypedWord();
    p.List('E');
    p.DoubleClickLine(1);
    // The wait lets any queued events run, so a question shown late would still be counted.
    QTest::qWait(50);
    QVERIFY(!BoxWasAnswered());
    QVERIFY(!IsWord(p.h.game.Lexicon, "TEAT"));
    // Both the add and the delete are ignored without a question while a computer is playing.
    QVERIFY(IsWord(p.h.game.Lexicon, "EAST"));
  }

  void chooserSwitchesAndRefusesMissingFile() {
    Page p;
    GameState &s = p.h.game.State;
    // Dictionary 2 has no file behind it, so choosing it must leave the selection where it was.
    QCOMPARE(s.DictionaryTable[2].Caption, std::string("Missing File"));
    TDComboBox &chooser = p.page.Chooser();
    TDListPanel &drop = p.page.ChooserDropDown();
    auto choose = [&](int row, bool moveFirst) {
      // A click at x = 140 on the chooser's image opens the drop-down.
      QTest::mouseClick(chooser.Image, Qt::LeftButton, {}, QPoint(140, 8));
      QVERIFY(drop.isVisible());
      // Rows of the drop-down are 17 pixels tall and count from 0, so the 10 lands inside a row:
      // row 2 is clicked at y = 44.
      const QPoint at(60, 17 * row + 10);
      if (moveFirst) MoveOver(&drop, at);
      QTest::mouseClick(&drop, Qt::LeftButton, {}, at);
      QVERIFY(!drop.isVisible());
    };
    SaveGrab(p.h.background, QStringLiteral("dictionary-page"));
    choose(2, true);  // "Missing File"
    QCOMPARE(s.SelectedDictionary, 0);
    choose(1, false);  // pressed before the mouse moved over a row
    QCOMPARE(s.SelectedDictionary, 0);
    p.Type("CA");
    choose(1, true);
    QCOMPARE(s.SelectedDictionary, 1);
    // Switching dictionaries loads the other word list, clears the typed word and recounts, here
    // leaving two entries uncounted.
    QVERIFY(IsWord(p.h.game.Lexicon, "DOG"));
    QCOMPARE(p.page.TypedWord(), std::string());
    QCOMPARE(p.ShownCount(), static_cast<int>(kUsWords.size()) - 2);
    // A click elsewhere closes an open drop-down.
    QTest::mouseClick(chooser.Image, Qt::LeftButton, {}, QPoint(20, 8));
    QVERIFY(drop.isVisible());
    ClickOnScreen(&p.h.background, QPoint(10, 370));
    QVERIFY(!drop.isVisible());
    // A click on the chooser while the list is open closes it and does not open it again;
    // Escape closes it too.
    QTest::mouseClick(chooser.Image, Qt::LeftButton, {}, QPoint(20, 8));
    QVERIFY(drop.isVisible());
    ClickOnScreen(chooser.Image, QPoint(20, 8));
    QVERIFY(!drop.isVisible());
    QTest::mouseClick(chooser.Image, Qt::LeftButton, {}, QPoint(20, 8));
    QVERIFY(drop.isVisible());
    QTest::keyClick(&drop, Qt::Key_Escape);
    QVERIFY(!drop.isVisible());
    QCOMPARE(s.SelectedDictionary, 1);
    // The arrows frame a row and Return picks it: Up stops at the first row.
    QTest::mouseClick(chooser.Image, Qt::LeftButton, {}, QPoint(20, 8));
    // Highlighted counts rows from 1, unlike choose, and after these keys it sits on the first
    // row, so Return picks dictionary 0; the extra Up tests that the highlight cannot go above the
    // first row.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) QTest::keyClick(&drop, key);
    QCOMPARE(drop.Highlighted, 1);
    QTest::keyClick(&drop, Qt::Key_Return);
    QVERIFY(!drop.isVisible());
    QCOMPARE(s.SelectedDictionary, 0);
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(DictionaryPageTest)
#include "DictionaryPageTest.moc"
