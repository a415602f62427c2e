#include "PositionArgs.h"

#include <cstdio>

#include "engine/Game.h"
#include "engine/SavedGame.h"

namespace vorpane::cli {

bool ParsePositionArgs(const Args &args, PositionArgs &out, std::string &error) {
  out = PositionArgs{};
  bool haveGame = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    if (arg == "--lexicon") {
      if (i + 1 >= args.size()) {
        error = "--lexicon needs a file";
        return false;
      }
      out.lexicon = args[++i];
    } else if (!haveGame && arg.rfind("--", 0) == 0) {
      error = "unknown option '" + arg + "'";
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
  const LexiconLoadResult loaded = game.Lexicon.LoadLexicon(args.lexicon);
  if (!loaded.ok) {
    error = loaded.message.empty() ? "cannot load lexicon \"" + args.lexicon + "\"" : loaded.message;
    return false;
  }
  if (!LoadGameFile(game, args.gameFile, error, false)) {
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

std::string JsonString(const std::string &text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c >= 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string JsonStringList(const std::string *items, int count) {
  std::string out = "[";
  for (int i = 0; i < count; ++i) {
    if (i > 0) out += ",";
    out += JsonString(items[i]);
  }
  return out + "]";
}

}  // namespace vorpane::cli
