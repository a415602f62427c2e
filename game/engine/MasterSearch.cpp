/*
 * Picks the master computer's move by simulation. RatedMoves lists every move the seat's rack can
 * make, rated by the expert's score-plus-leave rating. Simulate keeps the best few and plays
 * random continuations of each on helper games, one per thread. Every candidate meets the same
 * random tiles in continuation i, so the others can be compared pairwise with the leader and
 * dropped between rounds. UseLexicon and UseLeaves must run before a search so the helpers hold
 * the game's lexicon and leave table, and MasterSearch does both each turn. MasterSearch sends a
 * two-seat game with an empty bag to EndGameSearch on the first helper instead.
 */
#include "engine/MasterSearch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <thread>
#include <tuple>
#include <utility>

#include "engine/EndGameSearch.h"
#include "engine/ExpertPlay.h"
#include "engine/Game.h"
#include "engine/GameMessage.h"
#include "engine/GameScratch.h"
#include "engine/MoveCheck.h"
#include "engine/WordFinder.h"
#include "shell/HeadlessShell.h"

namespace vorpane {

namespace {

using Clock = std::chrono::steady_clock;

// Best sets this as BestMove's rating before its search, so the search starts from a rating far
// below what moves are rated.
constexpr int kLowestRating = std::numeric_limits<int>::min() / 2;
// Continuations each live candidate gets per round; pruning looks between rounds.
constexpr int kRoundSize = 4;
// No candidate is dropped on fewer continuations than this.
constexpr int kPruneAfter = 12;
// A candidate is dropped when its paired difference from the leader, plus this many
// standard errors, is still below zero.
constexpr double kPruneMargin = 2.5;
// A budget run stops here even with time left: the choice no longer changes.
constexpr int kMostIterations = 2000;
// The poll runs this often while the helpers work.
constexpr auto kPollEvery = std::chrono::milliseconds(10);

// Scrambles two 64-bit values into one seed with multiplies and xor-shifts. Each (seed, iteration)
// pair gives its own repeatable random stream.
std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
  std::uint64_t x = a * 0x9E3779B97F4A7C15ULL + b + 0x632BE59BD9B4E019ULL;
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// Drops the spaces racks are padded with; e.g. "AB  E  " becomes "ABE".
std::string Tiles(const std::string &rack) {
  std::string tiles;
  for (const char c : rack)
    if (c != ' ') tiles += c;
  return tiles;
}

// The reverse of Tiles for a rack: keeps at most RackSize tiles and pads with spaces to exactly
// RackSize, so tiles past RackSize are lost.
std::string AsRack(const std::string &tiles) {
  std::string rack = tiles.substr(0, std::min<std::size_t>(tiles.size(), RackSize));
  rack.resize(RackSize, ' ');
  return rack;
}

// Every entry is zero, so without a loaded table the leaves add nothing and ratings come from the
// score alone.
const LeaveValues &NoLeaveValues() {
  static const LeaveValues none{};
  return none;
}

// Walks the seats cyclically from seat+1, wrapping past MaxPlayers to 1, and returns the first
// seat not switched off, or 0 when no other seat plays. E.g. with MaxPlayers 4 and seat 3 it tries
// 4, 1, 2, then skips 3.
int NextSeatAfter(const GameState &s, int seat) {
  for (int i = 1; i <= MaxPlayers; ++i) {
    const int next = (seat - 1 + i) % MaxPlayers + 1;
    if (next != seat && s.PlayerKinds[next] != pkOff) return next;
  }
  return 0;
}

// One continuation's random tiles: the other rack, then the bag in the order we draw.
struct Draw {
  std::string Opponent;
  // The bag's tiles in the order they are drawn; our refill takes from the front.
  std::string Bag;
};

// Shuffles the unseen pool with a generator seeded from (seed, iteration) alone. The front of the
// pool goes to the opponent's rack and the next BagCount tiles become the bag, each count clamped
// to what the pool holds. The same seed and iteration always give the same draw.
Draw DrawFor(const SimPosition &p, std::uint64_t seed, int iteration) {
  std::string pool = Tiles(p.Unseen);
  std::mt19937_64 random(Mix(seed, static_cast<std::uint64_t>(iteration)));
  // A hand-rolled shuffle: the library's may differ between builds.
  for (std::size_t i = pool.size(); i > 1; --i) std::swap(pool[i - 1], pool[random() % i]);
  Draw draw;
  // A negative OpponentTiles counts as 0. With 20 unseen tiles and OpponentTiles 7, the first 7 go
  // to the opponent and at most 13 are left for the bag.
  const std::size_t theirs = std::min<std::size_t>(pool.size(), static_cast<std::size_t>(std::max(0, p.OpponentTiles)));
  draw.Opponent = pool.substr(0, theirs);
  const std::size_t bag = std::min<std::size_t>(pool.size() - theirs, static_cast<std::size_t>(std::max(0, p.BagCount)));
  draw.Bag = pool.substr(theirs, bag);
  return draw;
}

// Averages only the first n values; n of 0 gives 0 rather than a division by zero.
double Mean(const std::vector<int> &v, std::size_t n) {
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += v[i];
  return n == 0 ? 0 : sum / static_cast<double>(n);
}

}  // namespace

// A private game of its own, on its own headless shell, with seats 1 and 2 as level-4 computers.
// Continuations overwrite its board and racks freely.
struct MasterSearcher::Helper {
  Helper() : shell(1), game(shell) {
    GameState &s = game.State;
    for (int seat = 1; seat <= 2; ++seat) {
      s.PlayerKinds[seat] = pkComputer;
      s.EasyLevel[seat] = 4;
    }
  }
  HeadlessShell shell;
  Game game;

