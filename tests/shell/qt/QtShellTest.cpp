// The Qt shell: waits that keep the window alive, sounds that never block on a missing
// device, message boxes, file dialogs and the blank-letter wait.
#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "controls/SharedResources.h"
#include "engine/Game.h"
#include "engine/MoveCheck.h"
#include "engine/Pacing.h"
#include "engine/TurnLoop.h"
#include "shell/qt/QtShell.h"

using namespace vorpane;

namespace {

// Runs action on the next modal dialog once it is open.
template <typename Dialog, typename Action>
void WhenModal(Action action) {
  // A zero-delay timer runs once the event loop turns again, which is inside the dialog's own
  // modal loop, because the call that opens it does not return until it closes. QTRY_VERIFY keeps
  // retrying until the dialog is the active modal widget.
  QTimer::singleShot(0, qApp, [action] {
    QTRY_VERIFY(qobject_cast<Dialog *>(QApplication::activeModalWidget()) != nullptr);
    action(qobject_cast<Dialog *>(QApplication::activeModalWidget()));
  });
}

}  // namespace

class QtShellTest : public QObject {
  Q_OBJECT

 private slots:
  // Filters come as description|pattern pairs joined into ";;"-separated Qt filters. A description
  // that already holds its pattern is kept as it is; otherwise the patterns are added in
  // parentheses, separated by spaces.
  void dialogFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    QTest::newRow("saved games") << "Saved game (*.vr2)|*.vr2" << "Saved game (*.vr2)";
    QTest::newRow("background tiles") << "Background tiles (*.bmp)|*.bmp" << "Background tiles (*.bmp)";
    QTest::newRow("plain description") << "Pictures|*.bmp;*.png|All files|*.*"
                                       << "Pictures (*.bmp *.png);;All files (*.*)";
    QTest::newRow("empty") << "" << "";
  }
  void dialogFilters() {
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(DialogFilterToQt(filter), qt);
  }

  // A header followed by 44100 bytes of silence must last 1000 ms. A cut-short header, or no RIFF
  // header at all, gives -1.
  void waveDurations() {
    QByteArray wave("RIFF");
    wave += QByteArray::fromHex("24000100") + "WAVE" + "fmt " + QByteArray::fromHex("10000000") +
            QByteArray::fromHex("0100" "0100" "22560000" "44AC0000" "0200" "1000") + "data" +
            QByteArray::fromHex("44AC0000");
    wave += QByteArray(44100, '\0');
    QCOMPARE(WaveDurationMs(wave), 1000);
    QCOMPARE(WaveDurationMs(QByteArray("RIFF....WAVE")), -1);
    QCOMPARE(WaveDurationMs(QByteArray("not a wave at all")), -1);
  }

  // With no device, every Play returns false, whether it is synchronous or not.
  void noDeviceMeansSilence() {
    WavePlayer player(0);
    QVERIFY(!player.DeviceAvailable());
    QVERIFY(!player.Play(QStringLiteral("WAVE1"), false));
    QVERIFY(!player.Play(QStringLiteral("WAVE5"), true));
  }

  // A settable clock replaces the real one, so the timing is exact. A sound starting 1 ms before
  // the first one ends is refused; one starting exactly at its end is played. An unknown resource
  // name is refused.
  void aSoundStillPlayingIsNotInterrupted() {
    WavePlayer player(1);
    qint64 now = 1000;
    player.clock = [&] { return now; };
    QVERIFY(player.Play(QStringLiteral("WAVE5"), true));
    const int length = WaveDurationMs(LoadResourceBytes(QStringLiteral("WAVE5")));
    // A sound within the first one's length is skipped, as the old sound call did.
    now += length - 1;
    QVERIFY(!player.Play(QStringLiteral("WAVE6"), true));
    now += 1;
    QVERIFY(player.Play(QStringLiteral("WAVE6"), true));
    now += 1000;
    QVERIFY(!player.Play(QStringLiteral("NO_SUCH_WAVE"), true));
  }

  // Queued sounds are each heard, in order, each for its length and at least 120 ms,
  // while the caller has long returned.
  void queuedSoundsPlayOneAfterAnother() {
    // Queue returns at once after starting the first sound. The rest start from the event loop
    // within 10 s, each after at least the previous sound's length and no less than 120 ms.
    WavePlayer player(1);
    QStringList started;
    QList<qint64> at;
    connect(&player, &WavePlayer::started, this, [&](const QString &name) {
      started << name;
      at << player.clock();
    });
    for (const char *name : {"WAVE3", "WAVE3", "WAVE4", "WAVE3"}) player.Queue(QString::fromLatin1(name));
    QCOMPARE(started.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(started.size(), 4, 10000);
    QCOMPARE(started, QStringList({"WAVE3", "WAVE3", "WAVE4", "WAVE3"}));
    for (int i = 1; i < at.size(); ++i) {
      const int length = WaveDurationMs(LoadResourceBytes(started[i - 1]));
      QVERIFY2(at[i] - at[i - 1] >= std::max(length, 120), qPrintable(QString::number(at[i] - at[i - 1])));
    }
  }

  // Each clock read advances the fake clock by 5 ms. More than two reads shows the synchronous
  // play polled its own clock until the length had passed.
  void synchronousPlayEndsWithTheSound() {
    WavePlayer player(1);
    qint64 now = 0;
    int reads = 0;
    player.clock = [&] {
      ++reads;
      return now += 5;
    };
    QVERIFY(player.Play(QStringLiteral("WAVE6"), false));
    // It waited on its own clock through the sound's length, not on the device.
    QVERIFY(now >= WaveDurationMs(LoadResourceBytes(QStringLiteral("WAVE6"))));
    QVERIFY(reads > 2);
    // Over when it returns: the next one starts at once.
    QVERIFY(player.Play(QStringLiteral("WAVE3"), true));
  }

  // A shell made with 0, as in the no-device test, still waits out the synchronous sound.
  void playSoundThroughTheEngineRules() {
    QtShell shell(0);
    Game game(shell);
    game.State.GameOptions.SoundEffects = true;
    const std::int64_t start = shell.TickCount();
    PlaySound(game, Sound::TileLaid, false);
    // A synchronous play lasts at least 120 ms even with no sound device.
    QVERIFY(shell.TickCount() - start >= 120);
  }

  // A zero-delay timer queued before the call must have run by the time ProcessMessages returns.
  void processMessagesRunsPendingWork() {
    QtShell shell(0);
    bool ran = false;
    QTimer::singleShot(0, qApp, [&] { ran = true; });
    shell.ProcessMessages();
    QVERIFY(ran);
  }

  // A 20 ms timer must tick at least twice during a 250 ms Wait, so events are handled while it
  // waits.
  void waitKeepsTheWindowAlive() {
    QtShell shell(0);
    Game game(shell);
    int ticks = 0;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    Wait(game, 250);
    QVERIFY(ticks >= 2);
  }

  void clockAndCalendar() {
    QtShell shell(0);
    const std::int64_t before = shell.TickCount();
    shell.Sleep(30);
    QVERIFY(shell.TickCount() - before >= 30);
    // Days since 30 December 1899: 1 January 2000 was day 36526.
    const double now = shell.Now();
    // Now must fall within today's day number, at or above it and below the next day.
    const double expected = QDate(1899, 12, 30).daysTo(QDate::currentDate());
    QVERIFY(now >= expected && now < expected + 1.0);
  }

  // Random(n) stays in the range 0 to n-1, so Random(1) is always 0.
  void randomStaysInRange() {
    QtShell shell(0);
    shell.Randomize();
    for (int i = 0; i < 200; ++i) {
      const int r = shell.Random(7);
      QVERIFY(r >= 0 && r < 7);
    }
    QCOMPARE(shell.Random(1), 0);
  }

  void confirmAsksYesOrNo_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
  }
  // Confirm returns true for Yes and false for No, and turns each '\r' in the text into '\n' for
  // the box.
  void confirmAsksYesOrNo() {
    QFETCH(bool, yes);
    QtShell shell(0);
    QString shown;
    WhenModal<QMessageBox>([&](QMessageBox *box) {
      shown = box->text();
      box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    QCOMPARE(shell.Confirm("Game In Progress\r\rAbandon Game ?"), yes);
    QCOMPARE(shown, QStringLiteral("Game In Progress\n\nAbandon Game ?"));
  }

  // Inform shows the text in a box closed with its Ok button.
  void informShowsOk() {
    QtShell shell(0);
    bool shown = false;
    WhenModal<QMessageBox>([&](QMessageBox *box) {
      shown = box->text() == QLatin1String("Preferences saved");
      box->button(QMessageBox::Ok)->click();
    });
    shell.Inform("Preferences saved");
    QVERIFY(shown);
  }

  // The file is created first so the dialog can select an existing file. The test checks the
  // returned path, the starting folder and the window title.
  void openDialogStartsInTheGivenFolder() {
    QtShell shell(0);
    QTemporaryDir folder;
    const QString game = folder.filePath(QStringLiteral("game.vr2"));
    QFile file(game);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QString startedIn, title;
    WhenModal<QFileDialog>([&](QFileDialog *dialog) {
      startedIn = dialog->directory().absolutePath();
      title = dialog->windowTitle();
      dialog->selectFile(game);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::string chosen = shell.OpenFileDialog("Open saved game", "", "Saved game (*.vr2)|*.vr2", "vr2",
                                                    folder.path().toStdString());
    QCOMPARE(QString::fromStdString(chosen), game);
    QCOMPARE(startedIn, QDir(folder.path()).absolutePath());
    QCOMPARE(title, QStringLiteral("Open saved game"));
  }

  // A rejected dialog returns an empty string.
  void cancelledDialogGivesNothing() {
    QtShell shell(0);
    QTemporaryDir folder;
    WhenModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    QVERIFY(shell.SaveFileDialog("Save game", "", "Saved game (*.vr2)|*.vr2", "vr2", folder.path().toStdString())
                .empty());
  }

  // The name "evening" is returned with ".vr2" added, the default extension passed to the call.
  void saveDialogAddsTheDefaultExtension() {
    QtShell shell(0);
    QTemporaryDir folder;
    WhenModal<QFileDialog>([&](QFileDialog *dialog) {
      dialog->selectFile(folder.filePath(QStringLiteral("evening")));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::string chosen =
        shell.SaveFileDialog("Save game", "", "Saved game (*.vr2)|*.vr2", "vr2", folder.path().toStdString());
    QCOMPARE(QString::fromStdString(chosen), folder.filePath(QStringLiteral("evening.vr2")));
  }

  // A 10 ms timer must fire during a 150 ms Sleep, not after it.
  void sleepKeepsHandlingEvents() {
    QtShell shell(0);
    QElapsedTimer clock;
    clock.start();
    qint64 ranAt = -1;
    QTimer::singleShot(10, qApp, [&] { ranAt = clock.elapsed(); });
    shell.Sleep(150);
    QVERIFY(clock.elapsed() >= 150);
    // Handled while the sleep went on, not after it.
    QVERIFY(ranAt >= 0 && ranAt < 150);
  }

  // A tick while the window is minimised leaves TurnTicks at 10; once restored, a tick counts it
  // down to 9. QTRY_VERIFY waits because window state changes arrive through the event loop.
  void minimisedWindowStopsTheTurnCountdown() {
    QtShell shell(0);
    Game game(shell);
    QWidget window;
    window.resize(200, 100);
    shell.SetWindow(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    game.State.TurnClockRunning = true;
    game.State.TurnTicks = 10;
    window.showMinimized();
    QTRY_VERIFY(shell.ApplicationMinimised());
    BoardTimerTick(game);
    QCOMPARE(game.State.TurnTicks, 10);
    window.showNormal();
    QTRY_VERIFY(!shell.ApplicationMinimised());
    BoardTimerTick(game);
    QCOMPARE(game.State.TurnTicks, 9);
  }

  // The picker hands over 'Q' after 20 ms, and AskBlankLetter returns it in lower case.
  void blankLetterComesFromThePicker() {
    QtShell shell(0);
    Game game(shell);
    QTimer::singleShot(20, qApp, [&] { shell.PickBlankLetter('Q'); });
    QCOMPARE(AskBlankLetter(game), static_cast<unsigned char>('q'));
  }

  // Setting CloseRequested ends the wait with 0 instead of a letter.
  void blankLetterWaitEndsWhenAbandoned() {
    QtShell shell(0);
    Game game(shell);
    QTimer::singleShot(20, qApp, [&] { game.State.CloseRequested = true; });
    QCOMPARE(AskBlankLetter(game), static_cast<unsigned char>(0));
  }

  // Setting PickedLetter directly also ends the wait, and the letter is still returned in lower
  // case.
  void pickerMaySetThePickedLetterItself() {
    QtShell shell(0);
    Game game(shell);
    QTimer::singleShot(20, qApp, [&] { game.State.PickedLetter = 'E'; });
    QCOMPARE(AskBlankLetter(game), static_cast<unsigned char>('e'));
  }
};

// QTEST_MAIN creates the application and runs each private slot as a test. The included moc file
// supplies the Q_OBJECT code for this class, which is declared in a .cpp file.
QTEST_MAIN(QtShellTest)
#include "QtShellTest.moc"
