/*
 * Implements AccessibleItemOwner and the item interface it hands out. The owner makes each
 * AccessibleItem only when child() is first asked for it, registers it with Qt and keeps only its
 * id, so later calls find the same item through QAccessible::accessibleInterface. Each item holds
 * just its owner and index and forwards its name, rect, role, state and actions to the owner's
 * virtual Item methods. With the item role Cell the owner also answers as a table and its items as
 * cells, their row and column worked out from the index and Columns().
 */
#include "controls/AccessibleItems.h"

#include <QWidget>

namespace vorpane {

namespace {

class AccessibleItem : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
 public:
  AccessibleItem(AccessibleItemOwner &owner, int index) : owner_(owner), index_(index) {}

  bool isValid() const override { return owner_.isValid(); }
  // An item has no QObject of its own; everything about it comes from its owner.
  QObject *object() const override { return nullptr; }
  QWindow *window() const override { return owner_.window(); }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QAccessibleInterface *parent() const override { return &owner_; }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return owner_.ItemName(index_);
    if (t == QAccessible::Description) return owner_.ItemDescription(index_);
    return {};
  }
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override {
    const QRect r = owner_.ItemRect(index_);
    const auto *control = static_cast<const QWidget *>(owner_.object());
    // ItemRect is in the control's coordinates and is mapped to the screen with its size kept: an
    // item at (0,40) in a control whose top-left sits at screen (100,200) lies at (100,240).
    return QRect(control->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return owner_.ItemRole(); }
  QAccessible::State state() const override {
    QAccessible::State shared = owner_.state();
    QAccessible::State s = owner_.ItemState(index_);
    // Invisible, disabled and offscreen come from the owner, so a hidden or disabled control hides
    // or disables every one of its items.
    s.invisible = shared.invisible;
    s.disabled = shared.disabled;
    s.offscreen = shared.offscreen;
    return s;
  }
  void *interface_cast(QAccessible::InterfaceType type) override {
    // The cell interface is offered only when the item role is Cell, and the action interface only
    // when this item has actions.
    if (type == QAccessible::TableCellInterface && owner_.ItemRole() == QAccessible::Cell)
      return static_cast<QAccessibleTableCellInterface *>(this);
    if (type == QAccessible::ActionInterface && !owner_.ItemActions(index_).isEmpty())
      return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return owner_.ItemActions(index_); }
  void doAction(const QString &action) override { owner_.DoItemAction(index_, action); }
  QStringList keyBindingsForAction(const QString &) const override { return {}; }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
  // With 15 columns, index 47 lies in row 3, column 2.
  int columnIndex() const override { return index_ % owner_.Columns(); }
  int rowIndex() const override { return index_ / owner_.Columns(); }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface *table() const override { return &owner_; }

 private:
  AccessibleItemOwner &owner_;
  int index_;
};

}  // namespace

AccessibleItemOwner::AccessibleItemOwner(QWidget *control, QAccessible::Role role, QAccessible::Role itemRole,
                                         int rows, int columns)
    : QAccessibleWidget(control, role),
      itemRole_(itemRole),
      rows_(rows),
      columns_(columns),
      items_(static_cast<std::size_t>(rows * columns), 0) {}

AccessibleItemOwner::~AccessibleItemOwner() {
  // Only ids that were set are deleted, through Qt's registry.
  for (const QAccessible::Id id : items_)
    if (id) QAccessible::deleteAccessibleInterface(id);
}

QAccessible::State AccessibleItemOwner::ItemState(int) const {
  QAccessible::State s;
  // By default an item is read-only and has no other state.
  s.readOnly = true;
  return s;
}

QAccessibleInterface *AccessibleItemOwner::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  QAccessible::Id &id = items_[static_cast<std::size_t>(index)];
  // An id whose interface the registry no longer holds gets a new item; the const_cast is needed
  // because child() is const while the item keeps a non-const owner.
  if (QAccessibleInterface *item = id ? QAccessible::accessibleInterface(id) : nullptr) return item;
  auto *item = new AccessibleItem(const_cast<AccessibleItemOwner &>(*this), index);
  id = QAccessible::registerAccessibleInterface(item);
  return item;
}

int AccessibleItemOwner::indexOfChild(const QAccessibleInterface *child) const {
  // Only items already made can be found; a child with another parent gives -1.
  if (!child || child->parent() != this) return -1;
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i] && QAccessible::accessibleInterface(items_[i]) == child) return static_cast<int>(i);
  return -1;
}

QAccessibleInterface *AccessibleItemOwner::childAt(int x, int y) const {
  const auto *control = static_cast<const QWidget *>(object());
  // Qt passes screen coordinates, which are mapped into the control; the first item whose rect
  // holds the point wins, and null means none does.
  const QPoint at = control->mapFromGlobal(QPoint(x, y));
  for (int i = 0; i < childCount(); ++i)
    if (ItemRect(i).contains(at)) return child(i);
  return nullptr;
}

void *AccessibleItemOwner::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface && itemRole_ == QAccessible::Cell)
    return static_cast<QAccessibleTableInterface *>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *AccessibleItemOwner::cellAt(int row, int column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return nullptr;
  // Row 2, column 3 of a 15-column grid is child 33.
  return child(row * columns_ + column);
}

QString AccessibleItemOwner::columnDescription(int column) const {
  // Descriptions count from 1, so column 0 is "Column 1".
  return QStringLiteral("Column %1").arg(column + 1);
}

QString AccessibleItemOwner::rowDescription(int row) const { return QStringLiteral("Row %1").arg(row + 1); }

}  // namespace vorpane
