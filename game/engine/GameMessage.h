// The one way the engine shows a transient message: the status panel's message strip
// (in the seat colour, red for an alert), hidden again by the board timer after five
// seconds. An alert also plays the refusal sound.
#pragma once

#include <string>

namespace vorpane {

class Game;

constexpr int GameMessageTicks = 10;  // half-second board-timer ticks

// In the current seat's colour.
void ShowGameMessage(Game &game, const std::string &text, bool alert = false);
// In the colour of the seat the message is about.
void ShowSeatMessage(Game &game, int seat, const std::string &text);

}  // namespace vorpane
