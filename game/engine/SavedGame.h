// Saved games: a text file (".vr2"), one value per line, CR LF line ends, holding the
// whole game state with the texts of the score sheets, so a loaded game looks and
// plays on exactly as it was. A file is parsed and checked completely before any of
// it is applied, so a refused file leaves the game untouched.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Result.h"
#include "engine/GameState.h"

namespace vorpane {

class Game;

extern const char *const SavedGameFilter;        // "Saved game (*.vr2)|*.vr2"
extern const char *const SavedGameExtension;     // "vr2"

// Everything a saved game holds, as read from the file.
struct SavedGameRecord {
  std::int32_t SelectedDictionary = 0;
  bool FirstMove = false;
  LetterGrid BoardLetters{};
  LetterGrid TurnStartLetters{};
  HeightGrid BoardHeights{};
  std::string TileBag;
  std::int32_t BagCount = 0;
  std::int32_t TotalTiles = 0;
  double ElapsedDays = 0.0;
  std::string BestMoveText;
  PerSeat<std::string> PlayerRacks{};
  std::int32_t CurrentPlayer = 1;
  PerSeat<std::vector<std::string>> SheetLines{};
  PerSeat<std::string> PlayerNames{};
  PerSeat<TPlayerKind> PlayerKinds{};
  PerSeat<std::int32_t> LongWeight{};
  PerSeat<std::int32_t> OpenWeight{};
  PerSeat<std::int32_t> EasyLevel{};
  PerSeat<std::int32_t> PassCount{};
  PerSeat<std::int32_t> PlayerScores{};
  PerSeat<std::string> AverageText{};
  PerSeat<std::int32_t> BestMoveScore{};
  PerSeat<std::string> BestScoreText{};
  PerSeat<std::string> BestWordText{};
  TGameOptions GameOptions;
  std::int32_t HintsLeft = 0;
};

// The file text of the game as it stands (pending tiles must already be off the board).
std::string SavedGameText(Game &game);
// Parses and checks a file's text. A failure's message names the line (for example
// "line 14: height 7 is outside 0..5"). Refused too: more tiles of a letter than the tile
// set holds, a pass count outside 0..1000, lines after the last.
// A name longer than ten characters is cut to ten, as the settings file does.
Result<SavedGameRecord> ParseSavedGame(const std::string &text);

// Takes any pending tiles back to the rack and writes the game to path (through a
// temporary file, so an existing file survives a failed write).
Result<> WriteGameFile(Game &game, const std::string &path);
// Reads path into the game state without resuming play. A file whose dictionary is
// marked missing is refused with "Saved Game Not Loaded\r\rDictionary - <file> is missing".
// With loadLexicon the dictionary the file names becomes the selected one and its lexicon
// is loaded from the data folder when it differs from the selected one; without it the
// lexicon already in the store stays (the command-line tool brings its own).
// On any failure the game is unchanged and the message says why.
Result<> LoadGameFile(Game &game, const std::string &path, bool loadLexicon = false);

// Save game: asks for a file name ("Save game") and writes the file. A failure beeps and
// returns the message for the person ("Saved Game Not Saved ..."), which the caller shows;
// a refused save or a cancelled dialog succeeds with nothing done.
Result<> SaveGame(Game &game);
// Load game: asks for a file ("Open saved game"), loads it with its dictionary and
// resumes play with the turn loop. The value says whether a game was loaded (and played);
// a file that cannot be loaded beeps and returns the message ("Saved Game Not Loaded ...")
// for the caller to show.
Result<bool> LoadGame(Game &game);

}  // namespace vorpane
