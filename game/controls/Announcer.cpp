#include "controls/Announcer.h"

#include <QAccessibleEvent>

namespace vorpane {

namespace {

// Long enough to gather a turn's news, short enough to follow a key at once.
constexpr int GatherMs = 120;
// How long a hint's tiles take to be laid, at most.
constexpr int HintTilesMs = 3000;

}  // namespace

Announcer::Announcer(QWidget &window) : QWidget(&window) {
  setObjectName(QStringLiteral("Announcer"));
  setAccessibleName(QStringLiteral("Game news"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  lower();
  timer_.setSingleShot(true);
  timer_.setInterval(GatherMs);
  connect(&timer_, &QTimer::timeout, this, &Announcer::SayNow);
}

void Announcer::Say(const QString &text, Kind kind) {
  const QString trimmed = text.simplified();
  if (trimmed.isEmpty()) return;
  waiting_.append({trimmed, kind});
  if (!timer_.isActive()) timer_.start();
}

void Announcer::SayNow() {
  timer_.stop();
  if (waiting_.isEmpty()) return;
  bool onlyTiles = true, anySheet = false;
  for (const Waiting &w : waiting_) {
    onlyTiles = onlyTiles && w.kind == Kind::Tile;
    anySheet = anySheet || w.kind == Kind::News;
    if (w.kind == Kind::Hint) sinceHint_.start();
  }
  if (onlyTiles && sinceHint_.isValid() && sinceHint_.elapsed() < HintTilesMs) {
    waiting_.clear();
    return;
  }
  QStringList parts;
  for (const Waiting &w : waiting_) {
    if (w.kind == Kind::Tile && !onlyTiles) continue;
    // A move told by its seat's news needs no second telling.
    if (w.kind == Kind::Move && anySheet) continue;
    if (!parts.contains(w.text)) parts.append(w.text);
  }
  waiting_.clear();
  said_ = parts.join(QStringLiteral(". "));
  setAccessibleName(said_);
  if (!QAccessible::isActive()) return;
  // A reader speaks a notification as it shows.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace vorpane
