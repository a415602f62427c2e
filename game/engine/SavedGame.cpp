// The saved-game file: writing it, reading and checking it, and resuming play.
#include "engine/SavedGame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/Dictionaries.h"
#include "engine/Game.h"
#include "engine/GameTables.h"
#include "engine/MoveCheck.h"
#include "engine/OperationGuard.h"
#include "engine/Settings.h"
#include "engine/TurnLoop.h"
#include "base/FileBytes.h"
#include "base/FileWrite.h"
#include "base/Text.h"

namespace vorpane {

// Passed to both file dialogs, together with the extension below.
const char *const SavedGameFilter = "Saved game (*.vr2)|*.vr2";
const char *const SavedGameExtension = "vr2";

namespace {

// Every value the writer puts out ends in CR LF; the reader also accepts LF alone, since it drops
// one CR before each LF.
const char *const kEol = "\r\n";
// No game comes near this many turns without a word by one seat; the turn loop walks
// back over that many turns on resuming.
constexpr long long kMostPasses = 1000;
// Leads every load failure message; LoadGame adds it only where a message does not already start
// with it.
const char *const kNotLoaded = "Saved Game Not Loaded\r\r";

// ---- Writing ----------------------------------------------------------------------

class LineWriter {
 public:
  // Each value takes exactly one line, so a text value holding a line break would move every later
  // value down one line when read back.
  void Text(const std::string &text) { out_ += text + kEol; }
  void Int(long long n) { Text(std::to_string(n)); }
  void Flag(bool b) { Text(b ? "1" : "0"); }
  void Real(double value) {
    // Seventeen significant digits read back to the very same double.
    char buffer[64];
    // The general format at 17 significant digits drops trailing zeros, so 0.5 is written as 0.5,
    // while 0.1 is written as 0.10000000000000001.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    Text(std::string(buffer, result.ptr));
  }
  const std::string &Result() const { return out_; }

 private:
  std::string out_;
};

// ---- Reading ----------------------------------------------------------------------

struct ParseFailure {
  // Carries the message of the first check that failed, with its line number already in front.
  std::string message;
};

// A number's line without the spaces and tabs around it.
std::string Trimmed(const std::string &raw) {
  // Only spaces and tabs are trimmed; any other stray character makes the number unreadable.
  const std::size_t first = raw.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return raw.substr(first, raw.find_last_not_of(" \t") - first + 1);
}

class LineReader {
 public:
  // Splits at each LF and drops one CR before it, so "a\r\nb" gives the lines a and b; a final
  // line end adds no empty line, but a blank line inside the text stays as an empty line.
  explicit LineReader(const std::string &text) {
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(std::move(line));
      start = end + 1;
    }
  }

  // The next line, which holds `what`.
  const std::string &Next(const std::string &what) {
    // next_ + 1 is the 1-based number of the line that should have been there.
    if (next_ >= lines_.size())
      Fail(next_ + 1, "the file ends before " + what + " (cut short?)");
    return lines_[next_++];
  }
  // After Next, next_ counts the lines read, which is the 1-based number of the last one.
  int LineNumber() const { return static_cast<int>(next_); }  // of the line just read

  long long Int(const std::string &what, long long low, long long high) {
    const std::string &raw = Next(what);
    long long value = 0;
    if (!ParseInteger(raw, value)) Fail(LineNumber(), "'" + Excerpt(raw) + "' is not a number (" + what + ")");
    if (value < low || value > high)
      Fail(LineNumber(), what + " " + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
                             std::to_string(high));
    return value;
  }
  // Any 32-bit value passes, so the narrowing cast cannot change it.
  std::int32_t Int32(const std::string &what) { return static_cast<std::int32_t>(Int(what, INT32_MIN, INT32_MAX)); }
  // Only 1 is true: 0, 2 or -1 all read as false, while text that is not a number still fails.
  bool Flag(const std::string &what) { return Int32(what) == 1; }

