// host and join: vorpane-cli's network commands, over the client of game/net.
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QJsonDocument>
#include <QTimer>
#include <QWebSocket>
#include <iostream>

#include "CliCommands.h"
#include "CliInput.h"
#include "net/Protocol.h"
#include "net/SeatClient.h"

namespace vorpane::cli {

namespace {

// Looks for the dictionary beside the program first, then in share/vorpane two folders up, and
// otherwise returns the build-time VORPANE_SHARE_DIR without checking it.
QString LexiconFolder() {
  const QString beside = QCoreApplication::applicationDirPath();
  if (QFileInfo::exists(beside + QStringLiteral("/OSPD.vr1"))) return beside;
  // Installed, this program is in libexec/vorpane.
  const QString installed = beside + QStringLiteral("/../../share/vorpane");
  if (QFileInfo::exists(installed + QStringLiteral("/OSPD.vr1"))) return installed;
  return QStringLiteral(VORPANE_SHARE_DIR);
}

// Qt wants an application object with arguments that outlive it.
struct QtRun {
  // QCoreApplication keeps references to argc and argv, so both live in this struct; declared
  // before app, they are built before it and destroyed after it.
  int argc = 1;
  char name[12] = "vorpane-cli";
  char *argv[2] = {name, nullptr};
  QCoreApplication app{argc, argv};
};

// Only a URL that Qt finds valid with the scheme ws or wss passes; an http URL or a bare host:port
// is refused.
bool ParseUrl(const std::string &text, QUrl &url) {
  url = QUrl(QString::fromStdString(text));
  return url.isValid() && (url.scheme() == QLatin1String("ws") || url.scheme() == QLatin1String("wss"));
}

}  // namespace

// Builds a "create" request from the options, then connects and waits. The request is sent only
// after the server's "welcome". The run ends on "created" (code and token printed, exit 0), on
// "refused" or "error", on a socket error, on disconnection, or after 30 seconds.
int HostCommand(const Args &args) {
  const char *usage = "usage: vorpane-cli host URL [--seat network|LEVEL|expert]... [--dictionary FILE.vr1]\n"
                      "                        [--time-limit] [--blank-exchange] [--ca CERT.pem]\n";
  if (args.empty()) {
    std::cout << usage;
    return BadInput("host: the server's URL is required (ws://HOST:PORT or wss://...)");
  }
  QUrl url;
  if (!ParseUrl(args[0], url)) return BadInput("host: '" + args[0] + "' is not a ws:// or wss:// URL");
  QJsonObject create = net::ServerMessage(QStringLiteral("create"));
  QJsonArray seats;
  QString ca;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string &name = args[i];
    // The two flags take no value; every other option consumes the next argument, so an option
    // left last with no value is refused.
    if (name == "--time-limit") {
      create.insert(QStringLiteral("timeLimit"), true);
      continue;
    }
    if (name == "--blank-exchange") {
      create.insert(QStringLiteral("blankExchange"), true);
      continue;
    }
    if (i + 1 >= args.size()) return BadInput("host: " + name + " needs a value");
    const std::string &value = args[++i];
    long long level = 0;
    // Each --seat adds one seat in the order given: --seat 2 --seat network gives a level-2
    // computer, then a network seat.
    if (name == "--seat") {
      QJsonObject seat;
      if (value == "network") {
        seat.insert(QStringLiteral("kind"), QStringLiteral("network"));
      } else if (value == "expert") {
        seat.insert(QStringLiteral("kind"), QStringLiteral("computer"));
        seat.insert(QStringLiteral("expert"), true);
      } else if (ParseNumber(value, 0, 4, level)) {
        seat.insert(QStringLiteral("kind"), QStringLiteral("computer"));
        seat.insert(QStringLiteral("level"), static_cast<int>(level));
      } else {
        return BadInput("host: --seat is network, a level 0..4 or expert");
      }
      seats.append(seat);
    } else if (name == "--dictionary") {
      create.insert(QStringLiteral("dictionary"), QString::fromStdString(value));
    } else if (name == "--ca") {
      ca = QString::fromStdString(value);
    } else {
      return BadInput("host: unknown option " + name);
    }
  }
  // With no --seat the table gets two network seats; more than four are refused before any
  // connection is made.
  if (seats.isEmpty())
    for (int i = 0; i < 2; ++i) seats.append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("network")}});
  if (seats.size() > 4) return BadInput("host: a table has at most 4 seats");
  create.insert(QStringLiteral("seats"), seats);

  QtRun qt;
  QWebSocket socket;
  // --ca adds the PEM certificates to the default list of authorities rather than replacing it, so
  // the defaults stay in the list.
  if (!ca.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> trusted = tls.caCertificates();
    trusted << QSslCertificate::fromPath(ca, QSsl::Pem);
    tls.setCaCertificates(trusted);
    socket.setSslConfiguration(tls);
  }
  // code stays 1 until "created" arrives; failure keeps this text unless a refusal, an error
  // message or a socket error replaces it.
  int code = 1;
  QString failure = QStringLiteral("no answer from the server");
  QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString &text) {
    const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString type = m.value(QStringLiteral("type")).toString();
    // The server speaks first, so the create request waits for its welcome.
    if (type == QLatin1String("welcome")) {
      socket.sendTextMessage(QString::fromUtf8(net::MessageText(create)));
    } else if (type == QLatin1String("created")) {
      std::cout << "code " << m.value(QStringLiteral("code")).toString().toStdString() << "\n"
                << "token " << m.value(QStringLiteral("token")).toString().toStdString() << "\n";
      code = 0;
      socket.close();
    } else if (type == QLatin1String("refused") || type == QLatin1String("error")) {
      failure = m.value(QStringLiteral("message")).toString();
      socket.close();
    }
  });
  // Closing the socket after any final reply leads here, which ends the event loop.
  QObject::connect(&socket, &QWebSocket::disconnected, &qt.app, &QCoreApplication::quit);
  QObject::connect(&socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), [&](QAbstractSocket::SocketError) {
    failure = socket.errorString();
    QCoreApplication::quit();
  });
  socket.open(url);
  // This timer quits the loop whatever happens, so a silent server ends the command with the
  // default failure after 30 seconds.
  QTimer::singleShot(30000, &qt.app, &QCoreApplication::quit);
  qt.app.exec();
  if (code != 0) {
    std::cerr << "vorpane-cli: host: " << failure.toStdString() << "\n";
    return 1;
  }
  return 0;
}

