// The screen-reader side of a control drawn as a row or grid of items of its own
// (tabs, board squares, rack slots, bag tiles): the control lists them as children, and
// each item answers from the control every time it is asked, so nothing goes stale.
// A grid of cells is also offered as a table, so a reader can say where a cell lies.
#pragma once

#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <vector>

namespace vorpane {

class AccessibleItemOwner : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  // Items run row by row, 0-based; itemRole Cell makes the control a table.
  AccessibleItemOwner(QWidget *control, QAccessible::Role role, QAccessible::Role itemRole, int rows, int columns);
  ~AccessibleItemOwner() override;

  // What one item says, where it lies in the control's own coordinates, and its state
  // beyond the control's (which it shares: hidden, disabled).
  virtual QString ItemName(int index) const = 0;
  virtual QRect ItemRect(int index) const = 0;
  virtual QAccessible::State ItemState(int index) const;
  virtual QString ItemDescription(int /*index*/) const { return {}; }
  // What a screen reader may do with an item (a tab's "Press"): none unless given.
  virtual QStringList ItemActions(int /*index*/) const { return {}; }
  virtual void DoItemAction(int /*index*/, const QString & /*action*/) {}

  QAccessible::Role ItemRole() const { return itemRole_; }
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  int childCount() const override { return rows_ * columns_; }
  QAccessibleInterface *child(int index) const override;
  int indexOfChild(const QAccessibleInterface *child) const override;
  QAccessibleInterface *childAt(int x, int y) const override;
  void *interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableInterface, for a grid of cells. Nothing is selectable.
  QAccessibleInterface *caption() const override { return nullptr; }
  QAccessibleInterface *summary() const override { return nullptr; }
  QAccessibleInterface *cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface *> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return columns_; }
  int rowCount() const override { return rows_; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent *) override {}

 private:
  QAccessible::Role itemRole_;
  int rows_;
  int columns_;
  // Made on first request and kept in Qt's registry of interfaces by id: at exit the
  // registry may delete an item before its owner.
  mutable std::vector<QAccessible::Id> items_;
};

}  // namespace vorpane
