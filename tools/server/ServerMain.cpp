// vorpane-server: holds network tables. No display; QtCore, Qt Network, Qt WebSockets.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <iostream>

#include "net/TableServer.h"

namespace {

// Where the dictionaries are: beside the program (a build tree), else where the package
// puts them.
QString DefaultLexiconFolder() {
  // Checks beside the program, then ../share/vorpane relative to it (one level up, where the cli
  // looks two), then the build-time VORPANE_SHARE_DIR without checking it.
  const QString beside = QCoreApplication::applicationDirPath();
  if (QFileInfo::exists(beside + QStringLiteral("/OSPD.vr1"))) return beside;
  const QString installed = beside + QStringLiteral("/../share/vorpane");
  if (QFileInfo::exists(installed + QStringLiteral("/OSPD.vr1"))) return installed;
  return QStringLiteral(VORPANE_SHARE_DIR);
}

// Prints the message with the program's prefix and returns exit code 1 for main to hand back.
int Refuse(const QString &message) {
  std::cerr << "vorpane-server: " << message.toStdString() << "\n";
  return 1;
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("vorpane-server"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VORPANE_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Holds Vorpane tables for players over the network (WebSocket, JSON)."));
  parser.addHelpOption();
  parser.addVersionOption();
  // Port, max-tables and max-rate have text defaults, so value() returns those when the option is
  // absent; the options without a default read as empty.
  const QCommandLineOption port({QStringLiteral("p"), QStringLiteral("port")}, QStringLiteral("TCP port to listen on (7634)."),
                                QStringLiteral("PORT"), QStringLiteral("7634"));
  const QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Address to listen on (every address)."),
                                  QStringLiteral("ADDRESS"));
  const QCommandLineOption cert(QStringLiteral("tls-cert"), QStringLiteral("PEM certificate: serve wss:// instead of ws://."),
                                QStringLiteral("FILE"));
  const QCommandLineOption key(QStringLiteral("tls-key"), QStringLiteral("PEM private key of the certificate."),
                               QStringLiteral("FILE"));
  const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Folder where the tables are kept."),
                                QStringLiteral("DIR"));
  const QCommandLineOption maxTables(QStringLiteral("max-tables"), QStringLiteral("Most tables held at once (1000)."),
                                     QStringLiteral("N"), QStringLiteral("1000"));
  const QCommandLineOption lexicons(QStringLiteral("lexicons"), QStringLiteral("Folder of the dictionary files."),
                                    QStringLiteral("DIR"));
  const QCommandLineOption rate(QStringLiteral("max-rate"),
                                QStringLiteral("Most messages a second from one connection (20)."), QStringLiteral("N"),
                                QStringLiteral("20"));
  const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Deal every table from this seed (tests only)."),
                                QStringLiteral("N"));
  parser.addOptions({port, listen, cert, key, data, maxTables, lexicons, rate, seed});
  // process() answers --help and --version itself and exits on unknown options before any setting
  // is read.
  parser.process(app);
  if (!parser.positionalArguments().isEmpty())
    return Refuse(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

  vorpane::net::ServerSettings settings;
  bool ok = true;
  // toUInt fails on text that is not a number; values over 65535 are refused separately because
  // the quint16 cast would wrap them. Port 0 passes.
  const uint portNumber = parser.value(port).toUInt(&ok);
  if (!ok || portNumber > 65535) return Refuse(QStringLiteral("--port must be 0..65535"));
  settings.Port = static_cast<quint16>(portNumber);
  // Without --listen, Listen keeps its default; setAddress fails on text that is not an IP
  // address, such as a host name.
  if (parser.isSet(listen) && !settings.Listen.setAddress(parser.value(listen)))
    return Refuse(QStringLiteral("--listen: '%1' is not an address").arg(parser.value(listen)));
  settings.TlsCert = parser.value(cert);
  settings.TlsKey = parser.value(key);
  settings.MaxTables = parser.value(maxTables).toInt(&ok);
  if (!ok || settings.MaxTables < 1) return Refuse(QStringLiteral("--max-tables must be a whole number from 1"));
  settings.MessagesPerSecond = parser.value(rate).toInt(&ok);
  if (!ok || settings.MessagesPerSecond < 1) return Refuse(QStringLiteral("--max-rate must be a whole number from 1"));
  // Seed 0 is refused, so a seed given here is always from 1; without --seed, Seed keeps its
  // default.
  if (parser.isSet(seed)) {
    settings.Seed = parser.value(seed).toULongLong(&ok);
    if (!ok || settings.Seed == 0) return Refuse(QStringLiteral("--seed must be a whole number from 1"));
  }
  // Without --data, tables are kept in the platform's per-application data folder, which depends
  // on the application name set above.
  settings.DataFolder = parser.isSet(data)
                            ? parser.value(data)
                            : QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  settings.LexiconFolder = parser.isSet(lexicons) ? parser.value(lexicons) : DefaultLexiconFolder();

  vorpane::net::TableServer server(settings);
  QString error;
  // Only a failed Start ends the program; tables that could not be read back are reported one per
  // line and do not stop it.
  if (!server.Start(error)) {
    std::cerr << "vorpane-server: " << error.toStdString() << "\n";
    return 1;
  }
  for (const QString &problem : server.LoadProblems())
    std::cerr << "vorpane-server: a table was not read back: " << problem.toStdString() << "\n";
  // The ready line is flushed with std::endl, so a process watching stdout sees it at once.
  std::cout << "vorpane-server " VORPANE_VERSION " listening on port " << server.Port() << ", "
            << server.TableCount() << " tables, data in " << QDir(settings.DataFolder).absolutePath().toStdString()
            << std::endl;
  // The server then runs inside the event loop until the application quits.
  return app.exec();
}
