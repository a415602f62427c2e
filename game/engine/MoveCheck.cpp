// DONE: reading the laid word, asking a blank's letter, and reporting the first
// broken rule or recording the move.
#include "engine/MoveCheck.h"

#include "engine/Game.h"
#include "engine/GameMessage.h"
#include "engine/GameScratch.h"
#include "engine/GameTables.h"
#include "engine/TransposedBoard.h"
#include "lexicon/LexiconWords.h"
#include "engine/Pacing.h"

namespace vorpane {

namespace {

// Bounds of the tiles laid this turn, found in row-major order. oneRow and oneCol turn false as
// soon as a tile leaves the first tile's row or column.
struct PendingScan {
  int count = 0;
  int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
  bool oneRow = true;  // a single tile counts as both
  bool oneCol = true;
};

// E.g. pending tiles at (8,5) and (8,7) give count 2, first (8,5), last (8,7), oneRow true and
// oneCol false.
PendingScan ScanPendingTiles(const GameState &s) {
  PendingScan scan;
  for (int r = 1; r <= BoardSize; ++r) {
    for (int c = 1; c <= BoardSize; ++c) {
      if (!IsPending(s.BoardLetters[r][c])) continue;
      if (scan.count++ == 0) {
        scan.firstRow = r;
        scan.firstCol = c;
      }
      if (r != scan.firstRow) scan.oneRow = false;
      if (c != scan.firstCol) scan.oneCol = false;
      scan.lastRow = r;
      scan.lastCol = c;
    }
  }
  return scan;
}

// A refusal is only the outcome's code in MoveErrorCode, so a later refusal overwrites an earlier
// one.
void Refuse(GameState &s, MoveOutcome outcome) { s.MoveErrorCode = MoveErrorCodeOf(outcome); }
bool Refused(const GameState &s, MoveOutcome outcome) { return s.MoveErrorCode == MoveErrorCodeOf(outcome); }

void RefuseWord(Game &game, const std::string &word) {
  Refuse(game.State, MoveOutcome::NotInDictionary);
  game.Check.BadWord = UpperWord(word);
  // The dictionary panel offers the word at once, so the player can add it.
  game.display().SetDictionaryWord(game.Check.BadWord);
}

// Saving is locked too: a save takes the pending tiles back from under the check.
const GameControl kBlankPickerLocks[] = {GameControl::BoardView, GameControl::Notebook, GameControl::Rack,
                                         GameControl::Done,      GameControl::Pass,     GameControl::Hint,
                                         GameControl::SaveGame};

}  // namespace

// Collects a letter for each pending blank in the run the laid tiles make on this line, in order
// along the line. It takes a letter already typed in BlankChoices or asks the player. CheckLine
// later uses them in the same order. Returns false when no letter is given or the game is being
// abandoned.
bool AskLineBlanks(Game &game, int line, int first, int last, bool down) {
  GameState &s = game.State;
  MoveCheckState &ck = game.Check;
  const auto at = [&](int i) { return down ? s.BoardLetters[i][line] : s.BoardLetters[line][i]; };
  ck.BlankLetters.clear();
  // The same run CheckLine reads; where it reads no word, no letter is asked.
  int start = first;
  while (start > 1 && at(start - 1) != ' ') --start;
  int end = start;
  while (end < BoardSize && at(end + 1) != ' ') ++end;
  // A gap within the laid tiles or a single-letter run makes no word here, so no letter is asked.
  if (end < last || end == start) return true;
  for (int i = start; i <= end; ++i) {
    const unsigned char square = at(i);
    if (!IsPending(square) || square - PendingOffset != BlankTile) continue;
    const unsigned char typed = down ? s.BlankChoices[i][line] : s.BlankChoices[line][i];
    const unsigned char chosen = typed != 0 ? typed : AskBlankLetter(game);
    if (chosen == 0 || s.Abandoning()) return false;
    ck.BlankLetters += static_cast<char>(chosen);
  }
  return true;
}

// Reads the whole run through the laid tiles on the row, including board tiles on both sides, and
// turns pending markers and blanks into letters. It then checks the cross words, scores the word
// and refuses a main word that is not in the lexicon. Connected becomes true when the run touches
// or covers a board tile, or when a cross word forms.
void CheckLine(Game &game, int row, int firstCol, int lastCol) {
  GameState &s = game.State;
  MoveCheckState &ck = game.Check;
  ck.LineWord.clear();

  int start = firstCol;
  while (start > 1 && s.BoardLetters[row][start - 1] != ' ') --start;
  int end = start;
  while (end < BoardSize && s.BoardLetters[row][end + 1] != ' ') ++end;
  if (end < lastCol) {
    Refuse(s, MoveOutcome::NotOneWord);  // a gap between the laid tiles
    return;
  }
  std::string word;
  for (int c = start; c <= end; ++c) word += static_cast<char>(s.BoardLetters[row][c]);
  // A run of one letter is no word on this line; CheckMove may then try the column.
  if (word.size() < 2) return;

  std::size_t blanksUsed = 0;
  for (int c = start; c <= end; ++c) {
    char &letter = word[static_cast<size_t>(c - start)];
    const unsigned char square = s.BoardLetters[row][c];
    const unsigned char before = s.TurnStartLetters[row][c];
    if (IsPending(square)) {
      letter = static_cast<char>(square - PendingOffset);
      // Stacking on an existing tile joins the move to the board.
      if (before != ' ') ck.Connected = true;  // stacked on a tile
    } else {
      ck.Connected = true;
    }
    if (static_cast<unsigned char>(letter) == BlankTile) {
      // More blanks than letters collected means one was never chosen, so the check is abandoned.
      if (blanksUsed >= ck.BlankLetters.size()) {
        ck.Abandoned = true;  // no letter was chosen for it
        return;
      }
      const auto chosen = static_cast<unsigned char>(ck.BlankLetters[blanksUsed++]);
      letter = static_cast<char>(chosen);
      // A blank given the same letter as the tile it covers is refused.
      if (UpperByte(chosen) == UpperByte(before)) Refuse(s, MoveOutcome::SameLetterStacked);
    }
  }

  ck.CheckRow = row;
  ck.CheckCol = start;
  ck.LineWord = word;
  if (CheckCrossWords(game, word)) {
    // On the first move, or when a cross word formed, the move counts as joined to the board.
    if (ck.CrossFormed || s.FirstMove) ck.Connected = true;
    ScoreWord(game, row, start, word, true);
  } else {
    ck.Connected = true;
    if (s.FirstMove)
      Refuse(s, MoveOutcome::OffCentre);
    else
      RefuseWord(game, ck.BadWordCandidate);
  }
  // The main word is reported before a cross word.
  if (!Refused(s, MoveOutcome::OffCentre) && !IsWord(game.Lexicon, UpperWord(word))) RefuseWord(game, word);
}

// Clears the check state, scans the pending tiles and tries the row word first. The column is
// checked only when the row gives no word of two letters or more. A move that passes is offered
// with its word and cross-word scores; with Ctrl held it is only shown. A blank left without a
// letter returns Abandoned.
MoveOutcome CheckMove(Game &game, bool ctrlHeld) {
  GameState &s = game.State;
  MoveCheckState &ck = game.Check;
  Refuse(s, MoveOutcome::Accepted);
  ck.BadWord.clear();
  ck.LineWord.clear();
  ck.Connected = false;
  ck.Abandoned = false;
  ck.CrossCount = 0;
  ck.CrossTotal = 0;
  ck.CrossFormed = false;

  const PendingScan scan = ScanPendingTiles(s);
  bool columnWord = false;
  if (scan.count == 0) {
    Refuse(s, MoveOutcome::NoTiles);
  } else if (!scan.oneRow && !scan.oneCol) {
    Refuse(s, MoveOutcome::NotOneWord);
  }
  if (s.MoveErrorCode != 0) {
    ShowMoveError(game);
  } else {
    if (scan.oneRow) {
      if (AskLineBlanks(game, scan.firstRow, scan.firstCol, scan.lastCol, false))
        CheckLine(game, scan.firstRow, scan.firstCol, scan.lastCol);
      else
        ck.Abandoned = true;
    }
    // A single tile lies in both one row and one column, so the column is tried when the row gave
    // no word.
    if (!ck.Abandoned && scan.oneCol && s.MoveErrorCode == 0 && ck.LineWord.size() < 2) {
      if (AskLineBlanks(game, scan.firstCol, scan.firstRow, scan.lastRow, true)) {
        // columns stays alive through the CheckLine call, which here gets a column index and row
        // bounds in its row and column parameters.
        TransposedBoard columns(game);
        columnWord = true;
        CheckLine(game, scan.firstCol, scan.firstRow, scan.lastRow);
      } else {
        ck.Abandoned = true;
      }
    }
    if (ck.Abandoned) {
      s.TurnDone = false;
      return MoveOutcome::Abandoned;
    }
    // After a time-out no refusal or offer is shown, but TurnDone still follows MoveErrorCode.
    if (!s.TimeOut) {
      if (!ck.Connected && !Refused(s, MoveOutcome::NotOneWord))
        Refuse(s, s.FirstMove ? MoveOutcome::TooFewTiles : MoveOutcome::NotConnected);
      if (s.MoveErrorCode != 0) {
        ShowMoveError(game);
      } else {
        game.Lexicon.CandidateWord = ck.LineWord;
        ck.CheckDirection = columnWord ? 1 : 0;
        OfferMove(game, ck.WordScore + ck.CrossTotal, 0);
      }
    }
  }

  s.TurnDone = s.MoveErrorCode == 0;
  if (s.TurnDone && ctrlHeld && !s.TimeOut) {
    s.TurnDone = false;
    ShowGameMessage(game, MoveMessageText(s.BestMove));
    // Only shown: a pass or a time-out that follows must not find a move to score.
    s.BestMove.Reset();
  }
  return static_cast<MoveOutcome>(s.MoveErrorCode);
}

std::string MoveErrorText(const Game &game) {
  const int code = game.State.MoveErrorCode;
  // Codes outside the message table give no text; code 3 puts the refused word before its message.
  if (code < 1 || code >= static_cast<int>(MoveMessages.size())) return "";
  return code == 3 ? " " + ExpandQu(game.Check.BadWord) + MoveMessages[3]
                   : " " + MoveMessages[static_cast<size_t>(code)];
}

void ShowMoveError(Game &game) {
  GameState &s = game.State;
  const std::string text = MoveErrorText(game);
  if (text.empty()) return;
  game.display().ShowErrorLine(text);
  QueueSound(game, Sound::Refusal);
  s.MessageTicks = 5;
}

// Locks the board and turn controls, shows the picker and waits while window events run, then
// restores everything. Returns the letter chosen in lower case, or 0 when the wait ended without
// one.
unsigned char AskBlankLetter(Game &game) {
  GameState &s = game.State;
  Display &view = game.display();
  for (GameControl control : kBlankPickerLocks) view.EnableControl(control, false);
  view.SetScreenCursor(ScreenCursor::ChoosingBlank);
  view.ShowBlankPicker(true);
  view.ShowStatus(StatusField::StatusText, "Select blank tile letter");
  view.HideErrorLine();
  // The wait for the letter follows: window events run from here on.
  PlaySound(game, Sound::TileToBag, true);
  s.PickedLetter = 0;
  // The picker reports through the shell or sets PickedLetter itself.
  Shell &shell = game.shell();
  const bool picked = WaitUntil(game, [&] {
    if (s.PickedLetter == 0) s.PickedLetter = shell.TakePickedBlankLetter();
    return s.PickedLetter != 0;
  });
  const unsigned char letter = picked ? LowerByte(s.PickedLetter) : 0;
  // After lowering, anything outside a..z counts as no choice.
  s.PickedLetter = letter >= 'a' && letter <= 'z' ? letter : 0;
  for (GameControl control : kBlankPickerLocks) view.EnableControl(control, true);
  view.ShowStatus(StatusField::StatusText, "");
  view.ShowBlankPicker(false);
  view.SetScreenCursor(ScreenCursor::Arrow);
  return s.PickedLetter;
}

}  // namespace vorpane
