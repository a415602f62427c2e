// HINT pressed again in the same turn, with the board and rack as the last hint left
// them, steps through the ten best moves of the search the first press ran (then round
// again), without searching again. Anything else that changes the board or the rack
// sends the next press back to a fresh search.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/GameState.h"

namespace vorpane {

class Game;

// Keeps moves (best first, moves[0] laid now) for stepping from the position as it stands.
void KeepHintSteps(Game &game, std::vector<TBestMove> moves);
// Whether the next HINT steps: a kept list and the position its last move left.
bool HintStepReady(const Game &game);
// Takes back the laid hint and lays the next kept move, with its rank in the message.
void StepHint(Game &game);
// The message of a hinted move: its rank ("2/10"), then the score, the word and crosses.
std::string HintMessageText(const TBestMove &move, std::size_t rank, std::size_t count);

}  // namespace vorpane
