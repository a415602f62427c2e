/*
 * Provides the shared game-test helpers: a word list parsed once, lexicon loading, table setup
 * that moves tiles between the bag and the racks, tile counters, a scripted Person and a
 * SelfplayChecker. A Person keeps a queue of steps, and the shell's onMessages callback runs them
 * through Tick, one step per call. The turn loop calls the SelfplayChecker around each turn.
 * TurnStarting must run before TurnEnded, because RecheckMove replays the move on the snapshot
 * that TurnStarting takes. CheckInvariants runs after every turn and again when a game finishes,
 * checking tile conservation and the score sheets.
 */
#include "GameTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/GameTables.h"
#include "engine/MoveCheck.h"
#include "engine/RackOps.h"
#include "engine/ScoreSheet.h"
#include "engine/TileBag.h"
#include "lexicon/LexiconBuilder.h"
#include "lexicon/LexiconStore.h"

namespace vorpane::testing {

// The list is built on the first call by a lambda that initialises a function-local static. The
// returned reference stays valid for the rest of the program.
const std::vector<std::string> &CommonWords() {
  static const std::vector<std::string> words = [] {
    const char *const text =
        "aa ab ad ae ag ah ai al am an ar as at aw ax ay ba be bi bo by de do ed ef eh el em en er es ex fa go "
        "ha he hi ho id if in is it jo ka la li lo ma me mi mo mu my na ne no nu od oe of oh oi om on op or os "
        "ow ox oy pa pe pi re sh si so ta ti to uh um un up us ut we wo xi xu ya ye yo za "
        "ace act add ado age ago aid ail aim air ale all and ant any ape apt arc are ark arm art ash ask ate "
        "awe axe aye bad bag ban bar bat bay bed bee beg bet bid big bin bit boa bob bog boo bow box boy bud "
        "bug bun bus but buy bye cab can cap car cat cob cod cog con coo cop cot cow coy cry cub cue cup cut "
        "dab dad dam day den dew did die dig dim din dip doe dog don dot dry due dug dye ear eat ebb eel egg "
        "ego elf elk elm end eon era ere eve ewe eye fad fan far fat fax fed fee few fib fig fin fir fit fix "
        "flu fly foe fog for fox fry fun fur gab gag gal gap gas gel gem get gin gnu god got gum gun gut guy "
        "gym had hag ham has hat hay hem hen her hew hex hid him hip his hit hob hoe hog hop hot how hub hue "
        "hug hum hut ice icy ilk ill imp ink inn ion ire irk its ivy jab jam jar jaw jay jet jig job jog jot "
        "joy jug jut keg ken key kid kin kit lab lad lag lap law lax lay lea led leg let lid lie lip lit log "
        "lot low lug mad man map mar mat maw may men met mew mid mix mob mod mop mow mud mug nab nag nap nay "
        "net new nib nil nip nit nod nor not now nub nun nut oak oar oat odd ode off oft oil old one opt orb "
        "ore our out owe owl own pad pal pan par pat paw pay pea peg pen pep per pet pew pie pig pin pit ply "
        "pod pop pot pox pro pry pub pun pup pus put quit quiz quip rag ram ran rap rat raw ray red rib rid rig "
        "rim rip rob rod roe rot row rub rug rum run rut rye sad sag sap sat saw sax say sea see set sew she "
        "shy sin sip sir sit six ski sky sly sob sod son sop sow soy spa spy sty sub sue sum sun tab tad tag "
        "tan tap tar tax tea tee ten the thy tic tie tin tip toe ton too top tot tow toy try tub tug two urn "
        "use van vat vet vex via vie vow wad wag war was wax way web wed wet who why wig win wit woe wok won "
        "woo wow yak yam yap yaw yea yes yet yew you zap zed zee zen zip zoo "
        "able acre also area army atom aunt away baby back bake ball band bank bare barn base bath bead beam "
        "bean bear beat beer bell belt bend best bird bite blue boat body bold bone book boot born both bowl "
        "cake calm came camp card care cart case cast cell chat chin city clay coat code coin cold come cook "
        "cool cope copy core corn cost crew crop cute dare dark data date dawn dead deal dear deep deer desk "
        "dial dice diet dine dirt dish dive dock does doll dome done door dose dove down drag draw drop drum "
        "duck dust duty each earn ease east easy edge else even ever exit face fact fade fail fair fall fame "
        "farm fast fate fear feed feel fell felt file fill film find fine fire firm fish fist five flag flat "
        "fled flew flip flow foam fold folk fond food fool foot form fort four free frog from fuel full fund "
        "gain game gate gave gear gift girl give glad glow glue goal goat gold golf gone good gown grab gray "
        "grew grid grin grip grow gulf hair half hall hand hang hard harm hate have head heal heap hear heat "
        "held help herb here hero hide high hill hint hire hold hole home hood hook hope horn hose host hour "
        "huge hung hunt hurt idea inch into iron item jazz join joke jump jury just keen keep kept kick kind "
        "king kiss kite knee knew knit knot know lace lack lady laid lake lamb lamp land lane last late lead "
        "leaf lean left lend less life lift like lime line link lion list live load loan lock long look lord "
        "lose loss lost loud love luck lung made mail main make male many mark mask mass mate meal mean meat "
        "meet melt menu mere mild milk mill mind mine mint miss mist mode mole mood moon more most move much "
        "must name navy near neat neck need nest news next nice nine node none noon norm nose note oath obey "
        "odds okay once only open oven over pace pack page paid pain pair pale palm park part pass past path "
        "peak pear peel pick pile pine pink pipe plan play plot plug plus poem poet pole pond pool poor pope "
        "port pose post pour pray pull pump pure push quay race rack rage raid rail rain rank rare rate read "
        "real rear rely rent rest rice rich ride ring rise risk road roar rock role roll roof room root rope "
        "rose ruby rude rule rush rust safe sage said sail sake sale salt same sand sang save seal seat seed "
        "seek seem seen self sell send sent ship shoe shop shot show shut sick side sign silk sing sink site "
        "size skin slip slow snow soap sock soft soil sold sole some song soon sort soul soup sour spin spot "
        "star stay stem step stir stop such suit sure swim tail take tale talk tall tank tape task team tear "
        "tell tend tent term test text than that them then they thin this tide tidy tile till time tiny tire "
        "told toll tone tool tour town trap tree trip true tube tune turn twin type unit upon used user vary "
        "vast verb very vest view vote wage wait wake walk wall want warm warn wash wave weak wear week well "
        "went were west what when whom wide wife wild will wind wine wing wire wise wish with wolf wood wool "
        "word wore work worm wrap yard yarn year yell zero zone "
        "about above actor adopt after again agent agree ahead alarm album alert alike alive allow alone "
        "along alter among angle angry apart apple apply arena argue arise aside avoid awake award aware "
        "badly baker basic beach began begin being below bench birth black blade blame blank blind block "
        "blood board bonus boost bound brain brand brave bread break brick brief bring broad brown brush "
        "build built buyer cabin cable candy carry catch cause chain chair chart chase cheap check chest "
        "chief child civil claim class clean clear climb clock close cloud coach coast could count court "
        "cover crack craft crash cream crime cross crowd crown curve cycle daily dance death delay depth "
        "dirty doubt dozen draft drama dream dress drink drive eager early earth eight elite empty enemy "
        "enjoy enter entry equal error event exact exist extra faith false fault feast fiber field fifth "
        "fifty fight final first flame flash fleet floor fluid focus force forth forty found frame fresh "
        "front fruit funny giant given glass globe grace grade grain grand grant grass great green group "
        "guard guess guest guide habit happy heart heavy hello horse hotel house human humor ideal image "
        "index inner input issue joint judge juice knife known label labor large laser later laugh layer "
        "learn least leave legal lemon level light limit local logic loose lucky lunch magic major maker "
        "march match maybe mayor meant media metal might minor model money month moral motor mount mouse "
        "mouth movie music nerve never night noise north novel nurse ocean offer often order other outer "
        "owner paint panel paper party peace phase phone photo piano piece pilot pitch place plain plane "
        "plant plate point pound power press price pride prime print prior prize proof proud prove queen "
        "quick quiet quite radio raise range rapid ratio reach ready realm relax reply rider ridge right "
        "river robot rough round route royal rural salad scale scene scope score sense serve seven shade "
        "shake shall shape share sharp sheet shelf shell shift shine shirt shock shoot short shown sight "
        "since sixty skill sleep slide small smart smile smoke solid solve sound south space spare speak "
        "speed spend spent spine split sport squad staff stage stake stand start state steam steel stick "
        "still stock stone stood store storm story strip stuck study stuff style sugar suite sunny super "
        "sweet table taken taste teach teeth thank theme there thick thing think third those three threw "
        "throw tight timer title today token topic total touch tough tower trace track trade trail train "
        "treat trend trial tribe trick truck truly trust truth twice uncle under union unity until upper "
        "upset urban usual valid value video visit vital voice waste watch water whale wheel where which "
        "while white whole whose woman world worry worth would wound write wrong yield young youth";
    // Words are split on any whitespace and kept in text order, so the list's order follows the
    // string above.
    std::vector<std::string> list;
    std::istringstream in(text);
    for (std::string word; in >> word;) list.push_back(word);
    return list;
  }();
  return words;
}

// When the load fails, the fatal assertion records the failure and returns from this helper only,
// and the calling test goes on running.
void LoadWords(Game &game, const std::vector<std::string> &words) {
  const LexiconBuild build = BuildLexicon(words);
  const Result<> loaded = game.Lexicon.LoadLexiconBytes(build.bytes, "test words");
  ASSERT_TRUE(loaded.ok()) << loaded.message();
}

std::string OspdLexiconPath() {
  // VORPANE_LEXICON_DIR comes from the build; the file name is appended to it as given.
  const std::string path = std::string(VORPANE_LEXICON_DIR) + "/OSPD.vr1";
  // The error_code overload of exists reports a filesystem error as "not there" instead of
  // throwing, so the caller sees an empty string either way.
  std::error_code ec;
  return std::filesystem::exists(path, ec) ? path : std::string();
}

// Looks for an exact, whole-string match anywhere in the message history, not only in the latest
// message.
bool SpyDisplay::SawMessage(const std::string &text) const {
  for (const std::string &message : gameMessages)
    if (message == text) return true;
  return false;
}

// Seats are numbered from 1. Seat n takes kinds[n-1], and every seat past kinds.size() up to
// MaxPlayers is set to pkOff. For example, {pkHuman, pkComputer} fills seats 1 and 2 and turns all
// later seats off.
void PrepareTable(Game &game, const std::vector<TPlayerKind> &kinds) {
  GameState &s = game.State;
  for (int seat = 1; seat <= MaxPlayers; ++seat)
    s.PlayerKinds[seat] = seat <= static_cast<int>(kinds.size()) ? kinds[static_cast<size_t>(seat - 1)] : pkOff;
  // KeepBagOrder is true only for the NewGame call and is cleared right after it, so the flag does
  // not stay set for the rest of the test.
  s.KeepBagOrder = true;
  NewGame(game);
  s.KeepBagOrder = false;
  // These assignments put the table in the start-of-game values the tests expect: seat 1 to move,
  // the first move ahead, 4 hints, and a start time taken from the shell's clock.
  s.CurrentPlayer = 1;
  s.FirstMove = true;
  s.HintsLeft = 4;
  s.GameStartTime = game.shell().Now();
  // This runs last, after PlayerKinds has its final values.
  CountActivePlayers(game);
}

// The rack is indexed by tile position, so tiles must not be longer than the rack. Slot i+1 gets
// tiles[i], and the slots after the given tiles stay empty. For example, "RATESLN" on an empty
// rack takes the first R, A, T, E, S, L and N found in the bag, in that order.
void GiveRack(Game &game, int seat, const std::string &tiles) {
  GameState &s = game.State;
  std::string &rack = s.PlayerRacks[seat];
  // Tiles already on the rack go back first.
  for (char &slot : rack) {
    if (slot == ' ') continue;
    // Each returned tile fills the earliest empty slot of the bag, and BagCount goes up with it,
    // so TilesInBag and BagCount stay in step.
    s.TileBag[s.TileBag.find(' ')] = slot;
    ++s.BagCount;
    slot = ' ';
  }
  for (size_t i = 0; i < tiles.size(); ++i) {
    // The first matching tile in bag order is taken, so a bag left in set order gives up the same
    // tile on every run.
    const size_t at = s.TileBag.find(tiles[i]);
    // On failure the assertion returns from GiveRack with the earlier letters of tiles already on
    // the rack.
    ASSERT_NE(at, std::string::npos) << "no " << tiles[i] << " left in the bag";
    s.TileBag[at] = ' ';
    --s.BagCount;
    rack[i] = tiles[i];
  }
}

void EmptyBag(Game &game) {
  // The bag becomes BagCapacity empty slots. Its tiles go nowhere else, so the rack, board and bag
  // total drops below 102.
  game.State.TileBag = std::string(BagCapacity, ' ');
  game.State.BagCount = 0;
}

// Stack heights are summed, so a square stacked three high counts as 3 tiles even though only its
// top letter shows.
int TilesOnBoard(const GameState &s) {
  int n = 0;
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) n += s.BoardHeights[r][c];
  return n;
}

