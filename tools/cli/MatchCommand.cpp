// match: computer players of chosen levels and personalities against each other.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CliCommands.h"
#include "CliInput.h"
#include "Json.h"
#include "MatchStats.h"
#include "engine/LeaveValues.h"
#include "engine/SelfPlayMatch.h"
#include "lexicon/LexiconStore.h"
#include "base/Text.h"

namespace vorpane::cli {

namespace {

// Upper bound for --jobs; the same constant feeds the range check and its error message, so the
// two cannot disagree.
constexpr int kMaxJobs = 64;

// Everything the match command reads from its arguments; setup is what PlayMatch receives, and the
// other fields steer loading and output.
struct MatchOptions {
  std::string lexicon;
  MatchSetup setup;
  bool json = false;
  std::string transcript;
  std::string leaves;  // empty: ExpertLeaves.txt beside the lexicon
};

// LEVEL, LEVEL:LONG:OPEN, expert or master.
bool ParseSeat(const std::string &text, ComputerPlayer &player) {
  // "expert" and "master" are whole-word shortcuts that pin the easy level to 4 and set exactly
  // one of the two flags; the weights keep whatever the ComputerPlayer started with.
  if (text == "expert" || text == "master") {
    player.EasyLevel = 4;
    player.Expert = text == "expert";
    player.Master = text == "master";
    return true;
  }
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
  // std::getline yields no empty token after a trailing ':', so "3:1:" would give two parts.
  // Adding the empty part makes three, and the empty weight then goes to ParseNumber instead of
  // being counted as a wrong number of parts.
  if (!text.empty() && text.back() == ':') parts.push_back("");
  long long level = 0, longWeight = 0, openWeight = 0;
  // Only a bare level, or a level with both weights, is accepted; "3:1" with two parts is
  // rejected.
  if (parts.size() != 1 && parts.size() != 3) return false;
  if (!ParseNumber(parts[0], 0, 4, level)) return false;
  if (parts.size() == 3 && (!ParseNumber(parts[1], -2, 2, longWeight) || !ParseNumber(parts[2], -2, 2, openWeight)))
    return false;
  // With a bare level both weights are written from the zero initialisers above, so "2" means
  // level 2, long 0, open 0.
  player.EasyLevel = static_cast<int>(level);
  player.LongWeight = static_cast<int>(longWeight);
  player.OpenWeight = static_cast<int>(openWeight);
  return true;
}

// Walks the arguments left to right. It returns 0 on success or BadInput's result for the first
// problem found, leaving options partly filled on failure.
int ParseOptions(const Args &args, MatchOptions &options) {
  MatchSetup &setup = options.setup;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &name = args[i];
    // --json is the only option without a value, so it is handled before a value is taken.
    if (name == "--json") {
      options.json = true;
      continue;
    }
    // Anything not starting with "--" is rejected here, so values can only be consumed through the
    // ++i below.
    if (name.rfind("--", 0) != 0) return BadInput("match: unexpected argument '" + Excerpt(name) + "'");
    if (i + 1 >= args.size()) return BadInput("match: " + name + " needs a value");
    const std::string &value = args[++i];
    long long number = 0;
    if (name == "--lexicon") {
      options.lexicon = value;
    } else if (name == "--transcript") {
      options.transcript = value;
    } else if (name == "--leaves") {
      options.leaves = value;
    } else if (name == "--seat") {
      ComputerPlayer player;
      if (!ParseSeat(value, player))
        return BadInput("match: --seat takes LEVEL, LEVEL:LONG:OPEN (level 0..4, weights -2..2) expert or master, not '" +
                        Excerpt(value) + "'");
      // Seats are kept in the order given; once MaxPlayers seats are stored, any further --seat
      // fails even if it is valid.
      if (setup.Players.size() == static_cast<size_t>(MaxPlayers)) return BadInput("match: at most 4 seats");
      setup.Players.push_back(player);
    } else if (name == "--games") {
      if (!ParseNumber(value, 1, 100000000, number)) return BadInput("match: --games must be a whole number from 1");
      setup.Games = number;
    } else if (name == "--seed") {
      // The upper bound keeps the number non-negative, so the cast to uint64 never wraps.
      if (!ParseNumber(value, 0, std::numeric_limits<long long>::max(), number))
        return BadInput("match: --seed must be a whole number");
      setup.Seed = static_cast<std::uint64_t>(number);
    } else if (name == "--master-iterations") {
      if (!ParseNumber(value, 0, 100000, number)) return BadInput("match: --master-iterations must be 0..100000");
      setup.Master.Iterations = static_cast<int>(number);
    } else if (name == "--master-ms") {
      if (!ParseNumber(value, 1, 600000, number)) return BadInput("match: --master-ms must be 1..600000");
      setup.Master.BudgetMs = static_cast<int>(number);
    } else if (name == "--master-threads") {
      if (!ParseNumber(value, 1, 2, number)) return BadInput("match: --master-threads must be 1 or 2");
      setup.Master.Threads = static_cast<int>(number);
    } else if (name == "--jobs") {
      if (!ParseNumber(value, 1, kMaxJobs, number)) return BadInput("match: --jobs must be 1.." + std::to_string(kMaxJobs));
      setup.Jobs = static_cast<int>(number);
    } else {
      return BadInput("match: unknown option " + name);
    }
  }
  // These checks run after the loop so options may come in any order; fewer than two seats leaves
  // no match to play.
  if (options.lexicon.empty()) return BadInput("match: --lexicon FILE.vr1 is required");
  if (setup.Players.size() < 2) return BadInput("match: give two to four --seat options");
  return 0;
}

// Formats with a fixed count of decimals, e.g. Fixed(0.12345, 2) gives "0.12"; %f never uses
// exponent form, so both the text and the JSON output get plain decimals.
std::string Fixed(double value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Writes a JSON array of ints, e.g. {3, 5} gives "[3,5]" and an empty vector gives "[]".
std::string IntList(const std::vector<int> &values) {
  std::string text = "[";
  for (size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
  return text + "]";
}

// Any kind not listed, None included, reads as "expert"; WriteTranscript calls this only when the
// kind is not None.
const char *MasterKindName(MasterTurnKind kind) {
  switch (kind) {
    case MasterTurnKind::Simulated:
      return "simulated";
    case MasterTurnKind::EndGameSolved:
      return "end game";
    case MasterTurnKind::EndGameFallback:
      return "end game out of time";
    default:
      return "expert";
  }
}

// Any kind other than Move or Exchange is reported as "pass".
const char *KindName(TurnKind kind) {
  return kind == TurnKind::Move ? "move" : kind == TurnKind::Exchange ? "exchange" : "pass";
}

// One line per turn and one closing line per game. "seat" is the --seat number;
// "table" gives the seat of the board each one sat in.
void WriteTranscript(std::ostream &out, const MatchGame &game) {
  // number restarts at 1 for each game, so transcript turns are numbered within their game.
  int number = 0;
  for (const MatchTurn &t : game.Turns) {
    const TBestMove &move = t.Turn.Move;
    // Turns that lay no tiles write zeros, an empty word and an empty cross list, so every turn
    // line carries the same keys.
    const bool laid = t.Turn.Kind == TurnKind::Move;
    // t.Player is zero-based, as MatchSeatStats uses it as an index; adding 1 gives the --seat
    // number used in all output.
    out << "{\"game\":" << game.Number << ",\"turn\":" << ++number << ",\"seat\":" << t.Player + 1
        << ",\"rack\":" << JsonString(t.Turn.RackBefore) << ",\"kind\":\"" << KindName(t.Turn.Kind) << "\""
        << ",\"word\":" << JsonString(laid ? move.Word : "") << ",\"row\":" << (laid ? move.Row : 0)
        << ",\"col\":" << (laid ? move.Col : 0) << ",\"direction\":" << (laid ? int(move.Direction) : 0)
        << ",\"score\":" << (laid ? move.Score : 0) << ",\"tiles\":" << (laid ? move.TilesLaid : 0)
        << ",\"cross\":" << JsonStringList(move.CrossWords.data(), laid ? std::min(move.CrossCount, MaxCrossWords) : 0)
        << ",\"exchanged\":" << JsonString(t.Turn.Exchanged) << ",\"lines\":" << t.LinesSearched
        << ",\"best_seen\":" << t.BestSeenScore;
    // Master fields appear only on turns that a master search produced, so readers must treat them
    // as optional.
    if (t.Master.Kind != MasterTurnKind::None)
      out << ",\"master\":\"" << MasterKindName(t.Master.Kind) << "\",\"continuations\":" << t.Master.Continuations
          << ",\"equity\":" << Fixed(t.Master.Equity, 2);
    out << "}\n";
  }
  // The closing line writes "end": false for an abandoned game; FinalScores, Charges and
  // SeatOfPlayer are written as PlayMatch filled them.
  out << "{\"game\":" << game.Number << ",\"end\":" << (game.Finished ? "true" : "false")
      << ",\"scores\":" << IntList(game.FinalScores) << ",\"charges\":" << IntList(game.Charges)
      << ",\"table\":" << IntList(game.SeatOfPlayer) << "}\n";
}

// Expert is checked first, though ParseSeat never sets both flags.
std::string SeatName(const ComputerPlayer &p) {
  if (p.Expert) return "expert";
  if (p.Master) return "master";
  return "level " + std::to_string(p.EasyLevel) + ", long " + std::to_string(p.LongWeight) + ", open " +
         std::to_string(p.OpenWeight);
}

// Prints the summary as readable text; shares from SeatStats run 0..1 and are shown here as
// percentages.
void PrintText(const MatchOptions &options, const std::vector<SeatStats> &stats, long long abandoned) {
  const MatchSetup &setup = options.setup;
  std::cout << "match: " << setup.Games << " games, seed " << setup.Seed;
  // The abandoned count appears only when it is nonzero.
  if (abandoned) std::cout << ", " << abandoned << " abandoned";
  std::cout << "\n";
  for (size_t p = 0; p < stats.size(); ++p) {
    const SeatStats &s = stats[p];
    std::cout << "seat " << p + 1 << " (" << SeatName(setup.Players[p]) << "): " << s.wins << " wins, " << s.draws
              << " draws, " << s.losses << " losses, win rate " << Fixed(100 * s.winRate, 1) << "% (95% "
              << Fixed(100 * s.winLow, 1) << ".." << Fixed(100 * s.winHigh, 1) << "%)\n"
              << "  final score " << Fixed(s.scoreMean, 1) << " +- " << Fixed(s.scoreSpread, 1) << ", "
              << Fixed(s.pointsPerMove, 2) << " points per move, " << Fixed(s.sevensPerGame, 3)
              << " seven-tile moves per game, word length " << Fixed(s.wordLength, 2) << ", "
              << Fixed(s.crossPerMove, 2) << " cross words per move\n"
              << "  search: " << Fixed(s.linesPerTurn, 2) << " of 20 lines per turn, stopped early on "
              << Fixed(100 * s.earlyStops, 1) << "% of turns, " << Fixed(s.ratingCost, 2)
              << " points per move below the best it saw, " << Fixed(s.searchMsPerTurn, 1) << " ms per turn\n"
              << "  " << s.turns << " turns: " << s.moves << " moves, " << s.exchanges << " exchanges, " << s.passes
              << " passes\n";
    // The master line is printed only for master seats, since only their turns can carry master
    // kinds.
    if (setup.Players[p].Master)
      std::cout << "  master: " << s.simulated << " turns simulated (" << Fixed(s.continuationsPerTurn, 0)
                << " continuations a turn), " << s.endGamesSolved << " end games searched to the end, "
                << s.endGameFallbacks << " out of time\n";
  }
}

// Writes one JSON object on a single line; rates stay as 0..1 shares here rather than percentages.
void PrintJson(const MatchOptions &options, const std::vector<SeatStats> &stats, long long abandoned) {
  const MatchSetup &setup = options.setup;
  std::cout << "{\"games\":" << setup.Games << ",\"seed\":" << setup.Seed << ",\"abandoned\":" << abandoned
            << ",\"seats\":[";
  for (size_t p = 0; p < stats.size(); ++p) {
    const SeatStats &s = stats[p];
    const ComputerPlayer &player = setup.Players[p];
    // "expert" is written for every seat, while "master" appears only in the block below.
    std::cout << (p ? "," : "") << "{\"seat\":" << p + 1 << ",\"level\":" << player.EasyLevel
              << ",\"expert\":" << (player.Expert ? "true" : "false")
              << ",\"long\":" << player.LongWeight << ",\"open\":" << player.OpenWeight << ",\"wins\":" << s.wins
              << ",\"draws\":" << s.draws << ",\"losses\":" << s.losses << ",\"win_rate\":" << Fixed(s.winRate, 4)
              << ",\"win_rate_low\":" << Fixed(s.winLow, 4) << ",\"win_rate_high\":" << Fixed(s.winHigh, 4)
              << ",\"score_mean\":" << Fixed(s.scoreMean, 2) << ",\"score_spread\":" << Fixed(s.scoreSpread, 2)
              << ",\"turns\":" << s.turns << ",\"moves\":" << s.moves << ",\"exchanges\":" << s.exchanges
              << ",\"passes\":" << s.passes << ",\"points_per_move\":" << Fixed(s.pointsPerMove, 3)
              << ",\"sevens_per_game\":" << Fixed(s.sevensPerGame, 4) << ",\"word_length\":" << Fixed(s.wordLength, 3)
              << ",\"cross_per_move\":" << Fixed(s.crossPerMove, 3) << ",\"lines_per_turn\":" << Fixed(s.linesPerTurn, 3)
              << ",\"early_stops\":" << Fixed(s.earlyStops, 4) << ",\"rating_cost\":" << Fixed(s.ratingCost, 3)
              << ",\"search_ms_per_turn\":" << Fixed(s.searchMsPerTurn, 3)
              << ",\"search_ms_median\":" << Fixed(s.searchMsMedian, 3);
    if (player.Master)
      std::cout << ",\"master\":true,\"simulated\":" << s.simulated << ",\"continuations_per_turn\":"
                << Fixed(s.continuationsPerTurn, 1) << ",\"end_games_solved\":" << s.endGamesSolved
                << ",\"end_game_fallbacks\":" << s.endGameFallbacks;
    std::cout << "}";
  }
  std::cout << "]}\n";
}

}  // namespace

// Parses the options, loads the lexicon and, when needed, the leave values, opens the transcript,
// plays the match and prints the summary. Any setup failure returns before a game is played.
int MatchCommand(const Args &args) {
  MatchOptions options;
  if (const int bad = ParseOptions(args, options)) return bad;

  LexiconStore lexicon;
  const Result<> loaded = lexicon.LoadLexicon(options.lexicon);
  if (!loaded.ok()) return BadInput("match: " + loaded.message());
  const auto &players = options.setup.Players;
  // Leave values are loaded only when some seat is expert or master; seats given only a level play
  // without them.
  if (std::any_of(players.begin(), players.end(), [](const ComputerPlayer &p) { return p.Expert || p.Master; })) {
    std::string path = options.leaves;
    if (path.empty()) {
      // Without --leaves the file sits in the lexicon's directory: "data/words.vr1" gives "data/"
      // followed by LeaveFileName, and a lexicon path with no '/' gives the bare LeaveFileName in
      // the working directory.
      const size_t slash = options.lexicon.find_last_of('/');
      path = (slash == std::string::npos ? std::string() : options.lexicon.substr(0, slash + 1)) + LeaveFileName;
    }
    auto values = std::make_shared<LeaveValues>();
    const Result<> read = LoadLeaveValues(path, *values);
    // The message names the expert when any seat is one, otherwise the master, since at least one
    // of the two must be present to reach this point.
    const bool expert = std::any_of(players.begin(), players.end(), [](const ComputerPlayer &p) { return p.Expert; });
    if (!read.ok())
      return BadInput(std::string("match: the ") + (expert ? "expert" : "master") + " needs its leave values: " +
                      read.message());
    // The shared pointer hands the same loaded values to the match through setup.
    options.setup.Leaves = std::move(values);
  }
  std::ofstream transcript;
  if (!options.transcript.empty()) {
    // Opened before the match so a bad path fails at once; binary mode keeps "\n" line ends
    // unchanged, and trunc discards any earlier file.
    transcript.open(options.transcript, std::ios::binary | std::ios::trunc);
    if (!transcript) return BadInput("match: cannot write " + options.transcript);
  }

  const int seats = static_cast<int>(options.setup.Players.size());
  long long abandoned = 0;
  // The callback counts abandoned games, appends the game's transcript lines and, in text mode
  // only, prints a progress line, so in JSON mode stdout holds nothing but the final object.
  const std::vector<MatchGame> games = PlayMatch(lexicon, options.setup, [&](const MatchGame &game) {
    if (!game.Finished) ++abandoned;
    if (transcript.is_open()) WriteTranscript(transcript, game);
    if (options.json) return;
    std::cout << "game " << game.Number << ": scores";
    for (int score : game.FinalScores) std::cout << " " << score;
    std::cout << (game.Finished ? "" : " (abandoned)") << "\n";
  });
  // Stats come from the returned games; MatchSeatStats leaves out the abandoned ones counted
  // above.
  const std::vector<SeatStats> stats = MatchSeatStats(games, seats);
  if (options.json)
    PrintJson(options, stats, abandoned);
  else
    PrintText(options, stats, abandoned);
  // Closing flushes buffered output, so a write failure that only shows at the flush still fails
  // the command, after the summary has been printed.
  if (transcript.is_open()) {
    transcript.close();
    if (!transcript) return BadInput("match: cannot write " + options.transcript);
  }
  return 0;
}

}  // namespace vorpane::cli
