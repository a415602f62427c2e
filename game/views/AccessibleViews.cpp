/*
 * Gives screen readers an interface for each of the game's own views. AccessibleView tries each
 * view type in turn with qobject_cast and wraps the first match. Board, rack, bag and drop-down
 * lists are AccessibleItemOwner subclasses that answer per item: a name, a rectangle in the
 * widget's coordinates and a state, all by 0-based index. The choosers, the tile in hand and the
 * typed lines are single QAccessibleWidget objects. The overridden methods compute their answers
 * from the widget or the shown GameState on every call.
 */
#include "views/AccessibleViews.h"

#include <QAccessibleWidget>

#include "controls/AccessibleControls.h"
#include "controls/AccessibleItems.h"
#include "controls/KeyClick.h"
#include "engine/Game.h"
#include "engine/TableSetup.h"
#include "views/AccessibleStatus.h"
#include "views/AccessibleTiles.h"
#include "views/BagGeometry.h"
#include "views/BoardBack.h"
#include "views/DictionaryChooser.h"
#include "views/DragTile.h"
#include "views/FrameBevel.h"
#include "views/KindChooser.h"
#include "views/NoteTileBag.h"
#include "views/PageContext.h"
#include "views/PageWidgets.h"
#include "views/PlayerPage.h"
#include "views/RackBack.h"
#include "views/ViewGeometry.h"

namespace vorpane {

namespace {

using namespace geometry;

// Cells run row-major from index 0, and the game state counts rows and columns from 1. So index i
// is row i / BoardSize + 1, column i % BoardSize + 1; with BoardSize 10, index 23 is row 3, column
// 4.
class AccessibleBoard : public AccessibleItemOwner {
 public:
  explicit AccessibleBoard(TBoardBack *board)
      : AccessibleItemOwner(board, QAccessible::Table, QAccessible::Cell, BoardSize, BoardSize) {}

  QString text(QAccessible::Text t) const override {
    // A name set on the widget wins, and "Board" is only the fallback when that name is empty; the
    // rack, bag and drop-down follow the same rule.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return QStringLiteral("Board");
    return AccessibleItemOwner::text(t);
  }
  QString ItemName(int index) const override {
    return SquareName(Board().ShownGame().State, index / BoardSize + 1, index % BoardSize + 1);
  }
  // Uses the same SquareLeft/SquareTop as the drawing code, so the reader's highlight covers the
  // painted square.
  QRect ItemRect(int index) const override {
    return QRect(SquareLeft(index % BoardSize + 1), SquareTop(index / BoardSize + 1), TileSize, TileSize);
  }
  // The square under the keyboard's frame is the focused cell while the board has the keys.
  QAccessible::State ItemState(int index) const override {
    QAccessible::State s = AccessibleItemOwner::ItemState(index);
    s.focusable = true;
    const std::optional<CursorFrame> &frame = Board().CursorFrameShown();
    // The frame's 1-based Row and Col are turned back into the row-major index used by ItemName. A
    // cell is focused only while a frame is shown and the board also holds the keyboard focus.
    s.focused = frame && Board().hasFocus() && (frame->Row - 1) * BoardSize + frame->Col - 1 == index;
    return s;
  }

 private:
  // The static_cast relies on AccessibleView building this class only for a TBoardBack.
  const TBoardBack &Board() const { return *static_cast<const TBoardBack *>(object()); }
};

class AccessibleRack : public AccessibleItemOwner {
 public:
  explicit AccessibleRack(TRackBack *rack)
      : AccessibleItemOwner(rack, QAccessible::List, QAccessible::ListItem, RackSize, 1) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      const GameState &s = Rack().ShownGame().State;
      // CurrentPlayer is used directly as an index into PlayerNames, so it must be a valid seat.
      const auto seat = static_cast<std::size_t>(s.CurrentPlayer);
      return QStringLiteral("Rack of ") + QString::fromStdString(s.PlayerNames[seat]);
    }
    return AccessibleItemOwner::text(t);
  }
  QString ItemName(int index) const override {
    const GameState &s = Rack().ShownGame().State;
    // Slots are passed 1-based. TilesFaceUp decides for the seat to move, so a hidden rack reads
    // "face down" slot by slot.
    return RackSlotName(s, index + 1, TilesFaceUp(s, s.CurrentPlayer));
  }
  QRect ItemRect(int index) const override { return QRect(RackSlotLeft(index + 1), RackSlotTop, TileSize, TileSize); }
  QAccessible::State ItemState(int index) const override {
    QAccessible::State s = AccessibleItemOwner::ItemState(index);
    s.focusable = true;
    // FramedSlot counts from 1, hence index + 1.
    s.focused = Rack().hasFocus() && Rack().FramedSlot() == index + 1;
    return s;
  }

