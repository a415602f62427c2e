/*
 * Shows the built-in HTML help in a non-modal child window of the owner, found again by object
 * name so that the next call reuses it. ShowHelp turns the help file name and command into a page
 * through HelpPageFor. It creates the window on first use with the given style sheet and brings it
 * forward. HelpCloseAll only closes a window that already exists.
 */
#include "shell/qt/HelpViewer.h"

#include <QFile>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vorpane {

namespace {
const char *const HelpWindowName = "HelpWindow";
}

THelpWindow::THelpWindow(QWidget *owner) : QWidget(owner, Qt::Window) {
  setObjectName(QString::fromLatin1(HelpWindowName));
  setWindowTitle(QStringLiteral("Vorpane Help"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(true);
  layout->addWidget(browser_);
  resize(640, 520);
  // Escape closes it, as it closes a dialog; the game gets the keys back.
  auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
}

void THelpWindow::ShowPage(const QString &url) {
  browser_->setSource(QUrl(url));
  show();
  raise();
  activateWindow();
}

QString HelpPageFor(const QString &helpFile, int command, int data) {
  // Only a name ending in ".chm", in any case, leads to the pages. Any other name gives an empty
  // string, so ShowHelp returns 0.
  if (!helpFile.endsWith(QLatin1String(".chm"), Qt::CaseInsensitive)) return {};
  // Topics are not numbered in our pages: every command opens the contents.
  Q_UNUSED(command);
  Q_UNUSED(data);
  const QString page = QStringLiteral(":/help/index.html");
  // The "qrc" prefix turns ":/help/index.html" into the URL "qrc:/help/index.html" that the
  // browser loads.
  return QFile::exists(page) ? QStringLiteral("qrc") + page : QString();
}

int ShowHelp(QWidget *owner, const QString &helpFile, int command, int data, const QString &skin) {
  // Only direct children are searched, so another owner's window is never reused. With no owner,
  // every call makes a new window with no parent.
  auto *window = owner ? owner->findChild<THelpWindow *>(QString::fromLatin1(HelpWindowName),
                                                         Qt::FindDirectChildrenOnly)
                       : nullptr;
  if (command == HelpCloseAll) {
    if (window) window->close();
    // Returns 1 only when there was a window to close.
    return window ? 1 : 0;
  }
  const QString page = HelpPageFor(helpFile, command, data);
  if (page.isEmpty()) return 0;
  if (!window) {
    window = new THelpWindow(owner);
    window->setStyleSheet(skin);
  }
  window->ShowPage(page);
  return 1;
}

}  // namespace vorpane
