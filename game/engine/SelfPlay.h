// Computer-only games through the real turn loop, for the command-line tool, the tests
// and the benchmarks. Runs on any shell; on a HeadlessShell nothing really sleeps.
#pragma once

namespace vorpane {

class Game;
class TurnObserver;

// Seats 1..seats become computer seats of the given level (the rest are off), with
// neutral personalities, PlayFast on, sound effects off, AutoTile on and no time limit.
void SetUpComputerSeats(Game &game, int seats, int level);
// Starts a game and plays it to its end; false when it was abandoned.
bool PlayComputerGame(Game &game, TurnObserver *observer = nullptr);

}  // namespace vorpane
