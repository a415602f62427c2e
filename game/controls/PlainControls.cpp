#include "controls/PlainControls.h"

#include <QScrollBar>

namespace vorpane {

TNEdit::TNEdit(QWidget *parent) : QLineEdit(parent) { setAlignment(Qt::AlignCenter); }

TNTrackBar::TNTrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}

// Focus arrives but nothing reacts to it.
void TNTrackBar::focusInEvent(QFocusEvent *) {}

TNListBox::TNListBox(QWidget *parent) : QListWidget(parent) {
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void TNListBox::focusInEvent(QFocusEvent *) {}

void AddListLine(QListWidget &list, const QString &text) {
  list.setUpdatesEnabled(false);
  list.addItem(text);
  QScrollBar *bar = list.verticalScrollBar();
  bar->setValue(bar->value() + 1);
  list.setUpdatesEnabled(true);
  list.repaint();
}

}  // namespace vorpane
