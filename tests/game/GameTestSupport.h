// Shared pieces of the game tests: a small word list, a display that remembers what it
// was told, a scripted person at the window, and the checks run on every self-play turn.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Game.h"
#include "engine/TurnLoop.h"
#include "shell/HeadlessShell.h"

namespace vorpane::testing {

// A few hundred everyday words: enough for games that move, pass and exchange.
const std::vector<std::string> &CommonWords();
// Builds a lexicon from words and loads it into the game's store.
void LoadWords(Game &game, const std::vector<std::string> &words);
// The OSPD lexicon of the build, or "" when it was not built.
std::string OspdLexiconPath();

class SpyDisplay : public Display {
 public:
  void ShowStatus(StatusField field, const std::string &text) override { status[field] = text; }
  void ShowErrorLine(const std::string &text) override {
    errorLines.push_back(text);
    errorLineShown = true;
  }
  void HideErrorLine() override { errorLineShown = false; }
  void ShowGameMessage(const std::string &text, int, bool alert) override {
    gameMessages.push_back(text);
    alerts.push_back(alert);
  }
  void ShowPage(int page) override { pages.push_back(page); }
  void EnableControl(GameControl control, bool enabled) override { this->enabled[control] = enabled; }
  void ShowControl(GameControl control, bool shown) override { visible[control] = shown; }
  void SetStartCaption(const std::string &caption) override { startCaption = caption; }
  void DictionaryChanged() override { ++dictionaryChanges; }

  bool Enabled(GameControl control) const {
    auto it = enabled.find(control);
    return it != enabled.end() && it->second;
  }
  bool Visible(GameControl control) const {
    auto it = visible.find(control);
    return it != visible.end() && it->second;
  }
  bool SawMessage(const std::string &text) const;

  std::map<StatusField, std::string> status;
  std::vector<std::string> errorLines;
  bool errorLineShown = false;
  std::vector<std::string> gameMessages;
  std::vector<bool> alerts;
  std::vector<int> pages;
  std::map<GameControl, bool> enabled;
  std::map<GameControl, bool> visible;
  std::string startCaption;
  int dictionaryChanges = 0;
};

// A headless shell whose random stream a test can set at any moment, so two games can
// be made to draw the same numbers from the same point on.
class ReseedableShell : public HeadlessShell {
 public:
  explicit ReseedableShell(std::uint64_t seed = 1) : HeadlessShell(seed), random_(seed) {}
  int Random(int n) override {
    if (n <= 1) return 0;
    std::uniform_int_distribution<int> pick(0, n - 1);
    return pick(random_);
  }
  void Randomize() override { random_.seed(++games_ * 7919ULL); }
  void Reseed(std::uint64_t seed) { random_.seed(seed); }

 private:
  std::mt19937_64 random_;
  std::uint64_t games_ = 0;
};

// A fresh table as StartGame leaves it, without the random deal: the bag in set order,
// the given seat kinds, seat 1 to move, the first move ahead.
void PrepareTable(Game &game, const std::vector<TPlayerKind> &kinds);
// Moves the given tiles from the bag into the seat's rack (slots from 1, rest empty).
void GiveRack(Game &game, int seat, const std::string &tiles);
// Empties the bag (its tiles leave the game; use only where conservation is not checked).
void EmptyBag(Game &game);

int TilesOnBoard(const GameState &s);
int TilesInRacks(const GameState &s);
int TilesInBag(const GameState &s);

// Plays the person at the window: each step runs from the message processing of the
// turn loop's waits, one per call, when the human turn is waiting for input (or at any
// moment for steps marked so). A step returns false to be tried again later. With no
// step left the person abandons the game after a while, and ranOut is set.
class Person {
 public:
  Person(Game &game, HeadlessShell &shell, SpyDisplay &display);

  Person &Then(std::function<bool()> step, bool anytime = false);
  Person &Lay(int row, int col, unsigned char tile);  // tile as on the rack ('@' for a blank)
  Person &Done(bool ctrlHeld = false);
  Person &Pass();
  Person &Hint();
  Person &Discard(unsigned char tile);  // a rack click in exchange mode
  Person &Abort();                      // ABORT, answering Yes
  Person &Close();                      // closing the window, confirmed
  Person &PickUp(unsigned char tile);   // a drag from the rack starts
  // Once the turn has timed out, drops the tile in hand on the board.
  Person &DropAfterTimeOut(int row, int col);

  bool ranOut = false;
  int stepsRun = 0;

 private:
  void Tick();
  bool TurnWaiting() const;

  struct Step {
    std::function<bool()> act;
    bool anytime;
  };
  Game &game_;
  SpyDisplay &display_;
  std::deque<Step> steps_;
  unsigned char hand_ = 0;
  long idle_ = 0;
  bool acting_ = false;
};

// Checks every turn of a self-play game: each computer move passes CheckMove with the
// same score on a copy of the position, tiles are conserved, stacks stay within 5, the
// score sheets add up to the scores, and the game ends within a bound of turns.
class SelfplayChecker : public TurnObserver {
 public:
  explicit SelfplayChecker(const LexiconStore &lexicon);

  void TurnStarting(Game &game) override;
  void TurnEnded(Game &game, const TurnRecord &turn) override;
  void GameFinished(Game &game, const PerSeat<int> &charges) override;

  int games = 0;      // finished games
  int turns = 0;      // turns of all games
  int moves = 0;
  int exchanges = 0;
  int passes = 0;
  int failures = 0;
  int turnsThisGame = 0;
  // Recheck the words of every seat, not only the computers' (a network table's seats
  // are people to the engine).
  bool recheckEverySeat = false;

 private:
  void Fail(const std::string &what);
  void CheckInvariants(const GameState &s, const std::string &when);
  void RecheckMove(const TurnRecord &turn);

  HeadlessShell checkShell_;
  Game checker_;
  GameState before_;
};

}  // namespace vorpane::testing
