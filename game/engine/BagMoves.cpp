/*
 * Applies the bag's rules to GameState and tells the display what to repaint. Bag slots are
 * numbered from 1 and map to TileBag's zero-based bytes; ' ' marks an empty slot, and BagCount
 * changes with each tile taken or dropped and is shown at once. SolvePosition runs under an
 * OperationGuard, commits the pending bag tiles, and then searches with the seat treated as human
 * for the duration.
 */
#include "engine/BagMoves.h"

#include <string>

#include "engine/Game.h"
#include "engine/GameTables.h"
#include "engine/MoveCheck.h"
#include "engine/OperationGuard.h"
#include "engine/RackOps.h"
#include "engine/TableMoves.h"
#include "engine/TileBag.h"
#include "engine/WordFinder.h"
#include "engine/Pacing.h"
#include "base/Text.h"

namespace vorpane {

namespace {

bool ValidSlot(int slot) { return slot >= 1 && slot <= BagCapacity; }

// Callers check ValidSlot first; slot 1 is TileBag[0].
char &BagSlot(GameState &s, int slot) { return s.TileBag[static_cast<size_t>(slot - 1)]; }

void ShowTilesLeft(Game &game) {
  game.display().ShowStatus(StatusField::TilesLeft, IntToText(game.State.BagCount));
}

std::string Trimmed(const std::string &text) {
  // Only spaces are trimmed: "  AB " gives "AB", and a string of spaces gives an empty string.
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Pending tiles laid from the bag become board tiles; false when the blank's letter
// was not chosen because the window is closing.
bool CommitSetUpTiles(Game &game) {
  GameState &s = game.State;
  for (int r = 1; r <= BoardSize; ++r) {
    for (int c = 1; c <= BoardSize; ++c) {
      const unsigned char square = s.BoardLetters[r][c];
      if (square == ' ') continue;
      // Any occupied square, pending or already placed, clears FirstMove.
      s.FirstMove = false;
      if (!IsPending(square)) continue;
      // A pending square holds the tile code plus PendingOffset.
      unsigned char code = static_cast<unsigned char>(square - PendingOffset);
      if (code == BlankTile) {
        code = AskBlankLetter(game);
        // Squares committed earlier in this scan stay committed.
        if (code == 0) return false;
      }
      s.BoardLetters[r][c] = code;
      s.TurnStartLetters[r][c] = code;
      ++s.BoardHeights[r][c];
      game.display().PaintSquare(r, c);
    }
  }
  return true;
}

}  // namespace

BagFace BagSlotFace(const GameState &state, int slot) {
  // Slots past the end of the string also read as empty.
  if (!ValidSlot(slot) || state.TileBag.size() < static_cast<size_t>(slot)) return BagFace::Empty;
  return BagTileFace(state, state.TileBag[static_cast<size_t>(slot - 1)]);
}

BagFace BagTileFace(const GameState &state, char tile) {
  if (tile == ' ') return BagFace::Empty;
  return state.KeepBagOrder ? BagFace::FaceUp : BagFace::FaceDown;
}

BagPress TakeFromBagSlot(Game &game, int slot) {
  GameState &s = game.State;
  if (s.DragActive || !ValidSlot(slot)) return BagPress::Nothing;
  const auto letter = static_cast<unsigned char>(BagSlot(s, slot));
  if (letter == ' ') return BagPress::Nothing;

  // The tile is removed from the bag and counted off before it goes into the hand; Source and Slot
  // record where it came from.
  if (s.GameOptions.AutoTile || !s.GameInProgress) {
    BagSlot(s, slot) = ' ';
    --s.BagCount;
    ShowTilesLeft(game);
    TileInHand hand;
    hand.Letter = letter;
    hand.Source = dsBag;
    hand.Slot = slot;
    TakeInHand(game, hand);
    game.display().PaintBagSlot(slot);
    return BagPress::PickedUp;
  }

  game.display().EnableControl(GameControl::Rack, false);
  const int rackSlot = FindInRack(game, ' ');
  // FindInRack with ' ' gives a 1-based empty rack slot, or 0 when there is none.
  if (rackSlot == 0) return BagPress::Nothing;
  BagSlot(s, slot) = ' ';
  game.display().PaintBagSlot(slot);
  --s.BagCount;
  // Rack slots are 1-based too, hence rackSlot - 1.
  s.PlayerRacks[s.CurrentPlayer][static_cast<size_t>(rackSlot - 1)] = static_cast<char>(letter);
  game.display().PaintRackSlot(rackSlot, letter, true);
  QueueSound(game, Sound::TileToRack);
  ShowTilesLeft(game);
  return BagPress::DrawnToRack;
}

bool DropInBag(Game &game, int slot) {
  GameState &s = game.State;
  if (!s.DragActive || s.GameInProgress || !ValidSlot(slot) || BagSlot(s, slot) != ' ') return false;
  // The letter is read before EmptyHand clears the hand.
  const unsigned char letter = s.Hand.Letter;
  EmptyHand(game);
  BagSlot(s, slot) = static_cast<char>(letter);
  ++s.BagCount;
  ShowTilesLeft(game);
  game.display().PaintBagSlot(slot);
  QueueSound(game, Sound::TileToBag);
  return true;
}

bool FillBag(Game &game) {
  GameState &s = game.State;
  if (s.GameInProgress || s.DragActive || s.SolveRunning) return false;
  const std::string &set = TileDistributions[static_cast<size_t>(s.SelectedDictionary)];
  // A bag that already holds the whole distribution in order, apart from surrounding spaces, is
  // left as it is.
  if (Trimmed(s.TileBag) == set) return false;
  // Set before NewGame so that the refilled bag shows face up (see BagTileFace).
  s.KeepBagOrder = true;
  NewGame(game);
  QueueSound(game, Sound::TileToBag);
  return true;
}

TBestMove SolvePosition(Game &game) {
  GameState &s = game.State;
  const int seat = s.CurrentPlayer;
  // The seat's kind is saved so it can be put back after the search, whatever the search finds.
  const TPlayerKind kind = s.PlayerKinds[seat];
  bool committed = false;
  {
    // Held while a blank's letter is asked; the search takes its own at once after.
    const OperationGuard solving(game, Operation::Solve);
    // When refused, nothing has changed yet and the default move is returned.
    if (!solving) return {};
    s.TurnStartLetters = s.BoardLetters;
    s.PlayerKinds[seat] = pkHuman;
    // FirstMove is cleared again by CommitSetUpTiles when any square is occupied.
    s.FirstMove = true;
    committed = CommitSetUpTiles(game);
  }
  TBestMove found;
  // There is no search when the blank's choice was abandoned, so found stays the default move.
  if (committed) found = HintSearch(game, true);
  // Restored on both paths.
  s.PlayerKinds[seat] = kind;
  return found;
}

}  // namespace vorpane