// Every seat from 1 to MaxPlayers is counted, including seats that are off; an empty slot holds a
// space.
int TilesInRacks(const GameState &s) {
  int n = 0;
  for (int seat = 1; seat <= MaxPlayers; ++seat)
    for (char tile : s.PlayerRacks[seat])
      if (tile != ' ') ++n;
  return n;
}

// The bag is counted directly, independent of BagCount; CheckInvariants compares the two.
int TilesInBag(const GameState &s) {
  int n = 0;
  for (char tile : s.TileBag)
    if (tile != ' ') ++n;
  return n;
}

// ---- Person -------------------------------------------------------------------------

Person::Person(Game &game, HeadlessShell &shell, SpyDisplay &display) : game_(game), display_(display) {
  // The lambda captures this, so the shell's callback refers to this Person for as long as the
  // callback stays installed.
  shell.onMessages = [this] { Tick(); };
}

bool Person::TurnWaiting() const {
  const GameState &s = game_.State;
  // A turn waits for the person only while a game runs, the seat to move is human, the display has
  // the Done control enabled, and the turn has not been marked done.
  return s.GameInProgress && s.PlayerKinds[s.CurrentPlayer] == pkHuman && display_.Enabled(GameControl::Done) &&
         !s.TurnDone;
}

void Person::Tick() {
  GameState &s = game_.State;
  // One thing at a time: a step's own sounds and waits process messages too.
  if (acting_) return;
  if (!steps_.empty()) {
    // An ordinary step waits for a human turn awaiting input, while a step marked anytime runs on
    // the first Tick that reaches it.
    if (!steps_.front().anytime && !TurnWaiting()) return;
    idle_ = 0;
    // The step is taken off the queue before it runs, so any steps it queues with Then go behind
    // the remaining steps.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    acting_ = true;
    const bool done = step.act();
    acting_ = false;
    // A step that returns false goes back to the front of the queue and is retried on the next
    // Tick, ahead of every later step. stepsRun counts only the steps that completed.
    if (done)
      ++stepsRun;
    else
      steps_.push_front(std::move(step));
    return;
  }
  // Nothing left to do: give up the game rather than wait for ever.
  if (TurnWaiting() && ++idle_ > 2000) {
    ranOut = true;
    s.AbortRequested = true;
  }
}

