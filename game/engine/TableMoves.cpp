/*
 * Applies the rules for moving single tiles by hand to the game state. A tile is lifted from the
 * board, the rack or the bag into GameState::Hand with DragActive set. Each drop target either
 * takes the tile and empties the hand or refuses, leaving it for ReturnToSource. A pending board
 * tile is stored as its letter plus PendingOffset, and lifting it restores the square from
 * TurnStartLetters. Rack slots are 1-based positions in the current player's rack string, where a
 * space marks a gap.
 */
#include "engine/TableMoves.h"

#include "engine/Game.h"
#include "engine/MoveCheck.h"
#include "engine/RackOps.h"
#include "engine/TileBag.h"
#include "lexicon/LexiconStore.h"
#include "engine/Pacing.h"
#include "base/Text.h"

namespace vorpane {

namespace {

// Board rows and columns are 1-based.
bool OnBoard(int row, int col) { return row >= 1 && row <= BoardSize && col >= 1 && col <= BoardSize; }

std::string &CurrentRack(GameState &s) { return s.PlayerRacks[s.CurrentPlayer]; }

// slot is 1-based; callers check the range first.
unsigned char RackTile(GameState &s, int slot) {
  return static_cast<unsigned char>(CurrentRack(s)[static_cast<size_t>(slot - 1)]);
}

void SetRackTile(Game &game, int slot, unsigned char tile) {
  CurrentRack(game.State)[static_cast<size_t>(slot - 1)] = static_cast<char>(tile);
  game.display().PaintRackSlot(slot, tile, true);
}

// The hand's own way home to the bag: the slot it left when still free, else any gap.
void ReturnToBag(Game &game, const TileInHand &hand) {
  GameState &s = game.State;
  const auto slot = static_cast<size_t>(hand.Slot - 1);
  // A bag-sourced hand's Slot is 1-based. When it is in range and that bag place is still empty,
  // the tile goes back to exactly that place, with the count and status updated here. Otherwise
  // ReturnTile puts it in a random empty place.
  if (hand.Slot >= 1 && hand.Slot <= BagCapacity && s.TileBag[slot] == ' ') {
    s.TileBag[slot] = static_cast<char>(hand.Letter);
    ++s.BagCount;
    game.display().PaintBagSlot(hand.Slot);
    game.display().ShowStatus(StatusField::TilesLeft, IntToText(s.BagCount));
  } else {
    ReturnTile(game, hand.Letter);
  }
  QueueSound(game, Sound::TileToBag);
}

}  // namespace

void TakeInHand(Game &game, const TileInHand &hand) {
  game.State.Hand = hand;
  game.State.DragActive = true;
}

void EmptyHand(Game &game) {
  game.State.DragActive = false;
  game.State.Hand = TileInHand{};
}

void ReturnToSource(Game &game) {
  GameState &s = game.State;
  // With nothing in hand there is nothing to return.
  if (!s.DragActive) return;
  const TileInHand hand = s.Hand;
  switch (hand.Source) {
    case dsBoard:
      // Dropping back on the source goes through the ordinary drop rules; any result but Refused
      // ends the return here.
      if (DropOnBoard(game, hand.Row, hand.Col) != BoardDrop::Refused) return;
      break;
    case dsRack:
      if (DropOnRack(game, hand.Slot)) return;
      break;
    case dsBag:
      // The hand is emptied before the tile goes back, so no drag stays active afterwards.
      EmptyHand(game);
      ReturnToBag(game, hand);
      return;
    case dsNone:
      break;
  }
  // The source's own place was freed at pick-up, so this only happens when the state
  // changed under the drag; a tile must never vanish, so any free rack slot or the bag.
  EmptyHand(game);
  // The first rack gap takes the tile; only a full rack sends it to the bag.
  const int gap = FindInRack(game, ' ');
  if (gap > 0) {
    SetRackTile(game, gap, hand.Letter);
  } else {
    ReturnTile(game, hand.Letter);
  }
}

// --- Board ----------------------------------------------------------------------------

DropRefusal BoardDropRefusal(const LetterGrid &letters, const HeightGrid &heights, int row, int col,
                             unsigned char tile) {
  // Checks run in order: off board, pending tile, full stack, same letter, and the first match is
  // the refusal given.
  if (!OnBoard(row, col)) return DropRefusal::OffBoard;
  const unsigned char square = letters[row][col];
  if (IsPending(square)) return DropRefusal::PendingTile;
  if (heights[row][col] >= MaxStackHeight) return DropRefusal::StackFull;
  // A square whose UpperByte equals the tile refuses it, so the same letter cannot be laid on
  // itself.
  if (UpperByte(square) == tile) return DropRefusal::SameLetter;
  return DropRefusal::None;
}

bool PickUpFromBoard(Game &game, int row, int col) {
  GameState &s = game.State;
  // Only pending squares can be lifted, and never while another tile is in hand.
  if (s.DragActive || !OnBoard(row, col) || !IsPending(s.BoardLetters[row][col])) return false;
  const auto tile = static_cast<unsigned char>(s.BoardLetters[row][col] - PendingOffset);
  // The square shows its turn-start tile again, so whatever lay under the lifted tile reappears.
  s.BoardLetters[row][col] = s.TurnStartLetters[row][col];
  game.display().PaintSquare(row, col);
  TileInHand hand;
  hand.Letter = tile;
  hand.Source = dsBoard;
  hand.Row = row;
  hand.Col = col;
  TakeInHand(game, hand);
  return true;
}

BoardDrop DropOnBoard(Game &game, int row, int col) {
  GameState &s = game.State;
  if (!s.DragActive || !OnBoard(row, col)) return BoardDrop::Refused;
  const unsigned char tile = s.Hand.Letter;
  const unsigned char square = s.BoardLetters[row][col];
  const DropRefusal refusal = BoardDropRefusal(s.BoardLetters, s.BoardHeights, row, col, tile);
  if (refusal == DropRefusal::None) {
    EmptyHand(game);
    // The tile is stored as pending, and any blank choice left on the square is cleared.
    s.BoardLetters[row][col] = static_cast<unsigned char>(tile + PendingOffset);
    s.BlankChoices[row][col] = 0;
    game.display().PaintSquare(row, col);
    QueueSound(game, Sound::TileLaid);
    return BoardDrop::Laid;
  }
  // When a drop is refused and the square holds LowerByte(tile), that square is a committed blank
  // showing this letter. With BlankExchange on, the letter replaces it as a committed tile without
  // PendingOffset. The hand then holds the blank, and DragActive stays set.
  if (tile != BlankTile && square == LowerByte(tile) && s.GameOptions.BlankExchange) {
    s.BoardLetters[row][col] = tile;
    game.display().PaintSquare(row, col);
    s.Hand.Letter = BlankTile;
    return BoardDrop::BlankExchanged;
  }
  return BoardDrop::Refused;
}

void TakeBackSquare(Game &game, int row, int col) {
  GameState &s = game.State;
  if (!OnBoard(row, col) || !IsPending(s.BoardLetters[row][col])) return;
  const auto tile = static_cast<unsigned char>(s.BoardLetters[row][col] - PendingOffset);
  s.BoardLetters[row][col] = s.TurnStartLetters[row][col];
  game.display().PaintSquare(row, col);
  // The tile goes to the first empty rack slot; with no gap it goes back into the bag.
  const int slot = FindInRack(game, ' ');
  if (slot > 0) {
    SetRackTile(game, slot, tile);
    QueueSound(game, Sound::TileToRack);
  } else {
    ReturnTile(game, tile);
    QueueSound(game, Sound::TileToBag);
  }
}

void TakeBackAtSquare(Game &game, int row, int col) {
  GameState &s = game.State;
  if (!OnBoard(row, col)) return;
  const unsigned char square = s.BoardLetters[row][col];
  if (IsPending(square)) {
    TakeBackSquare(game, row, col);
  } else if (square == ' ') {
    // A right click on an empty square takes back every pending tile; one on a committed tile does
    // nothing.
    TakeBackPendingTiles(game);
  }
}

// --- Rack ------------------------------------------------------------------------------

bool DiscardLimitReached(const GameState &s) {
  // With 3 tiles in the bag, 3 discards reach the limit; with a fuller bag, RackSize discards do.
  return static_cast<int>(s.ExchangeTiles.size()) >= s.BagCount ||
         static_cast<int>(s.ExchangeTiles.size()) >= RackSize;
}

RackPress TakeFromRackSlot(Game &game, int slot) {
  GameState &s = game.State;
  if (s.DragActive || slot < 1 || slot > RackSize) return RackPress::Nothing;
  const unsigned char tile = RackTile(s, slot);
  if (tile == ' ') return RackPress::Nothing;
  // In exchange mode a pressed tile is discarded at once instead of being picked up.
  if (s.ExchangeMode) {
    if (DiscardLimitReached(s)) {
      QueueSound(game, Sound::Refusal);
      return RackPress::DiscardRefused;
    }
    SetRackTile(game, slot, ' ');
    QueueSound(game, Sound::TileAside);
    // ExchangeTiles works as a stack; ReturnDiscard takes back the last one added.
    s.ExchangeTiles += static_cast<char>(tile);
    return RackPress::Discarded;
  }
  SetRackTile(game, slot, ' ');
  TileInHand hand;
  hand.Letter = tile;
  hand.Source = dsRack;
  hand.Slot = slot;
  TakeInHand(game, hand);
  return RackPress::PickedUp;
}

bool ReturnDiscard(Game &game, int slot) {
  GameState &s = game.State;
  if (!s.ExchangeMode || s.ExchangeTiles.empty()) return false;
  const bool wanted = slot >= 1 && slot <= RackSize && RackTile(s, slot) == ' ';
  // When the wanted slot is empty, the search starts there and its first pass fills it. Otherwise
  // it starts at slot 1 and fills the first gap.
  for (int k = wanted ? slot : 1; k <= RackSize; ++k) {
    if (RackTile(s, k) != ' ') continue;
    SetRackTile(game, k, static_cast<unsigned char>(s.ExchangeTiles.back()));
    s.ExchangeTiles.pop_back();
    QueueSound(game, Sound::TileAside);
    return true;
  }
  return false;
}

bool DropOnRack(Game &game, int slot) {
  GameState &s = game.State;
  if (!s.DragActive || slot < 1 || slot > RackSize) return false;
  // A tile from the board or bag counts as coming from the target slot, so the rightward search
  // runs first.
  const int from = s.Hand.Source == dsRack ? s.Hand.Slot : slot;
  int gap = 0;
  // The rightward search runs only when the tile came from the target slot or from its right;
  // otherwise only the leftward search runs.
  if (from >= slot)
    for (int k = slot; k <= RackSize && gap == 0; ++k)
      if (RackTile(s, k) == ' ') gap = k;
  if (gap == 0)
    for (int k = slot; k >= 1 && gap == 0; --k)
      if (RackTile(s, k) == ' ') gap = k;
  // With a full rack the tile stays in hand.
  if (gap == 0) return false;

  // Tiles shift left into a gap on the left. A tile from slot 2 dropped on slot 5 finds gap 2,
  // moves tiles 3..5 to 2..4, then takes slot 5.
  for (int k = gap; k < slot; ++k) SetRackTile(game, k, RackTile(s, k + 1));
  // Tiles shift right into a gap on the right. A drop on slot 2 with gap 4 moves 3 to 4 and 2 to
  // 3, then fills slot 2.
  for (int k = gap; k > slot; --k) SetRackTile(game, k, RackTile(s, k - 1));
  const unsigned char tile = s.Hand.Letter;
  EmptyHand(game);
  SetRackTile(game, slot, tile);
  QueueSound(game, Sound::TileToRack);
  return true;
}

}  // namespace vorpane
