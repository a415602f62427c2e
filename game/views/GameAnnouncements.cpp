/*
 * Speaks the engine's display calls through an Announcer instead of drawing them. told_ holds the
 * board as last spoken, so PaintSquare can tell a tile laid or taken back in a person's turn from
 * a square that did not change. A scored move is spoken from its game message, while a pass, an
 * exchange or a time-out is spoken when the seat's sheet grows by one line; sheetLines_ counts the
 * lines already seen for each seat. ShowStatus only keeps the clock text, which Report uses when
 * it speaks the whole summary at once.
 */
#include "views/GameAnnouncements.h"

#include <QRegularExpression>

#include "controls/Announcer.h"
#include "engine/Game.h"
#include "views/AccessibleTiles.h"

namespace vorpane {

namespace {

// Checks that CurrentPlayer is in 1..MaxPlayers before it indexes PlayerKinds, so a game with no
// valid current seat never counts as a person's turn.
bool PersonToMove(const GameState &s) {
  return s.GameInProgress && s.CurrentPlayer >= 1 && s.CurrentPlayer <= MaxPlayers &&
         s.PlayerKinds[s.CurrentPlayer] == pkHuman;
}

// Only exactly 1 takes the singular; 0 and every other score read "%1 points".
QString Points(int score) { return score == 1 ? QStringLiteral("1 point") : QStringLiteral("%1 points").arg(score); }

// The top tile as a word: "E", "blank E".
QString TopTile(const GameState &s, int row, int col) {
  // A lowercase code is a blank standing for that letter, so 'e' becomes "blank E". A pending code
  // is shifted back by PendingOffset before TileWord names it.
  const unsigned char code = s.BoardLetters[row][col];
  if (code >= 'a' && code <= 'z') return QStringLiteral("blank ") + QChar(code - 'a' + 'A');
  return TileWord(IsPending(code) ? static_cast<unsigned char>(code - PendingOffset) : code);
}

}  // namespace

// The head is the text before the first tab, and the trimmed rest is everything after it. A line
// with no tab yields an empty result.
QString SpokenSheetLine(const std::string &line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string::npos) return {};
  const QString head = QString::fromStdString(line.substr(0, tab));
  const QString rest = QString::fromStdString(line.substr(tab + 1)).trimmed();
  // Checked before the general "=> " test, because a pass line also starts with "=> ".
  if (rest.startsWith(QStringLiteral("=> PASSED"))) return QStringLiteral("passed");
  if (rest.startsWith(QStringLiteral("=> "))) {
    // Every character after "=> " counts as one tile, so a rest of "=> QXZ" (size 6) gives
    // "exchanged 3 tiles".
    const qsizetype count = rest.size() - 3;
    return count == 1 ? QStringLiteral("exchanged 1 tile") : QStringLiteral("exchanged %1 tiles").arg(count);
  }
  if (rest.contains(QStringLiteral("TIME OUT"))) return QStringLiteral("ran out of time");
  if (head.startsWith(QLatin1Char('('))) return {};  // the tiles charged at the end
  bool number = false;
  // "6\tCAT" gives a head of 6 and a rest of CAT, which reads "CAT for 6 points". A head that is
  // not a number yields an empty result.
  const int score = head.toInt(&number);
  if (!number) return {};
  return QStringLiteral("%1 for %2").arg(rest, Points(score));
}

QString SpokenHint(const std::string &text) {
  // Compiled once. The captures are rank, total, score and word, so "2/10  23  WORD" gives 2, 10,
  // 23 and WORD. simplified() collapses the spaces inside the word part.
  static const QRegularExpression hint(QStringLiteral("^(\\d+)/(\\d+)\\s+(\\d+)\\s+(.+)$"));
  const QRegularExpressionMatch m = hint.match(QString::fromStdString(text).trimmed());
  if (!m.hasMatch()) return {};
  return QStringLiteral("Hint %1 of %2: %3, %4")
      .arg(m.captured(1), m.captured(2), m.captured(4).simplified(), Points(m.captured(3).toInt()));
}

