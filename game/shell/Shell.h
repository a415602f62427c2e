// What the engine asks of the platform: time, sounds, the random source, message
// boxes, file dialogs and the blank-letter choice. The GUI implements it with Qt;
// HeadlessShell runs the same engine with a virtual clock and scripted answers. Every
// call is required, so no implementation can miss one silently.
#pragma once

#include <cstdint>
#include <string>

namespace vorpane {

class Shell {
 public:
  virtual ~Shell() = default;

  // Milliseconds on a monotonic clock.
  virtual std::int64_t TickCount() = 0;
  // Wall-clock time in days (whole and fractional), for the game clock.
  virtual double Now() = 0;
  // Lets ms pass. A window shell sleeps inside its event dispatcher, so the window
  // keeps painting and answering meanwhile.
  virtual void Sleep(int ms) = 0;
  // Lets pending window events (clicks, drags, timers) run.
  virtual void ProcessMessages() = 0;

  // Starts a WAVE resource playing; never blocks on the device.
  virtual void PlayWave(const std::string &name, bool asynchronous) = 0;
  // Plays it after the sounds queued before it, paced as synchronous plays; returns at once.
  virtual void QueueWave(const std::string &name) = 0;
  virtual void Beep() = 0;
  // The turn countdown stands still while the program is minimised.
  virtual bool ApplicationMinimised() = 0;

  // Uniform integer in 0..n-1.
  virtual int Random(int n) = 0;
  // Seeds the random source for a new game.
  virtual void Randomize() = 0;

  virtual bool Confirm(const std::string &text) = 0;
  virtual void Inform(const std::string &text) = 0;
  virtual void ShowError(const std::string &text) = 0;

  // Chosen path, or empty when cancelled.
  virtual std::string OpenFileDialog(const std::string &title, const std::string &fileName,
                                     const std::string &filter, const std::string &defaultExt,
                                     const std::string &initialFolder) = 0;
  virtual std::string SaveFileDialog(const std::string &title, const std::string &fileName,
                                     const std::string &filter, const std::string &defaultExt,
                                     const std::string &initialFolder) = 0;

  // The letter the person picked for a blank since the last call ('A'..'Z' or
  // 'a'..'z'), or 0 while none is picked. The engine asks it while it waits for a
  // blank's letter; a scripted shell answers at once.
  virtual unsigned char TakePickedBlankLetter() = 0;
};

}  // namespace vorpane