Person &Person::Then(std::function<bool()> step, bool anytime) {
  // Then returns *this so steps chain, as in Lay(5, 5, 'C').Lay(5, 6, 'A').Done().
  steps_.push_back({std::move(step), anytime});
  return *this;
}

Person &Person::Lay(int row, int col, unsigned char tile) {
  return Then([this, row, col, tile] {
    GameState &s = game_.State;
    // FindInRack gives a slot counted from 1, and 0 when the tile is absent, so slot - 1 indexes
    // the rack string. When the tile is missing, the nonfatal expectation records it and the step
    // still reports done, so the script moves on.
    const int slot = FindInRack(game_, tile);
    EXPECT_GT(slot, 0) << "no " << tile << " on the rack";
    if (slot == 0) return true;
    s.PlayerRacks[s.CurrentPlayer][static_cast<size_t>(slot - 1)] = ' ';
    // Adding PendingOffset marks the letter as laid this turn; IsPending and the tests' Laid
    // helper read it back by subtracting the same offset.
    s.BoardLetters[row][col] = static_cast<unsigned char>(tile + PendingOffset);
    return true;
  });
}

Person &Person::Done(bool ctrlHeld) {
  return Then([this, ctrlHeld] {
    // ctrlHeld is passed through unchanged to PlayPendingMove.
    PlayPendingMove(game_, ctrlHeld);
    return true;
  });
}

