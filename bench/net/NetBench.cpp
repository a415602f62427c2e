// One server holding many tables, each played by two headless level-2 clients in this
// process, on loopback: moves a second, a move's round trip (request sent to the
// server's "turn" received, the client's own search not included) and the memory a table
// takes. NET_BENCH_TABLES=N adds a run of N tables (1000 needs some 12 GB with the
// clients: each table and each client holds its own copy of the lexicon).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <QWebSocket>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <vector>

#include "net/SeatClient.h"
#include "net/TableServer.h"

namespace {

using namespace vorpane;

// Field two of statm is resident pages; it is multiplied by a 4096-byte page and given in MiB.
double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// Pumps the Qt event loop for up to 20 ms a round until done() holds; returns false if the
// deadline passes first. The server, host socket and clients all run on this thread, so nothing
// progresses without it.
bool RunUntil(const std::function<bool()> &done, int ms) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// One iteration per table count: creates the tables, then plays every game to the end.
void BM_ServerTables(benchmark::State &state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    QTemporaryDir data;
    net::ServerSettings settings;
    settings.Listen = QHostAddress::LocalHost;
    // Port 0 lets the server choose a port; the URL below reads it back from server.Port().
    settings.Port = 0;
    settings.DataFolder = data.path();
    settings.LexiconFolder = QStringLiteral(VORPANE_LEXICON_DIR);
    settings.MaxTables = count;
    // The message rate limit is set high enough not to throttle the bench.
    settings.MessagesPerSecond = 1000000;
    settings.Seed = 1;
    // Resident memory taken before the server exists; the difference once all tables are made
    // gives the tables' cost.
    const double before = ResidentMb();
    net::TableServer server(settings);
    QString error;
    if (!server.Start(error)) {
      state.SkipWithError(error.toStdString().c_str());
      return;
    }
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(server.Port()));
    // The tables, made through one connection.
    QWebSocket host;
    std::vector<QString> codes;
    const QJsonObject create{{"type", "create"},
                             {"seats", QJsonArray{QJsonObject{{"kind", "network"}}, QJsonObject{{"kind", "network"}}}}};
    // On the welcome message, the host sends all `count` create requests at once; each `created`
    // reply adds its table code.
    QObject::connect(&host, &QWebSocket::textMessageReceived, [&](const QString &text) {
      const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
      if (m.value("type").toString() == "welcome")
        for (int i = 0; i < count; ++i) host.sendTextMessage(QJsonDocument(create).toJson(QJsonDocument::Compact));
      if (m.value("type").toString() == "created") codes.push_back(m.value("code").toString());
    });
    host.open(url);
    // Waits up to 600 s for every table code; a timeout here is not checked.
    RunUntil([&] { return static_cast<int>(codes.size()) == count; }, 600000);
    // Includes everything the server and the host socket took while the tables were made.
    const double tablesMb = ResidentMb() - before;

    std::vector<std::unique_ptr<net::SeatClient>> clients;
    int finished = 0;
    QElapsedTimer clock;
    clock.start();
    // Two clients per table, seeded 1 and 2, each counted once it emits Finished.
    for (const QString &code : codes)
      for (int seat = 0; seat < 2; ++seat) {
        net::SeatClientSettings cs;
        cs.Url = url;
        cs.Code = code;
        cs.Name = QStringLiteral("Bot%1").arg(seat + 1);
        cs.Level = 2;
        cs.LexiconFolder = QStringLiteral(VORPANE_LEXICON_DIR);
        cs.Seed = 1 + seat;
        clients.push_back(std::make_unique<net::SeatClient>(cs));
        QObject::connect(clients.back().get(), &net::SeatClient::Finished, [&](int, const QString &) { ++finished; });
        clients.back()->Start();
      }
    // Every game has ended when the Finished count reaches two per table; the wait is capped at 30
    // minutes.
    const bool ended = RunUntil([&] { return finished == 2 * count; }, 1800000);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    std::vector<double> trips;
    // Round trips from all clients are pooled and sorted for the percentiles.
    for (const auto &client : clients) trips.insert(trips.end(), client->RoundTrips().begin(), client->RoundTrips().end());
    std::sort(trips.begin(), trips.end());
    // Index floor(p × n), clamped to n − 1; for example, 200 trips at p = 0.95 give index 190.
    auto percentile = [&](double p) {
      return trips.empty() ? 0.0 : trips[std::min(trips.size() - 1, static_cast<size_t>(p * static_cast<double>(trips.size())))];
    };
    if (!ended) state.SkipWithError("not every game ended in time");
    state.counters["tables"] = count;
    // Each round trip counts as one move, over the time since the first client was started.
    state.counters["moves_per_s"] = static_cast<double>(trips.size()) / seconds;
    state.counters["rt_p50_ms"] = percentile(0.50);
    state.counters["rt_p95_ms"] = percentile(0.95);
    state.counters["rt_p99_ms"] = percentile(0.99);
    // Resident growth from making the tables, split evenly across them.
    state.counters["server_mb_per_table"] = tablesMb / count;
  }
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  // Registered at run time so the NET_BENCH_TABLES value can add a table count before Initialize.
  auto *bench = benchmark::RegisterBenchmark("BM_ServerTables", BM_ServerTables);
  bench->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
  // The variable's value is parsed with atoi and added as one more table count.
  if (const char *extra = std::getenv("NET_BENCH_TABLES")) bench->Arg(std::atoi(extra));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
