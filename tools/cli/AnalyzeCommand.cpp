// analyze: every turn of a self-play transcript, or the turn a saved game stands at, with
// the best move the finder finds for that rack and board and the points given away.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <fstream>
#include <iostream>
#include <sstream>

#include "CliCommands.h"
#include "CliInput.h"
#include "Json.h"
#include "TranscriptCheck.h"
#include "TranscriptRead.h"
#include "engine/Game.h"
#include "engine/GameTables.h"
#include "engine/TurnSimulation.h"
#include "engine/SavedGame.h"
#include "engine/TurnAnalysis.h"
#include "lexicon/LexiconWords.h"
#include "base/Text.h"
#include "shell/HeadlessShell.h"

namespace vorpane::cli {

namespace {

// Printed to standard output just before the error whenever the options do not parse.
constexpr const char *kUsage =
    "usage: vorpane-cli analyze --lexicon FILE.vr1 (GAME.vr2 | --transcript FILE.jsonl) [--json]\n"
    "                           [--sim [--iterations N] [--leaves FILE]]\n";

// The game file and the transcript exclude each other; iterations and leaves matter only with
// --sim.
struct AnalyzeOptions {
  std::string lexicon;
  std::string gameFile;
  std::string transcript;
  bool json = false;
  bool sim = false;
  int iterations = 24;
  std::string leaves;  // empty: ExpertLeaves.txt beside the lexicon
};

// One pass over the arguments: an option that takes a value consumes the next argument through
// ++i, and a repeated option overrides the earlier one. The first bare argument is the game file
// and a second one is an error. Success is judged by error still being empty, so it must be empty
// on entry.
bool ParseOptions(const Args &args, AnalyzeOptions &options, std::string &error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--sim") {
      options.sim = true;
    } else if (arg == "--iterations" || arg == "--leaves") {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      const std::string &value = args[++i];
      long long number = 0;
      if (arg == "--leaves") {
        options.leaves = value;
      } else if (!ParseNumber(value, 1, 100000, number)) {
        error = "--iterations must be a whole number from 1";
        return false;
      } else {
        options.iterations = static_cast<int>(number);
      }
    } else if (arg == "--lexicon" || arg == "--transcript") {
      if (i + 1 >= args.size()) {
        error = arg + " needs a file";
        return false;
      }
      (arg == "--lexicon" ? options.lexicon : options.transcript) = args[++i];
    } else if (arg.rfind("--", 0) == 0) {
      error = "unknown option '" + Excerpt(arg) + "'";
      return false;
    } else if (options.gameFile.empty()) {
      options.gameFile = arg;
    } else {
      error = "unexpected argument '" + Excerpt(arg) + "'";
      return false;
    }
  }
  if (options.lexicon.empty()) error = "missing --lexicon FILE.vr1";
  else if (options.sim && options.transcript.empty()) error = "--sim reads a transcript: give --transcript FILE.jsonl";
  else if (options.gameFile.empty() == options.transcript.empty())
    error = "give either a saved game GAME.vr2 or --transcript FILE.jsonl";
  return error.empty();
}

// Any kind other than Move or Exchange is reported as pass.
const char *KindName(TurnKind kind) {
  return kind == TurnKind::Move ? "move" : kind == TurnKind::Exchange ? "exchange" : "pass";
}

// "WORD 5,3 across" as a person reads a move; "-" for none.
std::string MoveCell(const TBestMove &move) {
  // A move with no word or no positive score counts as no move and prints "-". Direction 1 is
  // down; any other value prints as across.
  if (move.Score <= 0 || move.Word.empty()) return "-";
  return ExpandQu(UpperWord(move.Word)) + " " + std::to_string(move.Row) + "," + std::to_string(move.Col) +
         (move.Direction == 1 ? " down" : " across");
}

std::string PlayedCell(const TurnRecord &turn) {
  if (turn.Kind == TurnKind::Move) return MoveCell(turn.Move);
  if (turn.Kind == TurnKind::Exchange) return "exchange " + turn.Exchanged;
  return "pass";
}

// The field widths line up with kHeader. %-24s pads short cells but does not cut long ones, and
// snprintf stops writing at the 200-byte buffer.
std::string Row(long long turn, int seat, const std::string &played, const std::string &score, const std::string &best,
                const std::string &bestScore, const std::string &given) {
  char line[200];
  std::snprintf(line, sizeof line, "%4lld  %4d  %-24s %5s  %-24s %5s  %5s\n", turn, seat, played.c_str(),
                score.c_str(), best.c_str(), bestScore.c_str(), given.c_str());
  return line;
}

const char *kHeader = "turn  seat  played                   score  best                     score  given\n";

