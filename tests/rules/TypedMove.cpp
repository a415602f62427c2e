#include "TypedMove.h"

#include <sstream>

#include "engine/MoveCheck.h"
#include "engine/MoveInput.h"

using namespace vorpane;

namespace rules_test {

int CheckTypedMove(Game &game, HeadlessShell &shell, const std::vector<std::string> &items, std::string &error,
                   bool ctrlHeld) {
  std::vector<TilePlacement> placements;
  if (!ParseTilePlacements(items, placements, error)) return -1;
  if (!LayPendingTiles(game, placements, error)) return -1;
  for (char letter : BlankLettersInAskOrder(placements)) shell.blankLetters.push_back(static_cast<unsigned char>(letter));
  CheckMove(game, ctrlHeld);
  return game.State.MoveErrorCode;
}

std::vector<std::string> SplitMoves(const std::string &moves) {
  std::vector<std::string> items;
  std::istringstream in(moves);
  std::string item;
  while (in >> item) items.push_back(item);
  return items;
}

}  // namespace rules_test
