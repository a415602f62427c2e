// Clicks a notebook tab where a person would: in the middle of the rows that select it.
#pragma once

#include <QTest>

#include "controls/KzTabPage.h"

namespace testsupport {

inline void ClickTabMiddle(vorpane::TkzTabPage &tabs, int page) {
  int first = -1, last = -1;
  for (int y = 0; y < tabs.height(); ++y) {
    if (tabs.HitTest(y) != page) continue;
    if (first < 0) first = y;
    last = y;
  }
  QTest::mouseClick(&tabs, Qt::LeftButton, Qt::NoModifier, QPoint(9, (first + last) / 2));
}

}  // namespace testsupport
