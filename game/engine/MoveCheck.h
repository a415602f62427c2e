// Checking and scoring a move, and moving pending tiles onto or off the board.
// The word finder scores its candidates with the same CheckCrossWords and ScoreWord.
#pragma once

#include <cstdint>
#include <string>

namespace vorpane {

class Game;
struct TBestMove;

// What the move check found. A refusal's number is the MoveErrorCode the display shows
// (the texts of MoveMessages) and the `check` command prints.
enum class MoveOutcome : std::int32_t {
  Accepted = 0,           // BestMove holds the move (with ctrlHeld it was only shown)
  NoTiles = 1,            // "Must play at least one tile or pass"
  NotOneWord = 2,         // "Only one word allowed": not in one line, or a gap
  NotInDictionary = 3,    // the word or a cross word (Check.BadWord)
  OffCentre = 4,          // "Word is not on the centre four squares"
  NotConnected = 5,       // "Tiles are not connected"
  TooFewTiles = 6,        // "Must play at least two tiles" (a first move)
  NoWordsFound = 7,       // a hint or a solve found nothing
  SameLetterStacked = 8,  // "Stacked tile is the same"
  Abandoned = -1,         // a blank's letter was never chosen; nothing is shown
};
// The MoveErrorCode of an outcome (Abandoned leaves it 0).
constexpr std::int32_t MoveErrorCodeOf(MoveOutcome outcome) {
  return outcome == MoveOutcome::Abandoned ? 0 : static_cast<std::int32_t>(outcome);
}

// DONE: finds the pending tiles, reads and checks the word and its cross words, and
// either records BestMove and sets TurnDone or sets MoveErrorCode and shows it.
// ctrlHeld shows the move instead of ending the turn. After a time-out nothing is
// checked further and the outcome is Accepted, as the turn ends anyway.
MoveOutcome CheckMove(Game &game, bool ctrlHeld = false);
// Asks the letter of each pending blank of the word through pending squares first..last
// of a line of the upright board (row `line`, or column `line` when down), in the order
// the player reads them, into Check.BlankLetters. False when the game was abandoned
// meanwhile.
bool AskLineBlanks(Game &game, int line, int first, int last, bool down);
// Reads the word through pending columns a..b of row r (board as currently oriented),
// taking the blanks' letters from Check.BlankLetters; never lets events run.
void CheckLine(Game &game, int row, int firstCol, int lastCol);
// For a word at (Check.CheckRow, Check.CheckCol) along the row: fills Check.CrossWords,
// CrossCount, CrossTotal, CrossFormed; false when a cross word is not in the lexicon
// (or, on the first move, when the word misses the centre).
bool CheckCrossWords(Game &game, const std::string &word);
// The same for a word of the word finder's line whose cross words are known to be in
// the lexicon (Finder.CrossLettersKnown): never asks the lexicon, and takes the columns'
// extents and scores from the finder. Check's values come out as CheckCrossWords sets
// them, but for those its scoring leaves, which ScoreWord sets next.
bool RecordCrossWords(Game &game, const std::string &word);
// Sets Check.WordScore, Check.MoveRating and Check.TilesLaid for word along row r from
// column s; bonus is true for a main word.
void ScoreWord(Game &game, int row, int startCol, const std::string &word, bool bonus);
// Compares a candidate (Lexicon.CandidateWord at Check's row/col/direction) with
// BestMove and takes it when better.
bool OfferMove(Game &game, int score, int rating);
// The candidate being checked (Lexicon.CandidateWord at Check's place, with its cross
// words) as OfferMove records it, in board coordinates.
TBestMove CandidateMove(const Game &game, int score, int rating);
// The refusal of the last check as the error line shows it (" Not a word" ...); empty
// when MoveErrorCode holds none.
std::string MoveErrorText(const Game &game);
void ShowMoveError(Game &game);
// Lower-case letter for a pending blank, or 0 when the game was abandoned meanwhile.
unsigned char AskBlankLetter(Game &game);
void CommitPendingTiles(Game &game);
void TakeBackPendingTiles(Game &game);

// How a laid word is shown: crosses are " " then " crossword" for each (lower case
// through ExpandQu); the message is "score  WORD" followed by the crosses.
std::string MoveCrossesText(const TBestMove &move);
std::string MoveMessageText(const TBestMove &move);
// The score, separator, the word (upper case through ExpandQu) and the crosses: the
// form of the game message and of the score-sheet line.
std::string MoveText(const TBestMove &move, const std::string &separator);

}  // namespace vorpane