 private:
  const TRackBack &Rack() const { return *static_cast<const TRackBack *>(object()); }
};

// Item index + 1 is the bag slot number, and its rectangle comes from bag::SlotRect. For example,
// index 12 is slot 13, which is column 2, row 1, giving the rectangle (34, 18, 17, 17).
class AccessibleBag : public AccessibleItemOwner {
 public:
  explicit AccessibleBag(TNoteTileBag *bag)
      : AccessibleItemOwner(bag, QAccessible::Table, QAccessible::Cell, BagCapacity / bag::SlotsPerRow,
                            bag::SlotsPerRow) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return QStringLiteral("Tile bag: %1 tiles").arg(Bag().ShownGame().State.BagCount);
    return AccessibleItemOwner::text(t);
  }
  QString ItemName(int index) const override { return BagSlotName(Bag().ShownGame().State, index + 1); }
  QRect ItemRect(int index) const override { return bag::SlotRect(index + 1); }

 private:
  const TNoteTileBag &Bag() const { return *static_cast<const TNoteTileBag *>(object()); }
};

class AccessibleTileInHand : public QAccessibleWidget {
 public:
  explicit AccessibleTileInHand(TDragTile *tile) : QAccessibleWidget(tile, QAccessible::Graphic) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const int index = static_cast<const TDragTile *>(object())->TileIndex();
    // The tile index counts up from '@'. So 0 reads as the blank and 3 gives '@' + 3 = 'C'.
    return QStringLiteral("Tile in hand: ") + TileWord(static_cast<unsigned char>('@' + index));
  }
};

// A chooser reads as a combo box whose value is the choice it shows.
class AccessibleChooser : public QAccessibleWidget {
 public:
  // The image is the child widget that a click opens. The value closure is called again on every
  // Name or Value request, so the reader always hears the current choice.
  AccessibleChooser(QWidget *chooser, QWidget *image, std::function<QString()> value)
      : QAccessibleWidget(chooser, QAccessible::ComboBox), image_(image), value_(std::move(value)) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return value_();
    if (t == QAccessible::Name) return PurposeAndText(*widget(), value_());
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // Marked expandable so the reader announces that the box can open.
    s.expandable = true;
    return s;
  }
  // Pressed, it opens its list as a click on its arrow does.
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString &action) override {
    // The press is simulated as a click 9 pixels in from the image's right edge at half its
    // height, where the arrow is.
    if (action == pressAction()) ClickForKey(*image_, QPoint(image_->width() - 9, image_->height() / 2));
  }

 private:
  QWidget *image_;
  std::function<QString()> value_;
};

// A chooser's drop-down: its rows, the one under the mouse marked.
class AccessibleDropDown : public AccessibleItemOwner {
 public:
  // The list always reports three rows. Row i spans the full width from y = top + pitch * i; with
  // top 2 and pitch 16, row 1 covers y 18 to 33.
  AccessibleDropDown(QWidget *list, std::function<QString(int)> row, std::function<int()> highlighted, int top,
                     int pitch)
      : AccessibleItemOwner(list, QAccessible::List, QAccessible::ListItem, 3, 1),
        row_(std::move(row)),
        highlighted_(std::move(highlighted)),
        top_(top),
        pitch_(pitch) {}

