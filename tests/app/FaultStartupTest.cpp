// The window rows of the fault table: the game starts over damaged, huge, looping or
// out-of-range "Vorpane.ini" and "ConfigVorpane.ini" files with the defaults, tells once
// what it replaced, and leaves the files as they were; with a data folder it cannot make
// or write it starts, plays and says once why nothing can be kept. The editor's style
// save on a failing disk keeps the old file. Disk faults come from FaultInjection.
#include <QDir>
#include <QFile>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <unistd.h>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "app/Startup.h"
#include "engine/Game.h"
#include "faults/FaultInjection.h"
#include "imaging/TileMaker.h"
#include "views/OptionsPage.h"

using namespace vorpane;

namespace {

// An unreadable file gives "<unreadable>" instead of empty bytes, so it never compares equal to an
// empty file.
QByteArray ReadAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// If the open fails, nothing is written and the failure is silent.
void WriteAll(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

// How a damaged file is made at a path.
enum class Damage { Garbage, Empty, Huge, Folder, SymlinkLoop, OutOfRange };

// Any old file at the path is removed first, so each damage starts from nothing there.
void Make(Damage damage, const QString &path, const QByteArray &outOfRange) {
  QFile::remove(path);
  switch (damage) {
    case Damage::Garbage: {
      QByteArray bytes;
      // The 4096 bytes come from a fixed formula, so a failure on this row repeats on every run.
      for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919 + 13) & 0xFF);
      WriteAll(path, bytes);
      break;
    }
    case Damage::Empty: WriteAll(path, ""); break;
    case Damage::Huge:
      WriteAll(path, outOfRange);
      // 100 << 20 is 104857600 bytes: the out-of-range text, then zeros to that length.
      QFile(path).resize(100 << 20);  // sparse: 100 MB to read, none on the disk
      break;
    // The path becomes a folder, and the child inside it keeps that folder from being empty.
    case Damage::Folder: QDir().mkpath(path + QStringLiteral("/inside")); break;
    // The link points at itself, so opening the path fails with a loop error instead of reaching a
    // file.
    case Damage::SymlinkLoop: ::symlink(QFile::encodeName(path).constData(), QFile::encodeName(path).constData()); break;
    case Damage::OutOfRange: WriteAll(path, outOfRange); break;
  }
}

// What the file is on disk now, to compare before and after.
QByteArray OnDisk(const QString &path) {
  // The symlink check comes first, so a looping link is described by its target and never
  // followed.
  const QFileInfo info(path);
  if (info.isSymLink()) return "link to " + QFile::encodeName(info.symLinkTarget());
  if (info.isDir()) return "folder";
  // Files over 1 MiB are compared by size alone, so the 100 MB file is never read into memory; it
  // gives "large 104857600".
  if (info.size() > (1 << 20)) return "large " + QByteArray::number(info.size());
  return ReadAll(path);
}

// The expected messages give the ranges: Sort 7 is outside 1..3 and falls back to 2, and
// Dictionary -3 is outside 0..2 and falls back to 0.
const QByteArray kBadSettings = "[Player2]\r\nSort=7\r\n[Options]\r\nDictionary=-3\r\n";
// "$80000005" is read as hex and then as a signed 32-bit value, 0x80000005 minus 2^32, which is
// the -2147483643 the expected message quotes; "zz" is no number at all.
const QByteArray kBadStyle = "[Tiles]\r\nGradientStart=-5\r\nLetterFontColor=$80000005\r\nValueFontStyle=zz\r\n";

struct Told {
  std::vector<std::string> informed;
  std::string All() const {
    std::string text;
    for (const std::string &line : informed) text += line + "\n";
    return text;
  }
};

}  // namespace

class FaultStartupTest : public QObject {
  Q_OBJECT
 private slots:
  // Every disk fault below relies on the injection being active, so the run stops here if it is
  // not.
  void initTestCase() { QVERIFY(faults::Installed()); }
  void damagedFilesGiveDefaultsAndOneMessage_data();
  void damagedFilesGiveDefaultsAndOneMessage();
  void dataFolderThatCannotBeMade_data();
  void dataFolderThatCannotBeMade();
  void editorStyleSaveOnAFailingDisk_data();
  void editorStyleSaveOnAFailingDisk();
};

