/*
 * Builds the four game buttons from Rows as children of the window, each at one corner of a box
 * that takes its columns from the notebook area and its rows from the rack area, and lets the turn
 * loop show, hide, enable and repaint DONE, PASS and HINT.
 */
#include "app/GameButtons.h"

#include "controls/Hint.h"
#include "app/BoardGeometry.h"

namespace vorpane {

namespace {

struct ButtonRow {
  const char *caption;
  const char *hint;
  bool visible;
  bool right;   // at the notebook area's right edge, else its left
  bool bottom;  // at the rack area's bottom, else its top
};

// Rows is stored by the GameButton value that Button() casts to an index, so its order must stay
// Done, Pass, Hint, Help; only HELP starts visible.
constexpr std::array<ButtonRow, 4> Rows{{
    {"DONE", "Player turn done", false, false, false},
    {"PASS", "Exchange tiles or pass", false, true, false},
    {"HINT", "Suggest a word", false, false, true},
    {"HELP", "Display help file", true, true, true},
}};

}  // namespace

GameButtons::GameButtons(QWidget &window, const QImage &smallStrip, const bool &busy) {
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const ButtonRow &row = Rows[i];
    auto *button = new TNbButton(smallStrip, busy, &window);
    button->setObjectName(QString::fromLatin1(row.caption));
    button->SetCaption(QString::fromLatin1(row.caption));
    SetHint(*button, QString::fromLatin1(row.hint));
    // The notebook's right edge is 469 + 226 = 695, so a right button sits at 685 minus its width,
    // and a left one at 479.
    const int left = row.right ? NotebookArea.left() + NotebookArea.width() - button->width() - 10
                               : NotebookArea.left() + 10;
    // The rack's bottom is 468 + 62 = 530, so a bottom button sits at 525 minus its height, and a
    // top one at 473.
    const int top = row.bottom ? RackArea.top() + RackArea.height() - button->height() - 5 : RackArea.top() + 5;
    button->move(left, top);
    button->setVisible(row.visible);
    buttons_[i] = button;
  }
}

TNbButton *GameButtons::ButtonFor(GameControl control) {
  switch (control) {
    case GameControl::Done: return &Button(GameButton::Done);
    case GameControl::Pass: return &Button(GameButton::Pass);
    case GameControl::Hint: return &Button(GameButton::Hint);
    // HELP and every other control give null, so the display calls leave them alone.
    default: return nullptr;
  }
}

void GameButtons::EnableControl(GameControl control, bool enabled) {
  if (TNbButton *button = ButtonFor(control)) button->setEnabled(enabled);
}

void GameButtons::ShowControl(GameControl control, bool visible) {
  if (TNbButton *button = ButtonFor(control)) button->setVisible(visible);
}

void GameButtons::Flush() {
  for (TNbButton *button : buttons_)
    if (button->isVisible()) button->repaint();
}

}  // namespace vorpane
