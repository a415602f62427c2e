// The window menu's zoom: the choice is saved at once, and a later "Save preferences"
// keeps it rather than writing back the zoom the window opened at.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QtTest>

#include "AppTestSupport.h"
#include "app/BoardForm.h"
#include "views/NotebookParts.h"
#include "views/OptionsPage.h"

using namespace vorpane;

namespace {

// Looks one level down: only top-level actions that own a submenu are searched, and the first
// action whose text matches exactly is returned, or null when none does.
QAction *ZoomItem(QMenu &menu, const QString &text) {
  for (QAction *item : menu.actions())
    if (item->menu())
      for (QAction *zoom : item->menu()->actions())
        if (zoom->text() == text) return zoom;
  return nullptr;
}

// Returns the first trimmed line of Vorpane.ini in the data folder that starts with "Zoom", or an
// empty string when the file cannot be opened or holds no such line.
QString SavedZoomLine(const QString &dataFolder) {
  QFile ini(dataFolder + QStringLiteral("/Vorpane.ini"));
  if (!ini.open(QIODevice::ReadOnly)) return {};
  for (const QByteArray &line : ini.readAll().split('\n'))
    if (line.trimmed().startsWith("Zoom")) return QString::fromLatin1(line.trimmed());
  return {};
}

}  // namespace

class ZoomMenuTest : public QObject {
  Q_OBJECT
 private slots:
  void aChosenZoomOutlivesSavePreferences();
};

void ZoomMenuTest::aChosenZoomOutlivesSavePreferences() {
  apptest::Window w(QString::fromLatin1(apptest::QuietSettings));
  QVERIFY(apptest::WaitForStart(w.form));
  QAction *zoom = ZoomItem(w.form.Menu(), QStringLiteral("150 %"));
  QVERIFY(zoom);
  // Choosing a zoom asks exactly one question; the scripted answer false declines it, so the
  // window keeps running at its opening zoom.
  w.shell.answers = {false};  // not started again now
  zoom->trigger();
  QCOMPARE(w.shell.questions.size(), std::size_t(1));
  // Spaces are stripped so "Zoom = 150" and "Zoom=150" compare equal; the value is already on disk
  // before any Save preferences.
  QCOMPARE(SavedZoomLine(w.folders.DataFolder()).remove(QLatin1Char(' ')), QStringLiteral("Zoom=150"));
  apptest::ClickNotebookTab(w.form, 7);
  // Save preferences sits on notebook page 7; the zoom line must still read 150 afterwards, with
  // no error reported.
  apptest::ClickButton(w.form.Notebook().Options().FileButtonAt(FileButton::SavePreferences));
  QVERIFY(w.shell.errors.empty());
  QCOMPARE(SavedZoomLine(w.folders.DataFolder()).remove(QLatin1Char(' ')), QStringLiteral("Zoom=150"));
}

#include "QtTestMain.h"
VORPANE_QTEST_MAIN(ZoomMenuTest)
#include "ZoomMenuTest.moc"
