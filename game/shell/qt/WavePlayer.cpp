/*
 * Plays embedded WAVE resources through QSoundEffect while timing them on its own clock. Each
 * sound's length is read from its RIFF header when it is first loaded. Play marks the player busy
 * until that many milliseconds have passed and refuses other plays until then. Find loads and
 * caches each resource by name, and remembers a failure as an entry without an effect. Queue adds
 * names to a list. PlayQueued, run again by a single-shot timer, starts them one at a time once
 * the busy time and a 120 ms spacing have both passed.
 */
#include "shell/qt/WavePlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <QtEndian>
#include <algorithm>

namespace vorpane {

int WaveDurationMs(const QByteArray &bytes) {
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return -1;
  const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
  quint32 byteRate = 0;
  qsizetype at = 12;
  // Walks the chunks, each an 8-byte id and size, with odd sizes padded to an even length.
  while (at + 8 <= bytes.size()) {
    const QByteArray id = bytes.mid(at, 4);
    const quint32 size = u32(at + 4);
    if (id == "fmt " && size >= 16 && at + 8 + 16 <= bytes.size()) {
      if (qFromLittleEndian<quint16>(bytes.constData() + at + 8) != 1) return -1;  // PCM only
      // The byte rate sits 8 bytes into the fmt body. A data chunk of 88200 bytes at a byte rate
      // of 44100 gives 2000 ms.
      byteRate = u32(at + 8 + 8);
    } else if (id == "data") {
      // A data chunk that comes before any fmt chunk makes the file unreadable here.
      if (byteRate == 0) return -1;
      // The size is limited to the bytes actually present, so a cut-off file gives a shorter
      // length.
      const qint64 available = std::min<qint64>(size, bytes.size() - (at + 8));
      return static_cast<int>(available * 1000 / byteRate);
    }
    at += 8 + static_cast<qsizetype>(size) + (size & 1);
  }
  return -1;
}

WavePlayer::WavePlayer(int deviceAvailable, QObject *parent) : QObject(parent) {
  device_ = deviceAvailable < 0 ? !QMediaDevices::audioOutputs().isEmpty() : deviceAvailable != 0;
  elapsed_.start();
  clock = [this] { return elapsed_.elapsed(); };
  queueTimer_.setSingleShot(true);
  queueTimer_.setTimerType(Qt::PreciseTimer);
  connect(&queueTimer_, &QTimer::timeout, this, &WavePlayer::PlayQueued);
}

WavePlayer::~WavePlayer() = default;

WavePlayer::Sound *WavePlayer::Find(const QString &name) {
  auto it = sounds_.find(name);
  // An entry without an effect is an earlier failure; it returns null without opening the file
  // again.
  if (it != sounds_.end()) return it->second.effect ? &it->second : nullptr;
  // The entry is created before loading, so a failed load stays cached as a failure.
  Sound &sound = sounds_[name];
  const QString path = QStringLiteral(":/WAVE/") + name;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  sound.durationMs = WaveDurationMs(file.readAll());
  if (sound.durationMs < 0) return nullptr;
  sound.effect = std::make_unique<QSoundEffect>();
  sound.effect->setSource(QUrl(QStringLiteral("qrc") + path));
  return &sound;
}

bool WavePlayer::Play(const QString &name, bool asynchronous) {
  if (!device_) return false;
  // A sound still playing is not interrupted; the new one is skipped.
  if (clock() < busyUntil_) return false;
  Sound *sound = Find(name);
  if (!sound) return false;
  sound->effect->play();
  busyUntil_ = clock() + sound->durationMs;
  emit started(name);
  if (!asynchronous) {
    // Audio runs on timers of this thread, so the wait lets those through but keeps
    // the person's clicks queued until the sound is over, as a blocking play would.
    while (clock() < busyUntil_) {
      // Timer and audio events still run, but user input waits until the sound's time is over.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      QThread::msleep(5);
    }
  }
  return true;
}

void WavePlayer::Queue(const QString &name) {
  if (!device_ || !Find(name)) return;
  queue_.push_back(name);
  // A running timer means PlayQueued is already scheduled and will reach the new name.
  if (!queueTimer_.isActive()) PlayQueued();
}

void WavePlayer::PlayQueued() {
  if (queue_.empty()) return;
  const qint64 now = clock();
  const qint64 due = std::max(queueFreeAt_, busyUntil_);
  if (now < due) {
    queueTimer_.start(static_cast<int>(due - now));
    return;
  }
  const QString name = queue_.front();
  queue_.pop_front();
  Play(name, true);
  // Spacing example: a 300 ms sound started at 1000 frees the queue at 1300, and a 50 ms one frees
  // it at max(1050, 1120), which is 1120.
  queueFreeAt_ = std::max(busyUntil_, now + 120);
  if (!queue_.empty()) queueTimer_.start(static_cast<int>(queueFreeAt_ - now));
}

}  // namespace vorpane
