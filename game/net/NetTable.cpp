/*
 * Runs one networked game table: a game with its turn loop, a network record per seat, and a phase
 * going from Waiting through Playing to Over. A new table draws its secrets and deals the game,
 * but turns begin in StartPlay, once every network seat has joined or been handed to the computer.
 * Every turn, whether a move, exchange, pass, timeout or computer turn, ends in AfterTurn, which
 * informs the network seats, starts the next turn and resends views. A loaded table needs
 * LoadSeats before LoadGame, which reads the phase and expert flags LoadSeats set.
 */
#include "net/NetTable.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include "engine/SavedGame.h"
#include "engine/TurnLoop.h"
#include "base/FileWrite.h"
#include "net/Secrets.h"

namespace vorpane::net {

namespace {

// Pass and any value outside the listed cases give "pass"; PhaseName does the same with "over".
QString KindName(TurnKind kind) {
  switch (kind) {
    case TurnKind::Move:
      return QStringLiteral("move");
    case TurnKind::Exchange:
      return QStringLiteral("exchange");
    case TurnKind::Pass:
      break;
  }
  return QStringLiteral("pass");
}

QString PhaseName(TablePhase phase) {
  switch (phase) {
    case TablePhase::Waiting:
      return QStringLiteral("waiting");
    case TablePhase::Playing:
      return QStringLiteral("playing");
    case TablePhase::Over:
      break;
  }
  return QStringLiteral("over");
}

// Spaces in a rack are not tiles; e.g. "AE  T" counts 3.
int RackCount(const std::string &rack) {
  int n = 0;
  for (char c : rack) n += c != ' ';
  return n;
}

QJsonArray Board(const GameState &s) {
  QJsonArray rows;
  for (int r = 1; r <= BoardSize; ++r) rows.append(QString::fromLatin1(RowText(s.BoardLetters, r).c_str()));
  return rows;
}

QJsonArray Heights(const GameState &s) {
  QJsonArray rows;
  for (int r = 1; r <= BoardSize; ++r) {
    QJsonArray row;
    for (int c = 1; c <= BoardSize; ++c) row.append(s.BoardHeights[r][c]);
    rows.append(row);
  }
  return rows;
}

}  // namespace

// Both files are named by the table id, so Save writes, and a load finds, the pair by id alone.
QString TableGamePath(const QString &folder, const QString &id) { return folder + QStringLiteral("/%1.vr2").arg(id); }
QString TableSeatsPath(const QString &folder, const QString &id) { return folder + QStringLiteral("/%1.seats").arg(id); }

// Leaves id, secrets and seats empty for LoadSeats and LoadGame to fill.
NetTable::NetTable(std::uint64_t seed) : shell_(seed), game_(shell_) {}

NetTable::NetTable(const std::vector<SeatPlan> &plan, int dictionary, const LexiconStore &lexicon,
                   std::uint64_t seed, bool timeLimit, bool blankExchange)
    : shell_(seed), game_(shell_) {
  // id_ names the table's files; code_ and creatorToken_ go into the seats file with it.
  id_ = RandomSecret(8);
  code_ = RandomSecret(12);
  creatorToken_ = RandomSecret(16);
  GameState &s = game_.State;
  game_.Lexicon = lexicon;
  s.SelectedDictionary = dictionary;
  TGameOptions &o = s.GameOptions;
  o.SoundEffects = false;
  o.PlayFast = true;
  // Each seat sees only its own rack, whatever the table's owner would like.
  o.SeeTiles = false;
  o.AutoTile = true;
  o.TimeLimit = timeLimit;
  o.HintsOn = false;
  o.BlankExchange = blankExchange;
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    const bool used = seat <= static_cast<int>(plan.size());
    const SeatPlan p = used ? plan[static_cast<size_t>(seat - 1)] : SeatPlan{};
    // plan[0] is seat 1; seats past the plan are off and take the level of a default SeatPlan.
    s.PlayerKinds[seat] = !used ? pkOff : p.Computer ? pkComputer : pkHuman;
    s.EasyLevel[seat] = p.Level;
    s.Expert[seat] = p.Computer && p.Expert;
    s.LongWeight[seat] = 0;
    s.OpenWeight[seat] = 0;
    // Human seats carry a number until Join names them; e.g. plan {human, computer} gives "Seat 1"
    // and "Computer 2".
    s.PlayerNames[seat] = p.Computer ? "Computer " + std::to_string(seat) : "Seat " + std::to_string(seat);
    seats_[static_cast<size_t>(seat)].Network = used && !p.Computer;
  }
  // The game is dealt, but no turn begins here: NextTurn runs first in StartPlay.
  StartGame(game_);
  BeginPlay(game_, progress_);
}

