// The seven option switches of the Options page, by number 1..7 in the order of
// TGameOptions, and what switching one changes at once while a game runs.
#pragma once

#include <array>

#include "engine/GameState.h"

namespace vorpane {

class Game;

constexpr int OptionSwitchCount = 7;
// Captions 1..7 (index 0 unused).
extern const std::array<const char *, OptionSwitchCount + 1> OptionCaptions;

bool OptionIsOn(const TGameOptions &options, int option);
// Sets the option; during a game "See player tiles" repaints the rack face up or down,
// "Player time limit" starts or stops the turn countdown (clearing the status line when
// it stops), and "Hints enabled" shows HINT only while hints are left.
void SwitchGameOption(Game &game, int option, bool on);

}  // namespace vorpane
