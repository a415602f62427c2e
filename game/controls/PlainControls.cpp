/*
 * Sets up the three adjusted controls and appends lines to a list with one immediate repaint.
 */
#include "controls/PlainControls.h"

#include <QScrollBar>

namespace vorpane {

TNEdit::TNEdit(QWidget *parent) : QLineEdit(parent) { setAlignment(Qt::AlignCenter); }

TNTrackBar::TNTrackBar(QWidget *parent) : WithoutFocusHandling(Qt::Horizontal, parent) {}

TNListBox::TNListBox(QWidget *parent) : WithoutFocusHandling(parent) {
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void AddListLine(QListWidget &list, const QString &text) {
  // Updates stay off while the line is added and scrolled, so one repaint shows both; with
  // per-item scrolling one step is one line.
  list.setUpdatesEnabled(false);
  list.addItem(text);
  QScrollBar *bar = list.verticalScrollBar();
  bar->setValue(bar->value() + 1);
  list.setUpdatesEnabled(true);
  list.repaint();
}

}  // namespace vorpane
