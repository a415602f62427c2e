// selfplay: computer-only games through the real turn loop on a virtual clock.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "CliCommands.h"
#include "CliInput.h"
#include "Json.h"
#include "engine/Game.h"
#include "engine/SelfPlay.h"
#include "engine/TurnLoop.h"
#include "base/Text.h"
#include "shell/HeadlessShell.h"

namespace vorpane::cli {

namespace {

// Defaults: one game, two seats, level 4, seed 1 and no transcript.
struct SelfplayOptions {
  std::string lexicon;
  long long games = 1;
  int seats = 2;
  int level = 4;
  std::uint64_t seed = 1;
  std::string transcript;
};

// Turn counts for one game; SelfplayCommand also sums them across all games.
struct GameTally {
  int turns = 0, moves = 0, exchanges = 0, passes = 0;
};

// Counts the turns of each game and writes the transcript lines.
class SelfplayRecorder : public TurnObserver {
 public:
  // transcript may be null, in which case only the tally and the charges are kept.
  SelfplayRecorder(int seats, std::ostream *transcript) : seats_(seats), out_(transcript) {}

  // Must be called before each game: it sets the number written into transcript lines and clears
  // the tally and charges left from the previous game.
  void StartGame(long long number) {
    game_ = number;
    tally = GameTally{};
    charges = PerSeat<int>{};
  }

  // Counts each turn by kind. With a transcript it then writes one line holding the move and a
  // snapshot of the board letters, heights, bag count and scores as they stand after the turn.
  void TurnEnded(Game &game, const TurnRecord &turn) override {
    ++tally.turns;
    if (turn.Kind == TurnKind::Move) ++tally.moves;
    if (turn.Kind == TurnKind::Exchange) ++tally.exchanges;
    if (turn.Kind == TurnKind::Pass) ++tally.passes;
    if (!out_) return;
    const GameState &s = game.State;
    const TBestMove &move = turn.Move;
    const bool laid = turn.Kind == TurnKind::Move;
    // The line is built whole and then written with a single insertion.
    std::ostringstream line;
    line << "{\"game\":" << game_ << ",\"turn\":" << tally.turns << ",\"seat\":" << turn.Seat
         << ",\"rack\":" << JsonString(turn.RackBefore) << ",\"kind\":\""
         << (laid ? "move" : turn.Kind == TurnKind::Exchange ? "exchange" : "pass") << "\""
         << ",\"word\":" << JsonString(laid ? move.Word : "") << ",\"row\":" << (laid ? move.Row : 0)
         << ",\"col\":" << (laid ? move.Col : 0) << ",\"direction\":" << (laid ? int(move.Direction) : 0)
         << ",\"score\":" << (laid ? move.Score : 0) << ",\"cross\":"
         << JsonStringList(move.CrossWords.data(), laid ? std::min(move.CrossCount, MaxCrossWords) : 0);
    line << ",\"exchanged\":" << JsonString(turn.Exchanged) << ",\"board\":[";
    // Rows and columns run from 1 to BoardSize, matching how BoardLetters and BoardHeights are
    // indexed here.
    for (int r = 1; r <= BoardSize; ++r) line << (r > 1 ? "," : "") << JsonString(RowText(s.BoardLetters, r));
    line << "],\"heights\":[";
    for (int r = 1; r <= BoardSize; ++r) {
      line << (r > 1 ? ",[" : "[");
      for (int c = 1; c <= BoardSize; ++c) line << (c > 1 ? "," : "") << s.BoardHeights[r][c];
      line << "]";
    }
    line << "],\"bag\":" << s.BagCount << ",\"scores\":" << Scores(s) << "}\n";
    *out_ << line.str();
  }

  // The charges are kept for the caller even without a transcript; the end line lists them for
  // seats 1 to seats_.
  void GameFinished(Game &game, const PerSeat<int> &seatCharges) override {
    charges = seatCharges;
    if (!out_) return;
    *out_ << "{\"game\":" << game_ << ",\"end\":true,\"scores\":" << Scores(game.State) << ",\"charges\":[";
    for (int seat = 1; seat <= seats_; ++seat) *out_ << (seat > 1 ? "," : "") << charges[seat];
    *out_ << "]}\n";
  }

  // Public so that the command can read the finished game's counts after PlayComputerGame returns.
  GameTally tally;
  PerSeat<int> charges{};

 private:
  // Scores for seats 1 to seats_ as a JSON array, e.g. "[312,287]".
  std::string Scores(const GameState &s) const {
    std::string text = "[";
    for (int seat = 1; seat <= seats_; ++seat) text += (seat > 1 ? "," : "") + std::to_string(s.PlayerScores[seat]);
    return text + "]";
  }

