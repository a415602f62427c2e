// Vorpane: the word game. One running game per user; a second start brings the first
// forward and ends.
#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppIcon.h"
#include "app/BoardForm.h"
#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "app/Zoom.h"
#include "engine/Game.h"
#include "base/qt/CommandLine.h"
#include "shell/qt/QtShell.h"

int main(int argc, char *argv[]) {
  if (const auto answered = vorpane::AnswerCommandLine(argc, argv, QStringLiteral("Vorpane"),
                                                      QStringLiteral("Vorpane, a stacking word game.")))
    return *answered;
  const std::string dataFolder = vorpane::DataFolderBeforeStart();
  vorpane::ApplyZoomBeforeStart(dataFolder);
  // The application takes its own options out of argv: a second one needs the original.
  std::vector<char *> originalArgs(argv, argv + argc + 1);
  int originalCount = argc;
  auto app = std::make_unique<QApplication>(argc, argv);
  if (vorpane::FitZoomToScreen(dataFolder)) {
    app.reset();
    app = std::make_unique<QApplication>(originalCount, originalArgs.data());
  }
  QApplication::setApplicationName(QStringLiteral("Vorpane"));
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(vorpane::DrawAppIcon(64))));

  const QString title = QString::fromLatin1(vorpane::ApplicationTitle);
  vorpane::SingleInstance instance(title);
  if (!instance.BecomeFirst()) {
    instance.AskFirstToRaise();
    return 0;
  }

  vorpane::QtShell shell;
  shell.SetTitle(title);
  vorpane::Game game(shell);
  try {
    vorpane::StartupResult startup = vorpane::PrepareStartup(game);
    // No lexicon: the error has been shown; the program ends without a window.
    if (!startup.ok) return 1;
    vorpane::TBoardForm form(game, shell, std::move(startup));
    QObject::connect(&instance, &vorpane::SingleInstance::raiseRequested, &form, &vorpane::TBoardForm::BringToFront);
    const int code = QApplication::exec();
    if (vorpane::RestartRequested()) {
      instance.Release();
      vorpane::StartAgain();
    }
    return code;
  } catch (const std::exception &e) {
    // A resource the build should have embedded is missing: say which.
    QMessageBox::critical(nullptr, title, QString::fromStdString(e.what()));
    return 1;
  }
}
