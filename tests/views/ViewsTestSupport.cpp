/*
 * Builds the shared fixture for the view tests: a lexicon compiled from a fixed word list, tile
 * art made once per process, and a Table that wires the board, the rack and the notebook to one
 * drag protocol and one display adapter. The constructor makes the protocol before the views that
 * take it, registers each view as a drop target with a callback into that view's drop handler, and
 * hooks the shell's waits to the Qt event loop. The destructor drops the protocol and every
 * display part while the views still exist. Drag, Click, ClickTab and Settle drive the widgets
 * with synthetic Qt mouse events.
 */
#include "ViewsTestSupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"
#include "controls/SharedResources.h"
#include "imaging/TileMaker.h"
#include "lexicon/LexiconBuilder.h"
#include "TabClick.h"

namespace viewtest {

namespace {

// The list is split from the literal once, on first call, into a function-local static, so every
// Table compiles its lexicon from the same words.
const std::vector<std::string> &Words() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> list;
    const char *const text =
        "at an as am ax be by do go he if in is it me my no of on or so to up us we "
        "act add age aid air and ant any ape arc are arm art ash ask ate bad bag ban bar bat bed bee bet "
        "bid big bin bit box boy bud bug bus but buy cab can cap car cat cod cog cot cow cry cub cup cut "
        "dab dad day den dew did die dig dim din dip doe dog dot dry due ear eat egg elf elk elm end era "
        "eve ewe eye fan far fat fed fee few fig fin fit fix fly foe fog for fox fry fun fur gap gas gem "
        "get gin god got gum gun gut had ham has hat hay hen her hid him hip his hit hog hop hot how hub "
        "ice ill ink inn ion jab jam jar jaw jet job jog joy jug key kid kin kit lab lad lag lap law lay "
        "led leg let lid lie lip lit log lot low mad man map mat may men met mix mob mod mop mud mug nap "
        "net new nod not now nut oak oar oat odd off oil old one opt orb ore our out owe owl own pad pal "
        "pan pat paw pay pea peg pen pet pie pig pin pit pod pot pro pub pun pup put rag ram ran rap rat "
        "raw ray red rib rid rig rim rip rob rod rot row rub rug rum run rut sad sag sat saw say sea see "
        "set sew she shy sin sip sir sit six ski sky sly sob sod son sow soy spa spy sub sum sun tab tag "
        "tan tap tar tax tea ten the tie tin tip toe ton too top tow toy try tub tug two use van vat vet "
        "via vow wag war was wax way web wed wet who why wig win wit woe won wow yak yam yes yet you zap "
        "zip zoo able acre also area army atom aunt away baby back bake band bank bare barn base bath bead "
        "bean bear beat bell belt bend best bird bite blow blue boat body bold bone book boot born both "
        "bowl cake calm came camp card care cart case cash cast cave cell chin city clay coat code coin "
        "cold cone cook cool cope copy cord core corn cost crew crop dare dark data date dawn dead deal "
        "dear deep deer dent desk dial dice diet dirt dish dive dock does done door dose down drag draw "
        "drop drum duck dust duty each earn east easy edge else even ever exit face fact fade fair fall "
        "farm fast fate fear feed feel feet fell felt file fill film find fine fire firm fish fist five "
        "flag flat fled flow foam fold folk food foot form fort four free frog from fuel full fund gain "
        "game gate gave gear gift girl give glad glow glue goal goat gold golf gone good gown grab gray "
        "grew grid grin grip grow gulf hair half hall hand hang hard harm hate have head heal heap hear "
        "heat held helm help herb here hero hide high hill hint hire hold hole home hood hook hope horn "
        "hose host hour huge hunt hurt idea inch into iron item jail joke jump just keen keep kept kick "
        "kind king kiss kite knee knew knot know lace lack lady laid lake lamb lamp land lane last late "
        "lead leaf lean left lend lens less lied life lift like lime line link lion list live load loan "
        "lock long look lord lose loss lost loud love luck made mail main make male mall many mark mask "
        "mate meal mean meat meet melt menu mere mild milk mill mind mine mint miss mode mold mood moon "
        "more most move much must name near neat neck need nest news next nice nine node none noon norm "
        "nose note oath obey odds once only onto open oral oven over pace pack page paid pain pair pale "
        "palm park part pass past path peak pick pile pine pink pipe plan play plot plug plus poem poet "
        "pole poll pond pool poor pork port pose post pour pray pull pump pure push race rack rage raid "
        "rail rain rank rare rate read real rear rely rent rest rice rich ride ring rise risk road roar "
        "rock rode role roll roof room root rope rose rule rush safe said sail sale salt same sand sang "
        "save seal seat seed seek seem seen self sell send sent ship shoe shop shot show shut sick side "
        "sign silk sing sink site size skin slip slow snow soap soft soil sold sole some song soon sort "
        "soul soup spin spot star stay stem step stir stop such suit sure swim tail take tale talk tall "
        "tank tape task team tear tell tend tent term test text than that them then they thin this tide "
        "tied tile time tiny tone took tool tour town tree trip true tube tune turn twin type unit upon "
        "used user vast very vote wage wait wake walk wall want warm warn wash wave weak wear week well "
        "went were west what when whom wide wife wild will wind wine wing wire wise wish with wolf wood "
        "wool word wore work worm yard yarn year zero zone";
    std::string word;
    // Splits on spaces and on the closing NUL: for "at an" the space pushes "at" and the NUL
    // pushes "an" before the loop stops. Runs of spaces give empty words, which are skipped.
    for (const char *p = text;; ++p) {
      if (*p == ' ' || *p == 0) {
        if (!word.empty()) list.push_back(word);
        word.clear();
        if (*p == 0) break;
      } else {
        word += *p;
      }
    }
    return list;
  }();
  return words;
}

}  // namespace

