// The game's sounds, one for each kind of event, and the one table of the resources
// that play them.
#pragma once

namespace vorpane {

enum class Sound {
  TileLaid,     // a tile lands on a board square
  TileAside,    // a rack tile put aside for an exchange
  TileToRack,   // a tile arrives on a rack
  TileToBag,    // tiles go back into the bag; the blank-letter prompt
  Refusal,      // a move error, an alert, a refused click
  ButtonUp,     // a game or page button released
};

// The WAVE resource of a sound: "WAVE1".."WAVE6".
constexpr const char *SoundResource(Sound sound) {
  constexpr const char *resources[] = {"WAVE1", "WAVE2", "WAVE3", "WAVE4", "WAVE5", "WAVE6"};
  return resources[static_cast<int>(sound)];
}

}  // namespace vorpane
