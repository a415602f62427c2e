#include "engine/Game.h"

namespace vorpane {

Game::Game(Shell &shell, Display *display) : shell_(&shell), display_(display) {
  State.BoardLetters = {};
  for (int r = 1; r <= BoardSize; ++r) SetRowText(State.BoardLetters, r, EmptyRow);
  State.TurnStartLetters = State.BoardLetters;
}

}  // namespace vorpane