// The board is copied before any PaintSquare call, so tiles already on the board are never
// announced as laid.
GameAnnouncements::GameAnnouncements(const Game &game, Announcer &announcer) : game_(game), announcer_(announcer) {
  PaintBoard();
}

QString GameAnnouncements::SeatName(int seat) const {
  if (seat < 1 || seat > MaxPlayers) return {};
  return QString::fromStdString(game_.State.PlayerNames[static_cast<std::size_t>(seat)]);
}

// Coordinates off the board are ignored, which keeps the indexes in told_ within 1..BoardSize.
// told_ is updated before the early return, so the copy keeps up with the board during computer
// turns and between games even though nothing is said then.
void GameAnnouncements::PaintSquare(int row, int col) {
  if (row < 1 || row > BoardSize || col < 1 || col > BoardSize) return;
  const GameState &s = game_.State;
  const unsigned char was = told_[row][col];
  const unsigned char now = s.BoardLetters[row][col];
  told_[row][col] = now;
  if (was == now || !PersonToMove(s)) return;
  const QString where = QStringLiteral("row %1, column %2").arg(row).arg(col);
  if (IsPending(now))
    announcer_.Say(TopTile(s, row, col) + QStringLiteral(" laid at ") + where, Announcer::Kind::Tile);
  else if (IsPending(was) && (now == ' ' || now != was - PendingOffset))
    announcer_.Say(QStringLiteral("Tile taken back from ") + where, Announcer::Kind::Tile);
}

// Copies the whole board silently, so a board redrawn all at once is not told square by square.
void GameAnnouncements::PaintBoard() {
  for (int row = 1; row <= BoardSize; ++row)
    for (int col = 1; col <= BoardSize; ++col) told_[row][col] = game_.State.BoardLetters[row][col];
}

void GameAnnouncements::ShowSeatColour(int seat) {
  const GameState &s = game_.State;
  if (!s.GameInProgress || seat < 1 || seat > MaxPlayers) return;
  announcer_.Say(SeatName(seat) + QStringLiteral(" to play"));
}

void GameAnnouncements::ShowErrorLine(const std::string &text) { announcer_.Say(QString::fromStdString(text)); }

// The alert flag is not used here. A hint is tested first, because a hint line does not fit the
// pattern of a move.
void GameAnnouncements::ShowGameMessage(const std::string &text, int seat, bool) {
  if (const QString hint = SpokenHint(text); !hint.isEmpty()) {
    announcer_.Say(hint, Announcer::Kind::Hint);
    return;
  }
  const QString message = QString::fromStdString(text);
  // A move's score and word: played when its seat's sheet has just taken it, else only
  // shown (DONE with Ctrl held).
  static const QRegularExpression move(QStringLiteral("^(\\d+)\\s+(.+)$"));
  if (const QRegularExpressionMatch m = move.match(message.trimmed()); m.hasMatch()) {
    const QString word = m.captured(2).simplified();
    const QString points = Points(m.captured(1).toInt());
    const auto &lines = seat >= 1 && seat <= MaxPlayers ? game_.State.ScoreSheets[static_cast<std::size_t>(seat)].Lines
                                                         : std::vector<std::string>{};
    // A computer seat's move messages are its move; a person's only once on the sheet.
    const bool computer = seat >= 1 && seat <= MaxPlayers && game_.State.PlayerKinds[seat] == pkComputer;
    // A person's message counts as played only when the sheet's last line reads the same as this
    // message. For example, "23 WORD" matches a last line spoken as "WORD for 23 points"; any
    // other message is spoken as a Move preview.
    const bool played =
        computer || (!lines.empty() && SpokenSheetLine(lines.back()) == word + QStringLiteral(" for ") + points);
    if (played)
      announcer_.Say(SeatName(seat) + QStringLiteral(": ") + word + QStringLiteral(" for ") + points);
    else
      announcer_.Say(word + QStringLiteral(" scores ") + points, Announcer::Kind::Move);
    return;
  }
  announcer_.Say(message);
  // Only the exact text "Game finished" adds the winner line.
  if (text != "Game finished") return;
  const GameState &s = game_.State;
  int best = 0;
  QStringList winners;
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    if (s.PlayerKinds[seat] == pkOff) continue;
    const int score = s.PlayerScores[seat];
    // The first active seat sets best, a higher score replaces the winners, and an equal score
    // joins them. Scores of 40, 57 and 57 give "B and C tie with 57 points". With every seat off,
    // no winner line is spoken.
    if (winners.isEmpty() || score > best) {
      best = score;
      winners = {SeatName(seat)};
    } else if (score == best) {
      winners.append(SeatName(seat));
    }
  }
  if (winners.size() == 1)
    announcer_.Say(QStringLiteral("%1 wins with %2").arg(winners.front(), Points(best)));
  else if (!winners.isEmpty())
    announcer_.Say(QStringLiteral("%1 tie with %2").arg(winners.join(QStringLiteral(" and ")), Points(best)));
}

