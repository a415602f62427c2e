/*
 * Implements the game's Shell over Qt. It gives time from a monotonic timer and from the local
 * clock, pauses that keep dispatching events, and a seeded random generator. Sounds go to a
 * WavePlayer, while message boxes and file dialogs are owned by the window passed to SetWindow and
 * styled with the skin. The free functions turn the game's pipe-separated dialog filters into Qt's
 * form and work out what a picture dialog's choice means. The blank letter the picker chooses
 * reaches the engine through one field, which is cleared when it is read.
 */
#include "shell/qt/QtShell.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace vorpane {

namespace {

// Message texts use carriage returns for line breaks.
QString MessageText(const std::string &text) {
  QString s = QString::fromStdString(text);
  // "\r\n" is replaced first; otherwise it would become two line breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

// Paths are returned whole, however long: a path cut short would name another file.
std::string ChosenPath(const QString &path) { return path.toStdString(); }

}  // namespace

// Reads the filter as description and pattern pairs, rebuilding each description's trailing
// brackets from its pattern field. "Text (*.txt)|*.txt;*.log" becomes "Text (*.txt *.log)". A last
// element with no partner is dropped, because the loop needs both i and i + 1.
QString DialogFilterToQt(const QString &filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList entries;
  static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    description.remove(trailingPatterns);
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    entries << description.trimmed() + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
  }
  return entries.join(QStringLiteral(";;"));
}

QString OpenDialogFilter(const QString &filter, const QString &defaultExt) {
  QString result = DialogFilterToQt(filter);
  // Only a default extension of "bmp", in any case, gets the extra picture formats.
  if (defaultExt.compare(QLatin1String("bmp"), Qt::CaseInsensitive) != 0) return result;
  QStringList patterns;
  for (const QByteArray &format : QImageReader::supportedImageFormats())
    patterns << QStringLiteral("*.") + QString::fromLatin1(format);
  // Duplicate patterns are removed so that each one appears once in the Pictures entry.
  patterns.removeDuplicates();
  if (patterns.isEmpty()) return result;
  const QString pictures = QStringLiteral("Pictures (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  // If the given filter is empty, only the Pictures entry is offered.
  return result.isEmpty() ? pictures : result + QStringLiteral(";;") + pictures;
}

QString PictureChoice(const QString &path) {
  const QFileInfo chosen(path);
  // An existing file is kept as chosen, even if it is named Default.
  if (chosen.exists()) return path;
  // The dialog may have added its default extension to the name typed.
  const QString name = chosen.fileName();
  // Only the file name is compared, without regard to case; the folder the dialog was in does not
  // matter.
  const bool isDefault = name.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0 ||
                         name.compare(QLatin1String("Default.bmp"), Qt::CaseInsensitive) == 0;
  return isDefault ? QStringLiteral("Default") : path;
}

QtShell::QtShell(int deviceAvailable)
    : random_(std::random_device{}()), sounds_(std::make_unique<WavePlayer>(deviceAvailable)) {
  // The timer starts here, so TickCount counts milliseconds since the shell was built.
  clock_.start();
}

QtShell::~QtShell() = default;

std::int64_t QtShell::TickCount() { return clock_.elapsed(); }

double QtShell::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  // Days are counted from date to date in the same time spec, and the time of day is added as a
  // fraction. For example, 31 December 1899 at 06:00 gives 1 + 0.25, which is 1.25.
  const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0), now.timeSpec());
  const qint64 days = epoch.date().daysTo(now.date());
  return static_cast<double>(days) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

