/*
 * Answers --help and --version from a temporary QCoreApplication before any window exists, and
 * sets the application's name and version. The parser also accepts Qt's own window options, hidden
 * from the help, so they pass through without error. Parse errors and stray arguments go to
 * standard error with exit code 2, version or help go to standard output with exit code 0, and
 * otherwise the caller starts as usual.
 */
#include "base/qt/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace vorpane {

namespace {

// The options QGuiApplication and QApplication take themselves: accepted here, unlisted.
const char *const QtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                      "qwindowicon", "qwindowtitle", "display", "geometry", "session", "style",
                                      "stylesheet"};
// Qt's options that take no value; listing them keeps the parser from calling them unknown.
const char *const QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Converted to the locale's 8-bit encoding for the terminal.
void Print(std::FILE *stream, const QString &text) { std::fputs(text.toLocal8Bit().constData(), stream); }

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char *argv[], const QString &name, const QString &description) {
  QCoreApplication::setApplicationName(name);
  QCoreApplication::setApplicationVersion(QStringLiteral(VORPANE_VERSION));
  // A core application needs no display; it is gone before the program's own starts.
  int count = argc;
  const QCoreApplication core(count, argv);

  QCommandLineParser parser;
  parser.setApplicationDescription(description);
  // Qt's options are single-dash words; -h and -v still read as the short forms.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Print this help and end."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Print the version and end."));
  parser.addOption(help);
  parser.addOption(version);
  for (const char *option : QtValueOptions) {
    // Each takes a value, so "-style fusion" consumes "fusion" instead of leaving it as a stray
    // argument.
    QCommandLineOption qt(QString::fromLatin1(option), QString(), QStringLiteral("value"));
    qt.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qt);
  }
  for (const char *option : QtFlagOptions) {
    QCommandLineOption qt(QString::fromLatin1(option));
    qt.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qt);
  }

  QString error;
  // The programs take no positional arguments: "game extra" reports "unexpected argument 'extra'".
  if (!parser.parse(QCoreApplication::arguments())) error = parser.errorText();
  else if (!parser.positionalArguments().isEmpty())
    error = QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst());
  if (!error.isEmpty()) {
    Print(stderr, QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(name, error));
    return 2;
  }
  // Version is checked before help, so with both given only the version prints.
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("%1 %2\n%3\n")
                      .arg(name, QCoreApplication::applicationVersion(), QStringLiteral(VORPANE_LICENSE_LINE)));
    return 0;
  }
  if (parser.isSet(help)) {
    Print(stdout, parser.helpText());
    return 0;
  }
  // Nothing was answered, so the caller goes on to start its application.
  return std::nullopt;
}

}  // namespace vorpane
