// Filling, searching, emptying and exchanging the rack of the seat to move.
#pragma once

#include <string>

namespace vorpane {

class Game;

void RefillRack(Game &game, bool playSound);
// First slot 1..7 holding code (space finds the first empty slot), 0 if none.
int FindInRack(const Game &game, unsigned char code);
// A lower-case letter (laid with a blank) clears the first '@'.
void RemoveFromRack(Game &game, unsigned char letter);
// The tiles a computer seat puts back from rack: the rack with the kept slots as spaces
// (blanks and S stay; no more leave than a bag of bagCount can replace).
std::string ComputerDiscards(const std::string &rack, int bagCount);
// The computer's exchange; returns the tiles put back in the bag.
std::string ExchangeAllTiles(Game &game);
// Whether a rack holds any tile at all.
inline bool RackHoldsTile(const std::string &rack) { return rack.find_first_not_of(' ') != std::string::npos; }

}  // namespace vorpane
