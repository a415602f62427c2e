// Driving the finder over the board: lines, start squares, and the three uses.
#include <array>
#include <cstddef>
#include <utility>

#include <optional>
#include <vector>

#include "engine/ExpertPlay.h"
#include "engine/MasterSearch.h"
#include "engine/Game.h"
#include "engine/HintStepping.h"
#include "engine/OperationGuard.h"
#include "engine/RankedMoves.h"
#include "engine/GameMessage.h"
#include "engine/GameScratch.h"
#include "engine/MoveCheck.h"
#include "engine/RackOps.h"
#include "engine/TileBag.h"
#include "engine/WordFinder.h"
#include "engine/WordFinderTree.h"
#include "lexicon/LexiconWords.h"
#include "engine/Pacing.h"

namespace vorpane {

void ShuffleSearchLines(Game &game) {
  auto &lines = game.Finder.SearchLines;
  for (int i = 1; i <= BoardSize; ++i) {
    lines[static_cast<std::size_t>(i)] = {i, 0};
    lines[static_cast<std::size_t>(i + BoardSize)] = {i, 1};
  }
  for (int i = 0; i < 100; ++i) {
    const int a = game.shell().Random(2 * BoardSize) + 1;
    const int b = game.shell().Random(2 * BoardSize) + 1;
    std::swap(lines[static_cast<std::size_t>(a)], lines[static_cast<std::size_t>(b)]);
  }
}

namespace {

bool BoardEmpty(const Game &game) {
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c)
      if (game.State.BoardLetters[r][c] != ' ') return false;
  return true;
}

// Everything the walk of a line reads, as bytes: two lines with equal inputs walk to the
// same candidates in the same order.
std::string WalkInputs(const Game &game) {
  const WordFinderState &f = game.Finder;
  const int row = game.Check.CheckRow;
  std::string inputs = f.SolverRack;
  inputs += '|';
  auto add = [&inputs](const auto &value) {
    inputs.append(reinterpret_cast<const char *>(&value), sizeof value);
  };
  add(game.Lexicon.Revision());
  add(f.TreeUsable);
  for (int col = 1; col <= BoardSize; ++col) add(game.State.BoardLetters[row][col]);
  add(f.BoardLetterBit);
  add(f.LayableLetters);
  add(f.TouchSquares);
  add(f.TilesToConnect);
  add(f.CrossLettersKnown);
  return inputs;
}

// Offers the kept candidates again on this line, as its own walk would.
void ReplayWalk(Game &game) {
  WordFinderState &f = game.Finder;
  LexiconStore &lex = game.Lexicon;
  const int row = game.Check.CheckRow;
  ReleaseRackTiles(game, 1);
  const std::int32_t tilesFree = f.TilesFree;
  for (const WordFinderState::WalkedCandidate &candidate : f.Walked) {
    game.Check.CheckCol = candidate.Start;
    f.TilesFree = candidate.TilesFree;
    lex.CandidateWord = candidate.Word;
    OfferCandidate(game, row, candidate.Start);
    // A board changed during a pause ends the replay; no handler does that today.
    if (f.PauseChangedBoard) {
      f.WalkedInputs.clear();
      break;
    }
  }
  f.TilesFree = tilesFree;
  lex.LexCursor = f.WalkedCursor;
  lex.LexBlockEnd = f.WalkedBlockEnd;
  lex.WalkFound = false;
  game.Check.CheckCol = f.WalkedCheckCol;
}

void WalkLine(Game &game);

}  // namespace

void SearchLine(Game &game) {
  WordFinderState &f = game.Finder;
  const LexiconStore &lex = game.Lexicon;
  const int row = game.Check.CheckRow;
  if (row < 1 || row > BoardSize || f.SolverRack.empty()) return;
  f.RowPattern.resize(BoardSize);
  for (int col = 1; col <= BoardSize; ++col)
    f.RowPattern[static_cast<std::size_t>(col - 1)] =
        static_cast<char>(UpperByte(game.State.BoardLetters[row][col]));
  PrepareCrossLetters(game);
  DeriveFinderTables(lex, f);
  f.PauseChangedBoard = false;
  // Lines with no square that connects have no candidates and keep what is kept.
  bool connects = false;
  for (int col = 1; col <= BoardSize; ++col) connects = connects || f.TouchSquares[static_cast<std::size_t>(col)];
  const bool replayable = connects && game.State.FirstMove && BoardEmpty(game);
  std::string inputs;
  if (replayable) {
    inputs = WalkInputs(game);
    if (inputs == f.WalkedInputs) {
      ReplayWalk(game);
      return;
    }
    f.Walked.clear();
    f.WalkedInputs.clear();
    f.RecordingWalk = true;
  }
  WalkLine(game);
  f.RecordingWalk = false;
  // A board changed during a pause would have changed the walk part way.
  if (replayable && !f.PauseChangedBoard) {
    f.WalkedInputs = std::move(inputs);
    f.WalkedCursor = lex.LexCursor;
    f.WalkedBlockEnd = lex.LexBlockEnd;
    f.WalkedCheckCol = game.Check.CheckCol;
  }
}