  QString text(QAccessible::Text t) const override {
    // With no name set, the list is named by its tooltip.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return widget()->toolTip();
    return AccessibleItemOwner::text(t);
  }
  QString ItemName(int index) const override { return row_(index); }
  QRect ItemRect(int index) const override { return QRect(0, top_ + pitch_ * index, widget()->width(), pitch_); }
  QAccessible::State ItemState(int index) const override {
    // This starts from an empty state rather than the base ItemState, so only selectable, selected
    // and focused are set. highlighted_ is 1-based, so a highlight of 0 marks no row.
    QAccessible::State s;
    s.selectable = true;
    s.selected = s.focused = highlighted_() == index + 1;
    return s;
  }

 private:
  std::function<QString(int)> row_;
  std::function<int()> highlighted_;
  int top_;
  int pitch_;
};

// A line of typed letters (a word to add, a search pattern) reads with its purpose.
class AccessibleTypedLine : public QAccessibleWidget {
 public:
  explicit AccessibleTypedLine(ClickLabel *line) : QAccessibleWidget(line, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    // The static_cast to QLabel relies on ClickLabel being a QLabel. Trimming keeps padding spaces
    // out of both Name and Value.
    const QString typed = static_cast<const QLabel *>(object())->text().trimmed();
    if (t == QAccessible::Name) return PurposeAndText(*widget(), typed);
    if (t == QAccessible::Value) return typed;
    return QAccessibleWidget::text(t);
  }
};

}  // namespace

// The order of the tests matters. The game's own types are tried before AccessibleStatus and
// AccessibleControl, and the generic window case comes last. Because qobject_cast also matches
// subclasses, an object matching several types gets the first one listed.
QAccessibleInterface *AccessibleView(QObject *object) {
  if (auto *board = qobject_cast<TBoardBack *>(object)) return new AccessibleBoard(board);
  if (auto *rack = qobject_cast<TRackBack *>(object)) return new AccessibleRack(rack);
  if (auto *bag = qobject_cast<TNoteTileBag *>(object)) return new AccessibleBag(bag);
  if (auto *tile = qobject_cast<TDragTile *>(object)) return new AccessibleTileInHand(tile);
  if (auto *kinds = qobject_cast<TPComboBox *>(object))
    return new AccessibleChooser(kinds, kinds->Image, [kinds] { return KindName(kinds->ShownKind); });
  if (auto *dictionaries = qobject_cast<TDComboBox *>(object))
    return new AccessibleChooser(dictionaries, dictionaries->Image, [dictionaries] { return dictionaries->ShownCaption; });
  if (auto *list = qobject_cast<TPListPanel *>(object))
    return new AccessibleDropDown(
        list, [](int row) { return KindName(row + 1); }, [list] { return list->Highlighted; }, 2, 16);
  if (auto *list = qobject_cast<TDListPanel *>(object))
    return new AccessibleDropDown(
        list, [list](int row) { return list->RowCaptions[static_cast<std::size_t>(row)]; },
        [list] { return list->Highlighted; }, 3, 16);
  if (auto *settings = qobject_cast<TNoteControlPanel *>(object))
    return AccessibleNamedByPurpose(settings, QAccessible::Grouping);
  if (auto *line = qobject_cast<ClickLabel *>(object)) return new AccessibleTypedLine(line);
  if (auto *frame = qobject_cast<TFrameBevel *>(object)) return AccessibleNamedByPurpose(frame, QAccessible::Grouping);
  if (auto *picture = qobject_cast<BufferImage *>(object)) return AccessibleNamedByPurpose(picture, QAccessible::Graphic);
  if (QAccessibleInterface *status = AccessibleStatus(object)) return status;
  if (QAccessibleInterface *control = AccessibleControl(object)) return control;
  // The game's own windows (the main window among them) read as windows, named by title.
  auto *window = qobject_cast<QWidget *>(object);
  // The class name test limits the window fallback to classes in this namespace; any other object
  // gets null.
  if (window && window->isWindow() && QByteArray(object->metaObject()->className()).startsWith("vorpane::"))
    return new QAccessibleWidget(window, QAccessible::Window);
  return nullptr;
}

}  // namespace vorpane
