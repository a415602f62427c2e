/*
 * Shared argument handling for commands that work on a saved position. ParsePositionArgs splits
 * the arguments into the lexicon, the game file and the rest. LoadPosition then loads both files
 * into a Game and turns each failure into a one-line message.
 */
#include "PositionArgs.h"

#include "engine/Game.h"
#include "engine/SavedGame.h"
#include "base/Text.h"

namespace vorpane::cli {

bool ParsePositionArgs(const Args &args, PositionArgs &out, std::string &error) {
  // Resetting out means nothing from an earlier call survives into this one.
  out = PositionArgs{};
  bool haveGame = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    // --lexicon is accepted anywhere, even after the game file, and a later one replaces an
    // earlier one.
    if (arg == "--lexicon") {
      if (i + 1 >= args.size()) {
        error = "--lexicon needs a file";
        return false;
      }
      out.lexicon = args[++i];
    } else if (!haveGame && arg.rfind("--", 0) == 0) {
      error = "unknown option '" + Excerpt(arg) + "'";
      return false;
    } else if (!haveGame) {
      out.gameFile = arg;
      haveGame = true;
    } else {
      out.rest.push_back(arg);
    }
  }
  if (out.lexicon.empty()) {
    error = "missing --lexicon FILE.vr1";
    return false;
  }
  if (!haveGame) {
    error = "missing the saved game GAME.vr2";
    return false;
  }
  return true;
}

bool LoadPosition(Game &game, const PositionArgs &args, std::string &error) {
  const Result<> loaded = game.Lexicon.LoadLexicon(args.lexicon);
  if (!loaded.ok()) {
    // An empty message from the loader is replaced by one that names the file.
    error = loaded.message().empty() ? "cannot load lexicon \"" + args.lexicon + "\"" : loaded.message();
    return false;
  }
  const Result<> position = LoadGameFile(game, args.gameFile, false);
  if (!position.ok()) {
    error = position.message();
    if (error.empty()) error = "cannot load saved game \"" + args.gameFile + "\"";
    // One line: the game's own message may hold line breaks for a message box.
    for (char &ch : error)
      if (ch == '\r' || ch == '\n') ch = ' ';
    return false;
  }
  // A turn begins from the board as it stands.
  game.State.TurnStartLetters = game.State.BoardLetters;
  return true;
}

}  // namespace vorpane::cli
