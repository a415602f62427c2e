// JSON text for the commands' one-line results and the self-play transcript.
#pragma once

#include <string>

#include "engine/GameState.h"

namespace vorpane::cli {

// A JSON string literal: quotes and backslashes escaped, control and non-ASCII bytes as \u00XX.
std::string JsonString(const std::string &text);
// A JSON array of the first count strings of items.
std::string JsonStringList(const std::string *items, int count);
// A found move as solve prints it: {"score":..,"word":..,"row":..,"col":..,"direction":..,
// "cross":[..],"tiles":..}, or {"score":0} for none.
std::string MoveJson(const TBestMove &move);

}  // namespace vorpane::cli