Person &Person::Pass() {
  return Then([this] {
    PassOrExchange(game_);
    return true;
  });
}

Person &Person::Hint() {
  return Then([this] {
    GiveHint(game_);
    return true;
  });
}

Person &Person::Discard(unsigned char tile) {
  return Then([this, tile] {
    GameState &s = game_.State;
    const int slot = FindInRack(game_, tile);
    EXPECT_GT(slot, 0) << "no " << tile << " to discard";
    // A discard only makes sense in exchange mode. The tile leaves the rack and is appended to
    // ExchangeTiles in click order.
    EXPECT_TRUE(s.ExchangeMode);
    if (slot == 0) return true;
    s.PlayerRacks[s.CurrentPlayer][static_cast<size_t>(slot - 1)] = ' ';
    s.ExchangeTiles += static_cast<char>(tile);
    return true;
  });
}

Person &Person::Abort() {
  return Then([this] {
    // The answer is set before StartOrAbortGame so that the confirmation asked during the abort
    // gets Yes. The cast relies on the game's shell being a HeadlessShell.
    static_cast<HeadlessShell &>(game_.shell()).confirmAnswer = true;
    StartOrAbortGame(game_);
    return true;
  });
}

Person &Person::Close() {
  return Then([this] {
    // Only the request flag is set; the turn loop decides when to act on it.
    game_.State.CloseRequested = true;
    return true;
  });
}