// Damage lives in an anonymous namespace and is not a registered Qt type, so rows carry it as an
// int and cast it back.
void FaultStartupTest::damagedFilesGiveDefaultsAndOneMessage_data() {
  QTest::addColumn<bool>("settingsFile");  // else the style file
  QTest::addColumn<int>("damage");
  QTest::addColumn<QStringList>("told");
  const QString settings = QStringLiteral("Vorpane.ini ");
  const QString style = QStringLiteral("ConfigVorpane.ini ");
  for (bool isSettings : {true, false}) {
    const QString name = isSettings ? settings : style;
    // Garbage and empty files expect an empty list: the defaults are used and nothing is shown.
    QTest::newRow(qPrintable(name + "binary garbage")) << isSettings << int(Damage::Garbage) << QStringList();
    QTest::newRow(qPrintable(name + "empty")) << isSettings << int(Damage::Empty) << QStringList();
    QTest::newRow(qPrintable(name + "100 MB")) << isSettings << int(Damage::Huge) << QStringList{"too large"};
    QTest::newRow(qPrintable(name + "a folder")) << isSettings << int(Damage::Folder) << QStringList{"is not a file"};
    QTest::newRow(qPrintable(name + "a symlink loop"))
        << isSettings << int(Damage::SymlinkLoop)
        << QStringList{isSettings ? "cannot be read" : "a link that leads to no file"};
  }
  QTest::newRow("Vorpane.ini out-of-range values")
      << true << int(Damage::OutOfRange)
      << QStringList{"[Player2] Sort \"7\" is not 1..3; using 2", "[Options] Dictionary \"-3\" is not 0..2; using 0"};
  QTest::newRow("ConfigVorpane.ini out-of-range values")
      << false << int(Damage::OutOfRange)
      << QStringList{"ValueFontStyle value \"zz\" is not a number", "LetterFontColor value -2147483643 is not an RGB colour",
                     "GradientStart value -5 is not an RGB colour"};
}

void FaultStartupTest::damagedFilesGiveDefaultsAndOneMessage() {
  QFETCH(bool, settingsFile);
  QFETCH(int, damage);
  QFETCH(QStringList, told);
  apptest::Folders folders;
  // The settings file is looked for in the data folder, the style file in the program folder.
  const QString path = settingsFile ? folders.DataFolder() + QStringLiteral("/Vorpane.ini")
                                    : folders.ProgramFolder() + QStringLiteral("/ConfigVorpane.ini");
  Make(Damage(damage), path, settingsFile ? kBadSettings : kBadStyle);
  // This snapshot is taken before the game starts, so the last check proves start-up left the file
  // untouched.
  const QByteArray before = OnDisk(path);

  apptest::ScriptedShell shell;
  Game game(shell);
  StartupResult startup = PrepareStartup(game, folders.ProgramFolder());
  QVERIFY(startup.ok);
  TBoardForm form(game, shell, std::move(startup), 0);
  QVERIFY(apptest::WaitForStart(form));
  QVERIFY(form.isVisible());
  // With no message expected, it waits 50 ms so a late message can arrive, then fails on the first
  // one, if any.
  if (told.isEmpty()) {
    QTest::qWait(50);
    QVERIFY2(shell.informed.empty(), shell.informed.empty() ? "" : shell.informed[0].c_str());
  } else {
    // Once, all in one box.
    QTRY_COMPARE(shell.informed.size(), std::size_t{1});
    const QString text = QString::fromStdString(shell.informed[0]);
    for (const QString &part : told) QVERIFY2(text.contains(part), qPrintable(text));
    QTest::qWait(50);
    QCOMPARE(shell.informed.size(), std::size_t{1});
  }
  // The defaults stand where the file could not be read.
  QCOMPARE(game.State.PlayerKinds[1], pkHuman);
  QCOMPARE(game.State.PlayerKinds[2], pkComputer);
  QCOMPARE(game.State.SelectedDictionary, 0);
  // The renderer's style is compared with the defaults except on the style file's out-of-range
  // row.
  if (!settingsFile && damage != int(Damage::OutOfRange))
    QVERIFY(form.Renderer().Style == imaging::TTileStyle::GameDefaults());
  // The dictionary still loads whatever happened to the damaged file.
  QVERIFY(game.Lexicon.LexiconWordCount > 1000);
  QCOMPARE(OnDisk(path), before);
  // Prints one row of the fault table for this data tag.
  qInfo("| start-up | %s | %s | the file as it was |", QTest::currentDataTag(),
        shell.informed.empty() ? "(nothing: the defaults)" : shell.informed[0].c_str());
}

void FaultStartupTest::dataFolderThatCannotBeMade_data() {
  QTest::addColumn<bool>("homeUnset");
  QTest::newRow("data folder cannot be made, program folder read-only") << false;
  QTest::newRow("HOME unset, program folder read-only") << true;
}

