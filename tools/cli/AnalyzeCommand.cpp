// analyze: every turn of a self-play transcript, or the turn a saved game stands at, with
// the best move the finder finds for that rack and board and the points given away.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "CliCommands.h"
#include "CliInput.h"
#include "Json.h"
#include "TranscriptCheck.h"
#include "TranscriptRead.h"
#include "engine/Game.h"
#include "engine/SavedGame.h"
#include "engine/TurnAnalysis.h"
#include "lexicon/LexiconWords.h"
#include "base/Text.h"
#include "shell/HeadlessShell.h"

namespace vorpane::cli {

namespace {

constexpr const char *kUsage =
    "usage: vorpane-cli analyze --lexicon FILE.vr1 (GAME.vr2 | --transcript FILE.jsonl) [--json]\n";

struct AnalyzeOptions {
  std::string lexicon;
  std::string gameFile;
  std::string transcript;
  bool json = false;
};

bool ParseOptions(const Args &args, AnalyzeOptions &options, std::string &error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    if (arg == "--json") {
      options.json = true;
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
  else if (options.gameFile.empty() == options.transcript.empty())
    error = "give either a saved game GAME.vr2 or --transcript FILE.jsonl";
  return error.empty();
}

const char *KindName(TurnKind kind) {
  return kind == TurnKind::Move ? "move" : kind == TurnKind::Exchange ? "exchange" : "pass";
}

// "WORD 5,3 across" as a person reads a move; "-" for none.
std::string MoveCell(const TBestMove &move) {
  if (move.Score <= 0 || move.Word.empty()) return "-";
  return ExpandQu(UpperWord(move.Word)) + " " + std::to_string(move.Row) + "," + std::to_string(move.Col) +
         (move.Direction == 1 ? " down" : " across");
}

std::string PlayedCell(const TurnRecord &turn) {
  if (turn.Kind == TurnKind::Move) return MoveCell(turn.Move);
  if (turn.Kind == TurnKind::Exchange) return "exchange " + turn.Exchanged;
  return "pass";
}

std::string Row(long long turn, int seat, const std::string &played, const std::string &score, const std::string &best,
                const std::string &bestScore, const std::string &given) {
  char line[200];
  std::snprintf(line, sizeof line, "%4lld  %4d  %-24s %5s  %-24s %5s  %5s\n", turn, seat, played.c_str(),
                score.c_str(), best.c_str(), bestScore.c_str(), given.c_str());
  return line;
}

const char *kHeader = "turn  seat  played                   score  best                     score  given\n";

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

}  // namespace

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
  if (std::filesystem::is_directory(options.transcript, ec))
    return BadInput("analyze: " + options.transcript + " is a folder, not a transcript");
  std::ifstream in(options.transcript, std::ios::binary);
  if (!in) return BadInput("analyze: cannot read " + options.transcript);
  TurnChecker checker;
  if (!checker.Lexicon().LoadLexicon(options.lexicon).ok)
    return BadInput("analyze: cannot load lexicon \"" + options.lexicon + "\"");
  std::vector<TranscriptGame> games;
  if (!ReadTranscript(in, checker, games, error)) return BadInput("analyze: " + options.transcript + ": " + error);
  for (const TranscriptGame &game : games) PrintGame(game.Number, game.TurnNumbers, analyser.Review(game.Turns), options.json);
  return 0;
}

}  // namespace vorpane::cli
