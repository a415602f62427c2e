/*
 * Implements the rules test fixture. RecordingDisplay turns each display call into a short text
 * line in log, and also keeps error lines, dictionary words and game messages in their own lists.
 * RulesFixture loads a lexicon built from TestWords and makes player 1 current with an empty rack.
 * Place writes committed tiles straight into the board arrays, and StartTurn snapshots that board
 * as the turn start. Play fills the rack from the typed tiles, calls StartTurn and then
 * CheckTypedMove, so a test sets up the board with Place before it calls Play.
 */
#include "RulesFixture.h"

#include "ResultAssert.h"
#include "engine/MoveCheck.h"
#include "engine/MoveInput.h"
#include "TypedMove.h"
#include "lexicon/LexiconBuilder.h"

using namespace vorpane;

namespace rules_test {

namespace {

// Gives the short name used in EnableControl's log lines; any control not listed logs as "other".
const char *ControlName(GameControl control) {
  switch (control) {
    case GameControl::BoardView: return "board";
    case GameControl::Rack: return "rack";
    case GameControl::Notebook: return "notebook";
    case GameControl::TileBagView: return "bag";
    case GameControl::Done: return "done";
    case GameControl::Pass: return "pass";
    case GameControl::Hint: return "hint";
    case GameControl::SaveGame: return "save game";
    default: return "other";
  }
}

}  // namespace

void RecordingDisplay::PaintSquare(int row, int col) {
  // Square paints are not logged. A test that wants to see them sets onPaintSquare; with none set,
  // the call does nothing.
  if (onPaintSquare) onPaintSquare(row, col);
}
// The third argument is ignored, and the tile byte is logged as one character, so slot 3 holding
// 'A' logs "rack 3 A".
void RecordingDisplay::PaintRackSlot(int slot, unsigned char tile, bool) {
  log.push_back("rack " + std::to_string(slot) + " " + std::string(1, static_cast<char>(tile)));
}
void RecordingDisplay::ShowStatus(StatusField field, const std::string &text) {
  // Only the status text and tiles-left fields are logged; any other field leaves no trace.
  if (field == StatusField::StatusText) log.push_back("status \"" + text + "\"");
  if (field == StatusField::TilesLeft) log.push_back("tiles " + text);
}
void RecordingDisplay::ShowErrorLine(const std::string &text) {
  // Error lines go both to errorLines and to log, so a test can check them alone or in order among
  // the other calls.
  errorLines.push_back(text);
  log.push_back("error \"" + text + "\"");
}
void RecordingDisplay::HideErrorLine() { log.push_back("hide error"); }
// Game messages are kept only in gameMessages; the seat and alert arguments are dropped.
void RecordingDisplay::ShowGameMessage(const std::string &text, int, bool) { gameMessages.push_back(text); }
void RecordingDisplay::ShowPage(int page) { log.push_back("page " + std::to_string(page)); }
void RecordingDisplay::SetDictionaryWord(const std::string &word) { dictionaryWords.push_back(word); }
void RecordingDisplay::EnableControl(GameControl control, bool enabled) {
  log.push_back(std::string(enabled ? "enable " : "disable ") + ControlName(control));
}
void RecordingDisplay::SetScreenCursor(vorpane::ScreenCursor cursor) {
  // The cursor is logged as its numeric enum value.
  log.push_back("cursor " + std::to_string(static_cast<int>(cursor)));
}
void RecordingDisplay::ShowBlankPicker(bool visible) { log.push_back(visible ? "picker shown" : "picker hidden"); }

// The list is built once, on the first call, and kept for the rest of the run.
const std::vector<std::string> &TestWords() {
  static const std::vector<std::string> words = {
      "art", "at",  "beta", "car", "care", "carpets", "cat", "cats", "eat",
      "tea", "to",  "zeta", "zoo", "ax",      "ox",  "an",   "as"};
  return words;
}

RulesFixture::RulesFixture() {
  // The lexicon is built in memory and loaded from its bytes. A failed load fails the test, but
  // construction still finishes.
  const LexiconBuild build = BuildLexicon(TestWords());
  const Result<> loaded = game.Lexicon.LoadLexiconBytes(build.bytes, "test words");
  EXPECT_TRUE(loaded.ok()) << loaded.message();
  // Player 1 starts as the current player with a rack of RackSize spaces, that is, all slots
  // empty.
  game.State.CurrentPlayer = 1;
  game.State.PlayerRacks[1] = std::string(RackSize, ' ');
}

// Writes letters and heights with no checks, so the caller keeps the whole word inside the board.
// Letters are stored exactly as given.
void RulesFixture::Place(int row, int col, const std::string &letters, bool down, int height) {
  for (size_t i = 0; i < letters.size(); ++i) {
    const int r = down ? row + static_cast<int>(i) : row;
    const int c = down ? col : col + static_cast<int>(i);
    game.State.BoardLetters[r][c] = static_cast<unsigned char>(letters[i]);
    game.State.BoardHeights[r][c] = height;
  }
}

void RulesFixture::StartTurn() {
  // The snapshot is what a pending tile uncovers when it is picked up again. Tiles set with Place
  // before this call are part of it.
  game.State.TurnStartLetters = game.State.BoardLetters;
  game.State.BestMove.Reset();
  game.State.TurnDone = false;
  game.State.TimeOut = false;
}

void RulesFixture::Lay(const std::string &moves) {
  const Result<std::vector<TilePlacement>> parsed = ParseTilePlacements(SplitMoves(moves));
  // An ASSERT inside a helper only returns from Lay, so the test body goes on running after a
  // refused placement.
  ASSERT_TRUE(Succeeded(parsed));
  const std::vector<TilePlacement> &placements = parsed.value();
  ASSERT_TRUE(Succeeded(LayPendingTiles(game, placements)));
  // Each blank's letter is queued on the headless shell in the order the engine will ask for it.
  for (char letter : BlankLettersInAskOrder(placements))
    shell.blankLetters.push_back(static_cast<unsigned char>(letter));
}

// Builds the rack from the typed tiles' codes followed by extraRack, then pads or cuts it to
// RackSize. For example, "5,5,C 5,6,A" with extraRack "T" gives "CAT" followed by spaces.
int RulesFixture::Play(const std::string &moves, bool ctrlHeld, const std::string &extraRack) {
  const Result<std::vector<TilePlacement>> parsed = ParseTilePlacements(SplitMoves(moves));
  EXPECT_TRUE(Succeeded(parsed));
  // A parse failure leaves an empty rack. CheckTypedMove then returns -1, which the EXPECT_GE
  // below reports along with the error text.
  const std::vector<TilePlacement> placements = parsed.ok() ? parsed.value() : std::vector<TilePlacement>();
  std::string rack;
  for (const TilePlacement &p : placements) rack += static_cast<char>(p.Tile);
  rack += extraRack;
  rack.resize(RackSize, ' ');
  game.State.PlayerRacks[game.State.CurrentPlayer] = rack;
  // The rack is set before StartTurn, and no tile has been laid yet, so the turn-start board holds
  // only committed tiles.
  StartTurn();
  std::string error;
  // The text is split and parsed again inside CheckTypedMove, which also lays the tiles.
  const int code = CheckTypedMove(game, shell, SplitMoves(moves), error, ctrlHeld);
  EXPECT_GE(code, 0) << error;
  return code;
}

}  // namespace rules_test
