/*
 * Builds JSON text by hand for the commands' output lines. Strings are escaped byte by byte, so
 * every byte ends up in a form JsonRead's parser turns back into the same byte.
 */
#include "Json.h"

#include <algorithm>
#include <cstdio>

namespace vorpane::cli {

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

std::string MoveJson(const TBestMove &move) {
  // A score of zero or below stands for no move, so only the score is written.
  if (move.Score <= 0) return "{\"score\":0}";
  return "{\"score\":" + std::to_string(move.Score) + ",\"word\":" + JsonString(move.Word) +
         ",\"row\":" + std::to_string(move.Row) + ",\"col\":" + std::to_string(move.Col) +
         ",\"direction\":" + std::to_string(static_cast<int>(move.Direction)) +
         ",\"cross\":" + JsonStringList(move.CrossWords.data(), std::min(move.CrossCount, MaxCrossWords)) +
         ",\"tiles\":" + std::to_string(move.TilesLaid) + "}";
}

}  // namespace vorpane::cli
