// Calls back on a mouse press anywhere in the application but on one widget. Installed
// on the application only while something must end on such a press (an open edit).
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

namespace vorpane {

class PressElsewhere : public QObject {
 public:
  PressElsewhere(const QWidget &keep, std::function<void()> onPress, QObject *parent)
      : QObject(parent), keep_(keep), onPress_(std::move(onPress)) {}

  // beginning: the press that began what must end, if any. A press a widget does not
  // take travels on to its parents as new events with the same time and place; those are
  // not a press elsewhere.
  void Start(const QMouseEvent *beginning) {
    beginning_ = beginning ? std::make_pair(beginning->timestamp(), beginning->globalPosition())
                           : std::make_pair(quint64{0}, QPointF(-1e9, -1e9));
    if (qApp) qApp->installEventFilter(this);
  }
  void Stop() {
    if (qApp) qApp->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType() || watched == &keep_) return false;
    const auto *press = static_cast<const QMouseEvent *>(event);
    if (press->timestamp() == beginning_.first && press->globalPosition() == beginning_.second) return false;
    onPress_();
    return false;
  }

 private:
  const QWidget &keep_;
  std::function<void()> onPress_;
  std::pair<quint64, QPointF> beginning_;
};

}  // namespace vorpane