// Collects the seat settings and hands the whole session to net::SeatClient; code starts at 1 and
// is replaced by the result that Finished reports.
int JoinCommand(const Args &args) {
  const char *usage = "usage: vorpane-cli join URL --code C --name N [--level L | --expert] [--token T]\n"
                      "                        [--lexicon FILE.vr1] [--ca CERT.pem] [--seed S]\n";
  if (args.empty()) {
    std::cout << usage;
    return BadInput("join: the server's URL is required (ws://HOST:PORT or wss://...)");
  }
  net::SeatClientSettings settings;
  if (!ParseUrl(args[0], settings.Url)) return BadInput("join: '" + args[0] + "' is not a ws:// or wss:// URL");
  bool levelGiven = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string &name = args[i];
    if (name == "--expert") {
      settings.Expert = true;
      continue;
    }
    if (i + 1 >= args.size()) return BadInput("join: " + name + " needs a value");
    const QString value = QString::fromStdString(args[++i]);
    long long number = 0;
    if (name == "--code") {
      settings.Code = value;
    } else if (name == "--name") {
      settings.Name = value;
    } else if (name == "--token") {
      settings.Token = value;
    } else if (name == "--lexicon") {
      settings.LexiconPath = value;
    } else if (name == "--ca") {
      settings.CaCertificate = value;
    } else if (name == "--level") {
      // args[i] is the value here, because i was advanced when value was read.
      if (!ParseNumber(args[i], 0, 4, number)) return BadInput("join: --level must be 0..4");
      settings.Level = static_cast<int>(number);
      levelGiven = true;
    } else if (name == "--seed") {
      if (!ParseNumber(args[i], 0, 1LL << 62, number)) return BadInput("join: --seed must be a whole number");
      settings.Seed = static_cast<std::uint64_t>(number);
    } else {
      return BadInput("join: unknown option " + name);
    }
  }
  if (settings.Expert && levelGiven) return BadInput("join: --level and --expert exclude each other");
  if (settings.Code.isEmpty()) return BadInput("join: --code C is required");
  // A token alone is enough; without one, a name is required.
  if (settings.Token.isEmpty() && settings.Name.isEmpty()) return BadInput("join: --name N is required");
  // The application object must exist before LexiconFolder asks for the program's folder and
  // before the client is built.
  QtRun qt;
  settings.LexiconFolder = LexiconFolder();
  net::SeatClient client(settings);
  int code = 1;
  // Each line the client reports is printed, and std::endl flushes it at once.
  client.onLine = [](const QString &line) { std::cout << line.toStdString() << std::endl; };
  QObject::connect(&client, &net::SeatClient::Finished, [&](int result, const QString &message) {
    code = result;
    if (result != 0) std::cerr << "vorpane-cli: join: " << message.toStdString() << "\n";
    QCoreApplication::quit();
  });
  client.Start();
  qt.app.exec();
  return code;
}

}  // namespace vorpane::cli
