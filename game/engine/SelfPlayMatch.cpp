/*
 * Plays numbered games between a fixed list of computer players and records every turn of each.
 * Each game gets its own headless shell, whose random stream is seeded from the match seed and the
 * game number. The players are seated by rotation only after StartGame has drawn the starter. The
 * turn loop then runs with a recorder observer that fills a MatchGame. PlayMatch hands game
 * numbers to worker threads through an atomic counter, stores each result under a mutex, and
 * reports the results to the caller strictly in number order as they complete.
 */
#include "engine/SelfPlayMatch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <random>
#include <thread>

#include "engine/ExpertPlay.h"
#include "engine/Game.h"
#include "engine/GameScratch.h"
#include "engine/MasterSearch.h"
#include "engine/SelfPlay.h"
#include "shell/HeadlessShell.h"

namespace vorpane {

namespace {

// A headless shell whose stream for the game is fixed by (seed, number) alone, drawn as
// a self-play run's game of that number draws it, whatever ran before on this thread.
class MatchShell : public HeadlessShell {
 public:
  // The stream seed mixes seed and number. For seed 1 and game 3 it is 1 * 1000003 + 3 = 1000006,
  // so each game number of a match gets its own stream.
  MatchShell(std::uint64_t seed, long long number)
      : HeadlessShell(seed), streamSeed_(seed * 1000003ULL + static_cast<std::uint64_t>(number)) {}
  int Random(int n) override {
    // With n of 0 or 1 there is only one answer, and a distribution over 0..-1 would be invalid
    // for n of 0.
    if (n <= 1) return 0;
    std::uniform_int_distribution<int> pick(0, n - 1);
    return pick(random_);
  }
  // Reseeding from streamSeed_ alone makes the draws after Randomize independent of anything drawn
  // earlier on this shell.
  void Randomize() override { random_.seed(streamSeed_); }

 private:
  std::uint64_t streamSeed_;
  // Declared after streamSeed_, so its initializer reads a seed that is already set.
  std::mt19937_64 random_{streamSeed_};
};

// Seats the players once the starter is drawn: the first player takes the starting seat
// and the others follow in turn order, so who starts rotates with the game number.
void SeatPlayers(Game &game, const std::vector<ComputerPlayer> &players, long long number,
                 std::vector<int> &seatOfPlayer) {
  GameState &s = game.State;
  const int n = static_cast<int>(players.size());
  // Game 1 puts player 0 first, game 2 player 1, and so on. With 3 players, game 4 wraps back to
  // player 0.
  const int first = static_cast<int>((number - 1) % n);
  seatOfPlayer.assign(players.size(), 0);
  for (int k = 0; k < n; ++k) {
    const int player = (first + k) % n;
    // Seats count on from the starter StartGame drew and wrap within 1..n. With n of 3 and
    // CurrentPlayer 2, k = 0, 1, 2 give seats 2, 3, 1.
    const int seat = (s.CurrentPlayer - 1 + k) % n + 1;
    seatOfPlayer[static_cast<std::size_t>(player)] = seat;
    const ComputerPlayer &p = players[static_cast<std::size_t>(player)];
    s.EasyLevel[seat] = p.EasyLevel;
    s.LongWeight[seat] = p.LongWeight;
    s.OpenWeight[seat] = p.OpenWeight;
    s.Expert[seat] = p.Expert;
    s.Master[seat] = p.Master;
  }
}

class MatchRecorder : public TurnObserver {
 public:
  explicit MatchRecorder(MatchGame &record) : record_(record) {}

  void TurnStarting(Game &) override {
    // Reset at each turn start, so the best candidate and the timer cover only this turn.
    bestSeen_ = 0;
    started_ = std::chrono::steady_clock::now();
  }

  // Every candidate the search weighs, before the rating picks one.
  void CandidateSeen(int score) { bestSeen_ = std::max(bestSeen_, score); }

  void TurnEnded(Game &game, const TurnRecord &turn) override {
    MatchTurn entry;
    // Turns carry seats, but the record is by player, so the seat is looked up in SeatOfPlayer.
    entry.Player = PlayerAt(turn.Seat);
    entry.Turn = turn;
    entry.LinesSearched = game.Finder.LinesSearched;
    entry.BestSeenScore = bestSeen_;
    entry.SearchSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    // TurnStartLetters still holds the board the move was laid on.
    entry.Kept = TilesKept(turn.RackBefore, turn.Kind == TurnKind::Move ? TilesLaidBy(game.State.TurnStartLetters, turn.Move)
                                                                        : turn.Exchanged);
    entry.Kept.erase(std::remove(entry.Kept.begin(), entry.Kept.end(), ' '), entry.Kept.end());
    entry.BagAfter = game.State.BagCount;
    // Only master seats copy the report. Clearing Last afterwards stops one turn's report from
    // reappearing on a later master turn.
    if (game.Master && IsMasterSeat(game.State, turn.Seat)) {
      entry.Master = game.Master->Last;
      game.Master->Last = {};
    }
    record_.Turns.push_back(std::move(entry));
  }