// numbers runs in step with reviews, one turn number per review. Each turn gives one line, text or
// a JSON object; non-move turns write an empty word and zeros. Totals then follow for each seat
// that took at least one turn.
void PrintGame(long long game, const std::vector<long long> &numbers, const std::vector<TurnReview> &reviews,
               bool json) {
  if (!json) std::cout << "game " << game << "\n" << kHeader;
  for (size_t i = 0; i < reviews.size(); ++i) {
    const TurnReview &r = reviews[i];
    const TurnRecord &t = r.Played.Turn;
    const bool laid = t.Kind == TurnKind::Move;
    if (json) {
      std::cout << "{\"game\":" << game << ",\"turn\":" << numbers[i] << ",\"seat\":" << t.Seat
                << ",\"rack\":" << JsonString(t.RackBefore) << ",\"kind\":\"" << KindName(t.Kind) << "\""
                << ",\"word\":" << JsonString(laid ? t.Move.Word : "") << ",\"row\":" << (laid ? t.Move.Row : 0)
                << ",\"col\":" << (laid ? t.Move.Col : 0) << ",\"direction\":" << (laid ? int(t.Move.Direction) : 0)
                << ",\"score\":" << (laid ? t.Move.Score : 0) << ",\"exchanged\":" << JsonString(t.Exchanged)
                << ",\"best\":" << MoveJson(r.Best) << ",\"given\":" << r.GivenAway << "}\n";
    } else {
      std::cout << Row(numbers[i], t.Seat, PlayedCell(t), std::to_string(laid ? t.Move.Score : 0), MoveCell(r.Best),
                       std::to_string(r.Best.Score), std::to_string(r.GivenAway));
    }
  }
  const PerSeat<SeatReview> totals = SeatTotals(reviews);
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    // The totals are indexed by seat number itself, starting from 1, so index 0 is never read
    // here.
    const SeatReview &t = totals[static_cast<size_t>(seat)];
    if (t.Turns == 0) continue;
    if (json)
      std::cout << "{\"game\":" << game << ",\"seat\":" << seat << ",\"turns\":" << t.Turns
                << ",\"scored\":" << t.Played << ",\"best\":" << t.Best << ",\"given\":" << t.GivenAway << "}\n";
    else
      std::cout << "seat " << seat << ": " << t.Turns << " turns, scored " << t.Played << ", best " << t.Best
                << ", gave away " << t.GivenAway << "\n";
  }
}

// A saved game holds no turns played, only the one to play: its best move.
int AnalyzeSavedGame(TurnAnalyser &analyser, const AnalyzeOptions &options) {
  // Any carriage return or newline in the load error becomes a space so the message stays on one
  // line; an empty message is replaced by one naming the file.
  HeadlessShell shell;
  Game game(shell);
  const Result<> loaded = LoadGameFile(game, options.gameFile, false);
  if (!loaded.ok()) {
    std::string error = loaded.message();
    for (char &ch : error)
      if (ch == '\r' || ch == '\n') ch = ' ';
    return BadInput("analyze: " + (error.empty() ? "cannot load saved game \"" + options.gameFile + "\"" : error));
  }
  const GameState &s = game.State;
  // Only the seat, the rack, the board and the heights are filled in; the rest of the turn keeps
  // its defaults, since no move has been played yet.
  PlayedTurn next;
  next.Turn.Seat = s.CurrentPlayer;
  next.Turn.RackBefore = s.PlayerRacks[s.CurrentPlayer];
  next.Board = s.BoardLetters;
  next.Heights = s.BoardHeights;
  const TurnReview r = analyser.Review(next);
  if (options.json)
    std::cout << "{\"turn\":\"to play\",\"seat\":" << next.Turn.Seat << ",\"rack\":" << JsonString(next.Turn.RackBefore)
              << ",\"best\":" << MoveJson(r.Best) << "}\n";
  else
    std::cout << kHeader
              << Row(0, next.Turn.Seat, "(to play)", "", MoveCell(r.Best), std::to_string(r.Best.Score), "");
  return 0;
}

const char *kSimHeader = "turn  seat  played                   equity  simulation prefers       score  equity\n";