namespace {

void WalkLine(Game &game) {
  WordFinderState &f = game.Finder;
  const LexiconStore &lex = game.Lexicon;
  const bool rackHasBlank = f.SolverRack.find(static_cast<char>(BlankTile)) != std::string::npos;
  for (int start = 1; start < BoardSize; ++start) {
    // A word never starts right after a letter.
    if (start > 1 && f.RowPattern[static_cast<std::size_t>(start - 2)] != ' ') continue;
    game.Check.CheckCol = start;
    const auto onStart = static_cast<unsigned char>(f.RowPattern[static_cast<std::size_t>(start - 1)]);
    // Only where the rack's tiles can still reach a square that connects.
    if (f.TilesToConnect[static_cast<std::size_t>(start)] > static_cast<int>(f.SolverRack.size())) continue;
    for (const char ch : lex.LexiconFirstLetters) {
      const auto letter = static_cast<unsigned char>(ch);
      if (letter == '[') continue;
      const bool wanted = letter == onStart || rackHasBlank ||
                          f.SolverFirstLetters.find(ch) != std::string::npos;
      if (!wanted) continue;
      ReleaseRackTiles(game, 1);
      SearchBlock(game, letter);
    }
  }
}

void SearchEntry(Game &game, int entry) {
  WordFinderState &f = game.Finder;
  MoveCheckState &ck = game.Check;
  const auto &line = f.SearchLines[static_cast<std::size_t>(entry)];
  ck.CheckRow = line[0];
  ck.CheckDirection = static_cast<std::uint8_t>(line[1]);
  if (line[1] == 0) {
    SearchLine(game);
    return;
  }
  f.PauseOwed = 0;
  TransposeBoard(game);
  SearchLine(game);
  TransposeBoard(game);
  const int owed = f.PauseOwed;
  f.PauseOwed = 0;
  if (owed > 0) Wait(game, owed);
}

}  // namespace

void SearchAllLines(Game &game, bool earlyStop) {
  const GameState &s = game.State;
  WordFinderState &f = game.Finder;
  const int seat = s.CurrentPlayer;
  f.LinesSearched = 0;
  // Kept candidates serve the lines of one search only.
  f.WalkedInputs.clear();
  for (int n = 1; n <= 2 * BoardSize; ++n) {
    SearchEntry(game, n);
    f.LinesSearched = n;
    game.shell().ProcessMessages();
    if (s.Abandoning()) return;
    if (earlyStop && n < 2 * BoardSize && n >= 4 * (s.EasyLevel[seat] + 1) && s.PassCount[seat] == 0 &&
        s.BagCount > 0 && s.BestMove.Score > 0 && s.BestMove.TilesLaid > 1)
      return;
  }
}

void ComputerSearch(Game &game) {
  Wait(game, game.State.GameOptions.PlayFast ? 100 : 400);
  if (game.State.Abandoning()) return;
  // The rack may have changed since the turn began (a blank exchange); read it afresh.
  PrepareSolverRack(game);
  ShuffleSearchLines(game);
  if (IsMasterSeat(game.State, game.State.CurrentPlayer)) {
    MasterSearch(game);
    return;
  }
  if (IsExpertSeat(game.State, game.State.CurrentPlayer)) {
    ExpertSearch(game);
    return;
  }
  SearchAllLines(game, true);
}

void SearchAllLinesQuietly(Game &game) {
  WordFinderState &f = game.Finder;
  f.Quiet = true;
  f.WalkedInputs.clear();
  for (int n = 1; n <= 2 * BoardSize; ++n) SearchEntry(game, n);
  f.LinesSearched = 2 * BoardSize;
  f.Quiet = false;
}

TBestMove HintSearch(Game &game, bool asSolve) {
  GameState &s = game.State;
  // HINT holds its own guard around this; SOLVE runs on its own.
  std::optional<OperationGuard> solving;
  if (asSolve && !solving.emplace(game, Operation::Solve)) return {};
  Display &display = game.display();
  display.EnableControl(GameControl::BoardView, false);
  display.EnableControl(GameControl::Rack, false);
  TakeBackPendingTiles(game);

  const int seat = s.CurrentPlayer;
  const TPlayerKind kind = s.PlayerKinds[seat];
  if (asSolve) {
    s.PlayerKinds[seat] = pkHuman;
    s.FirstMove = BoardEmpty(game);
  }
  TBestMove found;
  if (!asSolve) game.Hints.Forget();
  if (!RackHoldsTile(s.PlayerRacks[seat])) {
    PlaySound(game, Sound::Refusal, false);
  } else {
    PrepareSolverRack(game);
    s.BestMove.Reset();
    s.BestMoveText.clear();
    display.ShowStatus(StatusField::BestMove, "");
    game.shell().ProcessMessages();
    ShuffleSearchLines(game);
    // HINT keeps the best ten of this one search to step through; SOLVE keeps nothing.
    RankedMoves ranking(HintStepCount);
    RankedMoves *const watching = game.Finder.Ranking;
    if (!asSolve) game.Finder.Ranking = &ranking;
    SearchAllLines(game, false);
    game.Finder.Ranking = watching;
    found = s.BestMove;
    std::vector<TBestMove> steps = asSolve ? std::vector<TBestMove>() : ranking.Ranked(found);
    if (found.Score > 0) {
      ShowGameMessage(game, asSolve ? MoveMessageText(found) : HintMessageText(found, 1, steps.size()));
    } else {
      s.MoveErrorCode = MoveErrorCodeOf(MoveOutcome::NoWordsFound);
      ShowMoveError(game);
    }
    AnimateBestMove(game);
    s.BestMove.Reset();
    if (!asSolve) KeepHintSteps(game, std::move(steps));
  }
  if (asSolve) s.PlayerKinds[seat] = kind;
  display.EnableControl(GameControl::BoardView, true);
  display.EnableControl(GameControl::Rack, true);
  return found;
}

}  // namespace vorpane