  double Real(const std::string &what) {
    const std::string &raw = Next(what);
    const std::string text = Trimmed(raw);
    double value = 0;
    // from_chars must consume the whole trimmed text, so "1.5x" and an empty line fail, as do NaN,
    // infinity and any negative value.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
      Fail(LineNumber(), "'" + Excerpt(raw) + "' is not a number (" + what + ")");
    if (value < 0) Fail(LineNumber(), what + " is negative");
    return value;
  }

  // A line of exactly `length` characters, each accepted by `allowed`.
  template <typename Allowed>
  std::string Slots(const std::string &what, std::size_t length, Allowed allowed) {
    const std::string &text = Next(what);
    // The length is checked before the characters, so a short line reports its length rather than
    // a bad character.
    if (text.size() != length)
      Fail(LineNumber(), what + " must be " + std::to_string(length) + " characters, not " +
                             std::to_string(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      // The message gives the 1-based column and the byte value, since the character itself may
      // not print.
      if (!allowed(c))
        Fail(LineNumber(), what + ": character " + std::to_string(i + 1) + " (code " + std::to_string(c) +
                               ") is not a tile");
    }
    return text;
  }

  // Nothing may follow the last value: a file with more lines is not one this game wrote.
  void ExpectEnd(const std::string &last) {
    // next_ + 1 names the first extra line.
    if (next_ < lines_.size())
      Fail(next_ + 1, "text after the last line (" + last + ") of a saved game");
  }

  // Throws instead of returning, so the checks deep inside ParseInto need no error paths;
  // ParseSavedGame catches it.
  [[noreturn]] static void Fail(std::size_t line, const std::string &reason) {
    throw ParseFailure{"line " + std::to_string(line) + ": " + reason};
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// On the board a lower-case letter is a blank showing that letter.
bool BoardTile(unsigned char c) { return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Bag and rack hold upper-case letters or the blank code; lower-case letters are refused there.
bool LooseTile(unsigned char c) { return c == ' ' || c == BlankTile || (c >= 'A' && c <= 'Z'); }

int TilesIn(const std::string &slots) {
  int n = 0;
  for (char c : slots)
    if (c != ' ') ++n;
  return n;
}

// The line of each place that holds tiles, for naming the line of a surplus tile.
struct TileLines {
  // Indexed 1..BoardSize like the board, so slot 0 stays unused.
  std::array<int, BoardSize + 1> Row{};
  int Bag = 0;
  PerSeat<int> Rack{};
};

// The board shows the top tile of each stack, so bag, racks and board together hold at
// most the tile set: one tile more of a letter than the set has is a damaged file.
void CheckTileSet(const SavedGameRecord &rec, const TileLines &where) {
  // The dictionary index was range-checked by ParseInto before this is called.
  const std::string &set = TileDistributions[static_cast<std::size_t>(rec.SelectedDictionary)];
  std::array<int, 256> left{};
  for (const char tile : set) ++left[static_cast<unsigned char>(tile)];
  auto take = [&](unsigned char tile, int line, const std::string &place) {
    // The test sees the count before it drops, so a set with two of a letter lets two through and
    // the third fails.
    if (left[tile]-- > 0) return;
    const auto inSet = std::count(set.begin(), set.end(), static_cast<char>(tile));
    const std::string name = tile == BlankTile ? "blank" : std::string(1, static_cast<char>(tile));
    LineReader::Fail(static_cast<std::size_t>(line),
                     place + " brings the " + name + " tiles of bag, racks and board to more than the " +
                         std::to_string(inSet) + " of the tile set");
  };
  // Only the top tile of each square is checked against the set; tiles lower in a stack count only
  // toward the total checked in ParseInto.
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      const unsigned char shown = rec.BoardLetters[r][c];
      if (shown == ' ') continue;
      // A lower-case letter on the board uses up a blank, not a tile of that letter.
      take(shown >= 'a' && shown <= 'z' ? BlankTile : shown, where.Row[r], "board row " + std::to_string(r));
    }
  for (const char tile : rec.TileBag)
    if (tile != ' ') take(static_cast<unsigned char>(tile), where.Bag, "the tile bag");
  for (int seat = 1; seat <= MaxPlayers; ++seat)
    for (const char tile : rec.PlayerRacks[seat])
      if (tile != ' ') take(static_cast<unsigned char>(tile), where.Rack[seat], "the rack of seat " + std::to_string(seat));
}

void ParseInto(LineReader &in, SavedGameRecord &rec) {
  // The order of reads here must match the order of writes in SavedGameText value for value, or
  // every later value is read from the wrong line.
  rec.SelectedDictionary = static_cast<std::int32_t>(in.Int("dictionary index", 0, DictionaryCount - 1));
  rec.FirstMove = in.Flag("first-move flag");

  TileLines where;
  int boardTiles = 0;
  for (int r = 1; r <= BoardSize; ++r) {
    const std::string row = "board row " + std::to_string(r);
    const std::string letters = in.Slots(row, BoardSize, BoardTile);
    // Kept for the height check below, which names this line.
    const int lettersLine = in.LineNumber();
    where.Row[r] = lettersLine;
    SetRowText(rec.BoardLetters, r, letters);
    SetRowText(rec.TurnStartLetters, r, in.Slots("turn-start " + row, BoardSize, BoardTile));
    for (int c = 1; c <= BoardSize; ++c) {
      const std::string square = "height of square (" + std::to_string(r) + "," + std::to_string(c) + ")";
      const int height = static_cast<int>(in.Int(square, 0, MaxStackHeight));
      const bool empty = rec.BoardLetters[r][c] == ' ';
      // A tile needs a height of at least 1 and an empty square a height of 0; a letter over
      // height 0 or a space over height 2 both fail.
      if (empty != (height == 0))
        LineReader::Fail(static_cast<std::size_t>(in.LineNumber()),
                         square + " is " + std::to_string(height) + " but line " + std::to_string(lettersLine) +
                             (empty ? " has no tile there" : " has a tile there"));
      rec.BoardHeights[r][c] = height;
      // Heights, not shown letters, are summed, so a square stacked three high counts three tiles
      // toward the total.
      boardTiles += height;
    }
  }

  rec.TileBag = in.Slots("tile bag", BagCapacity, LooseTile);
  where.Bag = in.LineNumber();
  rec.BagCount = static_cast<std::int32_t>(in.Int("bag count", 0, BagCapacity));
  // The count must equal the non-space characters, e.g. a bag line with 40 letters and a count of
  // 41 fails.
  if (rec.BagCount != TilesIn(rec.TileBag))
    LineReader::Fail(static_cast<std::size_t>(in.LineNumber()),
                     "bag count " + std::to_string(rec.BagCount) + " does not match the " +
                         std::to_string(TilesIn(rec.TileBag)) + " tiles in the bag");
  rec.TotalTiles = static_cast<std::int32_t>(in.Int("total tiles", 0, BagCapacity));
  // Kept because the sum check that names this line comes only after the racks are read.
  const int totalLine = in.LineNumber();
  // Elapsed time since the game began, in the units of the shell's clock, as SavedGameText writes
  // it.
  rec.ElapsedDays = in.Real("elapsed time");
  rec.BestMoveText = in.Next("best-move text");

  int rackTiles = 0;
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    rec.PlayerRacks[seat] = in.Slots("rack of seat " + std::to_string(seat), RackSize, LooseTile);
    where.Rack[seat] = in.LineNumber();
    rackTiles += TilesIn(rec.PlayerRacks[seat]);
  }
  // All tiles must be accounted for, e.g. bag 50 + racks 14 + board 20 must equal a total of 84.
  if (rec.BagCount + rackTiles + boardTiles != rec.TotalTiles)
    LineReader::Fail(static_cast<std::size_t>(totalLine),
                     "the tiles do not add up to the total of " + std::to_string(rec.TotalTiles) + ": bag " +
                         std::to_string(rec.BagCount) + " + racks " + std::to_string(rackTiles) + " + board " +
                         std::to_string(boardTiles));
  CheckTileSet(rec, where);
  rec.CurrentPlayer = static_cast<std::int32_t>(in.Int("current player", 1, MaxPlayers));
  // Kept because whether that seat plays is known only after every seat has been read.
  const int currentLine = in.LineNumber();

  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    const std::string of = " of seat " + std::to_string(seat);
    // Up to INT32_MAX is accepted, but each line must actually be present, so a count beyond the
    // file's length fails when the text runs out.
    const long long lines = in.Int("score-sheet line count" + of, 0, INT32_MAX);
    rec.SheetLines[seat].clear();
    for (long long i = 1; i <= lines; ++i)
      rec.SheetLines[seat].push_back(in.Next("score-sheet line " + std::to_string(i) + of));
    rec.PlayerNames[seat] = CutPlayerName(in.Next("name" + of));
    // The enum cast comes only after the range check, so only values from pkOff to pkHuman reach
    // it.
    rec.PlayerKinds[seat] = static_cast<TPlayerKind>(in.Int("player kind" + of, pkOff, pkHuman));
    // The personality ranges of the settings; larger values would overflow a move's rating.
    rec.LongWeight[seat] = static_cast<std::int32_t>(in.Int("long weight" + of, -2, 2));
    rec.OpenWeight[seat] = static_cast<std::int32_t>(in.Int("open weight" + of, -2, 2));
    rec.EasyLevel[seat] = static_cast<std::int32_t>(in.Int("easy level" + of, 0, 4));
    rec.PassCount[seat] = static_cast<std::int32_t>(in.Int("pass count" + of, 0, kMostPasses));
    rec.PlayerScores[seat] = in.Int32("score" + of);
    rec.AverageText[seat] = in.Next("average text" + of);
    rec.BestMoveScore[seat] = in.Int32("best move score" + of);
    rec.BestScoreText[seat] = in.Next("best-score text" + of);
    rec.BestWordText[seat] = in.Next("best-word text" + of);
  }
  if (rec.PlayerKinds[rec.CurrentPlayer] == pkOff)
    LineReader::Fail(static_cast<std::size_t>(currentLine),
                     "current player " + std::to_string(rec.CurrentPlayer) + " is a seat that does not play");

  TGameOptions &o = rec.GameOptions;
  // The same seven options in the same order as the list SavedGameText writes.
  o.SoundEffects = in.Flag("option SoundEffects");
  o.PlayFast = in.Flag("option PlayFast");
  o.SeeTiles = in.Flag("option SeeTiles");
  o.BlankExchange = in.Flag("option BlankExchange");
  o.AutoTile = in.Flag("option AutoTile");
  o.TimeLimit = in.Flag("option TimeLimit");
  o.HintsOn = in.Flag("option HintsOn");
  rec.HintsLeft = in.Int32("hints left");
  in.ExpectEnd("hints left");
}

// Copies every parsed field into the game state and tells the view as each part changes; it runs
// only after the whole file has been checked and the lexicon loaded.
void Apply(Game &game, const SavedGameRecord &rec) {
  GameState &s = game.State;
  Display &view = game.display();
  s.SelectedDictionary = rec.SelectedDictionary;
  // Set to false whatever the saved game held, since the file does not store it.
  s.KeepBagOrder = false;
  s.FirstMove = rec.FirstMove;
  s.BoardLetters = rec.BoardLetters;
  s.TurnStartLetters = rec.TurnStartLetters;
  s.BoardHeights = rec.BoardHeights;
  s.TileBag = rec.TileBag;
  s.BagCount = rec.BagCount;
  s.TotalTiles = rec.TotalTiles;
  // Moving the start time back by the saved elapsed time makes the clock go on from where it
  // stood; the next save writes Now minus this start time again.
  s.GameStartTime = game.shell().Now() - rec.ElapsedDays;
  view.ShowStatus(StatusField::TilesLeft, IntToText(s.BagCount));
  view.ShowStatus(StatusField::GameClock, FormatClock(rec.ElapsedDays));
  s.BestMoveText = rec.BestMoveText;
  view.ShowStatus(StatusField::BestMove, s.BestMoveText);

  for (int seat = 1; seat <= MaxPlayers; ++seat) s.PlayerRacks[seat] = rec.PlayerRacks[seat];
  s.CurrentPlayer = rec.CurrentPlayer;

  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    SeatSheet &sheet = s.ScoreSheets[seat];
    sheet.Lines = rec.SheetLines[seat];
    s.PlayerNames[seat] = rec.PlayerNames[seat];
    view.SeatNameChanged(seat);
    s.PlayerKinds[seat] = rec.PlayerKinds[seat];
    s.LongWeight[seat] = rec.LongWeight[seat];
    s.OpenWeight[seat] = rec.OpenWeight[seat];
    s.EasyLevel[seat] = rec.EasyLevel[seat];
    s.PassCount[seat] = rec.PassCount[seat];
    s.PlayerScores[seat] = rec.PlayerScores[seat];
    // The total comes from the score, not from the sheet's lines, and stays empty for a seat that
    // does not play.
    sheet.TotalText = s.PlayerKinds[seat] == pkOff ? std::string() : IntToText(s.PlayerScores[seat]);
    sheet.AverageText = rec.AverageText[seat];
    s.BestMoveScore[seat] = rec.BestMoveScore[seat];
    sheet.BestScoreText = rec.BestScoreText[seat];
    sheet.BestWordText = rec.BestWordText[seat];
    view.SeatSheetChanged(seat);
  }
  s.GameOptions = rec.GameOptions;
  view.OptionsChanged();
  s.HintsLeft = rec.HintsLeft;
  // Runs after every seat's kind is set, since it counts from those kinds.
  CountActivePlayers(game);

