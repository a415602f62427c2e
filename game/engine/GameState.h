// The one record of game data: board, bag, racks, seats, options, dictionaries and
// the flags that couple the turn loop to the window. Grids and per-seat tables are
// 1-based (index 0 unused) so that rows, columns, seats and slots read as the rules
// state them. Racks and the bag are strings whose slot s lives at [s - 1].
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vorpane {

constexpr int BoardSize = 10;
constexpr int MaxStackHeight = 5;
constexpr int BagCapacity = 110;
constexpr int RackSize = 7;
constexpr int MaxPlayers = 4;
constexpr int MaxWordLength = 10;
constexpr int MaxCrossWords = 7;
constexpr int DictionaryCount = 3;
constexpr unsigned char BlankTile = '@';
constexpr int PendingOffset = 64;
extern const char *const EmptyRow;  // ten spaces
extern const char *const MissingFileCaption;  // "Missing File"

// A laid-this-turn tile: its rack character plus PendingOffset.
constexpr bool IsPending(unsigned char b) { return b >= 128 && b <= 154; }

using LetterGrid = std::array<std::array<unsigned char, BoardSize + 1>, BoardSize + 1>;
using HeightGrid = std::array<std::array<std::int32_t, BoardSize + 1>, BoardSize + 1>;
template <typename T>
using PerSeat = std::array<T, MaxPlayers + 1>;

enum TPlayerKind : std::int32_t { pkOff = 1, pkComputer = 2, pkHuman = 3 };

// Where the tile in hand was picked up, so that a refused drop can put it back there.
enum TDragSource : std::uint8_t { dsNone = 0, dsBoard = 1, dsRack = 2, dsBag = 3 };

struct TileInHand {
  unsigned char Letter = 0;  // 'A'..'Z', or '@' for a blank
  TDragSource Source = dsNone;
  std::int32_t Row = 0;   // the board square, for dsBoard
  std::int32_t Col = 0;
  std::int32_t Slot = 0;  // the rack slot 1..7 (dsRack) or bag slot 1..110 (dsBag)
};

struct TGameOptions {
  bool SoundEffects = true;
  bool PlayFast = false;
  bool SeeTiles = true;
  bool BlankExchange = false;
  bool AutoTile = true;
  bool TimeLimit = false;
  bool HintsOn = true;
};

struct TDictionaryEntry {
  std::string FileName;  // up to 15 characters
  std::string Caption;   // up to 16 characters
};

struct TBestMove {
  std::int32_t Score = 0;
  std::int32_t Rating = -100;
  std::string Word;  // stored spelling; a blank's letter in lower case
  std::int32_t Row = 0;
  std::int32_t Col = 0;
  std::uint8_t Direction = 0;  // 0 along a row, 1 down a column
  std::int32_t CrossCount = 0;
  std::array<std::string, MaxCrossWords> CrossWords;
  std::int32_t TilesLaid = 0;

  void Reset() {
    Score = 0;
    Rating = -100;
    Word.clear();
    CrossCount = 0;
  }
};

// Texts a seat's page shows; kept here so a saved game restores them exactly.
struct SeatSheet {
  std::vector<std::string> Lines;  // "score\tword crosses"
  std::string TotalText;
  std::string AverageText;
  std::string BestScoreText;
  std::string BestWordText = "Best word";
};

struct GameState {
  // Board.
  LetterGrid BoardLetters{};
  LetterGrid TurnStartLetters{};
  HeightGrid BoardHeights{};
  // The letter ('a'..'z') typed for a pending blank, which DONE takes instead of asking;
  // 0 for none. It counts only while its square holds a pending blank: every way of
  // laying a tile clears its square's.
  LetterGrid BlankChoices{};

  // Bag.
  std::string TileBag = std::string(BagCapacity, ' ');
  std::int32_t BagCount = 0;
  std::int32_t TotalTiles = 0;

  // Seats.
  PerSeat<std::string> PlayerNames{"", "Player 1", "Player 2", "Player 3", "Player 4"};
  PerSeat<TPlayerKind> PlayerKinds{pkOff, pkHuman, pkComputer, pkOff, pkOff};
  PerSeat<std::int32_t> LongWeight{};
  PerSeat<std::int32_t> OpenWeight{};
  PerSeat<std::int32_t> EasyLevel{2, 2, 2, 2, 2};
  // A computer seat at level 4 with this on plays as the expert (ExpertPlay.h). Kept in
  // the settings file only: a saved game knows such a seat as level 4.
  PerSeat<bool> Expert{};
  // A computer seat at level 4 with this on plays as the master (MasterSearch.h); kept
  // in the settings only, like Expert.
  PerSeat<bool> Master{};
  PerSeat<std::string> PlayerRacks{"", "       ", "       ", "       ", "       "};
  PerSeat<std::int32_t> PlayerScores{};
  PerSeat<std::int32_t> PassCount{};
  PerSeat<std::int32_t> BestMoveScore{};
  PerSeat<SeatSheet> ScoreSheets{};
  std::int32_t CurrentPlayer = 1;
  std::int32_t ActivePlayers = 0;

  TGameOptions GameOptions;

  std::array<TDictionaryEntry, DictionaryCount> DictionaryTable{{
      {"English(UK).vr1", "English (UK)"},
      {"English(US).vr1", "English (US)"},
      {"OSPD.vr1", "OSPD"},
  }};
  std::int32_t SelectedDictionary = 0;

  TBestMove BestMove;
  std::int32_t MoveErrorCode = 0;

  // Flags coupling the turn loop to the window.
  bool GameInProgress = false;
  bool AbortRequested = false;
  bool CloseRequested = false;
  // The game is being stopped or the window closed: every wait and search gives way.
  bool Abandoning() const { return AbortRequested || CloseRequested; }
  bool FirstMove = false;
  bool ExchangeMode = false;
  std::string ExchangeTiles;
  bool TurnDone = false;
  bool TimeOut = false;
  bool DragActive = false;
  TileInHand Hand;  // meaningful while DragActive
  bool TakingBack = false;
  bool KeepBagOrder = false;
  bool SolveRunning = false;
  std::int32_t HintsLeft = 0;
  unsigned char PickedLetter = 0;

  // Clocks driven by the board timer (one tick every 500 ms).
  std::int32_t TurnTicks = 0;
  bool TurnClockRunning = false;
  bool GameClockRunning = false;
  double GameStartTime = 0.0;  // days, on the shell's clock
  std::int32_t MessageTicks = 0;
  std::string BestMoveText;  // the status panel's best-move field
};

// Row r of a letter grid as a 10-character string.
std::string RowText(const LetterGrid &grid, int row);
void SetRowText(LetterGrid &grid, int row, const std::string &text);

}  // namespace vorpane