// Each turn again, by simulation: the move it prefers and the equity of both.
int AnalyzeBySimulation(const AnalyzeOptions &options, const LexiconStore &lexicon,
                        const std::vector<TranscriptGame> &games) {
  // Without --leaves, LeaveFileName is looked for in the lexicon's folder: "data/en.vr1" gives
  // "data/" followed by that name, and a lexicon path with no '/' gives the bare name.
  std::string path = options.leaves;
  if (path.empty()) {
    const size_t slash = options.lexicon.find_last_of('/');
    path = (slash == std::string::npos ? std::string() : options.lexicon.substr(0, slash + 1)) + LeaveFileName;
  }
  auto leaves = std::make_shared<LeaveValues>();
  const Result<> read = LoadLeaveValues(path, *leaves);
  if (!read.ok()) return BadInput("analyze: the simulation needs the leave values: " + read.message());
  // Every turn is simulated with the same iteration count and seed 1.
  MasterSettings settings;
  settings.Iterations = options.iterations;
  settings.Seed = 1;
  // The tiles of the first dictionary, as self-play deals them.
  TurnSimulator simulator(lexicon, leaves, settings, TileDistributions[0]);
  for (const TranscriptGame &game : games) {
    // The highest seat number seen in the game, but never fewer than 2 seats: a transcript in
    // which only seat 1 played is still simulated as a two-seat game.
    int seats = 0;
    for (const PlayedTurn &t : game.Turns) seats = std::max(seats, t.Turn.Seat);
    if (!options.json) std::cout << "game " << game.Number << "\n" << kSimHeader;
    for (size_t i = 0; i < game.Turns.size(); ++i) {
      const SimulatedReview r = simulator.Review(game.Turns, i, std::max(2, seats));
      const TurnRecord &t = game.Turns[i].Turn;
      char played[16], best[16];
      std::snprintf(played, sizeof played, "%.2f", r.PlayedEquity);
      std::snprintf(best, sizeof best, "%.2f", r.Best.Equity);
      // The equities are written as the %.2f text. played_equity is null when the played turn was
      // not a move, because there is no move equity to report.
      if (options.json) {
        std::cout << "{\"game\":" << game.Number << ",\"turn\":" << game.TurnNumbers[i] << ",\"seat\":" << t.Seat
                  << ",\"rack\":" << JsonString(t.RackBefore) << ",\"kind\":\"" << KindName(t.Kind) << "\""
                  << ",\"word\":" << JsonString(t.Kind == TurnKind::Move ? t.Move.Word : "")
                  << ",\"played_equity\":" << (r.PlayedWasMove ? played : "null")
                  << ",\"sim_best\":" << MoveJson(r.Best.Move) << ",\"sim_equity\":" << best
                  << ",\"candidates\":" << r.Candidates << "}\n";
      } else {
        // A "-" stands in the equity columns when the played turn was not a move or the simulation
        // prefers no scoring move.
        char line[200];
        std::snprintf(line, sizeof line, "%4lld  %4d  %-24s %6s  %-24s %5d  %6s\n", game.TurnNumbers[i], t.Seat,
                      PlayedCell(t).c_str(), r.PlayedWasMove ? played : "-", MoveCell(r.Best.Move).c_str(),
                      r.Best.Move.Score, r.Best.Move.Score > 0 ? best : "-");
        std::cout << line;
      }
    }
  }
  return 0;
}

}  // namespace

// The steps run in order: parse, load the lexicon, then a saved game returns early and only a
// transcript goes on. The transcript is read with a TurnChecker that loads the lexicon again for
// itself, while the simulation and the review use the analyser's copy.
int AnalyzeCommand(const Args &args) {
  AnalyzeOptions options;
  std::string error;
  if (!ParseOptions(args, options, error)) {
    std::cout << kUsage;
    return BadInput("analyze: " + error);
  }
  TurnAnalyser analyser;
  const Result<> loaded = analyser.Lexicon().LoadLexicon(options.lexicon);
  if (!loaded.ok())
    return BadInput("analyze: " + (loaded.message().empty() ? "cannot load lexicon \"" + options.lexicon + "\""
                                                          : loaded.message()));
  if (!options.gameFile.empty()) return AnalyzeSavedGame(analyser, options);

  std::error_code ec;
  // The error_code overload does not throw, so a path that cannot be checked falls through to the
  // read below and fails there.
  if (std::filesystem::is_directory(options.transcript, ec))
    return BadInput("analyze: " + options.transcript + " is a folder, not a transcript");
  std::ifstream in(options.transcript, std::ios::binary);
  if (!in) return BadInput("analyze: cannot read " + options.transcript);
  TurnChecker checker;
  if (!checker.Lexicon().LoadLexicon(options.lexicon).ok())
    return BadInput("analyze: cannot load lexicon \"" + options.lexicon + "\"");
  std::vector<TranscriptGame> games;
  if (!ReadTranscript(in, checker, games, error)) return BadInput("analyze: " + options.transcript + ": " + error);
  if (options.sim) return AnalyzeBySimulation(options, analyser.Lexicon(), games);
  // Each game is reviewed on its own and printed with its own per-seat totals.
  for (const TranscriptGame &game : games) PrintGame(game.Number, game.TurnNumbers, analyser.Review(game.Turns), options.json);
  return 0;
}

}  // namespace vorpane::cli