  void SetBoard(const LetterGrid &board, const HeightGrid &heights, bool firstMove) {
    game.State.BoardLetters = board;
    game.State.TurnStartLetters = board;
    game.State.BoardHeights = heights;
    game.State.FirstMove = firstMove;
  }

  // The best move of rack by the expert's rating (Score 0: none), with what it keeps.
  TBestMove Best(const std::string &tiles, const LeaveValues &values, std::string &kept) {
    GameState &s = game.State;
    s.CurrentPlayer = 1;
    s.PlayerRacks[1] = AsRack(tiles);
    PrepareSolverRack(game);
    const LeaveCounts rack = CountLeave(game.Finder.SolverRack);
    // The hook rates every candidate the finder tries by its score plus the value of what it would
    // keep. The lambda captures values and rack by reference, so it is cleared as soon as the
    // search ends.
    game.Finder.RatingHook = [&](Game &g, int score) {
      return LeaveRating(score, values, KeptByCandidate(g, rack));
    };
    s.BestMove.Reset();
    s.BestMove.Rating = kLowestRating;
    SearchAllLinesQuietly(game);
    game.Finder.RatingHook = nullptr;
    const TBestMove best = s.BestMove;
    // When no word is found, the whole rack is kept, as on a pass.
    kept = best.Score > 0 ? Tiles(TilesKept(tiles, TilesLaidBy(s.BoardLetters, best))) : tiles;
    return best;
  }
};

// Unseen pools the bag with every other active seat's rack, since the seat cannot tell them apart.
// OpponentTiles counts only the next seat's tiles.
SimPosition PositionOfSeat(const GameState &s, int seat) {
  SimPosition p;
  p.Board = s.BoardLetters;
  p.Heights = s.BoardHeights;
  p.Rack = Tiles(s.PlayerRacks[static_cast<std::size_t>(seat)]);
  p.Unseen = Tiles(s.TileBag);
  p.BagCount = s.BagCount;
  p.FirstMove = s.FirstMove;
  for (int other = 1; other <= MaxPlayers; ++other)
    if (other != seat && s.PlayerKinds[other] != pkOff) p.Unseen += Tiles(s.PlayerRacks[other]);
  const int next = NextSeatAfter(s, seat);
  p.OpponentTiles = next == 0 ? 0 : static_cast<int>(Tiles(s.PlayerRacks[next]).size());
  return p;
}

MasterSearcher::MasterSearcher() = default;
MasterSearcher::~MasterSearcher() = default;

// Grows helpers_ up to index on demand. Each new helper gets a copy of the current lexicon, if one
// was given, and shares the leave table.
MasterSearcher::Helper &MasterSearcher::HelperAt(std::size_t index) {
  while (helpers_.size() <= index) {
    helpers_.push_back(std::make_unique<Helper>());
    Helper &h = *helpers_.back();
    if (lexiconSource_) h.game.Lexicon = *lexiconSource_;
    h.game.Leaves = leaves_;
  }
  return *helpers_[index];
}

Game &MasterSearcher::FirstHelper() { return HelperAt(0).game; }

void MasterSearcher::UseLexicon(const LexiconStore &lexicon) {
  // Skips the copy when the same store reports the same revision and word count as last time.
  // Otherwise every existing helper gets a fresh copy. Later helpers copy from lexiconSource_, so
  // that store must stay alive while this searcher uses it.
  if (lexiconSource_ == &lexicon && lexiconRevision_ == lexicon.Revision() && lexiconCount_ == lexicon.Count()) return;
  lexiconSource_ = &lexicon;
  lexiconRevision_ = lexicon.Revision();
  lexiconCount_ = lexicon.Count();
  for (auto &h : helpers_) h->game.Lexicon = lexicon;
}

void MasterSearcher::UseLeaves(std::shared_ptr<const LeaveValues> leaves) {
  leaves_ = std::move(leaves);
  for (auto &h : helpers_) h->game.Leaves = leaves_;
}

// Runs the finder once on helper 0 with a hook that records each candidate it rates. Candidates
// are keyed by row, column, direction and word, so a move found more than once is stored once,
// keeping the first rating. Reseeding with a fixed 1 repeats the same line shuffle on every call.
std::vector<SimulatedMove> MasterSearcher::RatedMoves(const SimPosition &position) {
  Helper &h = HelperAt(0);
  const LeaveValues &values = leaves_ ? *leaves_ : NoLeaveValues();
  h.SetBoard(position.Board, position.Heights, position.FirstMove);
  GameState &s = h.game.State;
  s.CurrentPlayer = 1;
  s.PlayerRacks[1] = AsRack(Tiles(position.Rack));
  h.shell.Reseed(1);
  PrepareSolverRack(h.game);
  ShuffleSearchLines(h.game);
  const LeaveCounts rack = CountLeave(h.game.Finder.SolverRack);
  std::map<std::tuple<int, int, int, std::string>, SimulatedMove> found;
  h.game.Finder.RatingHook = [&](Game &g, int score) {
    const int rating = LeaveRating(score, values, KeptByCandidate(g, rack));
    SimulatedMove m;
    m.Move = CandidateMove(g, score, rating);
    m.Rating = rating;
    found.emplace(std::make_tuple(m.Move.Row, m.Move.Col, int(m.Move.Direction), m.Move.Word), std::move(m));
    return rating;
  };
  s.BestMove.Reset();
  SearchAllLinesQuietly(h.game);
  h.game.Finder.RatingHook = nullptr;
  std::vector<SimulatedMove> moves;
  moves.reserve(found.size());
  for (auto &entry : found) moves.push_back(std::move(entry.second));
  // The map's order breaks ties, so the list never depends on the lines' order.
  std::stable_sort(moves.begin(), moves.end(), [](const SimulatedMove &a, const SimulatedMove &b) {
    // Higher rating first; on equal ratings the higher score wins, and after that the map's key
    // order decides.
    return a.Rating != b.Rating ? a.Rating > b.Rating : a.Move.Score > b.Move.Score;
  });
  return moves;
}

// Takes the candidates (the fixed list, or the top Candidates of RatedMoves) and returns at once
// when there are none or one. Otherwise it plays rounds: each round extends every live candidate
// to the same number of draws, split over the helper threads. After each round it finds the leader
// by mean and prunes on paired differences. Rounds end at the iteration cap, before a round that
// would overrun the deadline, when poll says stop, or, against the clock, when one candidate is
// left.
SimulationResult MasterSearcher::Simulate(const SimPosition &position, const MasterSettings &settings,
                                          const std::function<bool()> &poll, const std::vector<TBestMove> *fixed) {
  const Clock::time_point started = Clock::now();
  const LeaveValues &values = leaves_ ? *leaves_ : NoLeaveValues();
  SimulationResult result;
  if (fixed) {
    for (const TBestMove &move : *fixed) {
      SimulatedMove m;
      m.Move = move;
      m.Rating = move.Rating;
      result.Moves.push_back(m);
    }
  } else {
    result.Moves = RatedMoves(position);
    if (result.Moves.size() > static_cast<std::size_t>(std::max(1, settings.Candidates)))
      result.Moves.resize(static_cast<std::size_t>(std::max(1, settings.Candidates)));
  }
  if (result.Moves.empty()) return result;
  result.Chosen = 0;
  if (result.Moves.size() == 1) return result;

  const std::uint64_t seed = settings.Seed == 0 ? 1 : settings.Seed;
  const std::size_t count = result.Moves.size();
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // Threads 0 means the machine's cores, capped at two. hardware_concurrency may report 0, hence
  // the floor of 1.
  const std::size_t threads =
      static_cast<std::size_t>(settings.Threads > 0 ? settings.Threads : static_cast<int>(std::min(2u, cores)));
  // Creates the helpers up front: workers index helpers_ directly, so it must not grow while they
  // run.
  for (std::size_t t = 0; t < threads; ++t) HelperAt(t);
  const bool byCount = settings.Iterations > 0;
  // A fixed count plays exactly that many continuations per live candidate whatever the time.
  // Otherwise the clock decides, with kMostIterations as a ceiling.
  const int most = byCount ? settings.Iterations : kMostIterations;
  const Clock::time_point deadline = started + std::chrono::milliseconds(std::max(0, settings.BudgetMs));

  // values_[c][i] is candidate c's value in continuation i, in tenths of a point.
  std::vector<std::vector<int>> values_(count);
  std::vector<bool> live(count, true);
  std::vector<Draw> draws;
  const std::string rack = Tiles(position.Rack);

  // One continuation of candidate c, on the helper's own game; depends on (seed, c, i) only.
  const auto continuation = [&](Helper &h, std::size_t c, int i) {
    const SimulatedMove &candidate = result.Moves[c];
    const Draw &draw = draws[static_cast<std::size_t>(i)];
    // Reseeded by continuation index, not by candidate, so whatever the helper's game draws at
    // random repeats for every candidate on draw i.
    h.shell.Reseed(Mix(seed ^ 0xA5A5A5A5ULL, static_cast<std::uint64_t>(i)));
    ShuffleSearchLines(h.game);
    h.SetBoard(position.Board, position.Heights, position.FirstMove);
    const std::string laid = TilesLaidBy(position.Board, candidate.Move);
    LayTiles(h.game.State, candidate.Move);
    // The candidate is now on the board, so the reply and the next move are not searched as a
    // first move.
    h.game.State.FirstMove = false;
    const std::string ours =
        Tiles(TilesKept(rack, laid)) + draw.Bag.substr(0, std::min(laid.size(), draw.Bag.size()));
    std::string theirsKept;
    // An empty opponent draw means no reply; a reply of score 0 leaves the board as it is.
    const TBestMove reply = draw.Opponent.empty() ? TBestMove{} : h.Best(draw.Opponent, values, theirsKept);
    if (reply.Score > 0) LayTiles(h.game.State, reply);
    std::string oursKept;
    const TBestMove next = h.Best(ours, values, oursKept);
    return 10 * (candidate.Move.Score - reply.Score + next.Score) + values.Value(CountLeave(oursKept));
  };

  int done = 0;  // continuations every live candidate has
  Clock::duration lastRound{};
  Clock::time_point lastPoll = Clock::now();
  while (done < most) {
    const Clock::time_point roundStart = Clock::now();
    // Against the clock, a round that the last round's length says would pass the deadline is not
    // started.
    if (!byCount && done > 0 && roundStart + lastRound > deadline) break;
    // Against the clock the first round is a single continuation, so that even a slow
    // machine has something to choose by before the budget is out.
    const int target = std::min(most, done + (!byCount && done == 0 ? 1 : kRoundSize));
    while (static_cast<int>(draws.size()) < target) draws.push_back(DrawFor(position, seed, static_cast<int>(draws.size())));
    std::vector<std::pair<std::size_t, int>> units;
    for (int i = done; i < target; ++i)
      for (std::size_t c = 0; c < count; ++c)
        if (live[c]) units.emplace_back(c, i);
    // Resized before the threads start, so workers only write into existing slots, each slot from
    // exactly one unit.
    for (std::size_t c = 0; c < count; ++c)
      if (live[c]) values_[c].resize(static_cast<std::size_t>(target));
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    const auto work = [&](std::size_t helper, bool polling) {
      Helper &h = *helpers_[helper];
      // Each worker claims the next unit from the shared atomic counter until the units run out or
      // stop is set.
      for (std::size_t u = next++; u < units.size() && !stop; u = next++) {
        const auto [c, i] = units[u];
        values_[c][static_cast<std::size_t>(i)] = continuation(h, c, i);
        // Only the calling thread's worker (helper 0) runs poll and the clock checks, so lastPoll
        // is never touched by another thread.
        if (!polling) continue;
        const Clock::time_point now = Clock::now();
        if (now - lastPoll >= kPollEvery) {
          lastPoll = now;
          if (poll && !poll()) stop = true;
        }
        // Cuts a round short once the deadline is passed by more than the last round's length.
        // Live candidates' means then ignore that round's slots.
        if (!byCount && now > deadline + lastRound) stop = true;
      }
    };
    std::vector<std::thread> workers;
    for (std::size_t t = 1; t < threads; ++t) workers.emplace_back(work, t, false);
    work(0, true);
    for (std::thread &w : workers) w.join();
    if (stop) {
      result.Stopped = true;
      break;
    }
    // The round's length predicts the next round for the deadline checks.
    lastRound = Clock::now() - roundStart;
    done = target;
    result.Continuations += static_cast<long long>(units.size());
    // The leader by mean; the others are compared with it on the same draws.
    std::size_t leader = count;
    double best = 0;
    for (std::size_t c = 0; c < count; ++c) {
      if (!live[c]) continue;
      const double mean = Mean(values_[c], static_cast<std::size_t>(done));
      // The first live candidate starts as leader; the strict comparison keeps the earlier one,
      // higher in the expert's order, on ties.
      if (leader == count || mean > best) {
        leader = c;
        best = mean;
      }
    }
    int alive = 0;
    for (std::size_t c = 0; c < count; ++c) {
      // Nothing is pruned before kPruneAfter draws; the leader and candidates already dropped are
      // only counted.
      if (!live[c] || c == leader || done < kPruneAfter) {
        alive += live[c] ? 1 : 0;
        continue;
      }
      double sum = 0, squares = 0;
      for (int i = 0; i < done; ++i) {
        const double d = values_[c][static_cast<std::size_t>(i)] - values_[leader][static_cast<std::size_t>(i)];
        sum += d;
        squares += d * d;
      }
      const double mean = sum / done;
      // Standard error of the mean paired difference: the variance of d over the draws, divided by
      // done−1. E.g. 12 draws with mean −30 and variance 1100 give spread √(1100/11) = 10, and −30
      // + 2.5 × 10 = −5 < 0, so the candidate is pruned.
      const double spread = std::sqrt(std::max(0.0, squares / done - mean * mean) / std::max(1, done - 1));
      if (mean + kPruneMargin * spread < 0) {
        live[c] = false;
        result.Moves[c].Pruned = true;
      } else {
        ++alive;
      }
    }
    // Against the clock, a lone survivor needs no more rounds; with a fixed count, rounds continue
    // to the set number.
    if (!byCount && alive <= 1) break;
  }
  // Each candidate's mean over the continuations it played to the end of a round.
  for (std::size_t c = 0; c < count; ++c) {
    SimulatedMove &m = result.Moves[c];
    // A pruned candidate keeps every value from the rounds before it was dropped. A live one
    // counts only completed rounds.
    const std::size_t n = m.Pruned ? values_[c].size() : static_cast<std::size_t>(done);
    m.Iterations = static_cast<int>(std::min(n, values_[c].size()));
    // The tenths are turned back into points.
    m.Equity = Mean(values_[c], static_cast<std::size_t>(m.Iterations)) / 10.0;
  }
  if (done == 0) return result;  // stopped before a round ended: the expert's choice stands
  // Picks the live candidate with the highest equity; the starting index 0 is replaced by any live
  // candidate when it was pruned.
  for (std::size_t c = 0; c < count; ++c)
    if (live[c] && (!live[static_cast<std::size_t>(result.Chosen)] ||
                    result.Moves[c].Equity > result.Moves[static_cast<std::size_t>(result.Chosen)].Equity))
      result.Chosen = static_cast<int>(c);
  return result;
}

void SetSeatMaster(Game &game, int seat, bool on) {
  if (seat < 1 || seat > MaxPlayers) return;
  game.State.Master[seat] = on;
  if (on) game.State.Expert[seat] = false;
}

// Unlike IsMasterSeat, this requires loaded leave values but does not check that the seat is a
// computer.
bool MasterPlays(const Game &game, int seat) {
  return seat >= 1 && seat <= MaxPlayers && game.State.Master[seat] && game.State.EasyLevel[seat] == 4 &&
         game.Leaves != nullptr;
}

bool IsMasterSeat(const GameState &state, int seat) {
  return seat >= 1 && seat <= MaxPlayers && state.Master[seat] && state.PlayerKinds[seat] == pkComputer &&
         state.EasyLevel[seat] == 4;
}

void MasterSearch(Game &game) {
  GameState &s = game.State;
  if (!game.Leaves) {
    SearchAllLines(game, true);
    return;
  }
  // The searcher is created on first use and kept on the game, so helpers and their lexicon copies
  // persist between turns.
  if (!game.Master) game.Master = std::make_shared<MasterSearcher>();
  MasterSearcher &master = *game.Master;
  master.UseLexicon(game.Lexicon);
  master.UseLeaves(game.Leaves);
  MasterSettings settings = game.MasterOptions;
  // With no seed set, each turn draws one from the game's random source and mixes in the bag
  // count.
  if (settings.Seed == 0)
    settings.Seed = Mix(static_cast<std::uint64_t>(game.shell().Random(1 << 30)), static_cast<std::uint64_t>(s.BagCount));
  const Clock::time_point started = Clock::now();
  const int seat = s.CurrentPlayer;
  int marks = 0;
  // The progress mark: the message strip says the seat is thinking, a dot more every
  // quarter second (which also keeps the strip from timing out); and the window's
  // messages, ABORT and close among them, are answered.
  const auto showMark = [&] {
    ShowGameMessage(game, s.PlayerNames[seat] + " thinking" + std::string(static_cast<std::size_t>(marks), '.'));
  };
  const auto poll = [&] {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
    // The dot count cycles 0 to 3, one more every 250 ms; e.g. at 600 ms elapsed, 600/250 gives 2
    // dots.
    const int shown = static_cast<int>(elapsed / 250) % 4;
    if (shown != marks) {
      marks = shown;
      showMark();
    }
    game.shell().ProcessMessages();
    // Returns false once the game is being abandoned, which stops the simulation or the end-game
    // search.
    return !s.Abandoning();
  };
  showMark();
  MasterTurnReport report;
  const int opponent = NextSeatAfter(s, seat);
  // Exactly two seats: the seat after the opponent is this one again.
  const bool twoSeats = opponent != 0 && NextSeatAfter(s, opponent) == seat;
  if (s.BagCount == 0 && twoSeats) {
    EndGameSearch endGame(master.FirstHelper());
    const EndGameResult solved =
        endGame.Solve(s.BoardLetters, s.BoardHeights, Tiles(s.PlayerRacks[seat]), Tiles(s.PlayerRacks[opponent]),
                      Clock::now() + std::chrono::milliseconds(std::max(0, settings.BudgetMs)), poll,
                      s.PassCount[opponent] > 0, settings.Iterations > 0 ? settings.EndGameNodes : 0);
    report.EndGameNodes = solved.Nodes;
    if (solved.Solved) {
      report.Kind = MasterTurnKind::EndGameSolved;
      report.Equity = solved.Spread;
      s.BestMove = solved.Move;
    } else if (!s.Abandoning()) {
      report.Kind = MasterTurnKind::EndGameFallback;
      ExpertSearch(game);
    }
  } else {
    const SimulationResult sim = master.Simulate(PositionOfSeat(s, seat), settings, poll);
    // Reset first, so a stopped or empty simulation leaves no move in BestMove.
    s.BestMove.Reset();
    if (sim.Chosen >= 0 && !s.Abandoning()) {
      const SimulatedMove &chosen = sim.Moves[static_cast<std::size_t>(sim.Chosen)];
      s.BestMove = chosen.Move;
      report.Equity = chosen.Equity;
    }
    report.Kind = MasterTurnKind::Simulated;
    report.Candidates = static_cast<int>(sim.Moves.size());
    report.Continuations = sim.Continuations;
  }
  report.Seconds = std::chrono::duration<double>(Clock::now() - started).count();
  master.Last = report;
  // The rack as the finder last read it belongs to the seat again.
  PrepareSolverRack(game);
}

}  // namespace vorpane
