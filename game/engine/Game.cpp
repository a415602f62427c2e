/*
 * Builds the game object: the move-check and finder scratch are made first so the Check and Finder
 * references can bind to them, and every board row starts empty.
 */
#include "engine/Game.h"

#include "engine/GameScratch.h"

namespace vorpane {

Game::Game(Shell &shell, Display *display)
    : check_(std::make_unique<MoveCheckState>()),
      finder_(std::make_unique<WordFinderState>()),
      Check(*check_),
      Finder(*finder_),
      shell_(&shell),
      display_(display) {
  State.BoardLetters = {};
  for (int r = 1; r <= BoardSize; ++r) SetRowText(State.BoardLetters, r, EmptyRow);
  State.TurnStartLetters = State.BoardLetters;
}

Game::~Game() = default;

}  // namespace vorpane