  int seats_;
  std::ostream *out_;
  long long game_ = 0;
};

// Every option takes a value and there are no bare flags, so a trailing option name ends in "needs
// a value".
int ParseOptions(const Args &args, SelfplayOptions &options) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &name = args[i];
    if (name.rfind("--", 0) != 0) return BadInput("selfplay: unexpected argument '" + Excerpt(name) + "'");
    if (i + 1 >= args.size()) return BadInput("selfplay: " + name + " needs a value");
    const std::string &value = args[++i];
    long long number = 0;
    if (name == "--lexicon") {
      options.lexicon = value;
    } else if (name == "--transcript") {
      options.transcript = value;
    } else if (name == "--games") {
      if (!ParseNumber(value, 1, 100000000, number)) return BadInput("selfplay: --games must be a whole number from 1");
      options.games = number;
    } else if (name == "--seats") {
      if (!ParseNumber(value, 2, 4, number)) return BadInput("selfplay: --seats must be 2, 3 or 4");
      options.seats = static_cast<int>(number);
    } else if (name == "--level") {
      if (!ParseNumber(value, 0, 4, number)) return BadInput("selfplay: --level must be 0..4");
      options.level = static_cast<int>(number);
    } else if (name == "--seed") {
      if (!ParseNumber(value, 0, std::numeric_limits<long long>::max(), number))
        return BadInput("selfplay: --seed must be a whole number");
      options.seed = static_cast<std::uint64_t>(number);
    } else {
      return BadInput("selfplay: unknown option " + name);
    }
  }
  if (options.lexicon.empty()) return BadInput("selfplay: --lexicon FILE.vr1 is required");
  return 0;
}

}  // namespace

int SelfplayCommand(const Args &args) {
  SelfplayOptions options;
  if (const int bad = ParseOptions(args, options)) return bad;

  // The seed goes to the shell, and the timer callback passes each tick to BoardTimerTick so the
  // game reacts to the shell's timer.
  HeadlessShell shell(options.seed);
  Game game(shell);
  shell.onTimer = [&game] { BoardTimerTick(game); };
  const Result<> loaded = game.Lexicon.LoadLexicon(options.lexicon);
  if (!loaded.ok()) return BadInput("selfplay: " + loaded.message());

  std::ofstream transcriptFile;
  if (!options.transcript.empty()) {
    transcriptFile.open(options.transcript, std::ios::binary | std::ios::trunc);
    if (!transcriptFile) return BadInput("selfplay: cannot write " + options.transcript);
  }
  // The recorder gets the stream only when a transcript was asked for.
  SelfplayRecorder recorder(options.seats, options.transcript.empty() ? nullptr : &transcriptFile);
  // Seats are set up once, and the same Game plays every game in the loop.
  SetUpComputerSeats(game, options.seats, options.level);

  GameTally total;
  long long scoreSum = 0, scoreCount = 0;
  // Starts at the lowest int so the first seat score always replaces it.
  int bestScore = std::numeric_limits<int>::min();
  const auto started = std::chrono::steady_clock::now();
  for (long long g = 1; g <= options.games; ++g) {
    recorder.StartGame(g);
    // The result tells whether the game finished; abandoned games still add their scores and turns
    // to the totals below.
    const bool finished = PlayComputerGame(game, &recorder);
    const GameState &s = game.State;
    std::cout << "game " << g << ": " << recorder.tally.turns << " turns (" << recorder.tally.moves << " moves, "
              << recorder.tally.exchanges << " exchanges, " << recorder.tally.passes << " passes), scores";
    for (int seat = 1; seat <= options.seats; ++seat) {
      std::cout << " " << s.PlayerScores[seat];
      scoreSum += s.PlayerScores[seat];
      // scoreCount counts seat scores, so the average is per seat per game: two games of two seats
      // scoring 300, 350, 400 and 250 average 325.0.
      ++scoreCount;
      if (s.PlayerScores[seat] > bestScore) bestScore = s.PlayerScores[seat];
    }
    std::cout << (finished ? "" : " (abandoned)") << "\n";
    total.turns += recorder.tally.turns;
    total.moves += recorder.tally.moves;
    total.exchanges += recorder.tally.exchanges;
    total.passes += recorder.tally.passes;
  }
  // Wall-clock time for all games together, used for the games-per-second figure.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char average[32], rate[32];
  std::snprintf(average, sizeof average, "%.1f", scoreCount ? double(scoreSum) / double(scoreCount) : 0.0);
  std::snprintf(rate, sizeof rate, "%.2f", seconds > 0 ? double(options.games) / seconds : 0.0);
  std::cout << "total: " << options.games << " games, " << total.turns << " turns (" << total.moves << " moves, "
            << total.exchanges << " exchanges, " << total.passes << " passes), average score " << average
            << ", best score " << bestScore << ", " << rate << " games/s\n";
  // Closing flushes the file, so a write failure found there still fails the command after the
  // totals have been printed.
  if (transcriptFile.is_open()) {
    transcriptFile.close();
    if (!transcriptFile) return BadInput("selfplay: cannot write " + options.transcript);
  }
  return 0;
}

}  // namespace vorpane::cli
