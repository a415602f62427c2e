/*
 * Implements a window-less shell whose clock moves only when Sleep is called, whose random numbers
 * come from a seeded 64-bit Mersenne Twister, and whose dialogs and blank letters are answered
 * from queues a test fills, recording sounds and messages for later checks.
 */
#include "shell/HeadlessShell.h"

namespace vorpane {

HeadlessShell::HeadlessShell(std::uint64_t seed) : seed_(seed), random_(seed) {}

// There are 86400000 ms in a day, so after 43200000 virtual ms this gives startDays plus 0.5.
double HeadlessShell::Now() { return startDays + static_cast<double>(clockMs_) / 86400000.0; }

void HeadlessShell::Sleep(int ms) {
  if (ms > 0) clockMs_ += ms;
}

void HeadlessShell::ProcessMessages() {
  ++processCount;
  if (onMessages) onMessages();
  // One onTimer call for each 500 ms passed: after Sleep(1200) from 0, it fires at 500 and 1000,
  // and the next is due at 1500.
  while (clockMs_ >= nextTimerMs_) {
    nextTimerMs_ += 500;
    if (onTimer) onTimer();
  }
}

void HeadlessShell::PlayWave(const std::string &name, bool) { sounds.push_back(name); }
void HeadlessShell::QueueWave(const std::string &name) { sounds.push_back(name); }

int HeadlessShell::Random(int n) {
  // For n of 0 or 1 the result is 0 without a draw, so the stream does not advance.
  if (n <= 1) return 0;
  std::uniform_int_distribution<int> pick(0, n - 1);
  return pick(random_);
}

// Each game gets its own stream derived from the seed, so runs repeat exactly.
void HeadlessShell::Randomize() { random_.seed(seed_ * 1000003ULL + ++games_); }

void HeadlessShell::Reseed(std::uint64_t seed) {
  seed_ = seed;
  games_ = 0;
  random_.seed(seed);
}

bool HeadlessShell::Confirm(const std::string &text) {
  messages.push_back(text);
  return confirmAnswer;
}

std::string HeadlessShell::OpenFileDialog(const std::string &title, const std::string &,
                                          const std::string &, const std::string &,
                                          const std::string &initialFolder) {
  dialogTitles.push_back(title + "|" + initialFolder);
  // An empty queue answers as a cancel.
  if (dialogAnswers.empty()) return {};
  std::string path = dialogAnswers.front();
  dialogAnswers.pop_front();
  return path;
}

std::string HeadlessShell::SaveFileDialog(const std::string &title, const std::string &fileName,
                                          const std::string &filter, const std::string &defaultExt,
                                          const std::string &initialFolder) {
  return OpenFileDialog(title, fileName, filter, defaultExt, initialFolder);
}

unsigned char HeadlessShell::TakePickedBlankLetter() {
  if (blankLetters.empty()) return defaultBlankLetter;
  const unsigned char letter = blankLetters.front();
  blankLetters.pop_front();
  return letter;
}

}  // namespace vorpane