int NetTable::SeatCount() const {
  int n = 0;
  for (int seat = 1; seat <= MaxPlayers; ++seat) n += game_.State.PlayerKinds[seat] != pkOff;
  return n;
}

// Gives the lowest network seat neither joined nor handed over, with a fresh token, and returns
// its number; 0 with error otherwise.
int NetTable::Join(const QString &name, QString &error) {
  if (phase_ != TablePhase::Waiting) {
    error = QStringLiteral("the table's game has begun; a seat comes back with its token");
    return 0;
  }
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    TableSeat &ts = seats_[static_cast<size_t>(seat)];
    if (!ts.Network || ts.Joined || ts.HandedOver) continue;
    ts.Joined = true;
    ts.Present = true;
    ts.Token = RandomSecret(16);
    seatsChanged_ = true;
    game_.State.PlayerNames[seat] = name.left(MaxNameLength).toStdString();
    // Play starts once no network seat is still outstanding; e.g. with humans at seats 1 and 3,
    // the second Join takes seat 3 and starts.
    bool everyone = true;
    for (int other = 1; other <= MaxPlayers; ++other) {
      const TableSeat &o = seats_[static_cast<size_t>(other)];
      if (o.Network && !o.Joined && !o.HandedOver) everyone = false;
    }
    if (everyone) StartPlay();
    return seat;
  }
  error = QStringLiteral("the table has no free seat");
  return 0;
}

int NetTable::SeatOfToken(const QString &token) const {
  // 0 when no joined seat matches. A handed-over seat keeps its token and still resolves, but
  // CheckTurn refuses it since it now plays as a computer.
  int found = 0;
  // Every seat is compared, so the time does not tell which one matched.
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    const TableSeat &ts = seats_[static_cast<size_t>(seat)];
    const bool match = ts.Joined && SecretsEqual(ts.Token, token);
    if (match) found = seat;
  }
  return found;
}

// A seat marked absent stops receiving views, as SendViews skips it.
void NetTable::SetPresent(int seat, bool present) {
  if (seat < 1 || seat > MaxPlayers) return;
  seats_[static_cast<size_t>(seat)].Present = present;
  SendViews();
}

// Only an absent network seat of an unfinished game can be handed over; expert forces level 4.
bool NetTable::HandOver(int seat, int level, bool expert, QString &error) {
  TableSeat &ts = seats_[static_cast<size_t>(seat)];
  GameState &s = game_.State;
  if (seat < 1 || seat > MaxPlayers || !ts.Network || s.PlayerKinds[seat] == pkOff) {
    error = QStringLiteral("seat %1 is not a network seat").arg(seat);
    return false;
  }
  if (ts.Present) {
    error = QStringLiteral("seat %1 is not absent").arg(seat);
    return false;
  }
  if (phase_ == TablePhase::Over) {
    error = QStringLiteral("the game is over");
    return false;
  }
  ts.HandedOver = true;
  seatsChanged_ = true;
  s.PlayerKinds[seat] = pkComputer;
  s.EasyLevel[seat] = expert ? 4 : level;
  s.Expert[seat] = expert;
  // Handing over the last outstanding seat while waiting starts play, as Join does.
  if (phase_ == TablePhase::Waiting) {
    bool everyone = true;
    for (int other = 1; other <= MaxPlayers; ++other) {
      const TableSeat &o = seats_[static_cast<size_t>(other)];
      if (o.Network && !o.Joined && !o.HandedOver) everyone = false;
    }
    if (everyone) StartPlay();
  }
  SendViews();
  return true;
}

// The phase is set first because ComputerToMove and Tick act only while Playing.
void NetTable::StartPlay() {
  phase_ = TablePhase::Playing;
  NextTurn();
}

void NetTable::NextTurn() {
  BeginTurn(game_, progress_, observer_);
  // Only a human seat gets a clock; a computer seat waits for PlayComputerTurn.
  if (game_.State.PlayerKinds[game_.State.CurrentPlayer] == pkHuman) StartTurnClock(game_);
}

// Returns true only when a human's turn ran out and was ended as a pass.
bool NetTable::Tick() {
  if (phase_ != TablePhase::Playing) return false;
  GameState &s = game_.State;
  BoardTimerTick(game_);
  if (!s.TimeOut || s.PlayerKinds[s.CurrentPlayer] != pkHuman) return false;
  // Out of time: the turn ends with nothing laid, as at the window.
  ChooseSeatPass(game_);
  AfterTurn();
  return true;
}