// The folder is declared before the tile maker, so the maker is destroyed first and the folder it
// writes into outlives it. The art is made once and shared by every Table in the process; the path
// is given with a trailing '/'.
const vorpane::TableArt &Art() {
  static QTemporaryDir folder;
  static vorpane::imaging::TKzTileMaker maker(vorpane::imaging::TTileMakerVariant::Game, folder.path() + '/');
  static const vorpane::SharedResources shared = vorpane::LoadSharedResources();
  static const vorpane::TableArt art{maker.BoardTiles(), maker.SmallTiles(), shared.BoardSquares, QFont(), Qt::black};
  return art;
}

// Every view test needs words, so a lexicon that fails to load stops the whole process with qFatal
// rather than letting tests run on an empty lexicon.
Table::Table(std::vector<vorpane::NotebookParts *> parts) {
  const vorpane::LexiconBuild build = vorpane::BuildLexicon(Words());
  if (!game.Lexicon.LoadLexiconBytes(build.bytes, "test words").ok()) qFatal("the test words do not load");

  window.resize(695, 529);
  background = new vorpane::TKzImage(&window);
  background->SetBounds(0, 0, 695, 529);
  background->LoadBackground(QStringLiteral("Default"));

  // The protocol must exist before the board and the rack, which take it by reference. dragTile
  // points at the protocol's own tile, so it is valid only as long as the protocol lives.
  protocol = std::make_unique<vorpane::DragProtocol>(game, Art().BoardStrip, window);
  dragTile = &protocol->Tile();
  board = new vorpane::TBoardBack(game, Art(), *protocol, &window);
  // The rack gets the background's back buffer as well as the art, so the background has to be
  // made first.
  rack = new vorpane::TRackBack(game, Art(), *protocol, &background->BackBuffer(), &window);

  // The host's pointers refer to members of this Table, which therefore has to outlive the
  // notebook built from them.
  vorpane::NotebookHost host;
  host.drags = protocol.get();
  host.window = &window;
  host.windowBackground = background;
  host.preferences = &preferences;
  host.smallStrip = &testsupport::SmallStrip();
  host.buttonsBusy = &buttonsBusy;
  notebook = new vorpane::TNoteBook(game, host, std::move(parts));
  // The parts are registered in a fixed order: the board, then the rack, then each part the
  // notebook reports.
  display.AddPart(board);
  display.AddPart(rack);
  for (vorpane::Display *part : notebook->DisplayParts()) display.AddPart(part);
  // Each drop target maps a widget to the handler that takes its drops; the bag's lambda captures
  // the bag pointer, not this.
  protocol->AddDropTarget(board, [this](const QPoint &at) { board->DropOnBoard(at); });
  protocol->AddDropTarget(rack, [this](const QPoint &at) { rack->DropOnRack(at); });
  vorpane::TNoteTileBag *bag = &notebook->TileBag();
  protocol->AddDropTarget(bag, [bag](const QPoint &at) { bag->DropInBag(at); });

  // Each engine wait first runs pending Qt events and then the test's onWait, if one is set, so a
  // test can act in the middle of an engine call.
  shell.onMessages = [this] {
    QCoreApplication::processEvents();
    if (onWait) onWait();
  };
  // A window that is not exposed only gives a warning; the tests still run.
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) qWarning("the test window was not exposed");
}

// Teardown runs before any member is destroyed. The display outlives the window and the widgets it
// owns, so its part list is emptied here, and clearing onMessages stops any later wait from
// calling into this Table.
Table::~Table() {
  protocol.reset();
  // Parts() is copied first because RemovePart changes the list being walked.
  for (vorpane::Display *part : std::vector<vorpane::Display *>(display.Parts())) display.RemovePart(part);
  shell.onMessages = nullptr;
}

// Every event goes to from, and the end point is mapped through global coordinates into from's
// frame. The four moves land at quarter steps: with start (10,10) and target (50,90) they land at
// (20,30), (30,50), (40,70) and (50,90), the last one being exactly the target.
void Table::Drag(QWidget &from, QPoint start, QWidget &to, QPoint end) {
  QTest::mousePress(&from, Qt::LeftButton, Qt::NoModifier, start);
  const QPoint target = from.mapFromGlobal(to.mapToGlobal(end));
  for (int step = 1; step <= 4; ++step) QTest::mouseMove(&from, start + (target - start) * step / 4);
  QTest::mouseRelease(&from, Qt::LeftButton, Qt::NoModifier, target);
}

// A press followed at once by a release at the same point, with no move between them.
void Table::Click(QWidget &widget, QPoint at, Qt::MouseButton button) {
  QTest::mousePress(&widget, button, Qt::NoModifier, at);
  QTest::mouseRelease(&widget, button, Qt::NoModifier, at);
}

// Clicks the middle of the tab, then settles so the page switch and any calls it queued have run
// before the test looks.
void Table::ClickTab(int page) {
  testsupport::ClickTabMiddle(notebook->Tabs(), page);
  Settle();
}

// Two passes, so events posted while the first pass runs are handled by the second.
void Table::Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

}  // namespace viewtest
