// The Tools page driven with the letter buttons, the arrows and the pattern label.
#include <QTest>

#include "PageTestSupport.h"
#include "lexicon/LexiconWords.h"
#include "lexicon/WordSearch.h"
#include "views/LetterPad.h"
#include "views/ToolsPage.h"

using namespace vorpane;
using namespace pagetest;

namespace {

// A fixture over LetterPadPage that opens the Tools page as it is built; each test makes its own
// Page, so no pattern, minimum or capacity carries from one test to the next.
struct Page : LetterPadPage<ToolsPage, ToolsPageNumber> {
  Page() { page.ShowToolsPage(); }
  void Arrow(TNUpDown &arrow) { Click(&arrow, QPoint(8, 5)); }
  // A right click on the pattern label takes off the last character, as
  // removingLettersLowersTheMinimum checks step by step.
  void DropLast() { Click(&page.PatternLabel(), QPoint(20, 7), Qt::RightButton); }
  // The rows of the match list as shown, in list order, so whole lists can be compared with
  // QCOMPARE.
  QStringList Lines() {
    QStringList lines;
    for (int i = 0; i < page.MatchList().count(); ++i) lines << page.MatchList().item(i)->text();
    return lines;
  }
  // What ListMatches gives for the same lexicon, pattern, minimum length and key letter (0 for
  // none), so tests can check the widget without spelling out every word.
  QStringList Expected(const std::string &pattern, int minLength, char key) {
    QStringList lines;
    for (const std::string &line : ListMatches(h.game.Lexicon, pattern, minLength, key).lines)
      lines << QString::fromStdString(line);
    return lines;
  }
};

}  // namespace

class ToolsPageTest : public QObject {
  Q_OBJECT

 private slots:
  // '#' stands for any letter: the label shows the pattern after a leading space, each match reads
  // as its length, a tab and the word, and Q is shown as Qu.
  void patternWithWildcards() {
    Page p;
    p.Type("#A#");
    QCOMPARE(p.page.PatternLabel().text(), QStringLiteral(" #A#"));
    QCOMPARE(p.Lines(), (QStringList{QStringLiteral(" 3\tEAT"), QStringLiteral(" 3\tQuAT"), QStringLiteral(" 3\tSAT"),
                                     QStringLiteral(" 3\tTAE")}));
    QCOMPARE(p.page.MatchCountPanel().Caption(), QStringLiteral("4"));
    // A pattern has no letter count or key letter.
    QVERIFY(!p.page.CountPanel().isVisible());
    QVERIFY(!p.page.KeyUp().isVisible());
    SaveGrab(p.h.background, QStringLiteral("tools-pattern"));
  }

  // With four letters the minimum starts at 2, where the down arrow is disabled; two steps up
  // reach 4, the letter count, which disables the up arrow. Lowering back to 2 keeps the key
  // letter S, so every line must still contain S.
  void lettersWithMinimumAndKeyLetter() {
    Page p;
    p.Type("TSAE");
    QVERIFY(p.page.CountPanel().isVisible());
    QCOMPARE(p.page.CountPanel().Caption(), QStringLiteral("2"));
    QCOMPARE(p.Lines(), p.Expected("TSAE", 2, 0));
    QVERIFY(!p.page.CountDown().isEnabled());
    p.Arrow(p.page.CountUp());
    p.Arrow(p.page.CountUp());
    QCOMPARE(p.page.MinWordLength(), 4);
    QVERIFY(!p.page.CountUp().isEnabled());
    QCOMPARE(p.Lines(), (QStringList{QStringLiteral(" 4\tEAST"), QStringLiteral(" 4\tEATS"), QStringLiteral(" 4\tSEAT"),
                                     QStringLiteral(" 4\tTEAS")}));
    // Key letters A, E, S, T: three steps up choose S.
    QCOMPARE(p.page.KeyLetters(), std::string("AEST"));
    for (int i = 0; i < 3; ++i) p.Arrow(p.page.KeyUp());
    QCOMPARE(p.page.KeyPanel().Caption(), QStringLiteral("S"));
    QCOMPARE(p.Lines(), p.Expected("TSAE", 4, 'S'));
    p.Arrow(p.page.CountDown());
    p.Arrow(p.page.CountDown());
    QCOMPARE(p.Lines(), p.Expected("TSAE", 2, 'S'));
    for (const QString &line : p.Lines()) QVERIFY2(line.contains(QLatin1Char('S')), qPrintable(line));
    SaveGrab(p.h.background, QStringLiteral("tools-letters"));
  }

  // The minimum follows the letters: after one drop TSA can only give three-letter words, so 4
  // becomes 3; the third drop leaves a single T, where the minimum stays at 2 and the count
  // caption is blank.
  void removingLettersLowersTheMinimum() {
    Page p;
    p.Type("TSAE");
    p.Arrow(p.page.CountUp());
    p.Arrow(p.page.CountUp());
    p.DropLast();
    QCOMPARE(p.page.ToolsPattern(), std::string("TSA"));
    QCOMPARE(p.page.MinWordLength(), 3);
    QCOMPARE(p.page.CountPanel().Caption(), QStringLiteral("3"));
    QCOMPARE(p.Lines(), p.Expected("TSA", 3, 0));
    p.DropLast();
    p.DropLast();
    QCOMPARE(p.page.MinWordLength(), 2);  // never lowered below 2
    QCOMPARE(p.page.CountPanel().Caption(), QString());  // one letter: no count
    QVERIFY(!p.page.KeyUp().isEnabled());
    p.DropLast();
    p.DropLast();  // nothing left: only a beep
    QCOMPARE(p.page.ToolsPattern(), std::string());
    QVERIFY(p.Lines().isEmpty());
  }

  // A typed Q carries its U both in the label and in the matches, whether the Q starts the word or
  // ends it.
  void qIsShownWithItsU() {
    Page p;
    p.Type("QTA");
    QCOMPARE(p.page.PatternLabel().text(), QStringLiteral(" QuTA"));
    QVERIFY(p.Lines().contains(QStringLiteral(" 3\tQuAT")));
    QVERIFY(p.Lines().contains(QStringLiteral(" 2\tAQu")));
  }

  // With room for only three matches the count shows hashes instead of a number; once capacity is
  // restored, typing B (pattern TSAEB) shows the real count again.
  void fullListShowsHashes() {
    Page p;
    p.page.SetMatchCapacity(3);
    p.Type("TSAE");
    QCOMPARE(p.page.MatchCountPanel().Caption(), QStringLiteral("#####"));
    QCOMPARE(p.Lines().size(), 3);
    p.page.SetMatchCapacity(MatchListCapacity);
    p.Type("B");
    QCOMPARE(p.page.MatchCountPanel().Caption(), QString::number(p.Lines().size()));
  }

  // Ten characters is the limit, so the eleventh is dropped; changing the lexicon clears the
  // pattern and resets the count caption to Total.
  void elevenCharactersAreRefused() {
    Page p;
    p.Type("##########");
    p.Type("A");
    QCOMPARE(p.page.ToolsPattern(), std::string("##########"));
    // A new lexicon empties the search.
    p.h.display.DictionaryChanged();
    QCOMPARE(p.page.ToolsPattern(), std::string());
    QCOMPARE(p.page.MatchCountPanel().Caption(), QStringLiteral("Total"));
    QVERIFY(p.Lines().isEmpty());
  }
};

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(ToolsPageTest)
#include "ToolsPageTest.moc"