bool NetTable::CheckTurn(int seat, QString &error) const {
  if (phase_ == TablePhase::Waiting) {
    error = QStringLiteral("the game has not begun: the table waits for its players");
    return false;
  }
  if (phase_ == TablePhase::Over) {
    error = QStringLiteral("the game is over");
    return false;
  }
  const GameState &s = game_.State;
  if (seat != s.CurrentPlayer || s.PlayerKinds[seat] != pkHuman) {
    error = QStringLiteral("it is not your turn");
    return false;
  }
  return true;
}

// On a rejected move AfterTurn does not run, so the same seat still holds the turn.
bool NetTable::Move(int seat, const std::vector<TilePlacement> &tiles, QString &error) {
  if (!CheckTurn(seat, error)) return false;
  if (const Result<> played = ChooseSeatMove(game_, tiles); !played.ok()) {
    error = QString::fromStdString(played.message());
    return false;
  }
  AfterTurn();
  return true;
}

bool NetTable::Exchange(int seat, const QString &tiles, QString &error) {
  if (!CheckTurn(seat, error)) return false;
  if (const Result<> set = ChooseSeatExchange(game_, tiles.toStdString()); !set.ok()) {
    error = QString::fromStdString(set.message());
    return false;
  }
  AfterTurn();
  return true;
}

bool NetTable::Pass(int seat, QString &error) {
  if (!CheckTurn(seat, error)) return false;
  ChooseSeatPass(game_);
  AfterTurn();
  return true;
}

bool NetTable::ComputerToMove() const {
  return phase_ == TablePhase::Playing && game_.State.PlayerKinds[game_.State.CurrentPlayer] == pkComputer;
}

// Plays one computer turn per call; the caller keeps calling while ComputerToMove holds.
void NetTable::PlayComputerTurn() {
  if (!ComputerToMove()) return;
  ChooseComputerMove(game_);
  AfterTurn();
}

// FinishTurn fills progress_.Turn, which the message reads; the message is built once and copied
// per network seat.
void NetTable::AfterTurn() {
  const TurnEnd end = FinishTurn(game_, progress_, observer_);
  const TurnRecord &turn = progress_.Turn;
  const GameState &s = game_.State;
  QJsonObject told = ServerMessage(QStringLiteral("turn"));
  told.insert(QStringLiteral("seat"), turn.Seat);
  told.insert(QStringLiteral("kind"), KindName(turn.Kind));
  if (turn.Kind == TurnKind::Move) {
    const TBestMove &m = turn.Move;
    told.insert(QStringLiteral("word"), QString::fromLatin1(m.Word.c_str()));
    told.insert(QStringLiteral("row"), m.Row);
    told.insert(QStringLiteral("col"), m.Col);
    told.insert(QStringLiteral("direction"), m.Direction == 0 ? QStringLiteral("across") : QStringLiteral("down"));
    told.insert(QStringLiteral("score"), m.Score);
    QJsonArray cross;
    // At most MaxCrossWords cross words are sent, even if CrossCount is larger.
    for (int i = 0; i < std::min(m.CrossCount, MaxCrossWords); ++i)
      cross.append(QString::fromLatin1(m.CrossWords[static_cast<size_t>(i)].c_str()));
    told.insert(QStringLiteral("cross"), cross);
  }
  told.insert(QStringLiteral("exchanged"), static_cast<int>(turn.Exchanged.size()));
  told.insert(QStringLiteral("timedOut"), turn.TimedOut);
  // The phase becomes Over before sending, so the "over" message follows this turn's message.
  if (end == TurnEnd::GameOver) phase_ = TablePhase::Over;
  if (listener_) {
    for (int seat = 1; seat <= MaxPlayers; ++seat) {
      if (!seats_[static_cast<size_t>(seat)].Network) continue;
      QJsonObject message = told;
      // Only the seat that exchanged learns which tiles went back.
      if (seat == turn.Seat && !turn.Exchanged.empty())
        message.insert(QStringLiteral("exchangedTiles"), QString::fromLatin1(turn.Exchanged.c_str()));
      listener_->SendToSeat(seat, message);
    }
  }
  if (phase_ == TablePhase::Over && listener_) {
    QJsonObject over = ServerMessage(QStringLiteral("over"));
    QJsonArray scores;
    // Scores follow seat order, skipping off seats, so the index is not the seat: with seats 1 and
    // 3, seat 3's score sits at index 1.
    for (int seat = 1; seat <= MaxPlayers; ++seat)
      if (s.PlayerKinds[seat] != pkOff) scores.append(s.PlayerScores[seat]);
    over.insert(QStringLiteral("scores"), scores);
    for (int seat = 1; seat <= MaxPlayers; ++seat)
      if (seats_[static_cast<size_t>(seat)].Network) listener_->SendToSeat(seat, over);
  }
  // The next turn starts before SendViews, so the views show the player now to move.
  if (end == TurnEnd::NextTurn) NextTurn();
  SendViews();
}


