// The game's voice for a screen reader: a notification that shows with each thing to
// say, which is how a reader such as Orca is told news that is not where the focus is.
// What is said within a moment is said once, together; a tile's news gives way to any
// other said with it, and a hint's tiles, laid one by one after it, are spoken as the
// hint and not again. Nothing is built or sent
// while no reader listens, but the last words are kept, for the tests.
#pragma once

#include <QString>
#include <QStringList>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace vorpane {

class Announcer : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Tile, Move, News, Hint };

  // A point-sized, unpainted child of window, under everything.
  explicit Announcer(QWidget &window);

  void Say(const QString &text, Kind kind = Kind::News);
  // What was said last, as the reader got it.
  const QString &LastSaid() const { return said_; }
  // Says at once what waits (the tests, and before a long wait).
  void SayNow();

 private:
  struct Waiting {
    QString text;
    Kind kind;
  };
  QList<Waiting> waiting_;
  QString said_;
  QTimer timer_;
  QElapsedTimer sinceHint_;
};

}  // namespace vorpane
