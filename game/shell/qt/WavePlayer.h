// Plays the embedded WAVE resources with Qt Multimedia. Our own clock decides whether a
// sound is still playing and how long a synchronous play lasts: the device is never
// asked, because without a sound server it reports a sound as playing for ever. With no
// output device every play is skipped at once.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <deque>
#include <memory>

class QSoundEffect;

namespace vorpane {

// Length in ms of a RIFF WAVE PCM file, or -1 when it is not one.
int WaveDurationMs(const QByteArray &bytes);

class WavePlayer : public QObject {
  Q_OBJECT
 public:
  // deviceAvailable: -1 asks Qt Multimedia, 0 or 1 forces the answer (tests).
  explicit WavePlayer(int deviceAvailable = -1, QObject *parent = nullptr);
  ~WavePlayer() override;

  bool DeviceAvailable() const { return device_; }
  // Starts the sound; a synchronous play returns when it has ended. Skipped when there
  // is no device, the resource is missing, or an earlier sound has not ended yet.
  // Returns whether it started.
  bool Play(const QString &name, bool asynchronous);
  // Plays the sound once those queued before it are over, each heard for its length and
  // at least 120 ms, as synchronous plays would be; returns at once, so an input handler
  // that lays or takes back several tiles is heard tile by tile without waiting.
  void Queue(const QString &name);

  // Milliseconds on the player's own clock; tests may replace it.
  std::function<qint64()> clock;

 signals:
  // A sound began to play.
  void started(const QString &name);

 private:
  struct Sound {
    std::unique_ptr<QSoundEffect> effect;
    int durationMs = 0;
  };
  Sound *Find(const QString &name);
  void PlayQueued();

  bool device_ = false;
  QElapsedTimer elapsed_;
  qint64 busyUntil_ = 0;
  std::map<QString, Sound> sounds_;
  std::deque<QString> queue_;
  QTimer queueTimer_;
  // When the next queued sound may start.
  qint64 queueFreeAt_ = 0;
};

}  // namespace vorpane
