// Sound synthesis for the game's six effects: decaying partials, glides and noise
// bursts mixed into one mono buffer, then written as a 16-bit PCM RIFF WAVE file.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace artwork {

constexpr int SampleRate = 22050;

class Voice {
 public:
  explicit Voice(double seconds) : samples_(static_cast<std::size_t>(seconds * SampleRate), 0.0) {}

  // A sine partial starting at start seconds: frequency glides exponentially from
  // hzFrom to hzTo over its life, amplitude rises over attack seconds and decays with
  // time constant decay seconds.
  void Partial(double start, double length, double hzFrom, double hzTo, double amplitude, double attack,
               double decay);
  // Noise through a simple resonant band-pass, decaying with time constant decay.
  void Noise(double start, double length, double centreHz, double amplitude, double decay, std::uint32_t seed);
  // Normalises the peak to peak (0..1) and fades the last fadeSeconds to silence.
  void Finish(double peak, double fadeSeconds);
  QByteArray Wave() const;

 private:
  std::vector<double> samples_;
};

// The six effects, "WAVE1".."WAVE6", as complete WAVE files.
QByteArray TileOnBoard();
QByteArray TileAside();
QByteArray TileOnRack();
QByteArray BagRattle();
QByteArray Refusal();
QByteArray ButtonClick();

}  // namespace artwork
