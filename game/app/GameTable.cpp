#include "app/GameTable.h"

#include "app/BoardGeometry.h"
#include "app/TableAccessibility.h"
#include "views/AccessibleFactory.h"
#include "engine/Game.h"
#include "engine/GameTables.h"
#include "engine/Settings.h"
#include "imaging/CellResample.h"
#include "imaging/StripGeometry.h"
#include "views/ViewGeometry.h"

namespace vorpane {

// Who answers which display call. Every part hears every call; these answer:
//
//   call                               answered by
//   PaintSquare, PaintBoard            board
//   PaintRackSlot, PaintRack           rack, seat pages (mini racks)
//   PaintBagSlot, PaintBag             tile bag
//   ShowSeatColour                     rack
//   ShowStatus, ShowErrorLine,
//   HideErrorLine, ShowGameMessage     status panel
//   SeatSheetChanged                   seat pages, summary page
//   SeatNameChanged                    notebook (tab captions), seat pages, summary page
//   ShowPage                           notebook (which tells its pages)
//   SetDictionaryWord                  dictionary page
//   OptionsChanged                     notebook, seat pages
//   DictionaryChanged                  blank picker, notebook, dictionary and tools pages,
//                                      the window (its caption, TBoardForm)
//   EnableControl                      game buttons (DONE, PASS, HINT), board, rack, tile
//                                      bag, notebook (its own buttons), dictionary page
//                                      (its chooser), seat pages, board keys (the cursor
//                                      frame goes with the board)
//   ShowControl                        game buttons, notebook
//   SetStartCaption                    notebook
//   SetScreenCursor                    drag protocol (it also sets the window's cursor)
//   ShowBlankPicker                    blank picker
//   Flush                              status panel, game buttons
//   the board's, rack's and bag's      screen-reader notices (after the views)
//   paints, ShowSeatColour,
//   ShowErrorLine, ShowGameMessage
//   PaintSquare, ShowSeatColour,       game announcements (what a screen reader says)
//   ShowErrorLine, ShowGameMessage,
//   SeatSheetChanged, ShowStatus
//
// The order of WireDisplay is the order the calls reach the parts.

GameTable::GameTable(Game &game, const TableHost &host) : game_(game) {
  // Before any part exists: Qt keeps the first interface it makes for a widget.
  InstallAccessibility();
  background_ = new TKzImage(host.window);
  background_->setObjectName(QStringLiteral("Background"));
  // A right click on the bare background opens the window menu.
  background_->setContextMenuPolicy(Qt::DefaultContextMenu);
  background_->SetBounds(0, 0, ClientWidth, ClientHeight);
  background_->LoadBackground(QString::fromStdString(host.preferences->Background));
  // A picture that cannot be read fell back to the built-in one, and is saved as such.
  host.preferences->Background = background_->BackgroundName().toStdString();

  LoadArt(host);
  BuildViews(host);
  BuildNotebook(host);
  statusPanel_ = new TKzStatusPanel(*host.window, *notebook_, *boardView_);
  statusPanel_->setObjectName(QStringLiteral("StatusPanel"));
  buttons_ = std::make_unique<GameButtons>(*host.window, art_->SmallStrip, *host.buttonsBusy);
  WireDisplay();
  WireDrags();
  ShowToScreenReaders(*host.window);
  WireKeys(*host.window);
  // Before the first game the bag shows its greeting; the game's bag stays empty.
  notebook_->TileBag().ShowPicture(StartupBag());
}

GameTable::~GameTable() {
  adapter_.RemovePart(notices_.get());
  adapter_.RemovePart(announcements_.get());
  EndDrags();
  adapter_.RemovePart(boardKeys_.get());
}

void GameTable::EndDrags() {
  // No drop may reach a view that is going away.
  adapter_.RemovePart(dragProtocol_.get());
  dragProtocol_->Stop();
}

void GameTable::LoadArt(const TableHost &host) {
  shared_ = LoadSharedResources();
  renderer_ = std::make_unique<imaging::TKzTileMaker>(imaging::TTileMakerVariant::Game, host.styleFolder,
                                                       host.userStyleFolder);
  // The strips are drawn at the size the screen shows them: crisp, never stretched.
  const qreal ratio = host.window->devicePixelRatioF();
  boardStrip_ = renderer_->SetBoardTileSize(ScaledCellSize(BoardCellSize, ratio));
  smallStrip_ = renderer_->SetSmallTileSize(ScaledCellSize(SmallCellSize, ratio));
  boardSquares_ = shared_.BoardSquares;
  if (ratio != 1.0) {
    boardSquares_ = imaging::ResampleCells(shared_.BoardSquares, BoardCellSize, 1, 2,
                                           ScaledCellSize(BoardCellSize, ratio));
    for (QImage *strip : {&boardStrip_, &smallStrip_, &boardSquares_}) {
      // In the buffers' format a copy is a plain move of bytes: at ratio 2 that makes a
      // whole board three times faster. The pixels are the same.
      *strip = strip->convertToFormat(QImage::Format_RGB32);
      strip->setDevicePixelRatio(ratio);
    }
  }
  const imaging::TTileStyle &style = renderer_->Style;
  art_ = std::make_unique<TableArt>(TableArt{
      boardStrip_, smallStrip_, boardSquares_,
      imaging::MakeTileFont(style.ValueFontName, style.ValueFontStyle, geometry::HeightPixels),
      imaging::ToQColor(style.ValueFontColor)});
}

void GameTable::BuildViews(const TableHost &host) {
  const QImage *backdrop = &background_->BackBuffer();
  dragProtocol_ = std::make_unique<DragProtocol>(game_, art_->BoardStrip, *host.window, shared_.Cursors);
  dragTile_ = &dragProtocol_->Tile();
  boardView_ = new TBoardBack(game_, *art_, *dragProtocol_, host.window);
  boardView_->setObjectName(QStringLiteral("BoardArea"));
  boardView_->PaintBoard();
  blankPicker_ = new TBlankPicker(game_, art_->SmallStrip, backdrop, host.window, host.pickBlankLetter);
  rackView_ = new TRackBack(game_, *art_, *dragProtocol_, backdrop, host.window);
  rackView_->setObjectName(QStringLiteral("RackArea"));
}

void GameTable::BuildNotebook(const TableHost &host) {
  NotebookHost notebookHost;
  notebookHost.window = host.window;
  notebookHost.windowBackground = background_;
  notebookHost.preferences = host.preferences;
  notebookHost.smallStrip = &art_->SmallStrip;
  notebookHost.buttonsBusy = host.buttonsBusy;
  notebookHost.drags = dragProtocol_.get();
  notebookHost.runCommand = host.runCommand;
  std::vector<NotebookParts *> parts = host.otherParts;
  if (host.gamePages) parts.insert(parts.begin(), &pages_);
  notebook_ = new TNoteBook(game_, notebookHost, parts);
  notebook_->setObjectName(QStringLiteral("NotebookArea"));
  // The picker shows over the notebook while a blank's letter is chosen.
  blankPicker_->raise();
}

void GameTable::WireDisplay() {
  adapter_.AddPart(statusPanel_);
  adapter_.AddPart(buttons_.get());
  adapter_.AddPart(boardView_);
  adapter_.AddPart(rackView_);
  adapter_.AddPart(blankPicker_);
  for (Display *part : notebook_->DisplayParts()) adapter_.AddPart(part);
  for (Display *part : pages_.DisplayParts()) adapter_.AddPart(part);
  QObject::connect(notebook_, &TNoteBook::backgroundChanged, statusPanel_, [this] {
    blankPicker_->RefreshBackdrop();
    statusPanel_->RefreshBackdrop();
  });
  adapter_.ShowSeatColour(0);
  adapter_.PaintRack();
}

void GameTable::WireDrags() {
  dragProtocol_->AddDropTarget(boardView_, [this](const QPoint &at) { boardView_->DropOnBoard(at); });
  dragProtocol_->AddDropTarget(rackView_, [this](const QPoint &at) { rackView_->DropOnRack(at); });
  TNoteTileBag *bag = &notebook_->TileBag();
  dragProtocol_->AddDropTarget(bag, [bag](const QPoint &at) { bag->DropInBag(at); });
  adapter_.AddPart(dragProtocol_.get());
}

void GameTable::WireKeys(QWidget &window) {
  boardKeys_ = std::make_unique<BoardKeys>(game_, *boardView_, *blankPicker_);
  // After the board, so the frame is drawn over a board that is already enabled.
  adapter_.AddPart(boardKeys_.get());
  focus_ = std::make_unique<TableFocus>(
      window, *boardView_,
      std::vector<QWidget *>{rackView_, &buttons_->Button(GameButton::Done), &buttons_->Button(GameButton::Pass),
                             &buttons_->Button(GameButton::Hint), &buttons_->Button(GameButton::Help),
                             &notebook_->Tabs()});
  tableKeys_ = std::make_unique<TableKeys>(window, *buttons_, *notebook_, *boardKeys_, *focus_);
  tableKeys_->SetReport([this] { announcements_->Report(); });
}

void GameTable::ShowToScreenReaders(QWidget &window) {
  NameTableParts({*background_, *statusPanel_, *blankPicker_, *notebook_, pages_}, game_.State);
  notices_ = std::make_unique<AccessibleNotices>(*boardView_, *rackView_, notebook_->TileBag(), *statusPanel_);
  adapter_.AddPart(notices_.get());
  announcer_ = new Announcer(window);
  announcements_ = std::make_unique<GameAnnouncements>(game_, *announcer_);
  adapter_.AddPart(announcements_.get());
}

}  // namespace vorpane
