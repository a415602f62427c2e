#include "app/Zoom.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QWidget>

#include "app/Startup.h"
#include "engine/Game.h"
#include "engine/Settings.h"
#include "shell/qt/QtShell.h"
#include "views/ViewGeometry.h"

namespace vorpane {

namespace {

// What the person set before the game touched QT_SCALE_FACTOR; a restart inherits the
// game's own value, so the first start passes the original down in this variable.
constexpr const char *kUserFactor = "VORPANE_USER_SCALE_FACTOR";

int appliedZoom = 100;
bool restartRequested = false;

void SetFactorForZoom(int zoom) {
  appliedZoom = zoom;
  const QByteArray user = qgetenv(kUserFactor);
  if (zoom == 100) {
    if (user.isEmpty())
      qunsetenv("QT_SCALE_FACTOR");
    else
      qputenv("QT_SCALE_FACTOR", user);
    return;
  }
  bool ok = false;
  double factor = user.toDouble(&ok);
  if (!ok || factor <= 0) factor = 1.0;
  qputenv("QT_SCALE_FACTOR", QByteArray::number(factor * zoom / 100.0, 'g', 10));
}

}  // namespace

std::string DataFolderBeforeStart() {
  // Without a home, start-up falls back to the program's folder, which only the
  // application object knows: such a start opens at 100 %.
  return DataFolderFor({});
}

void ApplyZoomBeforeStart(const std::string &dataFolder) {
  if (!qEnvironmentVariableIsSet(kUserFactor)) qputenv(kUserFactor, qgetenv("QT_SCALE_FACTOR"));
  // At 100 % exactly what the person set, so the program then is the program without zoom.
  SetFactorForZoom(dataFolder.empty() ? 100 : ReadZoom(dataFolder));
}

int AppliedZoom() { return appliedZoom; }


bool FitZoomToScreen(const std::string &dataFolder) {
  if (dataFolder.empty() || !ReadFullScreen(dataFolder)) return false;
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen) return false;
  // The screen in the pixels of zoom 100: what it shows now, times the zoom applied.
  const QSize room = screen->geometry().size() * (appliedZoom / 100.0);
  const int fit = LargestFittingZoom(geometry::ClientWidth, geometry::ClientHeight, room.width(), room.height());
  if (fit == appliedZoom) return false;
  SetFactorForZoom(fit);
  return true;
}

void AddZoomItems(QMenu &menu) {
  // One item with the zooms beside it keeps the menu short enough to open below the
  // pointer on a small screen.
  QMenu *zooms = menu.addMenu(QStringLiteral("Zoom"));
  zooms->setStyleSheet(menu.styleSheet());
  auto *group = new QActionGroup(zooms);
  for (const int percent : ZoomSteps) {
    QAction *item = zooms->addAction(QStringLiteral("%1 %").arg(percent));
    item->setData(ZoomCommandBase + percent);
    item->setCheckable(true);
    item->setChecked(percent == appliedZoom);
    group->addAction(item);
  }
}

void ChooseZoom(int percent, Game &game, WindowPreferences &preferences, QtShell &shell, QWidget &window) {
  const Result<> saved = SaveZoom(game.Paths.DataFolder, percent);
  if (!saved.ok()) {
    shell.ShowError(saved.message());
    return;
  }
  preferences.Zoom = percent;
  if (percent == appliedZoom) return;
  GameState &s = game.State;
  if (s.SolveRunning) {
    shell.Inform("The new zoom shows when Vorpane starts again.");
    return;
  }
  const std::string question = s.GameInProgress
                                   ? "Game In Progress\r\rAbandon the game and start again at the new zoom now ?"
                                   : "Start Vorpane again at the new zoom now ?\r\r(Otherwise it shows at the next start.)";
  if (!shell.Confirm(question)) return;
  restartRequested = true;
  // A running game unwinds first; the window closes once it has.
  if (s.GameInProgress)
    s.CloseRequested = true;
  else
    window.close();
}

bool RestartRequested() { return restartRequested; }

bool StartAgain() {
  return QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
}

}  // namespace vorpane
