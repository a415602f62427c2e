#include "Synth.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace artwork {

namespace {
constexpr double Pi = 3.14159265358979323846;

void PutU32(QByteArray &out, std::uint32_t v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}
void PutU16(QByteArray &out, std::uint16_t v) {
  char b[2];
  qToLittleEndian(v, b);
  out.append(b, 2);
}

// A tone of seconds gliding from hzFrom to hzTo with its octave above at overtoneLevel;
// both start at once with the same attack and decay at their own rates.
QByteArray ToneWithOctave(double seconds, double hzFrom, double hzTo, double overtoneLevel, double attack,
                          double decay, double overtoneDecay, double peak, double fadeSeconds) {
  Voice v(seconds);
  v.Partial(0.0, seconds, hzFrom, hzTo, 1.0, attack, decay);
  v.Partial(0.0, seconds, 2 * hzFrom, 2 * hzTo, overtoneLevel, attack, overtoneDecay);
  v.Finish(peak, fadeSeconds);
  return v.Wave();
}
}  // namespace

void Voice::Partial(double start, double length, double hzFrom, double hzTo, double amplitude, double attack,
                    double decay) {
  const std::size_t first = static_cast<std::size_t>(start * SampleRate);
  const std::size_t count = static_cast<std::size_t>(length * SampleRate);
  double phase = 0.0;
  for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double hz = hzFrom * std::pow(hzTo / hzFrom, t / length);
    phase += 2.0 * Pi * hz / SampleRate;
    const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    samples_[first + i] += amplitude * rise * std::exp(-t / decay) * std::sin(phase);
  }
}

void Voice::Noise(double start, double length, double centreHz, double amplitude, double decay, std::uint32_t seed) {
  const std::size_t first = static_cast<std::size_t>(start * SampleRate);
  const std::size_t count = static_cast<std::size_t>(length * SampleRate);
  // Two-pole resonator fed with white noise from a small linear congruential source.
  const double r = 0.97;
  const double c = 2.0 * r * std::cos(2.0 * Pi * centreHz / SampleRate);
  double y1 = 0.0, y2 = 0.0;
  std::uint32_t state = seed;
  for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    const double y = white * (1.0 - r) + c * y1 - r * r * y2;
    y2 = y1;
    y1 = y;
    const double t = static_cast<double>(i) / SampleRate;
    samples_[first + i] += amplitude * 8.0 * y * std::exp(-t / decay);
  }
}

void Voice::Finish(double peak, double fadeSeconds) {
  double most = 0.0;
  for (double s : samples_) most = std::max(most, std::abs(s));
  if (most > 0.0)
    for (double &s : samples_) s *= peak / most;
  const std::size_t fade = std::min(samples_.size(), static_cast<std::size_t>(fadeSeconds * SampleRate));
  for (std::size_t i = 0; i < fade; ++i) samples_[samples_.size() - 1 - i] *= static_cast<double>(i) / fade;
}

QByteArray Voice::Wave() const {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
  QByteArray out;
  out.append("RIFF");
  PutU32(out, 36 + dataBytes);
  out.append("WAVE");
  out.append("fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, SampleRate);
  PutU32(out, SampleRate * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  out.append("data");
  PutU32(out, dataBytes);
  for (double s : samples_) {
    const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
    PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return out;
}

// A tile set down on the board: a warm wooden knock.
QByteArray TileOnBoard() {
  Voice v(0.12);
  v.Partial(0.0, 0.12, 520, 430, 1.0, 0.0015, 0.028);
  v.Partial(0.0, 0.08, 1390, 1250, 0.45, 0.001, 0.012);
  v.Partial(0.0, 0.05, 2870, 2700, 0.18, 0.0005, 0.006);
  v.Noise(0.0, 0.012, 1800, 0.35, 0.003, 11);
  v.Finish(0.7, 0.01);
  return v.Wave();
}

// A tile put aside for an exchange: a soft falling glide.
QByteArray TileAside() { return ToneWithOctave(0.17, 880, 520, 0.2, 0.012, 0.07, 0.04, 0.55, 0.03); }

// A tile lands on the rack: a lighter, higher knock.
QByteArray TileOnRack() {
  Voice v(0.09);
  v.Partial(0.0, 0.09, 820, 760, 1.0, 0.001, 0.02);
  v.Partial(0.0, 0.06, 2150, 2050, 0.35, 0.0008, 0.008);
  v.Noise(0.0, 0.008, 3200, 0.25, 0.002, 23);
  v.Finish(0.6, 0.008);
  return v.Wave();
}

// Tiles in the bag: a short rattle of small clicks.
QByteArray BagRattle() {
  Voice v(0.19);
  const double at[] = {0.0, 0.032, 0.058, 0.094, 0.121};
  const double hz[] = {1650, 2300, 1900, 2650, 2050};
  const double level[] = {1.0, 0.7, 0.85, 0.55, 0.4};
  for (int i = 0; i < 5; ++i) {
    v.Partial(at[i], 0.05, hz[i], hz[i] * 0.94, level[i], 0.0008, 0.007);
    v.Noise(at[i], 0.02, hz[i] * 1.4, 0.4 * level[i], 0.004, static_cast<std::uint32_t>(31 + i));
  }
  v.Finish(0.55, 0.02);
  return v.Wave();
}

// A refusal: two low notes stepping down.
QByteArray Refusal() {
  Voice v(0.26);
  for (int n = 0; n < 2; ++n) {
    const double start = 0.125 * n;
    const double hz = n == 0 ? 330.0 : 247.0;
    v.Partial(start, 0.13, hz, hz, 1.0, 0.006, 0.06);
    v.Partial(start, 0.13, hz * 2, hz * 2, 0.3, 0.006, 0.04);
    v.Partial(start, 0.13, hz * 3, hz * 3, 0.12, 0.006, 0.03);
  }
  v.Finish(0.6, 0.02);
  return v.Wave();
}

// A button has done its work: a crisp bright pip.
QByteArray ButtonClick() { return ToneWithOctave(0.065, 1320, 1320, 0.25, 0.001, 0.016, 0.008, 0.5, 0.008); }

}  // namespace artwork
