#include "views/BoardKeys.h"

#include "controls/AccessibleNotice.h"
#include "controls/KeyClick.h"
#include "engine/Game.h"
#include "engine/TableMoves.h"
#include "views/BlankPicker.h"
#include "views/BoardBack.h"

namespace vorpane {

namespace {

// 'A'..'Z' for a plain letter key (either case, no Ctrl or Alt), else 0.
unsigned char LetterOf(const QKeyEvent &event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  const int key = event.key();
  return key >= Qt::Key_A && key <= Qt::Key_Z ? static_cast<unsigned char>('A' + (key - Qt::Key_A)) : 0;
}

bool Plain(const QKeyEvent &event) {
  return (event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
}

}  // namespace

BoardKeys::BoardKeys(Game &game, TBoardBack &board, TBlankPicker &picker)
    : game_(game), board_(board), picker_(picker) {
  // A click on the board takes the keys back from a page's slider or list.
  board_.setFocusPolicy(Qt::ClickFocus);
}

bool BoardKeys::Accepting() const { return board_.isEnabled() && TypingAccepted(game_.State); }

void BoardKeys::ShowFrame() {
  frameWanted_ = true;
  const BoardCursor &cursor = play_.Cursor();
  board_.ShowCursorFrame(CursorFrame{cursor.Row, cursor.Col, cursor.Down, play_.BlankAwaited()});
  // A screen reader reads the framed square as the focused cell.
  if (board_.hasFocus()) NotifyAccessible(&board_, QAccessible::Focus, (cursor.Row - 1) * BoardSize + cursor.Col - 1);
}

void BoardKeys::EnableControl(GameControl control, bool enabled) {
  if (control != GameControl::BoardView) return;
  const GameState &s = game_.State;
  // Enabled for a person's turn (the turn's own flags are set just after).
  const bool personsTurn = enabled && s.GameInProgress && s.PlayerKinds[s.CurrentPlayer] == pkHuman;
  // The keys went to nobody when the board was disabled; the person's turn brings them back.
  if (personsTurn && !board_.window()->focusWidget())
    board_.setFocus(Qt::OtherFocusReason);
  if (personsTurn && frameWanted_)
    ShowFrame();
  else if (!enabled)
    board_.ShowCursorFrame(std::nullopt);
}

bool BoardKeys::PickBlankLetter(unsigned char letter) {
  if (!picker_.isVisible()) return false;
  // The picker's own button, so the letter counts exactly as a click on it would.
  ClickForKey(picker_.Button(letter - 'A' + 1));
  return true;
}

bool BoardKeys::ExchangeKey(const QKeyEvent &event, unsigned char letter) {
  const GameState &s = game_.State;
  if (!s.ExchangeMode || !s.GameInProgress || s.TurnDone || s.PlayerKinds[s.CurrentPlayer] != pkHuman) return false;
  if (event.key() == Qt::Key_Backspace && Plain(event)) {
    ReturnDiscard(game_);
    return true;
  }
  const unsigned char tile = event.key() == Qt::Key_Question && Plain(event) ? '@' : letter;
  if (tile == 0) return false;
  TakeFromRackSlot(game_, RackSlotForTile(s.PlayerRacks[s.CurrentPlayer], tile));
  return true;
}

bool BoardKeys::KeyPress(const QKeyEvent &event) {
  const unsigned char letter = LetterOf(event);
  if (letter != 0 && PickBlankLetter(letter)) return true;
  if (ExchangeKey(event, letter)) return true;
  if (!Accepting()) return false;
  switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
      if (!Plain(event) || (event.modifiers() & Qt::ShiftModifier)) return false;
      static constexpr CursorStep steps[] = {CursorStep::Left, CursorStep::Up, CursorStep::Right, CursorStep::Down};
      play_.MoveCursor(steps[event.key() - Qt::Key_Left]);
      break;
    }
    case Qt::Key_Space:
      if (!Plain(event)) return false;
      play_.TurnDirection();
      break;
    case Qt::Key_Question:
      if (!Plain(event)) return false;
      play_.AwaitBlank(true);
      break;
    case Qt::Key_Backspace:
      if (!Plain(event)) return false;
      if (play_.BlankAwaited())
        play_.AwaitBlank(false);
      else
        play_.TakeBackLast(game_);
      break;
    case Qt::Key_Escape:
      if (!Plain(event)) return false;
      play_.TakeBackAll(game_);
      break;
    default:
      if (letter == 0) return false;
      play_.TypeLetter(game_, letter);
      break;
  }
  ShowFrame();
  return true;
}

}  // namespace vorpane
