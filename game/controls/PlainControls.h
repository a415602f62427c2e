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

class TNTrackBar : public QSlider {
  Q_OBJECT
 public:
  explicit TNTrackBar(QWidget *parent = nullptr);
  int Tag = 0;

 protected:
  void focusInEvent(QFocusEvent *event) override;
};

class TNListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit TNListBox(QWidget *parent = nullptr);
  int Tag = 0;

 protected:
  void focusInEvent(QFocusEvent *event) override;
};

// Appends text to a running list and scrolls it on by one line, then repaints at once.
void AddListLine(QListWidget &list, const QString &text);

}  // namespace vorpane