  // Nothing of a turn in progress survives a load.
  s.ExchangeMode = false;
  s.ExchangeTiles.clear();
  s.TurnDone = false;
  s.TimeOut = false;
  s.DragActive = false;
  s.MoveErrorCode = 0;
  s.BestMove.Reset();
  // The record of turns begins again here: the file holds none.
  game.History.StartAgain();
  game.Hints.Forget();

  // Painted last, once the whole state is in place.
  view.PaintBoard();
  view.PaintBag();
  view.PaintRack();
}

}  // namespace

// Writes in the exact order ParseInto reads; a field added here needs the matching read there.
std::string SavedGameText(Game &game) {
  const GameState &s = game.State;
  LineWriter out;
  out.Int(s.SelectedDictionary);
  out.Flag(s.FirstMove);
  for (int r = 1; r <= BoardSize; ++r) {
    out.Text(RowText(s.BoardLetters, r));
    out.Text(RowText(s.TurnStartLetters, r));
    for (int c = 1; c <= BoardSize; ++c) out.Int(s.BoardHeights[r][c]);
  }
  out.Text(s.TileBag);
  out.Int(s.BagCount);
  out.Int(s.TotalTiles);
  // The elapsed time is stored instead of the start time, so a later load resumes the clock from
  // it.
  out.Real(game.shell().Now() - s.GameStartTime);
  out.Text(s.BestMoveText);
  for (int seat = 1; seat <= MaxPlayers; ++seat) out.Text(s.PlayerRacks[seat]);
  out.Int(s.CurrentPlayer);
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    const SeatSheet &sheet = s.ScoreSheets[seat];
    out.Int(static_cast<long long>(sheet.Lines.size()));
    for (const std::string &line : sheet.Lines) out.Text(line);
    out.Text(s.PlayerNames[seat]);
    out.Int(s.PlayerKinds[seat]);
    out.Int(s.LongWeight[seat]);
    out.Int(s.OpenWeight[seat]);
    out.Int(s.EasyLevel[seat]);
    out.Int(s.PassCount[seat]);
    out.Int(s.PlayerScores[seat]);
    out.Text(sheet.AverageText);
    out.Int(s.BestMoveScore[seat]);
    out.Text(sheet.BestScoreText);
    out.Text(sheet.BestWordText);
  }
  const TGameOptions &o = s.GameOptions;
  // This list fixes the order of the option flags in the file.
  for (bool option : {o.SoundEffects, o.PlayFast, o.SeeTiles, o.BlankExchange, o.AutoTile, o.TimeLimit, o.HintsOn})
    out.Flag(option);
  out.Int(s.HintsLeft);
  return out.Result();
}

