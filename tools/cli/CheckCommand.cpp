// check: runs the move check on tiles laid from the current seat's rack.
#include <iostream>
#include <vector>

#include "CliCommands.h"
#include "CliInput.h"
#include "Json.h"
#include "PositionArgs.h"
#include "engine/Game.h"
#include "engine/GameScratch.h"
#include "engine/MoveCheck.h"
#include "engine/MoveInput.h"
#include "shell/HeadlessShell.h"

namespace vorpane::cli {

// Parsing can succeed and still leave no tile arguments. That case gets its own message, and both
// failures print the usage to stdout before the one stderr line.
int CheckCommand(const Args &args) {
  PositionArgs position;
  std::string error;
  const bool parsed = ParsePositionArgs(args, position, error);
  if (parsed && position.rest.empty()) error = "no tiles given (R,C,X ...)";
  if (!parsed || position.rest.empty()) {
    std::cout << "usage: vorpane-cli check --lexicon FILE.vr1 GAME.vr2 R,C,X ...\n"
                 "  R and C 1..10; X a letter A-Z, or @x for a blank standing for x\n";
    return BadInput("check: " + error);
  }
  const Result<std::vector<TilePlacement>> parsedTiles = ParseTilePlacements(position.rest);
  if (!parsedTiles.ok()) return BadInput("check: " + parsedTiles.message());
  const std::vector<TilePlacement> &placements = parsedTiles.value();

  HeadlessShell shell;
  Game game(shell);
  if (!LoadPosition(game, position, error)) return BadInput("check: " + error);
  const Result<> laid = LayPendingTiles(game, placements);
  if (!laid.ok()) return BadInput("check: " + laid.message());
  // The blank letters are queued on the headless shell in the order the check asks for them, so
  // the check's questions about blanks are answered from this list.
  for (const char letter : BlankLettersInAskOrder(placements))
    shell.blankLetters.push_back(static_cast<unsigned char>(letter));

  GameState &s = game.State;
  // The best move and the time-out flag are cleared first, so what is printed comes only from this
  // check.
  s.BestMove.Reset();
  s.TimeOut = false;
  const int code = MoveErrorCodeOf(CheckMove(game));
  const TBestMove &move = s.BestMove;
  // On a non-zero code the score is 0, the word is the line word the check collected and the cross
  // list is empty; the command itself still exits 0.
  std::cout << "{\"code\":" << code << ",\"score\":" << (code == 0 ? move.Score : 0)
            << ",\"word\":" << JsonString(code == 0 ? move.Word : game.Check.LineWord)
            << ",\"cross\":" << JsonStringList(move.CrossWords.data(), code == 0 ? move.CrossCount : 0) << "}\n";
  return 0;
}

}  // namespace vorpane::cli