void FaultStartupTest::dataFolderThatCannotBeMade() {
  QFETCH(bool, homeUnset);
  apptest::Folders folders;
  // With the data folder removed, start-up has to create it, which the MakeFolder fault refuses.
  QDir(folders.DataFolder()).removeRecursively();
  // HOME and XDG_DATA_HOME are saved so they can be put back right after start-up.
  const QByteArray home = qgetenv("HOME");
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  if (homeUnset) {
    qunsetenv("HOME");
    qunsetenv("XDG_DATA_HOME");
  }
  // The MakeFolder fault targets the path taken from the saved XDG_DATA_HOME.
  const QString share = QString::fromLocal8Bit(dataHome);
  const faults::Fault noFolder(faults::Call::MakeFolder, EACCES, share.toStdString());
  const faults::Fault readOnly(faults::Call::Create, EROFS, folders.ProgramFolder().toStdString());
  const faults::Fault noRename(faults::Call::Rename, EROFS, folders.ProgramFolder().toStdString());

  apptest::ScriptedShell shell;
  Game game(shell);
  StartupResult startup = PrepareStartup(game, folders.ProgramFolder());
  TBoardForm form(game, shell, startup, 0);
  // The environment is restored before any QVERIFY, because a failing QVERIFY returns and would
  // otherwise leave HOME unset for later tests.
  qputenv("HOME", home);
  qputenv("XDG_DATA_HOME", dataHome);
  QVERIFY(startup.ok);
  QVERIFY(apptest::WaitForStart(form));
  // It plays with the shipped dictionary ...
  QVERIFY(game.Lexicon.LexiconWordCount > 1000);
  // ... and says once why nothing can be kept.
  QTRY_COMPARE(shell.informed.size(), std::size_t{1});
  const std::string told = shell.informed[0];
  QVERIFY2(told.find("Preferences, saved games and dictionary changes cannot be kept") != std::string::npos,
           told.c_str());
  // The data folder must still not exist after start-up.
  QVERIFY(!QFileInfo::exists(folders.DataFolder()));

  // Save preferences says why it failed, and leaves nothing behind.
  const QStringList before = QDir(folders.ProgramFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  TNbButton &save = form.Notebook().Options().FileButtonAt(FileButton::SavePreferences);
  // Press and release are sent separately, as a person's click is.
  QTest::mousePress(&save, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTest::mouseRelease(&save, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QTRY_COMPARE(shell.errors.size(), std::size_t{1});
  // The error must quote the system's text for EROFS, the error injected on Create and Rename.
  QVERIFY2(shell.errors[0].find(std::strerror(EROFS)) != std::string::npos, shell.errors[0].c_str());
  QCOMPARE(QDir(folders.ProgramFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
  // The save failure is reported as an error, and the start-up notice stays the only message.
  QCOMPARE(shell.informed.size(), std::size_t{1});
  qInfo("| start-up | %s | %s | nothing written; Save preferences: %s |", QTest::currentDataTag(), told.c_str(),
        shell.errors[0].c_str());
}

void FaultStartupTest::editorStyleSaveOnAFailingDisk_data() {
  // faults::Call is carried as an int and cast back in the test.
  QTest::addColumn<int>("call");
  QTest::addColumn<int>("error");
  QTest::newRow("disk full") << int(faults::Call::Write) << ENOSPC;
  QTest::newRow("I/O error on sync") << int(faults::Call::Sync) << EIO;
  QTest::newRow("I/O error renaming") << int(faults::Call::Rename) << EIO;
  QTest::newRow("folder read-only") << int(faults::Call::Create) << EROFS;
}

void FaultStartupTest::editorStyleSaveOnAFailingDisk() {
  QFETCH(int, call);
  QFETCH(int, error);
  QTemporaryDir folder;
  WriteAll(folder.filePath(QStringLiteral("Vorpane")), "x");  // the editor edits the game's file
  imaging::TKzTileMaker editor(imaging::TTileMakerVariant::Editor, folder.path());
  QVERIFY(editor.ForVorpane);
  editor.Style.GradientEnd = 123;
  // A first save with no fault writes GradientEnd 123; that becomes the content that must survive.
  QVERIFY(editor.SaveStyle());
  const QByteArray before = ReadAll(editor.StylePath());
  // The file list is taken now, so any leftover temporary file from the failed save would show.
  const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);

  editor.Style.GradientEnd = 456;
  bool saved = false;
  // OnInformation firing would mean the save claimed success, so saved must stay false.
  editor.OnInformation = [&](const QString &) { saved = true; };
  const faults::Fault fault(faults::Call(call), error, folder.path().toStdString(), 100);
  QVERIFY(!editor.SaveStyle());
  // A hit count above zero proves the failing call was actually reached during the save.
  QVERIFY(fault.Hits() > 0);
  QVERIFY(!saved);
  QVERIFY(!editor.Warnings.isEmpty());
  const QString told = editor.Warnings.back();
  // The warning must say "not saved" and include the system's text for the injected errno.
  QVERIFY2(told.contains(QStringLiteral("not saved")) && told.contains(QString::fromLocal8Bit(std::strerror(error))),
           qPrintable(told));
  QCOMPARE(ReadAll(editor.StylePath()), before);
  QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), files);
  qInfo("| editor style save | %s | %s | ConfigVorpane.ini as before |", QTest::currentDataTag(), qPrintable(told));
}

QTEST_MAIN(FaultStartupTest)
#include "FaultStartupTest.moc"
