/*
 * Polls the cursor every 100 ms between Start and Stop, and ends at the first tick that finds it
 * outside the widget.
 */
#include "controls/HoverPoll.h"

#include <QCursor>
#include <QWidget>

namespace vorpane {

HoverPoll::HoverPoll(QWidget &widget, std::function<void()> left)
    : widget_(widget), left_(std::move(left)) {
  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, &HoverPoll::Tick);
}

void HoverPoll::Start() { timer_.start(); }

void HoverPoll::Stop() { timer_.stop(); }

void HoverPoll::Tick() {
  if (widget_.rect().contains(widget_.mapFromGlobal(QCursor::pos()))) return;
  // The timer is stopped before the callback, so the callback runs once per poll and may start a
  // new one.
  timer_.stop();
  if (left_) left_();
}

}  // namespace vorpane