void GameAnnouncements::SeatSheetChanged(int seat) {
  if (seat < 1 || seat > MaxPlayers) return;
  const std::vector<std::string> &lines = game_.State.ScoreSheets[static_cast<std::size_t>(seat)].Lines;
  std::size_t &seen = sheetLines_[static_cast<std::size_t>(seat)];
  // One line more is a turn just ended; a loaded or new game changes them all.
  const bool oneMore = lines.size() == seen + 1;
  // seen is stored on every call, even a silent one, so the next change is measured from the
  // current sheet.
  seen = lines.size();
  if (!oneMore || !game_.State.GameInProgress) return;
  // A move is told with its message; a pass, an exchange, a time-out only here.
  const std::string &line = lines.back();
  const QString told = SpokenSheetLine(line);
  bool number = false;
  QString::fromStdString(line.substr(0, line.find('\t'))).toInt(&number);
  // A numeric head with neither "\t=> " nor "TIME OUT" is a scored move, which ShowGameMessage
  // already spoke. Lines whose head is in parentheses give empty text and stay silent.
  const bool move = number && line.find("\t=> ") == std::string::npos && line.find("TIME OUT") == std::string::npos;
  if (!told.isEmpty() && !move) announcer_.Say(SeatName(seat) + QStringLiteral(": ") + told);
}

void GameAnnouncements::ShowStatus(StatusField field, const std::string &text) {
  // Every other field is ignored.
  if (field == StatusField::GameClock) elapsed_ = QString::fromStdString(text).trimmed();
}

void GameAnnouncements::Report() {
  const GameState &s = game_.State;
  QStringList parts;
  // Until the first clock update, elapsed_ is empty and the time part is left out.
  if (!elapsed_.isEmpty()) parts.append(QStringLiteral("Time ") + elapsed_);
  parts.append(s.BagCount == 1 ? QStringLiteral("1 tile left") : QStringLiteral("%1 tiles left").arg(s.BagCount));
  QStringList scores;
  for (int seat = 1; seat <= MaxPlayers; ++seat)
    if (s.PlayerKinds[seat] != pkOff) scores.append(SeatName(seat) + QLatin1Char(' ') + QString::number(s.PlayerScores[seat]));
  if (!scores.isEmpty()) parts.append(scores.join(QStringLiteral(", ")));
  if (PersonToMove(s)) parts.append(SeatName(s.CurrentPlayer) + QStringLiteral(" to play"));
  announcer_.Say(parts.join(QStringLiteral(". ")));
  // SayNow follows the queued summary, so the report is not held back.
  announcer_.SayNow();
}

}  // namespace vorpane
