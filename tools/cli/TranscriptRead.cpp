/*
 * Reads a self-play transcript, one JSON object per line, into games of checked turns. ReadTurn
 * and ReadBoard parse each turn line into the turn record and the board left after it. The board
 * before a turn is the one the previous turn line left, reset to empty when the game number
 * changes. TurnChecker::Refusal must accept each turn before it is kept, so the first turn that
 * could not have been played stops the read with its line number. lastBoard and lastHeights carry
 * the position from line to line, which makes the order of the lines matter.
 */
#include "TranscriptRead.h"

#include <cmath>

#include "JsonRead.h"
#include "TranscriptCheck.h"
#include "lexicon/LexiconStore.h"
#include "base/Text.h"

namespace vorpane::cli {

namespace {

// Accepts only a JSON number with no fractional part inside [low, high]: 3.0 gives 3, while 2.5,
// the string "3" or a missing value fail, since Find gives null for a missing key.
bool Whole(const JsonValue *v, long long low, long long high, long long &out) {
  if (!v || v->type != JsonValue::Type::Number || std::floor(v->number) != v->number || v->number < double(low) ||
      v->number > double(high))
    return false;
  out = static_cast<long long>(v->number);
  return true;
}

// Only a JSON string passes; out is left untouched on failure.
bool Text(const JsonValue *v, std::string &out) {
  if (!v || v->type != JsonValue::Type::String) return false;
  out = v->text;
  return true;
}

// "board" must be an array of BoardSize strings with one character per square, and "heights" an
// array of BoardSize arrays of numbers, top row first, read into the grids' 1-based indices.
bool ReadBoard(const JsonValue &line, LetterGrid &board, HeightGrid &heights, std::string &why) {
  const JsonValue *rows = line.Find("board");
  const JsonValue *stacks = line.Find("heights");
  if (!rows || !stacks) {
    why = "no board (only selfplay transcripts hold the boards)";
    return false;
  }
  if (rows->type != JsonValue::Type::Array || rows->items.size() != BoardSize ||
      stacks->type != JsonValue::Type::Array || stacks->items.size() != BoardSize) {
    why = "the board needs 10 rows and 10 rows of heights";
    return false;
  }
  for (int r = 1; r <= BoardSize; ++r) {
    const JsonValue &row = rows->items[static_cast<std::size_t>(r - 1)];
    const JsonValue &hs = stacks->items[static_cast<std::size_t>(r - 1)];
    if (row.type != JsonValue::Type::String || row.text.size() != BoardSize || hs.type != JsonValue::Type::Array ||
        hs.items.size() != BoardSize) {
      why = "board row " + std::to_string(r) + " is not 10 squares";
      return false;
    }
    for (int c = 1; c <= BoardSize; ++c) {
      const auto letter = static_cast<unsigned char>(row.text[static_cast<std::size_t>(c - 1)]);
      long long height = 0;
      // A square is kept only when its height is 0..MaxStackHeight, its character is a space or an
      // ASCII letter, and it is empty exactly when its height is 0: ' ' at height 2, or 'A' at
      // height 0, is refused.
      if (!Whole(&hs.items[static_cast<std::size_t>(c - 1)], 0, MaxStackHeight, height) ||
          !(letter == ' ' || (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) ||
          (letter == ' ') != (height == 0)) {
        why = "square " + std::to_string(r) + "," + std::to_string(c) + " is not a letter and a height 1..5, or empty";
        return false;
      }
      // Case is kept, because lower-case letters are the blanks that TilesBetween recognises.
      board[r][c] = letter;
      heights[r][c] = static_cast<std::int32_t>(height);
    }
  }
  return true;
}

bool ReadTurn(const JsonValue &line, TurnRecord &turn, std::string &why) {
  long long seat = 0, row = 0, col = 0, direction = 0, score = 0;
  std::string kind;
  // Every listed field must be present with the right JSON type; row and col accept 0 as well as
  // 1..BoardSize, and direction accepts only 0 or 1.
  if (!Whole(line.Find("seat"), 1, MaxPlayers, seat) || !Text(line.Find("rack"), turn.RackBefore) ||
      !Text(line.Find("kind"), kind) || !Text(line.Find("word"), turn.Move.Word) ||
      !Whole(line.Find("row"), 0, BoardSize, row) || !Whole(line.Find("col"), 0, BoardSize, col) ||
      !Whole(line.Find("direction"), 0, 1, direction) || !Whole(line.Find("score"), 0, 1000000, score) ||
      !Text(line.Find("exchanged"), turn.Exchanged)) {
    why = "a turn needs seat, rack, kind, word, row, col, direction, score and exchanged";
    return false;
  }
  turn.Seat = static_cast<int>(seat);
  // Only these three exact, case-sensitive spellings are accepted.
  if (kind == "move") turn.Kind = TurnKind::Move;
  else if (kind == "exchange") turn.Kind = TurnKind::Exchange;
  else if (kind == "pass") turn.Kind = TurnKind::Pass;
  else {
    why = "kind \"" + Excerpt(kind) + "\" is not move, exchange or pass";
    return false;
  }
  turn.Move.Score = static_cast<std::int32_t>(score);
  turn.Move.Row = static_cast<std::int32_t>(row);
  turn.Move.Col = static_cast<std::int32_t>(col);
  turn.Move.Direction = static_cast<std::uint8_t>(direction);
  // "cross" is optional: items that are not strings are skipped, and any past MaxCrossWords are
  // dropped without error.
  if (const JsonValue *cross = line.Find("cross"); cross && cross->type == JsonValue::Type::Array)
    for (const JsonValue &word : cross->items)
      if (word.type == JsonValue::Type::String && turn.Move.CrossCount < MaxCrossWords)
        turn.Move.CrossWords[static_cast<std::size_t>(turn.Move.CrossCount++)] = word.text;
  return true;
}

}  // namespace

bool ReadTranscript(std::istream &in, TurnChecker &checker, std::vector<TranscriptGame> &games, std::string &error) {
  games.clear();
  std::string text;
  long long lineNumber = 0;
  // The board and heights the last turn line left.
  LetterGrid lastBoard{};
  HeightGrid lastHeights{};
  while (std::getline(in, text)) {
    ++lineNumber;
    // A trailing carriage return is dropped so CRLF files read the same; blank lines are skipped
    // but still counted, so error line numbers match the file.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty()) continue;
    auto fail = [&](const std::string &why) {
      error = "line " + std::to_string(lineNumber) + ": " + why;
      return false;
    };
    JsonValue line;
    std::string why;
    if (!ParseJson(text, line, why)) return fail(why);
    if (line.type != JsonValue::Type::Object) return fail("not an object");
    long long game = 0, turnNumber = 0;
    if (!Whole(line.Find("game"), 0, 1LL << 50, game)) return fail("no game number");
    // A line whose "end" is a Bool is skipped once its game number has been read: it adds no turn,
    // starts no game and leaves the carried board alone.
    if (const JsonValue *end = line.Find("end"); end && end->type == JsonValue::Type::Bool) continue;
    if (!Whole(line.Find("turn"), 1, 1LL << 50, turnNumber)) return fail("no turn number");
    PlayedTurn played;
    if (!ReadTurn(line, played.Turn, why)) return fail(why);
    LetterGrid after{};
    HeightGrid afterHeights{};
    if (!ReadBoard(line, after, afterHeights, why)) return fail(why);
    // A game entry starts whenever the number differs from the last entry's, and the carried board
    // is emptied; lines of one game must be contiguous, or a game returning later becomes a second
    // entry.
    if (games.empty() || games.back().Number != game) {
      games.push_back({game, {}, {}});
      for (auto &row : lastBoard) row.fill(' ');
      for (auto &row : lastHeights) row.fill(0);
    }
    played.Board = lastBoard;
    played.Heights = lastHeights;
    // A computer's blank exchange happens between the lines: a blank that shows as its
    // real letter afterwards at the same height was exchanged before the turn.
    for (int r = 1; r <= BoardSize; ++r)
      for (int c = 1; c <= BoardSize; ++c) {
        // A blank shown as 'e' at height 2 that appears as 'E' at height 2 afterwards is rewritten
        // to 'E' in the before board, so TilesBetween sees no letter change there.
        const unsigned char before = played.Board[r][c];
        if (before >= 'a' && before <= 'z' && after[r][c] == UpperByte(before) &&
            afterHeights[r][c] == played.Heights[r][c])
          played.Board[r][c] = UpperByte(before);
      }
    // A refusal ends the read; games keeps whatever was added before the failing line.
    if (const std::string refusal = checker.Refusal(played, after, afterHeights); !refusal.empty())
      return fail("turn " + std::to_string(turnNumber) + ": " + refusal);
    games.back().Turns.push_back(played);
    games.back().TurnNumbers.push_back(turnNumber);
    // The after board is carried forward only once the checker has accepted the turn.
    lastBoard = after;
    lastHeights = afterHeights;
  }
  if (games.empty()) {
    // lineNumber 0 means the stream held no line at all; otherwise every line was blank or an end
    // marker.
    error = lineNumber == 0 ? "the file is empty" : "no turn in it";
    return false;
  }
  return true;
}

}  // namespace vorpane::cli