Result<SavedGameRecord> ParseSavedGame(const std::string &text) {
  // A record is returned only when every check passed; a ParseFailure thrown midway discards the
  // partly filled one.
  LineReader in(text);
  SavedGameRecord parsed;
  try {
    ParseInto(in, parsed);
  } catch (const ParseFailure &failure) {
    return Fail(failure.message);
  }
  return parsed;
}

Result<> WriteGameFile(Game &game, const std::string &path) {
  // A saved game holds no pending tiles.
  TakeBackPendingTiles(game);
  return ReplaceFileContents(path, SavedGameText(game));
}

Result<> LoadGameFile(Game &game, const std::string &path, bool loadLexicon) {
  std::string text;
  if (!ReadWholeFile(path, text)) return Fail("cannot read " + path);
  Result<SavedGameRecord> parsed = ParseSavedGame(text);
  if (!parsed.ok()) return Fail(path + " " + parsed.message());
  const SavedGameRecord &record = parsed.value();
  GameState &s = game.State;
  // The index was range-checked by the parse.
  const TDictionaryEntry &dictionary = s.DictionaryTable[static_cast<std::size_t>(record.SelectedDictionary)];
  if (dictionary.Caption == MissingFileCaption)
    return Fail(std::string(kNotLoaded) + "Dictionary - " + dictionary.FileName + " is missing");
  // The lexicon is loaded only when asked and only when the file names a different dictionary than
  // the selected one.
  const bool switchLexicon = loadLexicon && record.SelectedDictionary != s.SelectedDictionary;
  if (switchLexicon) {
    game.display().ShowStatus(StatusField::StatusText, "Loading dictionary...");
    const Result<> loaded = game.Lexicon.LoadLexicon(DictionaryPath(game, record.SelectedDictionary));
    game.display().ShowStatus(StatusField::StatusText, "");
    // Returning before Apply leaves the game state as it was; only the status text has been
    // cleared.
    if (!loaded.ok()) return loaded;
  }
  Apply(game, record);
  // Comes after Apply, so the view sees the dictionary the file selected.
  if (switchLexicon) game.display().DictionaryChanged();
  return {};
}