// A seat outside 1..MaxPlayers, e.g. 0, gets the public view without a rack; "current" is 0 unless
// Playing.
QJsonObject NetTable::ViewFor(int seat) const {
  const GameState &s = game_.State;
  QJsonObject view = ServerMessage(QStringLiteral("table"));
  view.insert(QStringLiteral("seat"), seat);
  view.insert(QStringLiteral("phase"), PhaseName(phase_));
  view.insert(QStringLiteral("dictionary"),
              QString::fromStdString(s.DictionaryTable[static_cast<size_t>(s.SelectedDictionary)].FileName));
  view.insert(QStringLiteral("current"), phase_ == TablePhase::Playing ? s.CurrentPlayer : 0);
  view.insert(QStringLiteral("firstMove"), s.FirstMove);
  view.insert(QStringLiteral("board"), Board(s));
  view.insert(QStringLiteral("heights"), Heights(s));
  view.insert(QStringLiteral("bag"), s.BagCount);
  if (seat >= 1 && seat <= MaxPlayers)
    view.insert(QStringLiteral("rack"), QString::fromLatin1(s.PlayerRacks[seat].c_str()));
  QJsonArray seats;
  QJsonArray waiting;
  for (int i = 1; i <= MaxPlayers; ++i) {
    if (s.PlayerKinds[i] == pkOff) continue;
    const TableSeat &ts = seats_[static_cast<size_t>(i)];
    QJsonObject o;
    o.insert(QStringLiteral("seat"), i);
    o.insert(QStringLiteral("name"), QString::fromStdString(s.PlayerNames[i]));
    o.insert(QStringLiteral("kind"), s.PlayerKinds[i] == pkComputer ? QStringLiteral("computer") : QStringLiteral("network"));
    if (s.PlayerKinds[i] == pkComputer) o.insert(QStringLiteral("level"), s.EasyLevel[i]);
    o.insert(QStringLiteral("score"), s.PlayerScores[i]);
    o.insert(QStringLiteral("tiles"), RackCount(s.PlayerRacks[i]));
    // Computer and handed-over seats always show as present and are never waited for.
    o.insert(QStringLiteral("present"), ts.Network && !ts.HandedOver ? ts.Present : true);
    seats.append(o);
    if (ts.Network && !ts.HandedOver && !ts.Present) waiting.append(i);
  }
  view.insert(QStringLiteral("seats"), seats);
  view.insert(QStringLiteral("waitingFor"), waiting);
  return view;
}

// Each present network seat gets its own view, so racks go only to their owners.
void NetTable::SendViews() {
  if (!listener_) return;
  for (int seat = 1; seat <= MaxPlayers; ++seat)
    if (seats_[static_cast<size_t>(seat)].Network && seats_[static_cast<size_t>(seat)].Present)
      listener_->SendToSeat(seat, ViewFor(seat));
}

bool NetTable::Save(const QString &folder, QString &error) {
  // The seats file is rewritten only after a seat change or phase change; if that fails the flags
  // stay set, so the next Save retries before writing the game.
  if (seatsChanged_ || savedPhase_ != phase_) {
    if (!SaveSeats(folder, error)) return false;
    seatsChanged_ = false;
    savedPhase_ = phase_;
  }
  const Result<> gameWritten =
      ReplaceFileContents(TableGamePath(folder, id_).toStdString(), SavedGameText(game_));
  if (!gameWritten.ok()) {
    error = QString::fromStdString(gameWritten.message());
    return false;
  }
  return true;
}