  void GameFinished(Game &, const PerSeat<int> &charges) override {
    record_.Finished = true;
    for (std::size_t p = 0; p < record_.SeatOfPlayer.size(); ++p) {
      const int seat = record_.SeatOfPlayer[p];
      // charges is indexed by seat and the record by player, so SeatOfPlayer translates between
      // them.
      record_.Charges[p] = charges[static_cast<std::size_t>(seat)];
    }
  }

 private:
  int PlayerAt(int seat) const {
    const auto &seats = record_.SeatOfPlayer;
    // The player is the position of seat in SeatOfPlayer; a seat that is not listed gives the
    // list's size.
    return static_cast<int>(std::find(seats.begin(), seats.end(), seat) - seats.begin());
  }

  MatchGame &record_;
  int bestSeen_ = 0;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace

MatchGame PlayMatchGame(const LexiconStore &lexicon, const std::vector<ComputerPlayer> &players,
                        std::uint64_t seed, long long number,
                        const std::shared_ptr<const LeaveValues> &leaves, const MasterSettings &master) {
  MatchShell shell(seed, number);
  Game game(shell);
  // Timer ticks from this shell drive this game's board timer.
  shell.onTimer = [&game] { BoardTimerTick(game); };
  game.Lexicon = lexicon;
  game.Leaves = leaves;
  game.MasterOptions = master;
  const int n = static_cast<int>(players.size());
  // Every seat becomes a level-4 computer first; SeatPlayers later overwrites each seat's level,
  // weights and expert and master flags.
  SetUpComputerSeats(game, n, 4);

  MatchGame record;
  record.Number = number;
  record.FinalScores.assign(players.size(), 0);
  record.Charges.assign(players.size(), 0);
  MatchRecorder recorder(record);
  // Every candidate score the finder weighs reaches the recorder, which keeps the highest for the
  // turn.
  game.Finder.CandidateHook = [&recorder](Game &, int score, int) { recorder.CandidateSeen(score); };
  game.State.AbortRequested = false;
  StartGame(game);
  // Seating must follow StartGame, because the rotation counts from the CurrentPlayer it chose.
  SeatPlayers(game, players, number, record.SeatOfPlayer);
  RunGame(game, &recorder);
  for (std::size_t p = 0; p < players.size(); ++p)
    record.FinalScores[p] = game.State.PlayerScores[static_cast<std::size_t>(record.SeatOfPlayer[p])];
  return record;
}

std::vector<MatchGame> PlayMatch(const LexiconStore &lexicon, const MatchSetup &setup,
                                 const std::function<void(const MatchGame &)> &onGame) {
  // A negative game count gives an empty match.
  const auto count = static_cast<std::size_t>(std::max(0LL, setup.Games));
  std::vector<MatchGame> games(count);
  std::vector<bool> done(count, false);
  std::mutex mutex;
  std::condition_variable finished;
  std::atomic<std::size_t> next{0};

  auto work = [&] {
    // Each pass claims the next unclaimed index from the atomic counter, so each game is played
    // once whichever thread plays it. Index i is game number i + 1.
    for (std::size_t i = next++; i < count; i = next++) {
      MatchGame game =
          PlayMatchGame(lexicon, setup.Players, setup.Seed, static_cast<long long>(i) + 1, setup.Leaves,
                        setup.Master);
      {
        // games and done are shared with the reporting loop, so both are written under the mutex.
        const std::lock_guard<std::mutex> lock(mutex);
        games[i] = std::move(game);
        done[i] = true;
      }
      // Only the reporting loop below waits on this condition.
      finished.notify_one();
    }
  };
  // Jobs is clamped to 1..count, or to 1 with no games. Jobs 8 for 3 games gives 3 threads; Jobs 0
  // gives 1.
  const int jobs = std::max(1, std::min<int>(setup.Jobs, static_cast<int>(std::max<std::size_t>(count, 1))));
  std::vector<std::thread> threads;
  // With one job, every game is played on the calling thread before any reporting, so onGame is
  // called only after all games are done.
  if (jobs == 1)
    work();
  else
    for (int j = 0; j < jobs; ++j) threads.emplace_back(work);

  // The caller hears of the games in number order while the threads play on.
  for (std::size_t reported = 0; reported < count; ++reported) {
    {
      std::unique_lock<std::mutex> lock(mutex);
      // Waits for this exact game, even if later numbers finished first.
      finished.wait(lock, [&] { return done[reported]; });
    }
    if (onGame) onGame(games[reported]);
  }
  // All games were reported, so the joins only wait for the threads to leave their loops.
  for (std::thread &t : threads) t.join();
  return games;
}

}  // namespace vorpane