Result<> SaveGame(Game &game) {
  const OperationGuard saving(game, Operation::Save);
  // A false guard means another operation is running; the save is skipped and reported as success.
  if (!saving) return {};
  const std::string path = game.shell().SaveFileDialog("Save game", "", SavedGameFilter, SavedGameExtension,
                                                       game.Paths.DataFolder);
  // An empty path is a cancelled dialog.
  if (path.empty()) return {};
  const Result<> written = WriteGameFile(game, path);
  if (written.ok()) return {};
  game.shell().Beep();
  return Fail("Saved Game Not Saved\r\r" + written.message() + "\r\rA file saved there before is unchanged.");
}

Result<bool> LoadGame(Game &game) {
  GameState &s = game.State;
  // Held through the resumed game, so its turns run inside it like a started game's.
  const OperationGuard loading(game, Operation::Load);
  if (!loading) return false;
  const std::string path = game.shell().OpenFileDialog("Open saved game", "", SavedGameFilter, SavedGameExtension,
                                                       game.Paths.DataFolder);
  if (path.empty()) return false;
  const Result<> loaded = LoadGameFile(game, path, true);
  if (!loaded.ok()) {
    game.shell().Beep();
    const std::string &error = loaded.message();
    // Checks whether the message starts with the prefix: the missing-dictionary message already
    // does, while "cannot read ..." gets it added.
    return Fail(error.rfind(kNotLoaded, 0) == 0 ? error : kNotLoaded + error);
  }
  Display &view = game.display();
  view.ShowPage(1);
  view.ShowSeatColour(s.CurrentPlayer);
  view.SetStartCaption("ABORT");
  s.AbortRequested = false;
  // Returns when the game loop ends, with the load guard still held for the whole game.
  RunGame(game);
  return true;
}

}  // namespace vorpane
