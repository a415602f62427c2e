// The game's help: the built-in HTML pages (":/help/") in a help window of our own. The
// old help file name "Vorpane.chm" stands for those pages.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace vorpane {

// Help commands the game passes on.
constexpr int HelpDefaultTopic = 0;    // the contents page
constexpr int HelpCloseAll = 18;       // close every help window

class THelpWindow : public QWidget {
  Q_OBJECT
 public:
  // A window of its own that stays above owner (when given) without blocking it.
  explicit THelpWindow(QWidget *owner = nullptr);
  void ShowPage(const QString &url);
  QTextBrowser *Browser() const { return browser_; }

 private:
  QTextBrowser *browser_;
};

// The page a help file name and command stand for; empty when the pages are missing.
QString HelpPageFor(const QString &helpFile, int command, int data);
// Opens (or brings forward) owner's help window at the requested topic; returns 1, or 0
// when no help pages exist. HelpCloseAll closes the window instead. skin is the style
// sheet of a new help window.
int ShowHelp(QWidget *owner, const QString &helpFile, int command, int data, const QString &skin = {});

}  // namespace vorpane