Person &Person::PickUp(unsigned char tile) {
  return Then([this, tile] {
    GameState &s = game_.State;
    const int slot = FindInRack(game_, tile);
    EXPECT_GT(slot, 0);
    if (slot == 0) return true;
    s.PlayerRacks[s.CurrentPlayer][static_cast<size_t>(slot - 1)] = ' ';
    // The tile leaves the rack but is not placed on the board; it stays in hand_ with DragActive
    // set until DropAfterTimeOut puts it down.
    hand_ = tile;
    s.DragActive = true;
    return true;
  });
}

Person &Person::DropAfterTimeOut(int row, int col) {
  return Then(
      [this, row, col] {
        GameState &s = game_.State;
        // Returning false keeps the step at the head of the queue, so it is retried on each Tick
        // until TimeOut is set. It is marked anytime because after a timeout the turn may no
        // longer count as waiting for input.
        if (!s.TimeOut) return false;
        s.BoardLetters[row][col] = static_cast<unsigned char>(hand_ + PendingOffset);
        s.DragActive = false;
        return true;
      },
      true);
}

// ---- Self-play checks -----------------------------------------------------------------

SelfplayChecker::SelfplayChecker(const LexiconStore &lexicon) : checkShell_(7), checker_(checkShell_) {
  // The checker takes the played game's lexicon, so CheckMove judges words against the same
  // lexicon the players used.
  checker_.Lexicon = lexicon;
}

void SelfplayChecker::Fail(const std::string &what) {
  // Every failure is counted, but only the first 20 are reported to gtest, so one broken game does
  // not bury the output.
  if (++failures <= 20) ADD_FAILURE() << what;
}

void SelfplayChecker::TurnStarting(Game &game) {
  // The whole state is copied at the start of each turn. RecheckMove replays the move from this
  // copy, and TurnEnded reads from it which seat moved.
  before_ = game.State;
  ++turnsThisGame;
  // Far more turns than any game can take: the game would never end.
  if (turnsThisGame > 1000) {
    Fail("a game did not end within 1000 turns");
    game.State.AbortRequested = true;
  }
}

void SelfplayChecker::CheckInvariants(const GameState &s, const std::string &when) {
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c) {
      const int h = s.BoardHeights[r][c];
      if (h < 0 || h > MaxStackHeight) Fail(when + ": stack of " + std::to_string(h));
      // A square has a letter exactly when its height is above zero; a letter on a zero stack, or
      // a blank square with a stack, both fail.
      if ((s.BoardLetters[r][c] == ' ') != (h == 0)) Fail(when + ": letter and height disagree");
      if (IsPending(s.BoardLetters[r][c])) Fail(when + ": a pending tile was left on the board");
    }
  if (s.BagCount != TilesInBag(s)) Fail(when + ": BagCount does not match the bag");
  const int total = s.BagCount + TilesInRacks(s) + TilesOnBoard(s);
  // The counted total and TotalTiles must both be 102. For example, 20 in the bag, 14 on racks and
  // 68 on the board passes.
  if (total != 102 || s.TotalTiles != 102) Fail(when + ": " + std::to_string(total) + " tiles instead of 102");
  // Each seat's score sheet must add up to that seat's score, including seats that are off.
  for (int seat = 1; seat <= MaxPlayers; ++seat)
    if (SheetTotal(s.ScoreSheets[seat]) != s.PlayerScores[seat])
      Fail(when + ": score sheet of seat " + std::to_string(seat) + " adds up to " +
           std::to_string(SheetTotal(s.ScoreSheets[seat])) + ", score " + std::to_string(s.PlayerScores[seat]));
}

