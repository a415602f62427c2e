// A shell with no window: a virtual clock that sleeping advances, a seeded random
// source, and scripted answers. Tests and the command-line tool run whole games on it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "shell/Shell.h"

namespace vorpane {

class HeadlessShell : public Shell {
 public:
  explicit HeadlessShell(std::uint64_t seed = 1);

  std::int64_t TickCount() override { return clockMs_; }
  double Now() override;
  void Sleep(int ms) override;
  void ProcessMessages() override;
  void PlayWave(const std::string &name, bool asynchronous) override;
  void QueueWave(const std::string &name) override;
  void Beep() override { ++beeps; }
  bool ApplicationMinimised() override { return minimised; }
  int Random(int n) override;
  void Randomize() override;
  // The random source as a new shell of this seed has it.
  void Reseed(std::uint64_t seed);
  bool Confirm(const std::string &text) override;
  void Inform(const std::string &text) override { messages.push_back(text); }
  void ShowError(const std::string &text) override { messages.push_back(text); }
  std::string OpenFileDialog(const std::string &title, const std::string &fileName,
                             const std::string &filter, const std::string &defaultExt,
                             const std::string &initialFolder) override;
  std::string SaveFileDialog(const std::string &title, const std::string &fileName,
                             const std::string &filter, const std::string &defaultExt,
                             const std::string &initialFolder) override;
  // The next scripted letter, else defaultBlankLetter.
  unsigned char TakePickedBlankLetter() override;

  // Runs on every ProcessMessages: where a test plays the person at the window.
  std::function<void()> onMessages;
  // Runs once for every 500 ms of virtual time that passes: the board timer.
  std::function<void()> onTimer;

  std::deque<std::string> dialogAnswers;    // paths the file dialogs return, "" = cancel
  std::deque<unsigned char> blankLetters;   // letters chosen for blanks
  unsigned char defaultBlankLetter = 'e';
  bool confirmAnswer = true;
  bool minimised = false;

  std::vector<std::string> sounds;          // "WAVE1".. in order played
  std::vector<std::string> messages;        // message boxes shown
  std::vector<std::string> dialogTitles;    // file dialogs opened, with their folder
  int processCount = 0;
  int beeps = 0;
  double startDays = 46000.0;  // the virtual clock's day at tick 0

 private:
  std::int64_t clockMs_ = 0;
  std::int64_t nextTimerMs_ = 500;
  std::uint64_t seed_;
  std::uint64_t games_ = 0;
  std::mt19937_64 random_;
};

}  // namespace vorpane
