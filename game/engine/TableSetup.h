// What a person changes at the table between turns through the notebook's pages: the
// seats (kind, name, strength, expert), which dictionary is loaded, and its words. The
// rules of when each change is allowed live here; the pages hit-test and call.
#pragma once

#include <string>

#include "base/Result.h"
#include "engine/GameState.h"
#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"

namespace vorpane {

class Game;

// Seats 1..MaxPlayers; any other seat is left alone.
void SetSeatKind(Game &game, int seat, TPlayerKind kind);
void SetSeatName(Game &game, int seat, const std::string &name);
enum class SeatWeight { Long, Open, Easy };
void SetSeatWeight(Game &game, int seat, SeatWeight weight, int position);
void SetSeatExpert(Game &game, int seat, bool on);
// The seat's expert plays when switched on at level 4 with leave values loaded.
bool ExpertPlays(const Game &game, int seat);

// Whether seat's rack shows its letters: with SeeTiles on, outside a game, and always
// to a person on their own rack.
bool TilesFaceUp(const GameState &s, int seat);

// SOLVE is refused while tiles are being taken back from the board.
bool SolveRefused(const Game &game);

// What picking dictionary index would do: nothing (none, or the one loaded), refuse
// (its file is missing), or load it.
enum class DictionaryChoice { Unchanged, Missing, Loadable };
DictionaryChoice CheckDictionaryChoice(const Game &game, int index);
// Selects index and loads its file, with "Loading dictionary..." in the status line
// meanwhile. On failure the previous selection is back, the store is unchanged and the
// result says why.
Result<> LoadDictionary(Game &game, int index);
// After a switch: every view hears of the new lexicon, and a new table is set up with
// the bag kept in order.
void BeginWithNewDictionary(Game &game);

// Words are added and deleted only when no game runs or a person is to move.
bool LexiconEditAllowed(const Game &game);
// The words of the lexicon as the Dictionary page counts them (block heads left out).
int DictionaryWordCount(const Game &game);
// word in stored spelling; the file of the selected dictionary is rewritten.
Result<> AddDictionaryWord(Game &game, const std::string &word);
// listed is the word as a list shows it (with Qu); it is stored without the u.
Result<> DeleteDictionaryWord(Game &game, const std::string &listed);

}  // namespace vorpane
