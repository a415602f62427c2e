/*
 * Builds throwaway folders for a window test and drives the window as a person would. Folders
 * points XDG_DATA_HOME into its temporary root and writes the lexicon and settings there.
 * ScriptedShell answers from queues and records what was asked. Each input helper processes
 * pending events afterwards, so handlers have run before the test checks.
 */
#include "AppTestSupport.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "app/BoardForm.h"
#include "views/RackBack.h"
#include "views/ViewGeometry.h"
#include "TabClick.h"

namespace apptest {

const char *const QuietSettings = "[Options]\nSoundEffects=0\nPlayFast=1\n";

Folders::Folders(const QString &settings, bool withLexicon) {
  QDir root(root_.path());
  root.mkpath(QStringLiteral("bin"));
  root.mkpath(QStringLiteral("share/Plenfor Software/Vorpane"));
  // Set process-wide before start-up reads the data folder, so every later lookup in this process
  // lands inside the temporary root.
  qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("share")).toLocal8Bit());
  if (withLexicon)
    QFile::copy(QStringLiteral(VORPANE_LEXICON_DIR "/English(UK).vr1"), ProgramFolder() + QStringLiteral("/English(UK).vr1"));
  if (!settings.isEmpty()) {
    QFile file(DataFolder() + QStringLiteral("/Vorpane.ini"));
    if (file.open(QIODevice::WriteOnly)) file.write(settings.toUtf8());
  }
}

QString Folders::ProgramFolder() const { return root_.filePath(QStringLiteral("bin")); }
QString Folders::DataFolder() const { return root_.filePath(QStringLiteral("share/Plenfor Software/Vorpane")); }

// Every question is recorded, scripted or not; an empty queue answers No.
bool ScriptedShell::Confirm(const std::string &text) {
  questions.push_back(text);
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

std::string ScriptedShell::OpenFileDialog(const std::string &, const std::string &, const std::string &,
                                          const std::string &, const std::string &initialFolder) {
  openFolders.push_back(initialFolder);
  // An empty string is the cancelled answer.
  if (openAnswers.empty()) return {};
  std::string answer = openAnswers.front();
  openAnswers.pop_front();
  return answer;
}

void ClickButton(QWidget &control) {
  QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, control.rect().center());
  QCoreApplication::processEvents();
}

void ClickNotebookTab(vorpane::TBoardForm &form, int page) {
  testsupport::ClickTabMiddle(form.Notebook().Tabs(), page);
  QCoreApplication::processEvents();
}

void DragRackToSquare(vorpane::TBoardForm &form, int slot, int row, int col) {
  namespace geometry = vorpane::geometry;
  vorpane::TRackBack &rack = form.RackView();
  // Aims 23 pixels in from the slot's and square's top-left corners.
  const QPoint from(geometry::RackSlotLeft(slot) + 23, geometry::RackSlotTop + 23);
  const QPoint square(geometry::SquareLeft(col) + 23, geometry::SquareTop(row) + 23);
  // Press, moves and release all go to the rack widget, so the board square is converted into rack
  // coordinates through global ones.
  const QPoint target = rack.mapFromGlobal(form.BoardView().mapToGlobal(square));
  QTest::mousePress(&rack, Qt::LeftButton, {}, from);
  // Quarter steps with integer division; step 2 lands halfway.
  for (int step = 1; step <= 4; ++step) QTest::mouseMove(&rack, from + (target - from) * step / 4);
  QTest::mouseRelease(&rack, Qt::LeftButton, {}, target);
  QCoreApplication::processEvents();
}

QWidget *VisibleTopLevel(const QString &objectName) {
  for (QWidget *window : QApplication::topLevelWidgets())
    if (window->objectName() == objectName && window->isVisible()) return window;
  return nullptr;
}

vorpane::StartupResult Prepare(vorpane::Game &game, const Folders &folders) {
  vorpane::StartupResult startup = vorpane::PrepareStartup(game, folders.ProgramFolder());
  // qFatal ends the test process, since nothing after a failed start-up can be trusted.
  if (!startup.ok) qFatal("start-up failed on the test's folders");
  return startup;
}

bool WaitForStart(vorpane::TBoardForm &form, int ms) {
  QSignalSpy finished(&form, &vorpane::TBoardForm::startupFinished);
  // Checked first because the signal may have fired before the spy existed.
  return form.StartupFinished() || finished.wait(ms);
}

}  // namespace apptest
