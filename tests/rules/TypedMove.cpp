/*
 * Runs a typed move the way the command-line check does. It parses the items, lays them as pending
 * tiles, queues the blanks' letters on the headless shell and runs CheckMove. It returns the
 * move's error code, or -1 with the parse or lay message in error. SplitMoves turns a
 * space-separated string into those items.
 */
#include "TypedMove.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/MoveCheck.h"
#include "engine/MoveInput.h"

using namespace vorpane;

namespace rules_test {

int CheckTypedMove(Game &game, HeadlessShell &shell, const std::vector<std::string> &items, std::string &error,
                   bool ctrlHeld) {
  const Result<std::vector<TilePlacement>> parsed = ParseTilePlacements(items);
  error = parsed.message();
  if (!parsed.ok()) return -1;
  const std::vector<TilePlacement> &placements = parsed.value();
  const Result<> laid = LayPendingTiles(game, placements);
  error = laid.message();
  if (!laid.ok()) return -1;
  for (char letter : BlankLettersInAskOrder(placements)) shell.blankLetters.push_back(static_cast<unsigned char>(letter));
  const MoveOutcome outcome = CheckMove(game, ctrlHeld);
  // What the check returns and the code the display shows say the same.
  EXPECT_EQ(MoveErrorCodeOf(outcome), game.State.MoveErrorCode);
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
