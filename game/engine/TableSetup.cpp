/*
 * Applies a person's changes at the table to the game state. Seat settings are written only for
 * seats 1..MaxPlayers. The query functions decide when a rack is face up, when SOLVE and lexicon
 * edits are allowed, and whether a dictionary pick would load. LoadDictionary sets the new index
 * before LoadSelectedLexicon runs and puts the old one back on failure; BeginWithNewDictionary is
 * the step after a successful load. Word edits go to the file of the selected dictionary.
 */
#include "engine/TableSetup.h"

#include "engine/Dictionaries.h"
#include "engine/Game.h"
#include "engine/TileBag.h"

namespace vorpane {

namespace {

bool ValidSeat(int seat) { return seat >= 1 && seat <= MaxPlayers; }

}  // namespace

void SetSeatKind(Game &game, int seat, TPlayerKind kind) {
  if (ValidSeat(seat)) game.State.PlayerKinds[seat] = kind;
}

void SetSeatName(Game &game, int seat, const std::string &name) {
  if (ValidSeat(seat)) game.State.PlayerNames[seat] = name;
}

void SetSeatWeight(Game &game, int seat, SeatWeight weight, int position) {
  if (!ValidSeat(seat)) return;
  GameState &s = game.State;
  switch (weight) {
    case SeatWeight::Long:
      s.LongWeight[seat] = position;
      break;
    case SeatWeight::Open:
      s.OpenWeight[seat] = position;
      break;
    case SeatWeight::Easy:
      s.EasyLevel[seat] = position;
      break;
  }
}

void SetSeatExpert(Game &game, int seat, bool on) {
  if (!ValidSeat(seat)) return;
  game.State.Expert[seat] = on;
  // Expert and master exclude each other: switching expert on clears master, while switching it
  // off leaves master as it was.
  if (on) game.State.Master[seat] = false;
}

bool ExpertPlays(const Game &game, int seat) {
  const GameState &s = game.State;
  // All four must hold: a valid seat, expert on, level 4 and leave values loaded.
  return ValidSeat(seat) && s.Expert[seat] && s.EasyLevel[seat] == 4 && game.Leaves != nullptr;
}

bool TilesFaceUp(const GameState &s, int seat) {
  // Any one condition is enough: SeeTiles on, a human seat, or no game in progress.
  return s.GameOptions.SeeTiles || s.PlayerKinds[seat] == pkHuman || !s.GameInProgress;
}

bool SolveRefused(const Game &game) { return game.State.TakingBack; }

DictionaryChoice CheckDictionaryChoice(const Game &game, int index) {
  const GameState &s = game.State;
  // An index out of range or already selected changes nothing.
  if (index < 0 || index >= DictionaryCount || index == s.SelectedDictionary) return DictionaryChoice::Unchanged;
  // A missing file is recognized by its table caption.
  if (s.DictionaryTable[static_cast<std::size_t>(index)].Caption == MissingFileCaption)
    return DictionaryChoice::Missing;
  return DictionaryChoice::Loadable;
}

Result<> LoadDictionary(Game &game, int index) {
  GameState &s = game.State;
  const int previous = s.SelectedDictionary;
  // The new index is set first because LoadSelectedLexicon loads whatever index is selected.
  s.SelectedDictionary = index;
  Display &display = game.display();
  display.ShowStatus(StatusField::StatusText, "Loading dictionary...");
  display.HideErrorLine();
  // Flushing makes the status text reach the display before the load runs.
  display.Flush();
  Result<> loaded = LoadSelectedLexicon(game);
  display.ShowStatus(StatusField::StatusText, "");
  // On failure the previous index is restored, so the selection matches the lexicon still loaded.
  if (!loaded.ok()) s.SelectedDictionary = previous;
  return loaded;
}

void BeginWithNewDictionary(Game &game) {
  game.display().DictionaryChanged();
  // KeepBagOrder makes NewGame skip its shuffle.
  game.State.KeepBagOrder = true;
  NewGame(game);
}

bool LexiconEditAllowed(const Game &game) {
  const GameState &s = game.State;
  // During a game, edits are allowed only while a human seat is to move.
  return !s.GameInProgress || s.PlayerKinds[s.CurrentPlayer] == pkHuman;
}

int DictionaryWordCount(const Game &game) {
  const LexiconStore &store = game.Lexicon;
  // The first-letter entries are subtracted and one is added back. With 1000 counted entries and
  // 26 first letters, the page shows 975.
  return store.LexiconWordCount - static_cast<int>(store.LexiconFirstLetters.size()) + 1;
}

Result<> AddDictionaryWord(Game &game, const std::string &word) {
  return AddLexiconWord(game.Lexicon, DictionaryPath(game, game.State.SelectedDictionary), word);
}

Result<> DeleteDictionaryWord(Game &game, const std::string &listed) {
  // StripQu turns the listed spelling with Qu into the stored one before deletion.
  return DeleteLexiconWord(game.Lexicon, DictionaryPath(game, game.State.SelectedDictionary), StripQu(listed));
}

}  // namespace vorpane