// Writes all MaxPlayers seats in seat order, tokens included, the exact count LoadSeats requires.
bool NetTable::SaveSeats(const QString &folder, QString &error) const {
  QJsonObject side;
  side.insert(QStringLiteral("version"), ProtocolVersion);
  side.insert(QStringLiteral("id"), id_);
  side.insert(QStringLiteral("code"), code_);
  side.insert(QStringLiteral("creator"), creatorToken_);
  side.insert(QStringLiteral("phase"), PhaseName(phase_));
  side.insert(QStringLiteral("dictionary"), game_.State.SelectedDictionary);
  QJsonArray seats;
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    const TableSeat &ts = seats_[static_cast<size_t>(seat)];
    QJsonObject o;
    o.insert(QStringLiteral("network"), ts.Network);
    o.insert(QStringLiteral("joined"), ts.Joined);
    o.insert(QStringLiteral("handedOver"), ts.HandedOver);
    o.insert(QStringLiteral("token"), ts.Token);
    o.insert(QStringLiteral("expert"), game_.State.Expert[seat]);
    seats.append(o);
  }
  side.insert(QStringLiteral("seats"), seats);
  const Result<> sideWritten = ReplaceFileContents(
      TableSeatsPath(folder, id_).toStdString(), QJsonDocument(side).toJson(QJsonDocument::Indented).toStdString());
  if (!sideWritten.ok()) {
    error = QString::fromStdString(sideWritten.message());
    return false;
  }
  return true;
}

bool NetTable::LoadSeats(const QString &path, QString &error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot read %1").arg(path);
    return false;
  }
  // Reads at most MaxMessageBytes of the file.
  const QJsonDocument doc = QJsonDocument::fromJson(file.read(MaxMessageBytes));
  const QJsonObject side = doc.object();
  const QJsonArray seats = side.value(QStringLiteral("seats")).toArray();
  const int dictionary = side.value(QStringLiteral("dictionary")).toInt(-1);
  id_ = side.value(QStringLiteral("id")).toString();
  code_ = side.value(QStringLiteral("code")).toString();
  creatorToken_ = side.value(QStringLiteral("creator")).toString();
  // A file must be an object with MaxPlayers seats, a dictionary in range, and a non-empty id,
  // code and creator token.
  if (!doc.isObject() || seats.size() != MaxPlayers || dictionary < 0 || dictionary >= DictionaryCount ||
      code_.isEmpty() || creatorToken_.isEmpty() || id_.isEmpty()) {
    error = QStringLiteral("%1 is not a table's seat file").arg(path);
    return false;
  }
  const QString phase = side.value(QStringLiteral("phase")).toString();
  // Any phase text other than "playing" or "over" reads as Waiting.
  phase_ = phase == QLatin1String("playing") ? TablePhase::Playing
           : phase == QLatin1String("over")  ? TablePhase::Over
                                             : TablePhase::Waiting;
  // Matching savedPhase_ and clearing seatsChanged_ keep the next Save from rewriting an unchanged
  // seats file.
  savedPhase_ = phase_;
  seatsChanged_ = false;
  game_.State.SelectedDictionary = dictionary;
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    const QJsonObject o = seats.at(seat - 1).toObject();
    TableSeat &ts = seats_[static_cast<size_t>(seat)];
    ts.Network = o.value(QStringLiteral("network")).toBool();
    ts.Joined = o.value(QStringLiteral("joined")).toBool();
    ts.HandedOver = o.value(QStringLiteral("handedOver")).toBool();
    ts.Token = o.value(QStringLiteral("token")).toString();
    // Every seat starts absent; a client must come back and be marked present to get views.
    ts.Present = false;
    game_.State.Expert[seat] = o.value(QStringLiteral("expert")).toBool();
  }
  return true;
}

bool NetTable::LoadGame(const QString &path, const LexiconStore &lexicon, QString &error) {
  game_.Lexicon = lexicon;
  // Loading the game file replaces the state, so the expert flags from the seats file are kept and
  // restored.
  const PerSeat<bool> expert = game_.State.Expert;
  if (const Result<> loaded = LoadGameFile(game_, path.toStdString(), false); !loaded.ok()) {
    error = QString::fromStdString(loaded.message());
    return false;
  }
  GameState &s = game_.State;
  s.Expert = expert;
  // The same display options as a new table are forced, whatever the file held.
  s.GameOptions.SoundEffects = false;
  s.GameOptions.PlayFast = true;
  s.GameOptions.SeeTiles = false;
  BeginPlay(game_, progress_);
  // phase_ comes from LoadSeats, so a playing table resumes its turn only if the seats file was
  // loaded first.
  if (phase_ == TablePhase::Playing) NextTurn();
  return true;
}

}  // namespace vorpane::net