void QtShell::Sleep(int ms) {
  if (ms <= 0) return;
  // With no application object there is no event loop to run, so the thread just sleeps.
  if (!QCoreApplication::instance()) {
    QThread::msleep(static_cast<unsigned long>(ms));
    return;
  }
  // The timer wakes the dispatcher at the deadline when no other event does.
  const QDeadlineTimer deadline(ms, Qt::PreciseTimer);
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  while (!deadline.hasExpired()) {
    // The timer is restarted only after it has fired. It is given at least 1 ms, so that
    // WaitForMoreEvents always has an event coming no later than the deadline.
    if (!wake.isActive()) wake.start(std::max<qint64>(1, deadline.remainingTime()));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

// Handles the events already waiting and returns without blocking.
void QtShell::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtShell::PlayWave(const std::string &name, bool asynchronous) {
  sounds_->Play(QString::fromStdString(name), asynchronous);
}

void QtShell::QueueWave(const std::string &name) { sounds_->Queue(QString::fromStdString(name)); }

void QtShell::Beep() { QApplication::beep(); }

// window_ is a QPointer, so a window that has been deleted reads as null and gives false.
bool QtShell::ApplicationMinimised() { return window_ && window_->isMinimized(); }

int QtShell::Random(int n) {
  // n of 1 or less returns 0 without drawing a number. The range is inclusive, so n = 6 draws 0 to
  // 5.
  if (n <= 1) return 0;
  std::uniform_int_distribution<int> pick(0, n - 1);
  return pick(random_);
}

// Mixes fresh device randomness with the elapsed nanoseconds, so two reseeds close together still
// differ.
void QtShell::Randomize() { random_.seed(std::random_device{}() ^ static_cast<std::uint64_t>(clock_.nsecsElapsed())); }

int QtShell::MessageBox(int icon, const std::string &text, int buttons, int defaultButton) {
  // The ints are QMessageBox enum values passed as they are. exec returns the StandardButton that
  // was pressed.
  QMessageBox box(static_cast<QMessageBox::Icon>(icon), title_, MessageText(text),
                  static_cast<QMessageBox::StandardButtons>(buttons), window_);
  box.setDefaultButton(static_cast<QMessageBox::StandardButton>(defaultButton));
  box.setStyleSheet(skin_);
  return box.exec();
}

bool QtShell::Confirm(const std::string &text) {
  // No is the default button, so pressing Enter declines.
  return MessageBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

void QtShell::Inform(const std::string &text) {
  MessageBox(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

// An error box: what was asked was refused or failed ("Saved Game Not Loaded", a
// dictionary missing, a file not saved), with the error icon.
void QtShell::ShowError(const std::string &text) {
  MessageBox(QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

std::string QtShell::OpenFileDialog(const std::string &title, const std::string &fileName,
                                    const std::string &filter, const std::string &defaultExt,
                                    const std::string &initialFolder) {
  QFileDialog dialog(window_, QString::fromStdString(title), QString::fromStdString(initialFolder),
                     OpenDialogFilter(QString::fromStdString(filter), QString::fromStdString(defaultExt)));
  dialog.setStyleSheet(skin_);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // A picture dialog also takes the name "Default", the built-in picture, which no file
  // carries; a name of no file falls back to the built-in picture too.
  const bool picture = QString::fromStdString(defaultExt).compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
  dialog.setFileMode(picture ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QString::fromStdString(defaultExt));
  if (!fileName.empty()) dialog.selectFile(QString::fromStdString(fileName));
  // A cancelled dialog or an empty selection gives an empty string.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString chosen = dialog.selectedFiles().first();
  return ChosenPath(picture ? PictureChoice(chosen) : chosen);
}

std::string QtShell::SaveFileDialog(const std::string &title, const std::string &fileName,
                                    const std::string &filter, const std::string &defaultExt,
                                    const std::string &initialFolder) {
  QFileDialog dialog(window_, QString::fromStdString(title), QString::fromStdString(initialFolder),
                     DialogFilterToQt(QString::fromStdString(filter)));
  dialog.setStyleSheet(skin_);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The default suffix is added when the name typed has no extension.
  dialog.setDefaultSuffix(QString::fromStdString(defaultExt));
  // Qt asks before overwriting unless told otherwise.
  if (!fileName.empty()) dialog.selectFile(QString::fromStdString(fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return ChosenPath(dialog.selectedFiles().first());
}

unsigned char QtShell::TakePickedBlankLetter() {
  const unsigned char letter = pickedLetter_;
  // Clearing the field makes each picked letter readable only once.
  pickedLetter_ = 0;
  return letter;
}

}  // namespace vorpane
