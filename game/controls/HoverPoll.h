// The hover scheme of the owner-drawn buttons: there is no leave event to rely on, so
// while the mouse is over a control a 100 ms timer polls the cursor until a tick finds
// it outside, then tells the control to drop its hot face.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace vorpane {

class HoverPoll : public QObject {
  Q_OBJECT
 public:
  // left runs once, on the first tick that finds the cursor outside widget.
  HoverPoll(QWidget &widget, std::function<void()> left);

  void Start();
  void Stop();
  bool Running() const { return timer_.isActive(); }
  // One tick of the poll, as the timer runs it.
  void Tick();

 private:
  QWidget &widget_;
  std::function<void()> left_;
  QTimer timer_;
};

}  // namespace vorpane
