// Engine-side shell services: the pacing rules of sounds and waits, the folders, and
// number text. The platform work itself goes through the Shell port.
#pragma once

#include <string>

namespace vorpane {

class Game;

// Plays a WAVE resource with the game's rules: nothing at all once the game is being
// abandoned; asynchronous for a computer seat under PlayFast; a synchronous play lasts
// at least 120 ms even with sound effects off.
void PlaySound(Game &game, const std::string &name, bool asynchronous);
// Sleeps ms in 100 ms steps, letting window events run before each step; ends early
// once the game is being abandoned.
void Wait(Game &game, int ms);
std::string IntToText(int n);

// The program's folder from its own path, with a trailing separator.
std::string FolderOf(const std::string &path);
// Copies any lexicon shipped beside the program into the data folder when it is missing there.
void InstallShippedLexicons(Game &game);

}  // namespace vorpane
