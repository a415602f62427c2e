// One table of a server: a game of 2 to 4 seats played step by step (engine/TurnSteps),
// with the seats' codes and tokens, what each seat may see, and its files. A table
// never waits: each request is one step, and a computer seat's turn is another that the
// server runs when the table asks for it. The table knows no connection; it hands each
// message to its TableListener.
#pragma once

#include <QJsonObject>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "engine/Game.h"
#include "engine/TurnSteps.h"
#include "net/Protocol.h"
#include "shell/HeadlessShell.h"

namespace vorpane::net {

class TableListener {
 public:
  virtual ~TableListener() = default;
  // A message for the connection of seat (if it has one).
  virtual void SendToSeat(int seat, const QJsonObject &message) = 0;
};

enum class TablePhase { Waiting, Playing, Over };

struct TableSeat {
  bool Network = false;    // played by a client; otherwise by the server's engine
  bool Joined = false;     // a client has taken the seat (its token is issued)
  bool Present = false;    // that client is connected now
  bool HandedOver = false; // the creator gave the absent seat to a computer level
  QString Token;
};

class NetTable {
 public:
  // A new table: the seats of plan, the lexicon copied in, the tiles dealt.
  NetTable(const std::vector<SeatPlan> &plan, int dictionary, const LexiconStore &lexicon,
           std::uint64_t seed, bool timeLimit, bool blankExchange);
  // A table read back from its files (see Load).
  NetTable(std::uint64_t seed);

  const QString &Id() const { return id_; }
  const QString &Code() const { return code_; }
  const QString &CreatorToken() const { return creatorToken_; }
  TablePhase Phase() const { return phase_; }
  int SeatCount() const;
  const TableSeat &Seat(int seat) const { return seats_[static_cast<size_t>(seat)]; }
  int Dictionary() const { return game_.State.SelectedDictionary; }
  Game &game() { return game_; }

  void SetListener(TableListener *listener) { listener_ = listener; }
  // Sees every turn as self-play does (tests check them the same way).
  void SetObserver(TurnObserver *observer) { observer_ = observer; }

  // Takes the first free network seat for name; 0 and a message when none is free.
  int Join(const QString &name, QString &error);
  // The seat whose token this is (constant time), or 0.
  int SeatOfToken(const QString &token) const;
  // A seat's client came or went; the others learn whom the table waits for.
  void SetPresent(int seat, bool present);
  // The creator hands an absent network seat to a computer level.
  bool HandOver(int seat, int level, bool expert, QString &error);

  // The current seat's requests. False with the refusal's message; nothing changes then.
  bool Move(int seat, const std::vector<TilePlacement> &tiles, QString &error);
  bool Exchange(int seat, const QString &tiles, QString &error);
  bool Pass(int seat, QString &error);

  // One tick of the board timer (every 500 ms): the game clock and a seat's time limit.
  // True when the seat's time ran out and its turn ended.
  bool Tick();

  // Whether a computer seat is to play now; PlayComputerTurn plays that one turn.
  bool ComputerToMove() const;
  void PlayComputerTurn();

  // The table as seat sees it: its own rack only, the others' as counts, no bag order.
  QJsonObject ViewFor(int seat) const;
  // Sends each seat its view.
  void SendViews();

  // Writes the saved game and the side file of seats and tokens into folder (the side
  // file first, each through the safe writer). False with the reason on failure.
  bool Save(const QString &folder, QString &error);
  // Reads a table saved by Save; the lexicon must be the one Dictionary() names after
  // LoadSeats. Two steps, since the side file tells which lexicon the game needs.
  bool LoadSeats(const QString &path, QString &error);
  bool LoadGame(const QString &path, const LexiconStore &lexicon, QString &error);

 private:
  bool CheckTurn(int seat, QString &error) const;
  bool SaveSeats(const QString &folder, QString &error) const;
  void AfterTurn();
  void StartPlay();
  void NextTurn();

  HeadlessShell shell_;
  Game game_;
  TurnProgress progress_;
  QString id_;
  QString code_;
  QString creatorToken_;
  TablePhase phase_ = TablePhase::Waiting;
  std::array<TableSeat, MaxPlayers + 1> seats_{};
  TableListener *listener_ = nullptr;
  TurnObserver *observer_ = nullptr;
  // The side file changes only with the seats and the phase; a turn writes the game alone
  // (each write is synced to the disk, the slow part of a turn).
  bool seatsChanged_ = true;
  TablePhase savedPhase_ = TablePhase::Waiting;
};

// The file names of a table in the data folder.
QString TableGamePath(const QString &folder, const QString &id);
QString TableSeatsPath(const QString &folder, const QString &id);

}  // namespace vorpane::net
