// Standard controls with one change each: a centred edit, and a track bar and a list box
// that take no part in focus handling (no focus frame, no scrolling to a focus item).
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QString>

namespace vorpane {

class TNEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TNEdit(QWidget *parent = nullptr);
  int Tag = 0;
};

// A standard control whose focus arrives but to which nothing reacts.
template <typename Control>
class WithoutFocusHandling : public Control {
 public:
  using Control::Control;
  int Tag = 0;

 protected:
  void focusInEvent(QFocusEvent *) override {}
};

class TNTrackBar : public WithoutFocusHandling<QSlider> {
  Q_OBJECT
 public:
  explicit TNTrackBar(QWidget *parent = nullptr);
};

class TNListBox : public WithoutFocusHandling<QListWidget> {
  Q_OBJECT
 public:
  explicit TNListBox(QWidget *parent = nullptr);
};

// Appends text to a running list and scrolls it on by one line, then repaints at once.
void AddListLine(QListWidget &list, const QString &text);

}  // namespace vorpane
