// The turns of a self-play transcript (selfplay --transcript) with the position each
// began from: the board the line before left, or an empty one for a game's first turn.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "engine/TurnHistory.h"

namespace vorpane::cli {

class TurnChecker;

struct TranscriptGame {
  long long Number = 0;
  std::vector<PlayedTurn> Turns;
  std::vector<long long> TurnNumbers;  // the "turn" of each line
};

// Reads every line; false with "line N: why" when one cannot be used (a match transcript,
// which holds no boards, among them), when a turn could not have been played (checked by
// checker), or when there is no turn at all.
bool ReadTranscript(std::istream &in, TurnChecker &checker, std::vector<TranscriptGame> &games, std::string &error);

}  // namespace vorpane::cli