void SelfplayChecker::RecheckMove(const TurnRecord &turn) {
  const TBestMove &move = turn.Move;
  GameState &cs = checker_.State;
  // Starting from the pre-turn snapshot, the per-turn flags, the previous best move and the
  // recorded blank letters are cleared, so CheckMove judges only the tiles laid below.
  cs = before_;
  cs.TurnDone = false;
  cs.TimeOut = false;
  cs.BestMove.Reset();
  checkShell_.blankLetters.clear();
  std::string &rack = cs.PlayerRacks[cs.CurrentPlayer];
  const std::string where = "move " + move.Word + " at (" + std::to_string(move.Row) + "," +
                            std::to_string(move.Col) + ") dir " + std::to_string(move.Direction);
  for (size_t i = 0; i < move.Word.size(); ++i) {
    // Direction 1 runs down the rows and any other value runs across the columns. For example, CAT
    // at (5,5) with direction 0 covers (5,5), (5,6) and (5,7).
    const int r = move.Direction == 1 ? move.Row + static_cast<int>(i) : move.Row;
    const int c = move.Direction == 1 ? move.Col : move.Col + static_cast<int>(i);
    if (r < 1 || r > BoardSize || c < 1 || c > BoardSize) {
      Fail(where + ": runs off the board");
      return;
    }
    const auto letter = static_cast<unsigned char>(move.Word[i]);
    const unsigned char square = cs.BoardLetters[r][c];
    // A square already holding the same letter, compared through UpperByte, is taken as a tile
    // already on the board, and no rack tile is used for it.
    if (square != ' ' && UpperByte(square) == UpperByte(letter)) continue;  // the tile already there
    // A lower-case letter in the word stands for a blank: the rack is searched for BlankTile, and
    // the chosen letter is pushed to blankLetters in the order the blanks are laid.
    const unsigned char tile = letter >= 'a' && letter <= 'z' ? BlankTile : letter;
    const size_t slot = rack.find(static_cast<char>(tile));
    if (slot == std::string::npos) {
      Fail(where + ": lays a tile the rack does not hold");
      return;
    }
    // A full stack is reported, but the tile is still laid so the move goes on to CheckMove.
    if (cs.BoardHeights[r][c] >= MaxStackHeight) Fail(where + ": stacks on a full stack");
    rack[slot] = ' ';
    cs.BoardLetters[r][c] = static_cast<unsigned char>(tile + PendingOffset);
    if (tile == BlankTile) checkShell_.blankLetters.push_back(letter);
  }
  CheckMove(checker_);
  // A nonzero MoveErrorCode means CheckMove refused the move. Otherwise the score CheckMove
  // computed must equal the score the game recorded.
  if (cs.MoveErrorCode != 0)
    Fail(where + ": CheckMove refuses it with code " + std::to_string(cs.MoveErrorCode));
  else if (cs.BestMove.Score != move.Score)
    Fail(where + ": scored " + std::to_string(move.Score) + " but CheckMove gives " +
         std::to_string(cs.BestMove.Score));
}

void SelfplayChecker::TurnEnded(Game &game, const TurnRecord &turn) {
  ++turns;
  switch (turn.Kind) {
    case TurnKind::Move:
      ++moves;
      // The seat that moved is read from before_, taken at the start of the turn. Only computer
      // moves are rechecked unless recheckEverySeat is set.
      if (recheckEverySeat || before_.PlayerKinds[before_.CurrentPlayer] == pkComputer) RecheckMove(turn);
      break;
    case TurnKind::Exchange:
      ++exchanges;
      break;
    case TurnKind::Pass:
      ++passes;
      break;
  }
  CheckInvariants(game.State, "after turn " + std::to_string(turnsThisGame));
}

void SelfplayChecker::GameFinished(Game &game, const PerSeat<int> &) {
  ++games;
  // The per-game turn count is reset before the final check, so the next game starts counting from
  // zero and its 1000-turn bound applies afresh.
  turnsThisGame = 0;
  CheckInvariants(game.State, "at the end of a game");
}

}  // namespace vorpane::testing
